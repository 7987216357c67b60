#include "platform/UI/StaticInterfaceLayer.h"

#include "platform/SceneManagement/LoadingTransitionController.h"

namespace VerrinGamePlatform::UI {

void StaticInterfaceLayer::MoveLoadingBushes() {
    if (SceneManagement::LoadingTransitionController* curtain = _loadingBushes.get()) curtain->MoveChildren();
}

void StaticInterfaceLayer::FireGameExitPrompt() {
    // A copy, so an action that replaces itself runs to its end.
    if (const std::function<void()> action = OnGameExitPromptFired) action();
}

}  // namespace VerrinGamePlatform::UI
