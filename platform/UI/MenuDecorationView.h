#pragma once
// The decoration menu as far as its opener reaches it: the slot it shows, where it was opened from,
// and the change and close actions of a slot's menu.
#include <functional>
#include <string>

#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuDecorationView : public BasicView {
public:
    std::function<void()> OnChangeDecorAction;
    std::function<void()> OnCloseMenuAction;
    std::string decorSlotGUID;
    bool openedFromHUD = false;
    int shown = 0;

    void ShowMenu(const std::string& slotGUID, bool fromHUD) {
        ++shown;
        decorSlotGUID = slotGUID;
        openedFromHUD = fromHUD;
    }
};

}  // namespace VerrinGamePlatform::UI
