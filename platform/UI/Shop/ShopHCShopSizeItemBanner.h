#pragma once
// The header of the HC shop's size flowers in the shop menu: a fixed picture and text.
#include "engine/Injection/Factory.h"
#include "platform/UI/Shop/ShopFixedPanel.h"

namespace VerrinGamePlatform::UI {

class ShopHCShopSizeItemBanner : public ShopFixedPanel {
public:
    class Factory : public eng::Factory<ShopHCShopSizeItemBanner> {};
    static constexpr const char* TemplateName = "ShopHCShopSizeItemBanner";
    static void BuildTemplate(eng::SceneObject& object) { BuildPanel<ShopHCShopSizeItemBanner>(object); }
};

}  // namespace VerrinGamePlatform::UI
