#pragma once
// The header of the HC shop's set flowers in the shop menu: a fixed picture and text.
#include "engine/Injection/Factory.h"
#include "platform/UI/Shop/ShopFixedPanel.h"

namespace VerrinGamePlatform::UI {

class ShopHCShopSetItemBanner : public ShopFixedPanel {
public:
    class Factory : public eng::Factory<ShopHCShopSetItemBanner> {};
    static constexpr const char* TemplateName = "ShopHCShopSetItemBanner";
    static void BuildTemplate(eng::SceneObject& object) { BuildPanel<ShopHCShopSetItemBanner>(object); }
};

}  // namespace VerrinGamePlatform::UI
