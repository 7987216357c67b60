/*
 * Makes a fixed-size panel that is itself the button and passes each press on to the shop menu.
 * The press goes from the button through a reference to the entry, then to the menu set on it.
 */
#include "platform/UI/Shop/ShopHCShopButton.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"
#include "platform/UI/Shop/MenuShopView.h"
#include "platform/UI/Shop/ShopFixedPanel.h"

namespace VerrinGamePlatform::UI {

void ShopHCShopButton::BuildTemplate(eng::SceneObject& object) {
    eng::UiRect* rect = object.getComponent<eng::UiRect>();
    // A root that already has a rect keeps it and only has its size changed.
    if (rect == nullptr) rect = &object.addComponent<eng::UiRect>();
    rect->setSizeDelta({ShopFixedPanel::PanelWidth, ShopFixedPanel::PanelHeight});
    object.addComponent<eng::Image>();
    auto& entry = object.addComponent<ShopHCShopButton>();
    auto& button = object.addComponent<eng::Button>();
    entry.Button = button;
    const eng::Ref<ShopHCShopButton> pressed(&entry);
    button.onClick += [pressed] {
        if (ShopHCShopButton* shown = pressed.get()) shown->OnButtonPressed();
    };
}

void ShopHCShopButton::OnButtonPressed() {
    // Until a menu is set, a press does nothing.
    if (MenuShopView* menu = _menuShopView.get()) menu->HandleHCShopButtonPressed();
}

}  // namespace VerrinGamePlatform::UI
