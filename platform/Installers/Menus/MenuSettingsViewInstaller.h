#pragma once
// The settings view's installer: binds the scene's MenuSettingsView into the menu scene's container (a
// child of the game scene's), which injects it as the scene is built. It names every service the view
// takes, so only the view's scene builder includes it.
#include "Groundwell/Configuration/FoundationConfiguration.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "Groundwell/Localisation/LocalisationConfiguration.h"
#include "audio/IAudioController.h"
#include "audio/PlayerAudioConfig.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Data/VerrinLocalSettingsData.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/MenuSettingsView.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::Installers {

class MenuSettingsViewInstaller : public eng::Installer {
public:
    eng::Ref<eng::SceneObject> view;
    void InstallBindings(eng::Container& container) override { BindMenuView<UI::MenuSettingsView>(container, view); }
};

}  // namespace VerrinGamePlatform::Installers
