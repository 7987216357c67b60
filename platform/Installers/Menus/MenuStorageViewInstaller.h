#pragma once
// The storage menu scene's installer: binds the scene's MenuStorageTemplateView into the menu scene's
// container (a child of the game scene's), which injects it as the scene is built, and the pool of slot
// buttons it takes its tiles from, each made by the game scene's slot factory (so from its template) and
// owned by that factory's container. It names every service the view takes, so only the view's scene
// builder and tests include it.
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/Installer.h"
#include "engine/Injection/Made.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/Reference.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/IAbilityManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/StorageManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/GridMenuButton.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/Storage/MenuStorageTemplateView.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::Installers {

class MenuStorageViewInstaller : public eng::Installer {
public:
    eng::Ref<eng::SceneObject> view;

    // The slot pool over the slot factory the container reaches.
    static void BindButtonPool(eng::Container& container) {
        UI::GridMenuButton::Pool::Options options;
        options.create = [](eng::Container& owner) {
            UI::GridMenuButton& button = owner.resolve<UI::GridMenuButton::Factory>().Create();
            return eng::Made<UI::GridMenuButton>(&button, {});
        };
        container.bindPool<UI::GridMenuButton::Pool>(std::move(options));
    }

    void InstallBindings(eng::Container& container) override {
        BindButtonPool(container);
        BindMenuView<UI::MenuStorageTemplateView>(container, view);
    }
};

}  // namespace VerrinGamePlatform::Installers
