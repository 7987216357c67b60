#pragma once
// The game's two leaderboards, handed to the platform's leaderboard manager before it starts: critters
// found, over periods of 3 days, and event points gained, over 30 days, both counted from
// 1 September 2025 00:00 UTC.
//
// One per game scene, bound by the game's installer; started and cleaned by the game manager. Main
// thread only.
#include <cstdint>
#include <map>
#include <string>

#include "engine/Injection/Deps.h"
#include "platform/Managers/LeaderboardManager.h"

namespace Glissom::Managers {

class GameLeaderBoardManager {
public:
    using LeaderboardManager = VerrinGamePlatform::Managers::LeaderboardManager;
    using MessageIDs = VerrinGamePlatform::Managers::MessageIDs;

    static constexpr std::int64_t LeaderboardsStart = 1756684800;

    using Inject = eng::Deps<LeaderboardManager&>;
    void Init(LeaderboardManager& leaderboardManager) { _leaderboardManager = &leaderboardManager; }

    GameLeaderBoardManager();

    const std::map<MessageIDs, std::string>& leaderboardIDLookUp() const { return _leaderboardIDLookUp; }
    const std::map<std::string, std::int64_t>& leaderboardStartTimes() const { return _leaderboardStartTimes; }
    const std::map<std::string, int>& leaderboardDurations() const { return _leaderboardDurations; }

    void ManualStart();
    void CleanupManager();

private:
    LeaderboardManager* _leaderboardManager = nullptr;
    std::map<MessageIDs, std::string> _leaderboardIDLookUp;
    std::map<std::string, std::int64_t> _leaderboardStartTimes;
    std::map<std::string, int> _leaderboardDurations;
};

}  // namespace Glissom::Managers
