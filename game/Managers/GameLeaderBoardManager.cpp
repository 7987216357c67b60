/*
 * Fills the tables for the game's leaderboards and copies them into the platform's manager just
 * before starting it.
 */
#include "game/Managers/GameLeaderBoardManager.h"

namespace Glissom::Managers {

// The names in the message table are the keys of the other two, so renaming a leaderboard means
// changing all three tables together.
GameLeaderBoardManager::GameLeaderBoardManager()
    : _leaderboardIDLookUp{{MessageIDs::Leaderboard_CritterFound, "HIDESEEK_GLISSOM"},
                           {MessageIDs::Leaderboard_EventPointsGained, "MONTHLYEVENTPOINTS_GLISSOM"}},
      _leaderboardStartTimes{{"HIDESEEK_GLISSOM", LeaderboardsStart}, {"MONTHLYEVENTPOINTS_GLISSOM", LeaderboardsStart}},
      _leaderboardDurations{{"HIDESEEK_GLISSOM", 3}, {"MONTHLYEVENTPOINTS_GLISSOM", 30}} {}

void GameLeaderBoardManager::ManualStart() {
    _leaderboardManager->leaderboardDurations = _leaderboardDurations;
    _leaderboardManager->leaderboardStartTimes = _leaderboardStartTimes;
    _leaderboardManager->messageIDReflectionDict = _leaderboardIDLookUp;
    _leaderboardManager->ManualStart();
}

void GameLeaderBoardManager::CleanupManager() {
    _leaderboardManager->CleanUpManager();
}

}  // namespace Glissom::Managers
