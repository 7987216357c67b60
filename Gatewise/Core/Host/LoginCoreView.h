#pragma once
// The host of the login flow graph: the view at the root of the interface scene "LoginCoreView". For each
// attempt the login core loads the scene, awaits Startup (reset the start-up privacy state, publish the
// services to the graph's shared variables, start the graph, wait for its finish), then calls Shutdown
// and Cleanup and unloads the scene; an attempt is never resumed, the next one gets a fresh host.
//
// The services are the container's and outlive the scene; the graph's owner is a component of the same
// scene, held by handle. The shared variable "CancellationToken" is this component's destroy token, so the
// steps' work ends when the scene goes. It relays the steps' start and long-running notices to the
// long-running indicator. Main thread only.
#include <memory>
#include <string>
#include "Gatewise/Fwd.h"
#include "Groundwell/Fwd.h"
#include "Groundwell/UI/UIViewBase.h"
#include "build-settings/Fwd.h"
#include "engine/Signals/Multicast.h"

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "platform-server/Fwd.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::AgeGating {
class AgeGateService;
}
namespace Stagehold::ServerCommands {
class IServerCommandFactory;
}
namespace Gatewise::FlowGraph {
class BehaviourTreeOwner;
}
namespace Gatewise::Nodes {
class BaseNode;
class SignInWithApple;
}  // namespace Gatewise::Nodes
namespace Quorrel::Gatewise::AgeGating {
class AgeGateUIController;
}
namespace Gatewise::UI {
class LoginUIController;
}

namespace Gatewise {

class DLCManager;
class ErrorLoggingManager;
class GDPRConsentManager;
class IAgeGateResultScreen;
class IDLCAssetLoader;
class IGDPRConsentSession;
class ITechnicalErrorReporter;
class ServerVersionChecker;

class LoginCoreView : public Quorrel::Groundwell::UI::UIViewBase {
public:
    static constexpr float DefaultLongRunningNodeThreshold = 5.0f;

    // Set by whoever builds the scene.
    eng::Ref<FlowGraph::BehaviourTreeOwner> _behaviourTreeOwner;
    float _longRunningNodeThreshold = DefaultLongRunningNodeThreshold;
    std::string _ageGateResultSceneName = "AgeGateResultView";
    // The login screens' controller of this scene; looked up in the scene when not set.
    eng::Ref<UI::LoginUIController> _loginUIController;

    // The container's services, when the scene is injected; the game's asset loader is optional.
    using Inject =
        eng::Deps<DLCManager&, Stagehold::IPlatformServer&, Stagehold::PlatformSettingsManager&,
                  IAccountProvider&, GDPRConsentManager&, Stagehold::ServerCommands::IServerCommandFactory&,
                  Quorrel::Groundwell::Managers::TimeManager&, Quorrel::Forgewright::BuildConfiguration&,
                  Quorrel::Groundwell::Core::Events::EventBus&, Quorrel::AgeGating::AgeGateService&,
                  Quorrel::Groundwell::Managers::Analytics::AnalyticsManager&, ErrorLoggingManager&,
                  eng::Optional<IDLCAssetLoader>, eng::Optional<ServerVersionChecker>>;
    // Also makes the age-gate screen's controller over _ageGateResultSceneName, owned by this host.
    void Init(DLCManager& dlcManager, Stagehold::IPlatformServer& platformServer,
              Stagehold::PlatformSettingsManager& platformSettingsManager, IAccountProvider& accountProvider,
              GDPRConsentManager& gdprConsentManager,
              Stagehold::ServerCommands::IServerCommandFactory& serverCommandFactory,
              Quorrel::Groundwell::Managers::TimeManager& timeManager,
              Quorrel::Forgewright::BuildConfiguration& buildConfiguration,
              Quorrel::Groundwell::Core::Events::EventBus& eventBus,
              Quorrel::AgeGating::AgeGateService& ageGateService,
              Quorrel::Groundwell::Managers::Analytics::AnalyticsManager& analyticsManager,
              ErrorLoggingManager& errorLoggingManager, IDLCAssetLoader* dlcAssetLoader,
              ServerVersionChecker* versionChecker);

    LoginCoreView();
    ~LoginCoreView() override;

