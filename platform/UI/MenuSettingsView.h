#pragma once
// The settings menu as far as its opener reaches it: the player id and build labels.
#include <string>

#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuSettingsView : public BasicView {
public:
    std::string userIdLabel;
    std::string buildLabel;
};

}  // namespace VerrinGamePlatform::UI
