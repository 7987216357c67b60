#pragma once
// The shop menu scene's installer: binds the menu's view (on the scene object the scene sets) and the
// factory of every block, banner and row group the column is made of, each from its kind's template,
// into the menu scene's container, a child of the game scene's, which injects the view as the scene is
// built and each product as it is made.
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"

namespace eng {
class SceneObject;
}

namespace VerrinGamePlatform::Installers {

class MenuShopViewInstaller : public eng::Installer {
public:
    eng::Ref<eng::SceneObject> view;

    void InstallBindings(eng::Container& container) override;
};

}  // namespace VerrinGamePlatform::Installers
