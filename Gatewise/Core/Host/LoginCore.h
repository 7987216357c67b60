#pragma once
// The start-up and login controller: StartEngine initialises the foundation, builds the default account
// state, loads the local account record, opens the interface scene "LoginCoreView" (the flow host) and
// runs the login flow there until an attempt succeeds or the run is cancelled; a failed attempt is
// cleaned up and a fresh host runs the graph again from its first step. Every caller of StartEngine shares
// the one run. It also owns the two restarts (with and without logout), SimpleCleanup for hosts that
// restart the application themselves, and the hand-over of restart requests from the command listener.
//
// A plain object, bound once as its class. The collaborators are the container's and outlive it; its
// operations hold it across frames only through its own lifetime token, so a freed core's run ends where
// it waits. The global restart events are unsubscribed when it goes. Main thread only.
#include <string>

#include "Gatewise/Fwd.h"
#include "Gatewise/Persistence/ILoginCoreStatus.h"
#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace Gatewise {

class LoginCoreView;

class LoginCore : public ILoginCoreStatus {
public:
    static constexpr const char* SceneName = "LoginCoreView";

    LoginCore() = default;
    ~LoginCore() override;
    LoginCore(const LoginCore&) = delete;
    LoginCore& operator=(const LoginCore&) = delete;

    eng::Multicast<> OnStarted;
    eng::Multicast<> OnRestarting;
    eng::Multicast<Stagehold::ServerCommands::ServerCommand&> OnRestartWithoutLogoutRequired;
    // OnIsLoggedInChanged (the save loop's view of the core) comes from ILoginCoreStatus.

    using Inject = eng::Deps<Stagehold::ServerCommands::ServerCommandListener&,
                             Quorrel::Groundwell::Interfaces::ISceneLoader&,
                             Quorrel::Groundwell::Core::Events::EventBus&, IAccountProvider&,
                             Quorrel::Groundwell::Core::FoundationCore&,
                             Quorrel::Groundwell::Managers::Analytics::AnalyticsManager&>;
    void Init(Stagehold::ServerCommands::ServerCommandListener& serverCommandListener,
              Quorrel::Groundwell::Interfaces::ISceneLoader& sceneLoader,
              Quorrel::Groundwell::Core::Events::EventBus& eventBus, IAccountProvider& accountProvider,
              Quorrel::Groundwell::Core::FoundationCore& foundationCore,
              Quorrel::Groundwell::Managers::Analytics::AnalyticsManager& analyticsManager);

    // Runs the login once or shares the run in progress; a cancel of this caller's token ends its wait
    // as cancelled, never as false.
    eng::Task<bool> StartEngine(eng::CancelToken cancellationToken);
    bool IsCoreLoaded() const override { return _isLoaded; }
    bool IsCoreViewLoaded() const;
    bool IsLoggedIn() const { return _isLoggedIn; }
    eng::Task<> WaitForLoginComplete(eng::CancelToken cancellationToken);

    // Started without waiting; an exception is only logged.
    void RestartWithLogout();
    void RestartWithoutLogout();
    eng::Task<> RestartWithLogout(eng::CancelToken cancellationToken);
    eng::Task<> RestartWithoutLogout(eng::CancelToken cancellationToken);
    // Resets the core so the next StartEngine makes a fresh run; neither switches scenes nor starts one.
    eng::Task<> SimpleCleanup(bool shouldLogout);
    void DisableResetHandling();
    void SetLoggedIn(bool isLoggedIn);
    void HandleOnRequiresGameRestart(Stagehold::ServerCommands::ServerCommand& command);

private:
    eng::Task<bool> StartEngineRoutine(eng::CancelToken cancellationToken);
    eng::Task<> WaitForLoaded(eng::CancelToken cancellationToken);
    eng::Task<> InitializeAsync(eng::CancelToken cancellationToken);
    eng::Task<eng::Ref<LoginCoreView>> GetOrCreateLoginCoreView();
    eng::Task<> CleanupLoginFlow();
    eng::Task<> Restart(bool logout, eng::CancelToken cancellationToken);
    template <class T>
    eng::Task<T> Bound(eng::Task<T> task) const {
        task.endWith(_lifetime.token());
        return task;
    }

    Stagehold::ServerCommands::ServerCommandListener* _serverCommandListener = nullptr;
    Quorrel::Groundwell::Interfaces::ISceneLoader* _sceneLoader = nullptr;
    IAccountProvider* _accountProvider = nullptr;
    Quorrel::Groundwell::Core::FoundationCore* _foundationCore = nullptr;
    Quorrel::Groundwell::Core::Events::EventBus* _eventBus = nullptr;
    bool _isLoaded = false;
    bool _isLoggedIn = false;
    eng::Ref<LoginCoreView> _loginCoreView;
    bool _isStarted = false;
    bool _logout = false;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager* _analyticsManager = nullptr;
    bool _resetHandling = false;

    eng::Connection _restartRequestConnection;
    eng::CancelSource _lifetime;
};

}  // namespace Gatewise
