#pragma once
// The header of the HC shop's flies in the shop menu: a fixed picture and text.
#include "engine/Injection/Factory.h"
#include "platform/UI/Shop/ShopFixedPanel.h"

namespace VerrinGamePlatform::UI {

class ShopHCShopFlyBanner : public ShopFixedPanel {
public:
    class Factory : public eng::Factory<ShopHCShopFlyBanner> {};
    static constexpr const char* TemplateName = "ShopHCShopFlyBanner";
    static void BuildTemplate(eng::SceneObject& object) { BuildPanel<ShopHCShopFlyBanner>(object); }
};

}  // namespace VerrinGamePlatform::UI
