#pragma once
// Shows the start-up error dialog when the program logs an exception: one per process, made eagerly by the
// project container. While a dialog is loading or up, server error reports are paused and saving is
// blocked; the player's answer lifts both and hands the answer to the reset callback (the scene core).
// Every way out of a showing restores them: the answer, and a dialog scene that fails to load or holds
// no view (logged as an error, not an exception, so it cannot raise another dialog).
//
// The services are the container's and outlive it. Its raised-error subscription is a scoped connection;
// the coroutine that loads the dialog is bound to its lifetime token; the view's answer handler holds a
// guard that expires with the controller. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "Gatewise/Fwd.h"
#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace VerrinGamePlatform::SceneManagement {

class VerrinErrorDialogView;

class VerrinErrorDialogController {
public:
    using ResetGameCallback = std::function<void(bool isLogoutRequested)>;
    using ErrorRaisedCallBack = std::function<void()>;
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using ISceneLoader = Quorrel::Groundwell::Interfaces::ISceneLoader;
    using Inject =
        eng::Deps<Gatewise::ErrorLoggingManager&, Gatewise::ErrorLoggingBlocker&, ISceneLoader&, EventBus&>;

    static constexpr const char* SceneName = "VerrinErrorDialogView";

    // Set by the scene core, which takes them back before it goes.
    ResetGameCallback _resetCallback;
    ErrorRaisedCallBack _errorRaisedCallBack;

    VerrinErrorDialogController();
    ~VerrinErrorDialogController();
    VerrinErrorDialogController(const VerrinErrorDialogController&) = delete;
    VerrinErrorDialogController& operator=(const VerrinErrorDialogController&) = delete;

    void Init(Gatewise::ErrorLoggingManager& errorLoggingManager,
              Gatewise::ErrorLoggingBlocker& errorLoggingBlocker, ISceneLoader& sceneLoader,
              EventBus& eventBus);

    // Listens to raised errors from now on; a second call changes nothing.
    void ManualStart();
    void RegisterResetCallback(ResetGameCallback callback) { _resetCallback = std::move(callback); }
    void RegisterErrorRaisedCallBack(ErrorRaisedCallBack callback) {
        _errorRaisedCallBack = std::move(callback);
    }
    // Started without waiting; dropped while another error is being handled.
    void HandleErrorRaisedAsync(const std::string& errorMessage, const std::string& stackTrace);

    bool IsCurrentlyHandlingError() const { return _isCurrentlyHandlingError; }

private:
    eng::Task<> ShowDialog(std::string errorMessage, std::string stackTrace);
    void HandlePlayerResponse(eng::Ref<VerrinErrorDialogView> view, bool isLogoutRequested);
    // Lifts the pause and the save block, and ends the handling.
    void EndHandling();

    bool _isCurrentlyHandlingError = false;
    Gatewise::ErrorLoggingManager* _errorLoggingManager = nullptr;
    Gatewise::ErrorLoggingBlocker* _errorLoggingBlocker = nullptr;
    ISceneLoader* _sceneLoader = nullptr;
    EventBus* _eventBus = nullptr;

    eng::Connection _errorRaised;
    eng::CancelSource _lifetime;
    // What the view's answer handler holds instead of `this`.
    std::shared_ptr<VerrinErrorDialogController*> _self;
};

}  // namespace VerrinGamePlatform::SceneManagement
