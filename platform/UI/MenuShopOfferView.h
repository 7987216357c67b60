#pragma once
// The timed offer's pop-up as far as its opener reaches it: the pack on offer, the text shown with it and
// the buy action. The count-down and the offer block come with the offer rules.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuShopOfferView : public BasicView {
public:
    std::shared_ptr<Managers::ShopViewItemDetail> shopItem;
    std::string displayTextKey;
    std::function<void()> onBuyClick;

    void SetUp(std::shared_ptr<Managers::ShopViewItemDetail> item, const std::string& textKey,
               std::function<void()> onBuy) {
        shopItem = std::move(item);
        displayTextKey = textKey;
        onBuyClick = std::move(onBuy);
    }
};

}  // namespace VerrinGamePlatform::UI
