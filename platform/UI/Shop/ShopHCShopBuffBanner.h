#pragma once
// The header of the HC shop's buffs in the shop menu: a fixed picture and text.
#include "engine/Injection/Factory.h"
#include "platform/UI/Shop/ShopFixedPanel.h"

namespace VerrinGamePlatform::UI {

class ShopHCShopBuffBanner : public ShopFixedPanel {
public:
    class Factory : public eng::Factory<ShopHCShopBuffBanner> {};
    static constexpr const char* TemplateName = "ShopHCShopBuffBanner";
    static void BuildTemplate(eng::SceneObject& object) { BuildPanel<ShopHCShopBuffBanner>(object); }
};

}  // namespace VerrinGamePlatform::UI
