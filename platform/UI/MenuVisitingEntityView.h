#pragma once
// The visiting-entity offer as far as its opener reaches it: the visitor offered and the buy action.
#include <functional>
#include <utility>
#include <string>

#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuVisitingEntityView : public BasicView {
public:
    std::string visitorSpeciesID;
    std::function<void()> onBuyClick;

    void SetUp(const std::string& speciesID, std::function<void()> onBuy) {
        visitorSpeciesID = speciesID;
        onBuyClick = std::move(onBuy);
    }
};

}  // namespace VerrinGamePlatform::UI
