#pragma once
// The mini-event menu as far as its openers reach it: the page it shows (the default, garden or reward
// page) and the call that starts it once the menu is ready. The event's own screens grow around it.
#include <string>

#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuMiniEventView : public BasicView {
public:
    std::string page;
    int opened = 0;
    bool openedOnGardenPage = false;

    void ShowDefaultView() { page = "default"; }
    void ShowGardenView() { page = "garden"; }
    void ShowRewardView() { page = "reward"; }
    void OnMenuOpen(bool gardenPage) {
        ++opened;
        openedOnGardenPage = gardenPage;
    }
};

}  // namespace VerrinGamePlatform::UI
