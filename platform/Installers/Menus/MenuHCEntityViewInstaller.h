#pragma once
// The creature panel's scene installer: binds the scene's MenuHCEntityView into the menu scene's
// container (a child of the game scene's), which injects it as the scene is built. It names every
// service the view takes, so only the view's scene builder includes it.
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/UI/Shop/MenuHCEntityView.h"

namespace VerrinGamePlatform::Installers {

class MenuHCEntityViewInstaller : public eng::Installer {
public:
    // The object carrying the view.
    eng::Ref<eng::SceneObject> menuHCEntityView;

    void InstallBindings(eng::Container& container) override {
        BindMenuView<UI::MenuHCEntityView>(container, menuHCEntityView);
    }
};

}  // namespace VerrinGamePlatform::Installers
