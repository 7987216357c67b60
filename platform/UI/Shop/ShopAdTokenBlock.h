#pragma once
// The ad-token pack's block: title, description, picture and real price; disabled while sold out,
// whatever the connection.
#include "engine/Objects/Ref.h"
#include "platform/UI/Shop/ShopBlockBase.h"

namespace VerrinGamePlatform::UI {

class ShopAdTokenBlock : public ShopBlockBase {
public:
    class Factory : public ShopBlockBase::FactoryOf<ShopAdTokenBlock> {};
    static constexpr const char* TemplateName = "ShopAdTokenBlock";
    static void BuildTemplate(eng::SceneObject& object);

    eng::Ref<eng::Image> ItemIcon;
    eng::Ref<eng::RichLabel> TitleLabel, DescLabel, PriceLabel;
    eng::Ref<eng::SceneObject> SoldOutIcon;

    void ShowBlock(Record itemData) override;
    void RefreshBlock() override;
    void UpdateBuyButtonStatus() override;
};

}  // namespace VerrinGamePlatform::UI
