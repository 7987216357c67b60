#pragma once
// The buff panel's scene installer: binds the scene's MenuBuffView into the menu scene's container (a
// child of the game scene's), which injects it as the scene is built. It names every service the view
// takes, so only the view's scene builder includes it.
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/MenuBuff/MenuBuffView.h"

namespace VerrinGamePlatform::Installers {

class MenuBuffViewInstaller : public eng::Installer {
public:
    // The object carrying the view.
    eng::Ref<eng::SceneObject> menuBuffView;

    void InstallBindings(eng::Container& container) override {
        BindMenuView<UI::MenuBuffView>(container, menuBuffView);
    }
};

}  // namespace VerrinGamePlatform::Installers
