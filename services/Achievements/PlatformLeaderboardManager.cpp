/*
 * Puts leaderboard calls behind the sign-in state that the bound initializer reports. SetupAsync
 * hands back the initializer's own task, while the score and screen calls hand back a completed
 * one at once, so awaiting those two tells nothing about how the service answered.
 */
#include "services/Achievements/PlatformLeaderboardManager.h"

#include <utility>

#include "engine/GamesService/GamesService.h"
#include "services/Achievements/PlatformSocialInitializer.h"

namespace Quorrel::Achievements {

void PlatformLeaderboardManager::Init(PlatformSocialInitializer& platformSocialInitializer) {
    _platformSocialInitializer = &platformSocialInitializer;
}

bool PlatformLeaderboardManager::IsSignedIn() const {
    return _platformSocialInitializer != nullptr && _platformSocialInitializer->IsAuthenticated();
}

eng::Task<void> PlatformLeaderboardManager::SetupAsync(Done done) {
    if (_platformSocialInitializer == nullptr) {
        // Done is answered here because there is no initializer to pass it to; otherwise it
        // travels on as the second callback of Setup.
        if (done) done(false);
        return eng::completedTask();
    }
    return _platformSocialInitializer->Setup(nullptr, std::move(done), true);
}

eng::Task<void> PlatformLeaderboardManager::UpdateScoreAsync(const std::string& leaderboardID, std::int64_t score) {
    if (IsSignedIn() && !leaderboardID.empty()) eng::gamesService().postLeaderboardScore(leaderboardID, score, nullptr);
    return eng::completedTask();
}

eng::Task<void> PlatformLeaderboardManager::ShowLeaderboardUIAsync(const std::string& leaderboardID) {
    if (IsSignedIn()) eng::gamesService().showLeaderboard(leaderboardID);
    return eng::completedTask();
}

}  // namespace Quorrel::Achievements
