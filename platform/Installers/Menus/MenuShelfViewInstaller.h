#pragma once
// The games menu's installer: binds the scene's MenuShelfTemplateView into the menu scene's container (a
// child of the game scene's), which injects it as the scene is built, and the factory of its icons from
// their template. It names every service the view takes, so only the view's scene builder includes it.
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/Shelf/MenuShelfTemplateView.h"
#include "platform/UI/Shelf/ShelfAppIconTemplate.h"

namespace VerrinGamePlatform::Installers {

class MenuShelfViewInstaller : public eng::Installer {
public:
    eng::Ref<eng::SceneObject> view;

    void InstallBindings(eng::Container& container) override {
        using UI::ShelfAppIconTemplate;
        BindTemplateFactory<ShelfAppIconTemplate::Factory>(
            container,
            ObjectTemplate{ShelfAppIconTemplate::TemplateName, &ShelfAppIconTemplate::BuildTemplate},
            ShelfAppIconTemplate::TemplateName);
        BindMenuView<UI::MenuShelfTemplateView>(container, view);
    }
};

}  // namespace VerrinGamePlatform::Installers
