/*
 * Turns a raised error into one dialog at a time and carries the player's answer back to the game.
 * A showing runs from HandleErrorRaisedAsync through ShowDialog to HandlePlayerResponse, or to
 * EndHandling when the dialog cannot be shown. The flag _isCurrentlyHandlingError spans that whole
 * stretch, so errors raised meanwhile are dropped, not queued. Init has to run before ManualStart,
 * which uses the stored services without a check.
 */
#include "platform/SceneManagement/VerrinErrorDialogController.h"

#include <exception>

#include "Gatewise/Core/ErrorLogging/ErrorLoggingBlocker.h"
#include "Gatewise/Core/ErrorLogging/ErrorLoggingManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "engine/Logging/Log.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/SceneManagement/VerrinErrorDialogView.h"

namespace VerrinGamePlatform::SceneManagement {

using Quorrel::Groundwell::Core::Events::GlobalEventType;

VerrinErrorDialogController::VerrinErrorDialogController()
    : _self(std::make_shared<VerrinErrorDialogController*>(this)) {}

VerrinErrorDialogController::~VerrinErrorDialogController() {
    _lifetime.cancel();
}

void VerrinErrorDialogController::Init(Gatewise::ErrorLoggingManager& errorLoggingManager,
                                       Gatewise::ErrorLoggingBlocker& errorLoggingBlocker,
                                       ISceneLoader& sceneLoader, EventBus& eventBus) {
    _errorLoggingManager = &errorLoggingManager;
    _errorLoggingBlocker = &errorLoggingBlocker;
    _sceneLoader = &sceneLoader;
    _eventBus = &eventBus;
}

void VerrinErrorDialogController::ManualStart() {
    if (_errorRaised.connected()) return;
    _errorRaised = _errorLoggingManager->OnErrorRaised.connect(
        [this](const std::string& errorMessage, const std::string& stackTrace) {
            HandleErrorRaisedAsync(errorMessage, stackTrace);
        });
}

void VerrinErrorDialogController::HandleErrorRaisedAsync(const std::string& errorMessage,
                                                         const std::string& stackTrace) {
    if (_isCurrentlyHandlingError) return;
    eng::Task<> show = ShowDialog(errorMessage, stackTrace);
    show.endWith(_lifetime.token());
    Quorrel::Awaiting::Forget(show);
}

// The strings are taken by value because they are read only after the scene has loaded, when the
// references the signal passed may no longer be valid.
eng::Task<> VerrinErrorDialogController::ShowDialog(std::string errorMessage, std::string stackTrace) {
    // Set before the callback and the event below, so an error they raise on the spot is dropped
    // instead of starting a second showing.
    _isCurrentlyHandlingError = true;
    _errorLoggingManager->PauseLogging(true);
    _errorLoggingBlocker->AddSaveBlocker(this);

    eng::Ref<VerrinErrorDialogView> view;
    std::string failure;
    try {
        // Kept inside the try, so a std::exception from the callback or from an event listener is
        // caught and reported like a failed load.
        if (_errorRaisedCallBack) _errorRaisedCallBack();
        _eventBus->FireEvent(GlobalEventType::ErrorDialogueActive);
        view = co_await _sceneLoader->LoadUISceneAsync<VerrinErrorDialogView>(SceneName, false);
        if (!view) failure = std::string("no view in the scene ") + SceneName;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        // A scene left loaded without its view would answer the next showing the same way.
        if (_sceneLoader->IsUILoaded(SceneName))
            Quorrel::Awaiting::Forget(_sceneLoader->UnloadUIAsync(SceneName, nullptr));
        // Comes before the log call, so the message is written with the pause already lifted.
        EndHandling();
        eng::logError("[VerrinErrorDialogController] Could not show the error dialog: " + failure);
        co_return;
    }
    view.get()->ShowErrorDetail(errorMessage, stackTrace);
    // The controller keeps the one lasting strong pointer, so a weak copy stops locking once it is
    // destroyed and a late click does nothing.
    std::weak_ptr<VerrinErrorDialogController*> self = _self;
    view.get()->_onPlayerResponse = [self, view](bool isLogoutRequested) {
        if (auto alive = self.lock()) (*alive)->HandlePlayerResponse(view, isLogoutRequested);
    };
}

void VerrinErrorDialogController::HandlePlayerResponse(eng::Ref<VerrinErrorDialogView> view,
                                                       bool isLogoutRequested) {
    // The pause and the save block are lifted before the reset callback, so the teardown it starts
    // runs without them.
    _errorLoggingManager->PauseLogging(false);
    _errorLoggingBlocker->RemoveSaveBlocker(this);
    if (_resetCallback) _resetCallback(isLogoutRequested);
    Quorrel::Awaiting::Forget(_sceneLoader->UnloadUIAsync(SceneName, view.get()));
    _isCurrentlyHandlingError = false;
}

void VerrinErrorDialogController::EndHandling() {
    _errorLoggingManager->PauseLogging(false);
    _errorLoggingBlocker->RemoveSaveBlocker(this);
    _isCurrentlyHandlingError = false;
}

}  // namespace VerrinGamePlatform::SceneManagement
