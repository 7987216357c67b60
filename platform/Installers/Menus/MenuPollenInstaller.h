#pragma once
// The pollen-flower menu scene's installer: binds the scene's MenuPollenView into the menu scene's
// container (a child of the game scene's), which injects it as the scene is built. It names every
// service the view takes, so only the view's scene builder includes it.
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/PollenManager.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/MenuPollen/MenuPollenView.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::Installers {

class MenuPollenInstaller : public eng::Installer {
public:
    // The object carrying the view.
    eng::Ref<eng::SceneObject> menuPollenView;

    void InstallBindings(eng::Container& container) override {
        BindMenuView<UI::MenuPollenView>(container, menuPollenView);
    }
};

}  // namespace VerrinGamePlatform::Installers
