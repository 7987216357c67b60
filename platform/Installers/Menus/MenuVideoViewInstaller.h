#pragma once
// The prize-wheel menu scene's installer: binds the scene's MenuVideoTemplateView into the menu scene's
// container (a child of the game scene's), which injects it as the scene is built. It names every
// service the view takes, so only the view's scene builder includes it.
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/UI/VideoMenu/MenuVideoTemplateView.h"

namespace VerrinGamePlatform::Installers {

class MenuVideoViewInstaller : public eng::Installer {
public:
    // The object carrying the view.
    eng::Ref<eng::SceneObject> menuVideoView;

    void InstallBindings(eng::Container& container) override {
        BindMenuView<UI::MenuVideoTemplateView>(container, menuVideoView);
    }
};

}  // namespace VerrinGamePlatform::Installers
