#pragma once
// The game scene's interface layer, as far as the game's start-up uses it until the interface is
// built: the loading curtain it moves away once the garden is ready, the flag that tells the interface
// the game scene has loaded, and the action the exit prompt fires.
//
// A component on the scene object the game-scene installer names; the curtain is held by handle, so a
// curtain destroyed first reads as none. Main thread only.
#include <functional>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::SceneManagement {
class LoadingTransitionController;
}

namespace VerrinGamePlatform::UI {

class StaticInterfaceLayer : public eng::Component {
public:
    // The loading curtain of the layer, if it has one.
    eng::Ref<SceneManagement::LoadingTransitionController> _loadingBushes;

    // Set by the game's start-up once every manager has started; cleared by its clean-up.
    bool GameSceneLoaded = false;
    // What the exit prompt does before the game closes (assigned, replacing any earlier action).
    std::function<void()> OnGameExitPromptFired;

    // Opens the loading curtain, when the layer has one.
    void MoveLoadingBushes();
    // Runs the exit prompt's action, if one is set.
    void FireGameExitPrompt();
};

}  // namespace VerrinGamePlatform::UI
