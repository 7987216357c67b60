#pragma once
// The game's forest: the platform's population rules, bound in its place by the game's installer. The
// platform's injection still hands the rules their managers; the game adds nothing to it, and its start
// completes at once.
#include "engine/Tasks/Task.h"
#include "platform/Managers/ForestManager.h"

namespace Glissom::Managers {

class GameForestManager : public VerrinGamePlatform::Managers::ForestManager {
public:
    eng::Task<> ManualStart() override;
};

}  // namespace Glissom::Managers
