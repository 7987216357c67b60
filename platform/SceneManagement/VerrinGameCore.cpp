/*
 * Brings the game up through the login to the game scene, retries until that works, and tears it
 * down for a restart. ManualStart wires up the error dialog and the event bus and then enters
 * RunStartUp, which repeats StartCoreAsync; ResetAsync cancels the master token, cleans up and
 * enters RunStartUp again. The public coroutines wrap private routines in Bound, which ties them
 * to this object's lifetime. _isLoading holds back a pass while another pass or a cleanup is
 * running, and _isLoaded lets a pass end at once when the game is already up.
 */
#include "platform/SceneManagement/VerrinGameCore.h"

#include <algorithm>
#include <exception>

#include "Gatewise/Core/Host/LoginCore.h"
#include "Gatewise/Core/Services/MasterCancellation.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "platform/SceneManagement/IGameManager.h"
#include "platform/SceneManagement/VerrinErrorDialogController.h"

namespace VerrinGamePlatform::SceneManagement {

using Quorrel::Groundwell::Core::Events::GlobalEventType;

namespace {
// Awaits the task in a coroutine of its own, so that an exception is still handled when nobody
// waits for the result.
eng::Task<> ReportFailure(eng::Task<> task) {
    try {
        co_await task;
    } catch (const eng::OperationCanceledException&) {
        // A reset or the core's end stopped it; whoever canceled runs on.
    } catch (...) {
        eng::logException(std::current_exception());
    }
}

using Restarter = void (VerrinGameCore::*)();
// The same constants serve AddListener and RemoveListener, so the delegate removed is built from
// the same object and method as the one added.
constexpr Restarter WithLogout = &VerrinGameCore::RestartWithLogout;
constexpr Restarter WithoutLogout = &VerrinGameCore::RestartWithoutLogout;
}  // namespace

VerrinGameCore::~VerrinGameCore() {
    // Comes first, so coroutines that use this object are ended before the rest of it is taken
    // apart.
    _lifetime.cancel();
    // Set only once the listeners have been added, so a core that was never started does not touch
    // an event bus pointer that may still be null.
    if (_restartHandling) {
        _eventBus->RemoveListener(GlobalEventType::RestartWithLogout, eng::bind(this, WithLogout));
        _eventBus->RemoveListener(GlobalEventType::RestartWithoutLogout, eng::bind(this, WithoutLogout));
    }
    // The dialog controller may outlive this core.
    if (_isInitialised && _errorDialogController != nullptr) {
        _errorDialogController->_errorRaisedCallBack = {};
        _errorDialogController->_resetCallback = {};
    }
}

void VerrinGameCore::Init(Gatewise::LoginCore& loginCore, ISceneLoader& sceneLoader,
                          Gatewise::MasterCancellation& masterCancellation,
                          VerrinErrorDialogController& errorDialogController, EventBus& eventBus) {
    _loginCore = &loginCore;
    _sceneLoader = &sceneLoader;
    _masterCancellation = &masterCancellation;
    _errorDialogController = &errorDialogController;
    _eventBus = &eventBus;
}

eng::Task<> VerrinGameCore::ManualStart() {
    return Bound(ManualStartRoutine());
}

eng::Task<> VerrinGameCore::ManualStartRoutine() {
    if (_isInitialised) co_return;
    // Wired before the first pass, so an error during the first login can already reach the
    // dialog.
    InitialiseErrorHandling();
    InitialiseRestartHandling();
    // Set before the loop is awaited, since the loop may retry for a long time; a second
    // ManualStart in that time returns instead of starting another loop.
    _isInitialised = true;
    co_await RunStartUp();
}

void VerrinGameCore::InitialiseErrorHandling() {
    _errorDialogController->ManualStart();
    // Both callbacks are taken back by the destructor, so they never outlive this core.
    _errorDialogController->_errorRaisedCallBack = [this] { HandleErrorRaised(); };
    _errorDialogController->_resetCallback = [this](bool logout) { Reset(logout); };
}

void VerrinGameCore::InitialiseRestartHandling() {
    _loginCore->DisableResetHandling();
    _eventBus->AddListener(GlobalEventType::RestartWithLogout, eng::bind(this, WithLogout));
    _eventBus->AddListener(GlobalEventType::RestartWithoutLogout, eng::bind(this, WithoutLogout));
    _restartHandling = true;
}

eng::Task<> VerrinGameCore::RunStartUp() {
    return Bound(RunStartUpRoutine());
}

eng::Task<> VerrinGameCore::RunStartUpRoutine() {
    double retryDelay = FirstRetryDelay;
    while (true) {
        const bool success = co_await StartCoreAsync();
        if (success) co_return;
        // Does little after a failed login, when no manager is held; otherwise the old manager is
        // cleaned up before the next pass.
        co_await CleanUpGameManager();
        _isLoaded = false;
        _isLoading = false;
        // A login that fails without waiting would otherwise run pass after pass inside one frame.
        co_await eng::nextFrame();
        co_await eng::delay(retryDelay, eng::DelayType::Unscaled);
        // The waits are 1, 2, 4, 8, 16 and then 30 seconds: doubling 16 gives 32, which is cut to
        // MaxRetryDelay.
        retryDelay = std::min(retryDelay * 2.0, MaxRetryDelay);
    }
}

eng::Task<bool> VerrinGameCore::StartCoreAsync() {
    return Bound(StartCoreRoutine());
}

eng::Task<bool> VerrinGameCore::StartCoreRoutine() {
    eng::logInfo("[VerrinGameCore] Starting Core");
    // Checks once a frame whether the other pass or the reset's cleanup is over. If the other pass
    // succeeded, _isLoaded is then true and this one returns without a second login.
    while (_isLoading) {
        eng::logInfo("[VerrinGameCore] multiple core starts have been called. Waiting...");
        co_await eng::nextFrame();
        if (_masterCancellation->IsCancellationRequested()) {
            eng::logInfo("[VerrinGameCore] cancellation was requested while awaiting another core start.");
            co_return false;
        }
    }
    if (_isLoaded) {
        eng::logInfo("[VerrinGameCore] already loaded, returning early");
        co_return true;
    }
    // A reset or a raised error leaves the master token canceled; without renewing it, the check
    // after StartEngine would fail the following passes too.
    _masterCancellation->Regenerate();
    co_await _sceneLoader->SwitchMainScene(SplashSceneName);
    eng::logInfo("[VerrinGameCore] Switched to SplashScene");
    _isLoading = true;
    const bool result = co_await _loginCore->StartEngine(_masterCancellation->Token());
    // Tested before the result, because a login can succeed although a cancellation arrived while
    // it ran; such a pass counts as failed and the game scene is not loaded.
    if (_masterCancellation->IsCancellationRequested()) {
        eng::logInfo("[VerrinGameCore] CancellationRequested");
        _isLoading = false;
        _isLoaded = false;
        co_return false;
    }
    if (!result) {
        eng::logInfo("[VerrinGameCore] login core failed for some reason. Re-starting Core.");
        _isLoading = false;
        co_return false;
    }
    co_await _sceneLoader->SwitchMainScene(GameSceneName);
    IGameManager* found = FetchGameManager();
    // The handle needs a component, so the interface is cast across here and back in
    // GameManager(). When no manager was found the handle is empty, yet the pass still counts as a
    // success.
    _gameManager = eng::Ref<eng::Component>(dynamic_cast<eng::Component*>(found));
    Quorrel::Groundwell::Log::CLog::Log("[VerrinGameCore] main game scene should be loaded");
    _isLoading = false;
    _isLoaded = true;
    co_return true;
}

IGameManager* VerrinGameCore::FetchGameManager() {
    eng::Scene* scene = eng::engine().sceneDirector().findScene(GameSceneName);
    if (scene == nullptr) return nullptr;
    for (const auto& root : scene->rootObjects())
        if (IGameManager* manager = root->getComponentInChildren<IGameManager>()) return manager;
    return nullptr;
}

IGameManager* VerrinGameCore::GameManager() const {
    return dynamic_cast<IGameManager*>(_gameManager.get());
}

eng::Task<> VerrinGameCore::CleanUpGameManager() {
    // The handle is cleared only after the cleanup has finished, so GameManager() can still find
    // the manager while it runs.
    if (IGameManager* manager = GameManager()) co_await manager->CleanUpManagerAsync();
    _gameManager = {};
}

eng::Task<> VerrinGameCore::ResetAsync(bool logout) {
    return Bound(ResetRoutine(logout));
}

eng::Task<> VerrinGameCore::ResetRoutine(bool logout) {
    eng::logInfo(std::string("VerrinGameCore] ") + (logout ? "Reset with logout." : "Reset without logout."));
    // Canceling comes before the cleanup, so a pass still waiting in StartEngine answers false
    // when it resumes instead of going on to the game scene.
    if (!_masterCancellation->IsCancellationRequested()) _masterCancellation->Cancel();
    // A pass that begins while this is set stops in the wait of StartCoreRoutine instead of going
    // on to the login.
    _isLoading = true;
    co_await CleanUpGameManager();
    co_await _loginCore->SimpleCleanup(logout);
    // Both flags must be down before RunStartUp: with _isLoading set the new pass would wait on
    // this reset, and with _isLoaded set it would report success for a game already torn down.
    _isLoading = false;
    _isLoaded = false;
    co_await RunStartUp();
}

void VerrinGameCore::StartUnawaited(eng::Task<> task) {
    ReportFailure(std::move(task));
}

void VerrinGameCore::Reset(bool logout) {
    StartUnawaited(ResetAsync(logout));
}

void VerrinGameCore::RestartWithLogout() {
    Reset(true);
}

void VerrinGameCore::RestartWithoutLogout() {
    Reset(false);
}

// Lowers the flags only: it neither cancels a running pass nor releases the manager. The next
// StartCoreAsync then makes a full pass instead of returning early.
void VerrinGameCore::CleanUp() {
    _isLoading = false;
    _isLoaded = false;
}

// Called by the dialog controller before it loads the dialog. If the token is still canceled when
// the player answers, ResetRoutine skips its own Cancel.
void VerrinGameCore::HandleErrorRaised() {
    _masterCancellation->Cancel();
}

}  // namespace VerrinGamePlatform::SceneManagement
