/*
 * Builds and owns the container that serves one game scene. Build sets up three installers over
 * the project's container, the platform's, the game's and this object itself, then builds it and
 * lets the game manager take its services from it. InstallBindings is this object's own share,
 * mostly interfaces for managers bound elsewhere. The container is dropped when the scene object
 * is destroyed, while the installers stay until this object goes.
 */
#include "game/Injection/GameSceneContext.h"

#include <exception>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Configuration/ConfigurationAssets.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Injection/Container.h"
#include "engine/Logging/Log.h"
#include "game/Injection/GameInstaller.h"
#include "game/Managers/GameManager.h"
#include "platform/Animation/GameEntityAnimator.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/GameEntityMovementController.h"
#include "platform/Installers/VerrinInstaller.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/SocialPointsManager.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/IEffectManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/IMissionManager.h"
#include "platform/Managers/ISetUnlockedPanel.h"
#include "platform/Managers/IStoredEntities.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/PollenManager.h"
#include "platform/Managers/RandomManager.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/StorageManager.h"
#include "platform/Managers/SummonManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Injection {

using namespace VerrinGamePlatform::Managers;

// Defined here and not in the header, where the owned types are just declared: the unique pointers
// need the full classes.
GameSceneContext::GameSceneContext() = default;

// Members go in reverse order of declaration, so a container that is still held goes before the
// installers it was built from.
GameSceneContext::~GameSceneContext() = default;

void GameSceneContext::Build(eng::Container& project,
                             const VerrinGamePlatform::Installers::VerrinInstaller& platform,
                             Managers::GameManager& manager) {
    // A private copy, so the installer lasts as long as this object whatever the caller does with
    // its own.
    _platform = std::make_unique<VerrinGamePlatform::Installers::VerrinInstaller>(platform);
    _container = std::make_unique<eng::Container>(project);
    _game = std::make_unique<GameInstaller>();
    _container->addInstaller(*_platform);
    _container->addInstaller(*_game);
    // This object is an installer too and goes last, after the platform's and the game's.
    _container->addInstaller(*this);
    // Building and injecting share one try, so a failed build skips the injection. The container
    // object is kept after a failure: a non-null SceneContainer() does not prove that the build
    // succeeded.
    try {
        _container->build();
        manager.InjectFrom(*_container);
    } catch (const std::exception& error) {
        eng::logError(std::string("[GameSceneContext] The game scene's container failed: ") + error.what());
    }
}

// An alias adds an interface name for a class that is bound on its own; bindInterfacesAndSelf
// binds the class and its interface together. Choose by whether another installer already binds
// the class.
void GameSceneContext::InstallBindings(eng::Container& container) {
    container.alias<ICreatureManager, CreatureManager>();
    container.alias<IExpansionManager, ExpansionManager>();
    container.alias<IStorageManager, StorageManager>();
    // IStorageManager and IStoredEntities both lead to StorageManager, so what is stored through
    // one is meant to be seen through the other.
    container.alias<IStoredEntities, StorageManager>();
    container.alias<ICollectionManager, CollectionManager>();
    container.alias<IBuffManager, BuffManager>();
    container.alias<IAbilityManager, AbilityManager>();
    container.alias<IEntitySpawnManager, EntitySpawnManager>();
    container.bindInterfacesAndSelf<VerrinGamePlatform::Animation::GameEntityAnimator,
                                    VerrinGamePlatform::Entities::IGameEntityAnimator>();
    container.bindInterfacesAndSelf<VerrinGamePlatform::Entities::GameEntityMovementController,
                                    VerrinGamePlatform::Entities::IGameEntityMovementController>();
    container.alias<ISummonManager, SummonManager>();
    container.alias<IPollenManager, PollenManager>();
    container.bindInterfacesAndSelf<MiniEventManager, IMiniEventManager>();
    // The game's configuration asset, one for the scene: the book's settings count the decoration and
    // mission chapters' badges, and the rules read their switches from it. Unread, it stays unbound.
    if (!container.isBound<VerrinGamePlatform::Configuration::VGPGameConfiguration>()) {
        // Held locally until the asset has been read. If Load fails, the object is freed at the
        // end of this block; if it succeeds, ownership moves to the container.
        auto configuration = std::make_unique<VerrinGamePlatform::Configuration::VGPGameConfiguration>();
        if (Quorrel::Groundwell::Configuration::ConfigurationAssets::Load("VGPGameConfiguration", *configuration))
            container.bindInstance<VerrinGamePlatform::Configuration::VGPGameConfiguration>(std::move(configuration));
    }
    // Once everything is bound: hands the collection manager the collaborators that also hold it.
    container.bind<CollectionManager::Wiring>().eager();
}

void GameSceneContext::onDestroy() {
    // Ends the scene's services with the scene, without waiting for the destructor.
    // SceneContainer() gives null from here on, and the call does nothing if Build never ran.
    _container.reset();
}

}  // namespace Glissom::Injection
