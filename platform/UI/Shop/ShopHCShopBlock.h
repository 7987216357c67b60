#pragma once
// A panel of the hard-currency shop: drawn as the daily deal, but its press leaves the currency check to
// the purchase flow.
#include "platform/UI/Shop/ShopDailyDealBlock.h"

namespace VerrinGamePlatform::UI {

class ShopHCShopBlock : public ShopDailyDealBlock {
public:
    class Factory : public ShopBlockBase::FactoryOf<ShopHCShopBlock> {};
    static constexpr const char* TemplateName = "ShopHCShopBlock";
    static void BuildTemplate(eng::SceneObject& object);

    using ShopBlockBase::OnBuyButtonClicked;
    void OnBuyButtonClicked() override;
};

}  // namespace VerrinGamePlatform::UI
