/*
 * Registers a builder for the login scene and, when the scene is loaded, assembles its host, graph
 * owner and busy indicator. The constructor only registers; the work happens in BuildScene, which
 * may run much later or more than once. The link between the two is a shared cell holding the
 * container's address, of which the builder keeps just a weak reference.
 */
#include "Gatewise/Core/LoginCoreViewScene.h"

#include <utility>

#include "Gatewise/Core/DLCManager.h"
#include "Gatewise/Core/ErrorLoggingManager.h"
#include "Gatewise/Core/IDLCAssetLoader.h"
#include "Gatewise/Core/LoginCore.h"
#include "Gatewise/Core/LoginCoreView.h"
#include "Gatewise/FlowGraph/BehaviourTree.h"
#include "Gatewise/FlowGraph/BehaviourTreeOwner.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerData/ServerVersionChecker.h"
#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Gatewise/UI/LongRunningNodeUI.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/TimeManager.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Injection/Container.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/PlatformSettingsManager.h"
#include "services/AgeGating/AgeGateService.h"

namespace Gatewise {

LoginCoreViewScene::LoginCoreViewScene(eng::Container& container, GraphFactory graphFactory)
    : _container(std::make_shared<eng::Container*>(&container)) {
    // A weak reference lets the cell die with this object even though the director still stores
    // the builder.
    std::weak_ptr<eng::Container*> cell = _container;
    eng::engine().sceneDirector().registerScene(
        LoginCore::SceneName, [cell, graphFactory = std::move(graphFactory)](eng::Scene& scene) {
            std::shared_ptr<eng::Container*> held = cell.lock();
            // A dead cell and an emptied one both end as a null container, which BuildScene
            // accepts.
            BuildScene(scene, held ? *held : nullptr, graphFactory);
        });
}

LoginCoreViewScene::~LoginCoreViewScene() {
    *_container = nullptr;
}

void LoginCoreViewScene::BuildScene(eng::Scene& scene, eng::Container* container,
                                    const GraphFactory& graphFactory) {
    eng::SceneObject& root = scene.createObject(LoginCore::SceneName);
    auto& host = root.addComponent<LoginCoreView>();
    auto& owner = root.createChild("Graph").addComponent<FlowGraph::BehaviourTreeOwner>();
    // An empty factory leaves the owner without a graph; otherwise each build gets a new one, so
    // two scenes never share a running tree.
    if (graphFactory) owner.SetGraph(graphFactory());
    host._behaviourTreeOwner = eng::Ref<FlowGraph::BehaviourTreeOwner>(&owner);
    auto& indicator = root.createChild("LongRunningNodeUI").addComponent<UI::LongRunningNodeUI>();
    indicator._loginCoreView = eng::Ref<LoginCoreView>(&host);
    // Injection comes last, once the host already points at its graph owner, so anything it
    // triggers finds the scene's objects connected.
    if (container)
        container->inject(host);
    else
        eng::logError("LoginCoreView built without its services: the login library's container has gone");
}

}  // namespace Gatewise
