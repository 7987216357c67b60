/*
 * Prepares the start-up scene's labels and then runs its preload actions, treating each of the
 * three as optional.
 */
#include "platform/SceneManagement/VerrinSplashSceneView.h"

#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/LocalisedText.h"

namespace VerrinGamePlatform::SceneManagement {

void VerrinSplashSceneView::onStart() {
    Quorrel::Groundwell::Log::CLog::Log("[VerrinSplashSceneView]: Start");
    if (auto* feedback = _feedbackText.get()) feedback->SetTextExplicit("");
    if (auto* beta = _betaText.get()) beta->SetKeyAndUpdate(BetaWarningKey);
    // Runs last, so the labels are already set.
    if (preloadActions) preloadActions();
}

}  // namespace VerrinGamePlatform::SceneManagement
