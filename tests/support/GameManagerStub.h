#pragma once
// The game's manager as the scene core needs it until the game's own exists: a component of the game
// scene that counts its clean-ups.
#include "engine/Scene/Component.h"
#include "platform/SceneManagement/IGameManager.h"

namespace test {

class GameManagerStub : public eng::Component, public VerrinGamePlatform::SceneManagement::IGameManager {
public:
    eng::Task<> CleanUpManagerAsync() override {
        ++cleanUps;
        return eng::completedTask();
    }
    int cleanUps = 0;
};

}  // namespace test
