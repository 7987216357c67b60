#pragma once
// A menu scene's installer that binds nothing: it gives the menu scene a container of its own (a child of
// the game scene's) through which the menu's views are injected.
#include "engine/Injection/Installer.h"

namespace VerrinGamePlatform::Installers {

class MenuSettingsSplashViewInstaller : public eng::Installer {
public:
    void InstallBindings(eng::Container&) override {}
};

}  // namespace VerrinGamePlatform::Installers
