#pragma once
// The header of the HC shop's rarity flowers in the shop menu: a fixed picture and text.
#include "engine/Injection/Factory.h"
#include "platform/UI/Shop/ShopFixedPanel.h"

namespace VerrinGamePlatform::UI {

class ShopHCShopRarityItemBanner : public ShopFixedPanel {
public:
    class Factory : public eng::Factory<ShopHCShopRarityItemBanner> {};
    static constexpr const char* TemplateName = "ShopHCShopRarityItemBanner";
    static void BuildTemplate(eng::SceneObject& object) { BuildPanel<ShopHCShopRarityItemBanner>(object); }
};

}  // namespace VerrinGamePlatform::UI
