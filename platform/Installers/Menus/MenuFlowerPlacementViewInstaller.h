#pragma once
// The flower placement menu scene's installer: binds the factory of its MenuFlowerPlacementSetContainer
// copies (from the template the scene sets) into the menu scene's container, whose parent is the game
// scene's.
#include "engine/Injection/Installer.h"
#include "platform/Installers/ObjectTemplate.h"

namespace VerrinGamePlatform::Installers {

class MenuFlowerPlacementViewInstaller : public eng::Installer {
public:
    ObjectTemplate menuFlowerPlacementSetContainerObject;

    void InstallBindings(eng::Container& container) override;
};

}  // namespace VerrinGamePlatform::Installers
