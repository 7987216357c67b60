#pragma once
// The settings home's installer: binds the scene's MenuSettingsSplashView into the menu scene's container
// (a child of the game scene's), which injects it as the scene is built. It names every service the view
// takes, so only the view's scene builder includes it.
#include "Groundwell/Core/GroundwellConstants.h"
#include "audio/IAudioController.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Managers/GoalsManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/MenuSettingsSplashView.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::Installers {

class MenuSettingsSplashViewInstaller : public eng::Installer {
public:
    eng::Ref<eng::SceneObject> view;
    void InstallBindings(eng::Container& container) override {
        BindMenuView<UI::MenuSettingsSplashView>(container, view);
    }
};

}  // namespace VerrinGamePlatform::Installers
