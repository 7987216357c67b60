#pragma once
// Leaderboard scores posted to the games service (eng::gamesService()) while the player is signed in;
// otherwise the post completes at once and sends nothing. Bound once for the process; main thread only.
#include <string>

#include "engine/Tasks/Task.h"

namespace Quorrel::Achievements {

class PlatformLeaderboardManager {
public:
    eng::Task<void> UpdateScoreAsync(const std::string& leaderboardID, int score);
};

}  // namespace Quorrel::Achievements
