#pragma once
// The flower placement menu scene's installer: binds the menu's view (on the scene object the scene sets)
// and the factory of its MenuFlowerPlacementSetContainer rows (from the template the scene sets) into the
// menu scene's container, whose parent is the game scene's.
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class SceneObject;
}

namespace VerrinGamePlatform::Installers {

class MenuFlowerPlacementViewInstaller : public eng::Installer {
public:
    eng::Ref<eng::SceneObject> view;
    ObjectTemplate menuFlowerPlacementSetContainerObject;

    void InstallBindings(eng::Container& container) override;
};

}  // namespace VerrinGamePlatform::Installers
