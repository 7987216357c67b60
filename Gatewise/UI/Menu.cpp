/*
 * Shows and hides a panel by switching its interface object's active flag, which is the only open
 * state kept.
 */
#include "Gatewise/UI/Menu.h"

#include "Gatewise/UI/MenuStack.h"
#include "engine/Scene/SceneObject.h"

namespace Gatewise::UI {

bool Menu::IsOpen() const {
    const eng::SceneObject* ui = UI.get();
    return ui != nullptr && ui->activeSelf();
}

void Menu::Open() {
    if (eng::SceneObject* ui = UI.get()) ui->setActive(true);
}

void Menu::Close() {
    if (eng::SceneObject* ui = UI.get()) ui->setActive(false);
}

void Menu::OpenAndPushToStack() {
    Open();
    if (MenuStack* stack = menuStack.get()) stack->Push(*this);
}

// Pop closes the top panel as well, so Close runs twice when this panel is on top, and an override
// must bear that.
void Menu::CloseAndPopFromStack() {
    Close();
    if (MenuStack* stack = menuStack.get()) stack->Pop();
}

}  // namespace Gatewise::UI
