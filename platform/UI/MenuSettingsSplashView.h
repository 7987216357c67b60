#pragma once
// The settings splash screen as far as its opener reaches it: its buttons' actions and the sources of
// the player id and build texts.
#include <functional>
#include <map>
#include <string>

#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuSettingsSplashView : public BasicView {
public:
    std::map<std::string, std::function<void()>> customActions;
    std::function<std::string()> getUserID;
    std::function<std::string()> getBuildInfo;
};

}  // namespace VerrinGamePlatform::UI
