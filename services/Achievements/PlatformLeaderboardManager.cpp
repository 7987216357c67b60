#include "services/Achievements/PlatformLeaderboardManager.h"

#include "engine/GamesService/GamesService.h"
#include "engine/Logging/Log.h"

namespace Quorrel::Achievements {

eng::Task<void> PlatformLeaderboardManager::UpdateScoreAsync(const std::string& leaderboardID, int score) {
    eng::TaskSource<> source;
    eng::GamesService& service = eng::gamesService();
    if (!service.isSignedIn()) {
        source.trySetResult();
        return source.task();
    }
    service.postLeaderboardScore(leaderboardID, score, [source, leaderboardID](bool success) mutable {
        if (!success)
            eng::logWarning("[PlatformLeaderboardManager] The score of " + leaderboardID + " was not posted");
        source.trySetResult();
    });
    return source.task();
}

}  // namespace Quorrel::Achievements
