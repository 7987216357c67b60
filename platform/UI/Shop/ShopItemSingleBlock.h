#pragma once
// A block of one item: its title, description, picture and backing, and its price, in money for a
// real-money pack, else in hard currency. Buyable only online.
#include "engine/Objects/Ref.h"
#include "platform/UI/Shop/ShopBlockBase.h"

namespace VerrinGamePlatform::UI {

class ShopItemSingleBlock : public ShopBlockBase {
public:
    class Factory : public ShopBlockBase::FactoryOf<ShopItemSingleBlock> {};
    static constexpr const char* TemplateName = "ShopItemSingleBlock";
    // Fills a copy's root with the block and its parts.
    static void BuildTemplate(eng::SceneObject& object);

    eng::Ref<eng::RichLabel> TitleLabel, DescLabel, MoneyLabel, HCLabel;
    eng::Ref<eng::Image> ItemIcon, BackingImage;

    void ShowBlock(Record itemData) override;

protected:
    // Builds this kind's parts on a copy's root whose block is already added.
    static void BuildParts(eng::SceneObject& object, ShopItemSingleBlock& block);
};

}  // namespace VerrinGamePlatform::UI
