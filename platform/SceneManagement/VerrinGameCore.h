#pragma once
// The scene core: one per process, bound as a single of the project container. BootStrapCore starts it
// once; it then runs the start-up loop (the start-up scene "SplashScene", the login, the game scene
// "GameScene", the game's manager found there) until a pass succeeds. A restart event on the event bus,
// or the player's answer to the error dialog, tears the game down and runs the loop again.
//
// A failed pass is followed by one frame and a back-off on unscaled time (1 s, doubling up to 30 s,
// starting again at 1 s for each loop), so a login that answers false at once cannot spin the main thread.
//
// The services are the container's and outlive the core. Its coroutines are bound to its own lifetime
// token, so whatever still runs when it goes ends where it waits; it takes its event-bus listeners and the
// dialog's callbacks back when it goes. The game manager is held by handle. Main thread only.
#include <string>

#include "Gatewise/Fwd.h"
#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace VerrinGamePlatform::SceneManagement {

class IGameManager;
class VerrinErrorDialogController;

class VerrinGameCore {
public:
    static constexpr const char* SplashSceneName = "SplashScene";
    static constexpr const char* GameSceneName = "GameScene";
    static constexpr double FirstRetryDelay = 1.0;
    static constexpr double MaxRetryDelay = 30.0;

    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using ISceneLoader = Quorrel::Groundwell::Interfaces::ISceneLoader;
    using Inject = eng::Deps<Gatewise::LoginCore&, ISceneLoader&, Gatewise::MasterCancellation&,
                             VerrinErrorDialogController&, EventBus&>;

    VerrinGameCore() = default;
    ~VerrinGameCore();
    VerrinGameCore(const VerrinGameCore&) = delete;
    VerrinGameCore& operator=(const VerrinGameCore&) = delete;

    void Init(Gatewise::LoginCore& loginCore, ISceneLoader& sceneLoader,
              Gatewise::MasterCancellation& masterCancellation,
              VerrinErrorDialogController& errorDialogController, EventBus& eventBus);

    // The one-time wiring, then the start-up loop; a later call completes at once.
    eng::Task<> ManualStart();
    // Passes until one succeeds, backing off between them.
    eng::Task<> RunStartUp();
    // One pass; true when the game scene is up.
    eng::Task<bool> StartCoreAsync();
    // The first IGameManager under the roots of the loaded "GameScene", in root order; null when none.
    static IGameManager* FetchGameManager();
    // Tears the game down and runs the loop again.
    eng::Task<> ResetAsync(bool logout);
    // Started without waiting: a failure other than a cancellation is logged as an exception (which the
    // error logging turns into the error dialog); a cancellation is not logged.
    static void StartUnawaited(eng::Task<> task);
    void Reset(bool logout);
    void RestartWithLogout();
    void RestartWithoutLogout();
    void CleanUp();
    void InitialiseErrorHandling();
    void InitialiseRestartHandling();
    void HandleErrorRaised();

    bool IsLoading() const { return _isLoading; }
    bool IsLoaded() const { return _isLoaded; }
    bool IsInitialised() const { return _isInitialised; }
    // The manager found by the last successful pass, while its component lives.
    IGameManager* GameManager() const;

private:
    eng::Task<> ManualStartRoutine();
    eng::Task<> RunStartUpRoutine();
    eng::Task<bool> StartCoreRoutine();
    eng::Task<> ResetRoutine(bool logout);
    eng::Task<> CleanUpGameManager();
    template <class T>
    eng::Task<T> Bound(eng::Task<T> task) const {
        task.endWith(_lifetime.token());
        return task;
    }

    Gatewise::LoginCore* _loginCore = nullptr;
    ISceneLoader* _sceneLoader = nullptr;
    Gatewise::MasterCancellation* _masterCancellation = nullptr;
    VerrinErrorDialogController* _errorDialogController = nullptr;
    EventBus* _eventBus = nullptr;
    eng::Ref<eng::Component> _gameManager;
    bool _isLoading = false;
    bool _isLoaded = false;
    bool _isInitialised = false;
    bool _restartHandling = false;

    eng::CancelSource _lifetime;
};

}  // namespace VerrinGamePlatform::SceneManagement