    eng::Multicast<Nodes::BaseNode&, bool> OnNodeStarted;
    eng::Multicast<Nodes::BaseNode&> OnLongRunningNode;
    eng::Multicast<Nodes::BaseNode&> OnLongRunningNodeComplete;

    // Every service must outlive this view; any may be null where the composition has none yet.
    void Initialise(DLCManager* dlcManager, Stagehold::IPlatformServer* platformServer,
                    Stagehold::PlatformSettingsManager* platformSettingsManager,
                    IAccountProvider* accountProvider,
                    Stagehold::ServerCommands::IServerCommandFactory* serverCommandFactory,
                    Quorrel::Groundwell::Managers::TimeManager* timeManager,
                    Quorrel::Forgewright::BuildConfiguration* buildConfiguration,
                    Quorrel::Groundwell::Core::Events::EventBus* eventBus,
                    Quorrel::AgeGating::AgeGateService* ageGateService,
                    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager* analyticsManager);
    // Optional: the game's asset loader and the GDPR consent manager, when bound.
    void SetDLCAssetLoader(IDLCAssetLoader* dlcAssetLoader) { _dlcAssetLoader = dlcAssetLoader; }
    void SetGDPRConsentManager(GDPRConsentManager* gdprConsentManager) {
        _gdprConsentManager = gdprConsentManager;
    }
    void SetAgeGateUIController(IAgeGateResultScreen* ageGateUIController) {
        _ageGateUIController = ageGateUIController;
    }
    void SetErrorLoggingManager(ITechnicalErrorReporter* errorLoggingManager) {
        _errorLoggingManager = errorLoggingManager;
    }
    void SetVersionChecker(ServerVersionChecker* versionChecker) { _versionChecker = versionChecker; }
    // The Apple sign-in component of the login screens' scene, held by handle.
    void SetSignInWithApple(eng::Ref<Nodes::SignInWithApple> signInWithApple) {
        _signInWithApple = signInWithApple;
    }

    // Runs the graph once; true when it finished with success. A cancel of token shuts the graph down
    // and gives false (or the result it had already reached); it never throws for a cancel.
    eng::Task<bool> Startup(eng::CancelToken token);
    bool IsStartupComplete() const { return _started; }
    void HandleOnGraphFinished(bool success);
    // Stops a running graph at once, which then reports failure; nothing after its finish.
    void Shutdown();
    void StopBehaviour();
    eng::Task<> Cleanup();
    void LoadBlackboardVariables();

    void NotifyNodeStarted(Nodes::BaseNode& node, bool shouldShowLongRunningUI) {
        OnNodeStarted(node, shouldShowLongRunningUI);
    }
    void NotifyLongRunningNode(Nodes::BaseNode& node) { OnLongRunningNode(node); }
    void NotifyLongRunningNodeComplete(Nodes::BaseNode& node) { OnLongRunningNodeComplete(node); }
    float LongRunningNodeThreshold() const { return _longRunningNodeThreshold; }

private:
    eng::Task<bool> StartupRoutine(eng::CancelToken token);

    bool _started = false;
    bool _startupSuccess = false;
    DLCManager* _dlcManager = nullptr;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    Stagehold::PlatformSettingsManager* _platformSettingsManager = nullptr;
    IAccountProvider* _accountProvider = nullptr;
    GDPRConsentManager* _gdprConsentManager = nullptr;
    Stagehold::ServerCommands::IServerCommandFactory* _serverCommandFactory = nullptr;
    Quorrel::Groundwell::Managers::TimeManager* _timeManager = nullptr;
    Quorrel::Forgewright::BuildConfiguration* _buildConfiguration = nullptr;
    Quorrel::Groundwell::Core::Events::EventBus* _eventBus = nullptr;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager* _analyticsManager = nullptr;
    Quorrel::AgeGating::AgeGateService* _ageGateService = nullptr;
    IDLCAssetLoader* _dlcAssetLoader = nullptr;
    IAgeGateResultScreen* _ageGateUIController = nullptr;
    ITechnicalErrorReporter* _errorLoggingManager = nullptr;
    ServerVersionChecker* _versionChecker = nullptr;
    eng::Ref<Nodes::SignInWithApple> _signInWithApple;
    std::unique_ptr<Quorrel::Gatewise::AgeGating::AgeGateUIController> _ownedAgeGateUIController;
};

}  // namespace Gatewise
