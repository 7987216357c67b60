/*
 * Binds the foundation services into the project container and makes two choices on the way: which
 * localisation provider to use and which configured tables can be bound. InstallBindings calls
 * BindDatabaseTables, which looks up the makers stored by RegisterRecordType, so record types must
 * be registered and the configuration members filled before it runs. A factory binding only
 * describes how to make its service; the scene loader's factory also pairs the new object with the
 * clean-up that ends it.
 */
#include "Groundwell/Injection/GroundwellGlobalInstaller.h"

#include <exception>
#include <stdexcept>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/FoundationCore.h"
#include "Groundwell/Core/FoundationCoreView.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "Groundwell/Localisation/LocalisationProvider.h"
#include "Groundwell/Localisation/PassthroughLocalisationProvider.h"
#include "Groundwell/UI/SceneLoader.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Injection/ObjectInjector.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"

namespace Quorrel::Groundwell::Injection {

void GroundwellGlobalInstaller::InstallBindings(eng::Container& container) {
    // The bootstrap's persistent view; a scene of that name registered earlier (a test's) is kept.
    eng::SceneDirector& scenes = eng::engine().sceneDirector();
    if (!scenes.isRegistered(Core::FoundationCoreView::SceneName))
        scenes.registerScene(Core::FoundationCoreView::SceneName, &Core::FoundationCoreView::BuildScene);
    container.bindInstance<Stagehold::ServerConstants>(ServerConstantsInstance);
    // On a new object of its own that survives every scene change, freed with the container.
    container.bind<Interfaces::ISceneLoader, UI::SceneLoader>().fromFactory([](eng::Container& owner) {
        eng::SceneObject& object = eng::engine().createObject("SceneLoader");
        eng::engine().sceneDirector().keepAcrossLoads(object);
        // The scene object holds the component, so the container gets a plain pointer with a
        // clean-up function in place of ownership. Injection comes before the pointer is handed
        // out, so no user sees a loader without its services.
        auto& loader = object.addComponent<UI::SceneLoader>();
        owner.inject(loader);
        eng::Ref<UI::SceneLoader> made = loader;
        // The object goes at the end of the frame, the services it was given may go before.
        return eng::Made<UI::SceneLoader>(&loader, [made] {
            // The handle gives null once the loader is gone, and the clean-up then does nothing.
            if (UI::SceneLoader* still = made.get()) {
                still->Init(nullptr);
                still->sceneObject().destroy();
            }
        });
    });
    container.bind<Core::FoundationCore>();
    container.bind<Data::FoundationUserData>();
    container.bind<Managers::Analytics::AnalyticsManager>();
    container.bind<Core::Events::EventBus>();
    container.bind<Managers::TimeManager>();
    container.bindInstance<Configuration::FoundationConfiguration>(FoundationConfiguration);
    container.bind<DLC::DLCDataManager>().eager();
    container.bind<Utilities::AssetLoader>().eager();
    // The container's own injector of objects made from templates (AddressablePrefabFactory).
    container.bind<eng::ObjectInjector>().fromFactory(
        [](eng::Container& owner) { return std::make_unique<eng::ObjectInjector>(owner); });
    // The table makers resolve DLCDataManager and AssetLoader from the container, so a table can't
    // be made without those two bindings.
    BindDatabaseTables(container);
    container.bindInstance<Localisation::LocalisationConfiguration>(LocalisationConfiguration);
    if (LocalisationConfiguration.GracefulLocalisation) {
        container.bind<Localisation::ILocalisationProvider, Localisation::PassthroughLocalisationProvider>();
    } else {
        container.bind<Localisation::ILocalisationProvider, Localisation::LocalisationProvider>();
    }
}

void GroundwellGlobalInstaller::BindDatabaseTables(eng::Container& container) {
    for (const auto& item : DatabaseConfiguration.DatabaseTables) {
        // The try sits inside the loop so that a table that cannot be bound is logged and the rest
        // are still bound. It covers the lookup and the binding; the table itself is made later,
        // when the container is built.
        try {
            auto binder = _tableBinders.find(item.RecordType);
            if (binder == _tableBinders.end()) {
                throw std::invalid_argument("No table maker for the record type '" + item.RecordType + "'");
            }
            binder->second(container, item.AddressablePath());
        } catch (const std::exception& e) {
            eng::logError("Unable to create " + item.DBName + " database\n" + e.what());
        }
    }
}

}  // namespace Quorrel::Groundwell::Injection
