#pragma once
// The beetle bank's block: the hard currency saved up and the bank's real price; buyable online while
// something is saved. The purchase flow pays the saving as it delivers the pack (so a confirmation after
// the menu went, or a purchase recovered at the next start, pays it too, once); the block only redraws
// after a purchase.
#include "engine/Objects/Ref.h"
#include "platform/UI/Shop/ShopBlockBase.h"

namespace VerrinGamePlatform::UI {

class ShopBeetleBankBlock : public ShopBlockBase {
public:
    class Factory : public ShopBlockBase::FactoryOf<ShopBeetleBankBlock> {};
    static constexpr const char* TemplateName = "ShopBeetleBankBlock";
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr float REFRESH_DELAY = 0.1f;

    eng::Ref<eng::RichLabel> Title, Description, HCLabel, PriceLabel;

    void ShowBlock(Record itemData) override;
    void RefreshBlock() override;
    using ShopBlockBase::OnBuyButtonClicked;
    void OnBuyButtonClicked() override;

private:
    void DrawSaving();
};

}  // namespace VerrinGamePlatform::UI
