#pragma once
// The HC shop's entry in the shop's column: its press opens the menu's HC shop panel. The menu sets
// itself on it as it makes it.
#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace VerrinGamePlatform::UI {

class MenuShopView;

class ShopHCShopButton : public eng::Component {
public:
    class Factory : public eng::Factory<ShopHCShopButton> {};
    static constexpr const char* TemplateName = "ShopHCShopButton";
    static void BuildTemplate(eng::SceneObject& object);

    eng::Ref<eng::Button> Button;
    eng::Ref<MenuShopView> _menuShopView;

    void OnButtonPressed();
};

}  // namespace VerrinGamePlatform::UI
