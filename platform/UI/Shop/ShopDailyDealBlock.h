#pragma once
// The daily deal's block: an item for hard or soft currency, with its nominal value; disabled while sold
// out, whatever the connection. A press without the hard currency it costs opens the buy-currency dialog.
#include "engine/Objects/Ref.h"
#include "platform/UI/Shop/ShopBlockBase.h"

namespace VerrinGamePlatform::UI {

class ShopDailyDealBlock : public ShopBlockBase {
public:
    class Factory : public ShopBlockBase::FactoryOf<ShopDailyDealBlock> {};
    static constexpr const char* TemplateName = "ShopDailyDealBlock";
    static void BuildTemplate(eng::SceneObject& object);

    eng::Ref<eng::Image> ItemIcon, ValueCurrencyIcon, RealCurrencyIcon;
    eng::Ref<eng::RichLabel> TitleLabel, DescLabel, ValuePriceLabel, RealPriceLabel;
    eng::Ref<eng::SceneObject> ValuePrice, SoldOutIcon;

    void ShowBlock(Record itemData) override;
    void RefreshBlock() override;
    void UpdateBuyButtonStatus() override;
    using ShopBlockBase::OnBuyButtonClicked;
    void OnBuyButtonClicked() override;

protected:
    static void BuildParts(eng::SceneObject& object, ShopDailyDealBlock& block);
};

}  // namespace VerrinGamePlatform::UI
