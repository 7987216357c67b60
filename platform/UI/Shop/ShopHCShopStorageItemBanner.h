#pragma once
// The header of the HC shop's storage places in the shop menu: a fixed picture and text.
#include "engine/Injection/Factory.h"
#include "platform/UI/Shop/ShopFixedPanel.h"

namespace VerrinGamePlatform::UI {

class ShopHCShopStorageItemBanner : public ShopFixedPanel {
public:
    class Factory : public eng::Factory<ShopHCShopStorageItemBanner> {};
    static constexpr const char* TemplateName = "ShopHCShopStorageItemBanner";
    static void BuildTemplate(eng::SceneObject& object) { BuildPanel<ShopHCShopStorageItemBanner>(object); }
};

}  // namespace VerrinGamePlatform::UI
