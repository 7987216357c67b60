/*
 * Registers the login flow's scenes with the scene director and builds the host scene each time it
 * is loaded. The constructor registers the screens, tells the injector which components it may
 * fill, and stores a builder that reaches the container through a weakly held cell. The destructor
 * empties that cell, so a builder that outlives this object finds no container. BuildScene creates
 * the host, graph owner and long-running indicator first, then injects the services and adds the
 * login screens' controller.
 */
#include "Gatewise/Core/Host/LoginCoreViewScene.h"

#include <utility>

#include "Gatewise/Core/Downloads/DLCManager.h"
#include "Gatewise/Core/Downloads/IDLCAssetLoader.h"
#include "Gatewise/Core/ErrorLogging/ErrorLoggingManager.h"
#include "Gatewise/Core/Host/IServerVersionChecker.h"
#include "Gatewise/Core/Host/LoginCore.h"
#include "Gatewise/Core/Host/LoginCoreView.h"
#include "Gatewise/FlowGraph/BehaviourTree.h"
#include "Gatewise/FlowGraph/BehaviourTreeOwner.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Gatewise/ServerData/ServerVersionChecker.h"
#include "Gatewise/UI/LoginDataWipeHandlingView.h"
#include "Gatewise/UI/LoginGDPRView.h"
#include "Gatewise/UI/LoginQuorrelView.h"
#include "Gatewise/UI/LoginRecoverAccountListView.h"
#include "Gatewise/UI/LoginSelectAccountTypeView.h"
#include "Gatewise/UI/LoginServerErrorView.h"
#include "Gatewise/UI/LoginUIController.h"
#include "Gatewise/UI/LoginUpdateRecommendedNotificationView.h"
#include "Gatewise/UI/LoginUpdateRequiredNotificationView.h"
#include "Gatewise/UI/LongRunningNodeUI.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "Groundwell/Localisation/LocalisedText.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/ObjectInjector.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/PlatformSettingsManager.h"
#include "services/AgeGating/AgeGateService.h"

namespace Gatewise {

namespace {

// A screen's scene, unless one of that name (a test's) is registered already.
template <class View>
void RegisterScreen(eng::SceneDirector& scenes) {
    // The first registration of a name wins, so a replacement screen has to be registered before
    // LoginCoreViewScene is constructed.
    if (!scenes.isRegistered(View::SceneName)) scenes.registerScene(View::SceneName, &View::BuildScene);
}

}  // namespace

LoginCoreViewScene::LoginCoreViewScene(eng::Container& container, GraphFactory graphFactory)
    : _container(std::make_shared<eng::Container*>(&container)) {
    eng::SceneDirector& scenes = eng::engine().sceneDirector();
    RegisterScreen<UI::LoginSelectAccountTypeView>(scenes);
    RegisterScreen<UI::LoginRecoverAccountListView>(scenes);
    RegisterScreen<UI::LoginQuorrelView>(scenes);
    RegisterScreen<UI::LoginServerErrorView>(scenes);
    RegisterScreen<UI::LoginGDPRView>(scenes);
    RegisterScreen<UI::LoginUpdateRecommendedNotificationView>(scenes);
    RegisterScreen<UI::LoginUpdateRequiredNotificationView>(scenes);
    // Opened by the game when a wiped save cannot be restored.
    RegisterScreen<UI::LoginDataWipeHandlingView>(scenes);
    // What the screens' components take from the container when the login screens' controller loads them.
    if (eng::ObjectInjector* injector = container.tryResolve<eng::ObjectInjector>()) {
        // Not a screen itself, but a text component that also takes its dependencies from the
        // container. Without an ObjectInjector this whole block is skipped and only the scenes are
        // registered.
        injector->add<Quorrel::Groundwell::Localisation::LocalisedText>();
        injector->add<UI::LoginSelectAccountTypeView>();
        injector->add<UI::LoginRecoverAccountListView>();
        injector->add<UI::LoginQuorrelView>();
        injector->add<UI::LoginServerErrorView>();
        injector->add<UI::LoginGDPRView>();
        injector->add<UI::LoginDataWipeHandlingView>();
    }
    // The lambda stays with the scene director and can outlive this object, so it holds the cell
    // weakly and never a direct container pointer.
    std::weak_ptr<eng::Container*> cell = _container;
    eng::engine().sceneDirector().registerScene(
        LoginCore::SceneName, [cell, graphFactory = std::move(graphFactory)](eng::Scene& scene) {
            // The container can be missing in two ways: the cell is gone and lock gives null, or
            // the cell is still held but the destructor has set its pointer to null. Both reach
            // BuildScene as a null container.
            std::shared_ptr<eng::Container*> held = cell.lock();
            BuildScene(scene, held ? *held : nullptr, graphFactory);
        });
}

// The scene stays registered after this, so the builder can still be called. Clearing the pointer,
// and not just dropping the shared_ptr, also covers a builder that holds the cell at that moment.
LoginCoreViewScene::~LoginCoreViewScene() {
    *_container = nullptr;
}

void LoginCoreViewScene::BuildScene(eng::Scene& scene, eng::Container* container,
                                    const GraphFactory& graphFactory) {
    eng::SceneObject& root = scene.createObject(LoginCore::SceneName);
    auto& host = root.addComponent<LoginCoreView>();
    auto& owner = root.createChild("Graph").addComponent<FlowGraph::BehaviourTreeOwner>();
    // The factory is called on every build, so each login attempt asks for its own graph. With an
    // empty factory the owner has no graph, and the host's Startup throws
    // InvalidOperationException.
    if (graphFactory) owner.SetGraph(graphFactory());
    host._behaviourTreeOwner = eng::Ref<FlowGraph::BehaviourTreeOwner>(&owner);
    auto& indicator = root.createChild("LongRunningNodeUI").addComponent<UI::LongRunningNodeUI>();
    indicator._loginCoreView = eng::Ref<LoginCoreView>(&host);
    // The host, graph owner and indicator already exist here, so the scene still contains a
    // LoginCoreView. Its service pointers stay null and it gets no LoginUIController.
    if (!container) {
        eng::logError("LoginCoreView built without its services: the login library's container has gone");
        return;
    }
    // Runs the host's Init, which makes the age-gate controller from _ageGateResultSceneName. The
    // name still has its default here, so another value would have to be set above this line.
    container->inject(host);
    // The login screens' controller goes with the scene, so its handlers end with the login attempt.
    auto& controller = root.createChild("LoginUIController").addComponent<UI::LoginUIController>();
    container->inject(controller);
    // The injector is optional, so the controller may be given null here.
    controller.SetScreenInjector(container->tryResolve<eng::ObjectInjector>());
    // With the handle set, the host's Cleanup goes straight to this controller and skips its
    // search through the scene.
    host._loginUIController = eng::Ref<UI::LoginUIController>(&controller);
}

}  // namespace Gatewise
