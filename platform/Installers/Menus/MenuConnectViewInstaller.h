#pragma once
// The account connection menu's installer: binds the scene's MenuConnectView into the menu scene's
// container (a child of the game scene's), which injects it as the scene is built. It names every
// service the view takes, so only the view's scene builder includes it.
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/MenuConnectView.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Installers {

class MenuConnectViewInstaller : public eng::Installer {
public:
    eng::Ref<eng::SceneObject> view;
    void InstallBindings(eng::Container& container) override {
        BindMenuView<UI::MenuConnectView>(container, view);
    }
};

}  // namespace VerrinGamePlatform::Installers
