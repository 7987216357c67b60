#pragma once
// The shop menu as far as its opener reaches it: the offer its scroll moves to, a refresh, and the
// action run when a refresh fails. The shop's own contents grow around it.
#include <functional>
#include <optional>

#include "platform/Enumerations/ShopViewItemTypes.h"
#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuShopView : public BasicView {
public:
    using ShopViewItemTypes = Enumerations::ShopViewItemTypes;

    std::function<void()> OnFailedToRefresh;

    // The offer the scroll shows; none until asked.
    std::optional<ShopViewItemTypes> ScrollTarget() const { return _scrollTarget; }
    int Refreshes() const { return _refreshes; }

    void SetScrollviewToShopItem(ShopViewItemTypes itemType, bool waitForRefresh) {
        _scrollTarget = itemType;
        _scrollAfterRefresh = waitForRefresh;
    }
    void RefreshMenu(bool resetScrollToTop) {
        ++_refreshes;
        if (resetScrollToTop && !_scrollAfterRefresh) _scrollTarget.reset();
        _scrollAfterRefresh = false;
    }

private:
    std::optional<ShopViewItemTypes> _scrollTarget;
    bool _scrollAfterRefresh = false;
    int _refreshes = 0;
};

}  // namespace VerrinGamePlatform::UI
