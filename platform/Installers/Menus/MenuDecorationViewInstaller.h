#pragma once
// The decoration menu scene's installer: binds the scene's MenuDecorationView (on the object the scene
// sets) and the factory of its DecorationItemButton copies (from the template the scene sets) into the
// menu scene's container, whose parent is the game scene's and which injects the view as the scene is
// built.
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class SceneObject;
}

namespace VerrinGamePlatform::Installers {

class MenuDecorationViewInstaller : public eng::Installer {
public:
    ObjectTemplate decorationItemButton;
    // The object carrying the view; none binds only the buttons' factory.
    eng::Ref<eng::SceneObject> view;

    void InstallBindings(eng::Container& container) override;
};

}  // namespace VerrinGamePlatform::Installers
