#pragma once
// The game's manager as the scene core sees it: a component of the game scene that runs the game. The
// scene core finds it after each switch to the game scene and tears it down before a restart.
#include "engine/Tasks/Task.h"

namespace VerrinGamePlatform::SceneManagement {

class IGameManager {
public:
    virtual ~IGameManager() = default;

    // Tears the game's managers down and drops the manager's listeners; completes when done.
    virtual eng::Task<> CleanUpManagerAsync() = 0;
};

}  // namespace VerrinGamePlatform::SceneManagement
