/*
 * Runs one login attempt by driving a behaviour-tree graph and turning its finish event into the
 * result of a task. Services arrive as raw pointers through Init or the setters, and Startup
 * publishes them on the graph's blackboard before the graph runs. HandleOnGraphFinished stores the
 * outcome in _startupSuccess and raises _started, the flag the waiting coroutine watches. A cancel
 * stops the graph through Shutdown, and the stored outcome is still what the caller gets. Cleanup
 * is a separate step that deals only with the login screens.
 */
#include "Gatewise/Core/Host/LoginCoreView.h"

#include "Gatewise/Core/Downloads/IDLCAssetLoader.h"
#include "Gatewise/Core/ErrorLogging/ErrorLoggingManager.h"
#include "Gatewise/Core/Privacy/PrivacyStartupState.h"
#include "Gatewise/FlowGraph/BehaviourTreeOwner.h"
#include "Gatewise/Nodes/SignInWithApple.h"
#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Gatewise/UI/AgeGateUIController.h"
#include "Gatewise/UI/LoginUIController.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/OperationCanceledException.h"

namespace Gatewise {

using Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;

LoginCoreView::LoginCoreView() = default;
// Defined here, where AgeGateUIController is a complete type; the header only forward-declares it,
// and the unique_ptr member cannot delete an incomplete type.
LoginCoreView::~LoginCoreView() = default;

void LoginCoreView::Init(DLCManager& dlcManager, Stagehold::IPlatformServer& platformServer,
                         Stagehold::PlatformSettingsManager& platformSettingsManager,
                         IAccountProvider& accountProvider, GDPRConsentManager& gdprConsentManager,
                         Stagehold::ServerCommands::IServerCommandFactory& serverCommandFactory,
                         Quorrel::Groundwell::Managers::TimeManager& timeManager,
                         Quorrel::Forgewright::BuildConfiguration& buildConfiguration,
                         Quorrel::Groundwell::Core::Events::EventBus& eventBus,
                         Quorrel::AgeGating::AgeGateService& ageGateService,
                         AnalyticsManager& analyticsManager, ErrorLoggingManager& errorLoggingManager,
                         IDLCAssetLoader* dlcAssetLoader, ServerVersionChecker* versionChecker) {
    Initialise(&dlcManager, &platformServer, &platformSettingsManager, &accountProvider,
               &serverCommandFactory, &timeManager, &buildConfiguration, &eventBus, &ageGateService,
               &analyticsManager);
    // These four are not parameters of Initialise, so a host set up through Initialise alone has
    // them null until their setters are called.
    _gdprConsentManager = &gdprConsentManager;
    _errorLoggingManager = &errorLoggingManager;
    _dlcAssetLoader = dlcAssetLoader;
    _versionChecker = versionChecker;
    _ownedAgeGateUIController =
        std::make_unique<Quorrel::Gatewise::AgeGating::AgeGateUIController>(_ageGateResultSceneName);
    // The raw pointer is what the graph gets. SetAgeGateUIController can point it at another
    // screen while the owned controller stays alive until the host goes.
    _ageGateUIController = _ownedAgeGateUIController.get();
}

void LoginCoreView::Initialise(DLCManager* dlcManager, Stagehold::IPlatformServer* platformServer,
                               Stagehold::PlatformSettingsManager* platformSettingsManager,
                               IAccountProvider* accountProvider,
                               Stagehold::ServerCommands::IServerCommandFactory* serverCommandFactory,
                               Quorrel::Groundwell::Managers::TimeManager* timeManager,
                               Quorrel::Forgewright::BuildConfiguration* buildConfiguration,
                               Quorrel::Groundwell::Core::Events::EventBus* eventBus,
                               Quorrel::AgeGating::AgeGateService* ageGateService,
                               AnalyticsManager* analyticsManager) {
    _dlcManager = dlcManager;
    _platformServer = platformServer;
    _platformSettingsManager = platformSettingsManager;
    _accountProvider = accountProvider;
    _serverCommandFactory = serverCommandFactory;
    _timeManager = timeManager;
    _buildConfiguration = buildConfiguration;
    _eventBus = eventBus;
    _ageGateService = ageGateService;
    _analyticsManager = analyticsManager;
}

// The token is moved into the coroutine's by-value parameter, so it lives in the coroutine frame
// for the whole wait.
eng::Task<bool> LoginCoreView::Startup(eng::CancelToken token) {
    return startTask(StartupRoutine(std::move(token)));
}

eng::Task<bool> LoginCoreView::StartupRoutine(eng::CancelToken token) {
    if (_gdprConsentManager) _gdprConsentManager->SetConsentConfirmedThisSession(false);
    Managers::PrivacyStartupState::ResetAgeGate();
    Managers::PrivacyStartupState::ResetCMP();
    Managers::PrivacyStartupState::ResetATT();
    if (_analyticsManager) _analyticsManager->SuspendForPrivacyEvaluation();
    // Has to come before StartBehaviour, so that the first step already finds its services on the
    // blackboard.
    LoadBlackboardVariables();

    FlowGraph::BehaviourTreeOwner* owner = _behaviourTreeOwner.get();
    // LoadBlackboardVariables returns silently without an owner; here the missing owner or graph
    // becomes an exception, since the wait below would otherwise have no finish event to end it.
    if (!owner || !owner->Graph())
        throw eng::InvalidOperationException("LoginCoreView has no login flow graph");
    owner->sceneObject().setActive(true);
    // Subscribed exactly once, however often a host is started.
    owner->Graph()->OnFinish -= eng::bind(this, &LoginCoreView::HandleOnGraphFinished);
    // Subscribed before the start, so a graph that finishes inside StartBehaviour is still
    // recorded.
    owner->Graph()->OnFinish += eng::bind(this, &LoginCoreView::HandleOnGraphFinished);
    // _started means finished, not running. A host whose graph has already finished skips the
    // start, finds the wait condition met and returns the stored result again.
    if (!owner->IsRunning() && !_started) owner->StartBehaviour();

    try {
        co_await eng::waitUntil([this] { return IsStartupComplete(); }, token);
    } catch (const eng::OperationCanceledException&) {
        // The cancel is swallowed here, so the caller sees a result and not an exception. A graph
        // that had already finished with true still gives true; one stopped midway gives false.
        Shutdown();
    }
    co_return _startupSuccess;
}

// Nothing sets _started back to false, so a host is good for one outcome and a retry needs a new
// one.
void LoginCoreView::HandleOnGraphFinished(bool success) {
    eng::logInfo(std::string("Graph finished with success: ") + (success ? "True" : "False"));
    _startupSuccess = success;
    _started = true;
}

// May run twice for one attempt: from the cancel branch of StartupRoutine and again when the login
// core ends the attempt. Both steps check the handle, so a host without an owner or graph is
// accepted.
void LoginCoreView::Shutdown() {
    StopBehaviour();
    if (FlowGraph::BehaviourTreeOwner* owner = _behaviourTreeOwner.get())
        if (owner->Graph()) owner->Graph()->Stop(true);
}

void LoginCoreView::StopBehaviour() {
    if (FlowGraph::BehaviourTreeOwner* owner = _behaviourTreeOwner.get()) owner->StopBehaviour(false);
}

// Closes the login screens this attempt opened; the update screens stay until the main scene changes.
eng::Task<> LoginCoreView::Cleanup() {
    // The search is a fallback for a host whose controller handle is empty. It takes the first
    // match in root order and keeps it for later calls.
    if (!_loginUIController) {
        if (const eng::Scene* scene = sceneObject().scene()) {
            for (const auto& root : scene->rootObjects()) {
                if (auto* found = root->getComponentInChildren<UI::LoginUIController>(true)) {
                    _loginUIController = found;
                    break;
                }
            }
        }
    }
    // Not a coroutine: the lookup runs at the call itself, and the controller's own task is handed
    // on. With no controller the caller gets a finished task, so it can await either way.
    if (UI::LoginUIController* controller = _loginUIController.get()) return controller->Cleanup();
    return eng::completedTask();
}

// The strings are the keys under which graph steps find these values, so a renamed key must change
// in the steps too. Null services are published as null. The setters write only the fields, so
// they belong before Startup.
void LoginCoreView::LoadBlackboardVariables() {
    FlowGraph::BehaviourTreeOwner* owner = _behaviourTreeOwner.get();
    if (!owner) return;
    FlowGraph::Blackboard& b = owner->GetBlackboard();
    b.SetVariableValue("DLCManager", _dlcManager);
    b.SetVariableValue("EventBus", _eventBus);
    b.SetVariableValue("IPlatformServer", _platformServer);
    b.SetVariableValue("PlatformSettingsManager", _platformSettingsManager);
    b.SetVariableValue("IAccountProvider", _accountProvider);
    b.SetVariableValue("GDPRConsentManager", _gdprConsentManager);
    b.SetVariableValue("IServerCommandFactory", _serverCommandFactory);
    b.SetVariableValue("TimeManager", _timeManager);
    b.SetVariableValue("ServerVersionChecker", _versionChecker);
    b.SetVariableValue("BuildConfiguration", _buildConfiguration);
    b.SetVariableValue("BehaviourTreeOwner", owner);
    b.SetVariableValue("IDLCAssetLoader", _dlcAssetLoader);
    b.SetVariableValue("SignInWithApple", _signInWithApple);
    b.SetVariableValue("AgeGateService", _ageGateService);
    b.SetVariableValue("AgeGateUIController", _ageGateUIController);
    b.SetVariableValue("AnalyticsManager", _analyticsManager);
    b.SetVariableValue("ErrorLoggingManager", _errorLoggingManager);
    // This is the component's destroy token, not the one given to Startup. A cancel of Startup's
    // token reaches the graph through Shutdown instead.
    b.SetVariableValue("CancellationToken", destroyToken());
    b.SetVariableValue("LoginCoreView", eng::Ref<LoginCoreView>(this));
}

}  // namespace Gatewise
