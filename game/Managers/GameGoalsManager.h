#pragma once
// The game's side of the goals: the table from game message to goal test, handed to the platform's goals
// manager before it starts (with manual sign-in to the achievement service allowed).
//
// One per game scene, bound by the game's installer; started and cleaned by the game manager. Main
// thread only.
#include "engine/Injection/Deps.h"
#include "platform/Managers/GoalsManager.h"

namespace Glissom::Managers {

class GameGoalsManager {
public:
    using GoalsManager = VerrinGamePlatform::Managers::GoalsManager;

    using Inject = eng::Deps<GoalsManager&>;
    void Init(GoalsManager& goalsManager) { _goalsManager = &goalsManager; }

    GameGoalsManager();

    // The 70 messages and their tests, in the game's order.
    const GoalsManager::Reflects& msgIDTestIDReflects() const { return _msgIDTestIDReflects; }

    void ManualStart();
    void CleanupManager();

private:
    GoalsManager* _goalsManager = nullptr;
    GoalsManager::Reflects _msgIDTestIDReflects;
};

}  // namespace Glissom::Managers
