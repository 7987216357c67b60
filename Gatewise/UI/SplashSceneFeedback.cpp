/*
 * Drives the start-up scene as one coroutine: preload actions, login, then the scene switch, each
 * awaited step finishing before the next begins. A dependency that was not set skips its own step
 * only.
 */
#include "Gatewise/UI/SplashSceneFeedback.h"

#include "Gatewise/Core/Host/LoginCore.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "Groundwell/Localisation/LocalisedText.h"
#include "engine/Tasks/CancelToken.h"
#include "extensions/Awaiting/TaskExtensions.h"

namespace Gatewise::UI {

using Quorrel::Groundwell::Log::CLog;

void SplashSceneFeedback::Initialise(LoginCore& loginCore, ISceneLoader& sceneLoader) {
    _loginCore = &loginCore;
    _sceneLoader = &sceneLoader;
    // Blanked here so that no placeholder from the layout stays on screen.
    if (LocalisedText* feedback = _feedbackText.get()) feedback->SetTextExplicit("");
    if (LocalisedText* beta = _betaText.get()) beta->SetKeyAndUpdate("BETA_WARNING");
}

void SplashSceneFeedback::onStart() {
    // onStart returns without waiting for the login; Forget drops the task's result because
    // nothing here awaits it.
    Quorrel::Awaiting::Forget(startTask(Startup()));
}

eng::Task<> SplashSceneFeedback::Startup() {
    CLog::Log("SplashSceneFeedback.Startup()");
    preloadActions();
    // The login's outcome is not looked at: a failed login still goes on to the game scene.
    if (_loginCore != nullptr) static_cast<void>(co_await _loginCore->StartEngine(eng::CancelToken::none()));
    if (_sceneLoader != nullptr) co_await _sceneLoader->SwitchMainScene("GameScene");
    CLog::Log("Game scene should be Loaded");
}

}  // namespace Gatewise::UI
