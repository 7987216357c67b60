/*
 * Runs login from foundation start-up to the start of the game. StartEngine and the restarts lead
 * into InitializeAsync, which prepares the account state, shows the login scene and repeats its
 * Startup until it succeeds, is cancelled or the view has gone. CleanupLoginFlow tears an attempt
 * down after a failure, a cancellation during login or a restart. The flags _isStarted, _isLoaded,
 * _isLoggedIn and _logout link these paths: waiters poll _isLoaded, and _logout carries a
 * restart's choice into the cleanup. Init must come first, as it supplies the services used
 * throughout.
 */
#include "Gatewise/Core/Host/LoginCore.h"

#include "Gatewise/Core/Host/LoginCoreView.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/FoundationCore.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Tasks/Awaiters.h"
#include "extensions/Awaiting/TaskExtensions.h"

namespace Gatewise {

using Quorrel::Groundwell::Core::Events::GlobalEventType;

namespace {
const char* flag(bool value) {
    return value ? "True" : "False";
}

using Restarter = void (LoginCore::*)();
// RestartWithLogout and RestartWithoutLogout are overloaded; the typed constants pick the versions
// without a token, and adding and removing a listener name the same function through them.
constexpr Restarter RestartWithLogoutHandler = &LoginCore::RestartWithLogout;
constexpr Restarter RestartWithoutLogoutHandler = &LoginCore::RestartWithoutLogout;
}  // namespace

LoginCore::~LoginCore() {
    // Whatever still runs on this core ends where it waits.
    _lifetime.cancel();
    // Set only between Init and DisableResetHandling, so a core that was never initialised does
    // not touch its null bus and handlers are not removed twice.
    if (_resetHandling) {
        _eventBus->RemoveListener(GlobalEventType::RestartWithLogout,
                                  eng::bind(this, RestartWithLogoutHandler));
        _eventBus->RemoveListener(GlobalEventType::RestartWithoutLogout,
                                  eng::bind(this, RestartWithoutLogoutHandler));
    }
}

void LoginCore::Init(Stagehold::ServerCommands::ServerCommandListener& serverCommandListener,
                     Quorrel::Groundwell::Interfaces::ISceneLoader& sceneLoader,
                     Quorrel::Groundwell::Core::Events::EventBus& eventBus, IAccountProvider& accountProvider,
                     Quorrel::Groundwell::Core::FoundationCore& foundationCore,
                     Quorrel::Groundwell::Managers::Analytics::AnalyticsManager& analyticsManager) {
    _serverCommandListener = &serverCommandListener;
    _sceneLoader = &sceneLoader;
    _eventBus = &eventBus;
    _accountProvider = &accountProvider;
    _foundationCore = &foundationCore;
    _analyticsManager = &analyticsManager;
    // The bus is the container's and outlives this core, which removes both handlers when it goes.
    _eventBus->AddListener(GlobalEventType::RestartWithLogout, eng::bind(this, RestartWithLogoutHandler));
    _eventBus->AddListener(GlobalEventType::RestartWithoutLogout,
                           eng::bind(this, RestartWithoutLogoutHandler));
    _resetHandling = true;
    _restartRequestConnection = _serverCommandListener->OnRequiresGameRestart.connect(
        [this](Stagehold::ServerCommands::ServerCommand& command) { HandleOnRequiresGameRestart(command); });
}

eng::Task<bool> LoginCore::StartEngine(eng::CancelToken cancellationToken) {
    return Bound(StartEngineRoutine(std::move(cancellationToken)));
}

// The first caller runs the initialisation; one that arrives during it waits and gets the same
// answer, and one that comes after loading gets it at once.
eng::Task<bool> LoginCore::StartEngineRoutine(eng::CancelToken cancellationToken) {
    eng::logInfo(std::string("LoginCore_StartEngine - _isLoaded: ") + flag(_isLoaded) +
                 ", _isStarted: " + flag(_isStarted) + ", _isLoggedIn: " + flag(_isLoggedIn));
    if (_isLoaded) co_return _isLoggedIn;
    if (_isStarted) {
        co_await eng::waitUntil([this] { return _isLoaded; }, cancellationToken);
    } else {
        _isStarted = true;
        co_await InitializeAsync(cancellationToken);
    }
    // InitializeAsync can return before loading is done, for instance when the view has gone, so
    // the answer is held back until _isLoaded is set or the token cancels the wait.
    co_await eng::waitUntil([this] { return _isLoaded; }, cancellationToken);
    co_return _isLoggedIn;
}

bool LoginCore::IsCoreViewLoaded() const {
    return static_cast<bool>(_loginCoreView.get());
}

eng::Task<> LoginCore::WaitForLoginComplete(eng::CancelToken cancellationToken) {
    // Its wait reads the core: it ends with the core rather than outliving it.
    return Bound(WaitForLoaded(std::move(cancellationToken)));
}

eng::Task<> LoginCore::WaitForLoaded(eng::CancelToken cancellationToken) {
    co_await eng::waitUntil([this] { return _isLoaded; }, std::move(cancellationToken));
}

eng::Task<> LoginCore::InitializeAsync(eng::CancelToken cancellationToken) {
    if (cancellationToken.isCancellationRequested()) co_return;
    co_await _foundationCore->InitialiseAsync(cancellationToken);
    if (cancellationToken.isCancellationRequested()) co_return;
    _eventBus->FireEvent(GlobalEventType::IncrementLoadingProgress);

    _accountProvider->GenerateDefaultState();
    // With no local record the default state stands.
    (void)_accountProvider->LoadLocalSave();

    _loginCoreView = co_await GetOrCreateLoginCoreView();
    bool success = false;
    // One pass is one login attempt. After a failure the view is cleaned up and fetched again, so
    // the next Startup does not run on a view that has been shut down.
    while (!success && _loginCoreView.get() && !cancellationToken.isCancellationRequested()) {
        _analyticsManager->LogEvent("LoginCore_Started");
        success = co_await _loginCoreView.get()->Startup(cancellationToken);
        _analyticsManager->LogEvent(success ? "LoginCore_Success" : "LoginCore_Failed");
        if (!success) {
            co_await CleanupLoginFlow();
            if (!cancellationToken.isCancellationRequested())
                _loginCoreView = co_await GetOrCreateLoginCoreView();
        }
    }
    // Cancellation wins even over a Startup that has just succeeded: the view is torn down and
    // neither _isLoggedIn nor _isLoaded is set by this run.
    if (cancellationToken.isCancellationRequested()) {
        co_await CleanupLoginFlow();
        co_return;
    }
    // Comes before _isLoaded is set, because waiters return _isLoggedIn as soon as they see the
    // load finished.
    SetLoggedIn(success);
    if (!_loginCoreView.get()) co_return;

    eng::logInfo("LoginCore unloading LoginCoreView");
    co_await _sceneLoader->UnloadUIAsync(SceneName, _loginCoreView.get());
    _loginCoreView = {};
    // Releases the waiters before StartGame has run, so a completed StartEngine does not mean the
    // game has started; OnStarted marks that.
    _isLoaded = true;
    _eventBus->FireEvent(GlobalEventType::IncrementLoadingProgress);
    co_await _foundationCore->StartGame(cancellationToken);
    OnStarted();
}

eng::Task<eng::Ref<LoginCoreView>> LoginCore::GetOrCreateLoginCoreView() {
    // A view already present in an active scene is reused, which avoids loading the scene a second
    // time.
    if (eng::SceneObject* existing = eng::engine().sceneDirector().findActiveObject(SceneName))
        if (LoginCoreView* view = existing->getComponent<LoginCoreView>()) {
            eng::logInfo("LoginCore_GetOrCreateLoginCoreView existing LoginCoreView used.");
            co_return eng::Ref<LoginCoreView>(view);
        }
    eng::Ref<LoginCoreView> loaded = co_await _sceneLoader->LoadUISceneAsync<LoginCoreView>(SceneName, false);
    // Failing here means callers receive a view that was present when the load finished and need
    // not handle an empty result.
    if (!loaded.get())
        throw eng::InvalidOperationException(std::string("No LoginCoreView component found in the scene ") +
                                             SceneName);
    eng::logInfo("LoginCore_GetOrCreateLoginCoreView new LoginCoreView loaded.");
    co_return loaded;
}

eng::Task<> LoginCore::CleanupLoginFlow() {
    eng::logInfo("LoginCore_CleanupLoginFlow");
    _serverCommandListener->InterruptAll();
    // The request is used up by one cleanup, so a later cleanup after a failed attempt does not
    // invalidate the account again. Listeners are told only if the player really was logged in.
    if (_logout) {
        _logout = false;
        _accountProvider->Invalidate();
        _accountProvider->SetRequiresAccountSelection(true);
        if (_isLoggedIn) {
            _isLoggedIn = false;
            OnIsLoggedInChanged(false);
        }
    }
    OnRestarting();
    // The order matters: the host is shut down and its cleanup awaited while its scene still
    // exists, and only then is the scene unloaded and the reference dropped.
    if (LoginCoreView* host = _loginCoreView.get()) {
        host->Shutdown();
        co_await host->Cleanup();
        // The reference is read again, as the view may have gone while the cleanup was awaited.
        co_await _sceneLoader->UnloadUIAsync(SceneName, _loginCoreView.get());
        _loginCoreView = {};
    }
}

void LoginCore::RestartWithLogout() {
    // The bus handler returns nothing, so no one awaits this task, and its default token comes
    // from no caller that could cancel it.
    Quorrel::Awaiting::Forget(RestartWithLogout(eng::CancelToken()));
}
void LoginCore::RestartWithoutLogout() {
    Quorrel::Awaiting::Forget(RestartWithoutLogout(eng::CancelToken()));
}

eng::Task<> LoginCore::RestartWithLogout(eng::CancelToken cancellationToken) {
    eng::logInfo("LoginCore_RestartWithLogout");
    return Bound(Restart(true, std::move(cancellationToken)));
}

eng::Task<> LoginCore::RestartWithoutLogout(eng::CancelToken cancellationToken) {
    eng::logInfo("LoginCore_RestartWithoutLogout");
    return Bound(Restart(false, std::move(cancellationToken)));
}

// Clearing the listeners first means those from the previous session do not hear the logged-out
// notice the cleanup may send. _isStarted stays true, so a StartEngine call during the restart
// waits for this login and does not begin a second one.
eng::Task<> LoginCore::Restart(bool logout, eng::CancelToken cancellationToken) {
    OnIsLoggedInChanged.clear();
    _logout = logout;
    _isLoaded = false;
    co_await CleanupLoginFlow();
    co_await _sceneLoader->SwitchMainScene("SplashScene");
    co_await InitializeAsync(cancellationToken);
}

// An ordinary function, not a coroutine: the flags change during the call, before the returned
// task is awaited. Unlike Restart it also clears _isStarted and starts nothing new, so the next
// StartEngine runs the whole initialisation.
eng::Task<> LoginCore::SimpleCleanup(bool shouldLogout) {
    eng::logInfo("LoginCore_SimpleCleanup");
    OnIsLoggedInChanged.clear();
    _isLoaded = false;
    _logout = shouldLogout;
    _isStarted = false;
    return Bound(CleanupLoginFlow());
}

// Stops the bus events from restarting the core; a second call does nothing. Direct calls to the
// restart methods still work, and the listener for restarts asked for by server commands stays
// connected.
void LoginCore::DisableResetHandling() {
    if (!_resetHandling) return;
    _resetHandling = false;
    eng::logInfo("LoginCore_DisableResetHandling");
    _eventBus->RemoveListener(GlobalEventType::RestartWithLogout, eng::bind(this, RestartWithLogoutHandler));
    _eventBus->RemoveListener(GlobalEventType::RestartWithoutLogout,
                              eng::bind(this, RestartWithoutLogoutHandler));
}

// Notifies on a change only, so logging in while already logged in is silent.
void LoginCore::SetLoggedIn(bool isLoggedIn) {
    if (isLoggedIn == _isLoggedIn) return;
    _isLoggedIn = isLoggedIn;
    OnIsLoggedInChanged(isLoggedIn);
}

// Only passes the request on; the restart itself is up to the subscribers.
void LoginCore::HandleOnRequiresGameRestart(Stagehold::ServerCommands::ServerCommand& command) {
    eng::logInfo("LoginCore_HandleOnRequiresGameRestart");
    OnRestartWithoutLogoutRequired(command);
}

}  // namespace Gatewise
