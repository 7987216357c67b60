/*
 * Records how the container makes the library's shared services, then hands it the build
 * configuration. Most entries leave construction to the container, which fills a need when
 * something asks for the type. Each alias sits beside the class it points at, so a caller asking
 * for the interface and one asking for the class share one object. CoroutineManager is the
 * exception in construction, because it is a component and has to live on a scene object.
 */
#include "Gatewise/Core/Installers/GatewiseGlobalInstaller.h"

#include "Gatewise/Core/Downloads/DLCDataManager.h"
#include "Gatewise/Core/Downloads/DLCManager.h"
#include "Gatewise/Core/Downloads/EncryptionManager.h"
#include "Gatewise/Core/ErrorLogging/ErrorLoggingBlocker.h"
#include "Gatewise/Core/ErrorLogging/ErrorLoggingManager.h"
#include "Gatewise/Core/Host/LoginCore.h"
#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Gatewise/Core/Services/IMasterCancellation.h"
#include "Gatewise/Core/Services/MasterCancellation.h"
#include "Gatewise/Persistence/ILoginCoreStatus.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/FoundationCore.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "engine/Injection/Container.h"
#include "engine/Objects/Ref.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/IServerGameData.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/ServerConstants.h"

namespace Gatewise {

void GatewiseGlobalInstaller::InstallBindings(eng::Container& container) {
    container.bind<Stagehold::ServerCommands::ServerCommandListener>();
    container.bind<Stagehold::PlatformSettingsManager>();
    container.bind<EncryptionManager>();
    container.bind<Managers::DLCDataManager>();
    container.bind<DLCManager>();
    container.bind<ErrorLoggingManager>().eager();
    container.bind<ErrorLoggingBlocker>();
    container.bind<Stagehold::KeyChainManager>();
    container.bind<MasterCancellation>();
    container.alias<IMasterCancellation, MasterCancellation>();
    container.bind<LoginCore>();
    container.alias<ILoginCoreStatus, LoginCore>();
    // On a new object of its own that survives every scene change; it goes with the container.
    container.bind<CoroutineManager>().fromFactory([](eng::Container&) {
        eng::SceneObject& object = eng::engine().createObject(CoroutineManager::ObjectName);
        // Without this the next scene change would destroy the object and leave the container with
        // a runner that no longer exists.
        eng::engine().sceneDirector().keepAcrossLoads(object);
        auto& runner = object.addComponent<CoroutineManager>();
        eng::Ref<CoroutineManager> made = runner;
        // The scene object owns the component, so the container receives a plain pointer together
        // with a release step instead of a unique_ptr that would delete it a second time.
        return eng::Made<CoroutineManager>(&runner, [made] {
            // The object may already have been destroyed by the time the container lets go; the
            // Ref then yields null and nothing is destroyed twice.
            if (CoroutineManager* still = made.get()) still->sceneObject().destroy();
        });
    });
    container.bindInstance<Quorrel::Forgewright::BuildConfiguration>(BuildConfigurationInstance);
}

}  // namespace Gatewise
