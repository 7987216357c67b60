#pragma once
// Per-period leaderboard scores, fed by whole-number bus messages and kept in the save's leaderboard
// bucket. A leaderboard counts only after its start time, and its score starts again at 0 at every
// period of its duration (in days) counted from that start; each new score is posted to the games
// service's leaderboard (sent only while the player is signed in). The game hands it its three tables
// before its start; the listening starts only once the games service reports its set-up, which nothing
// in this game does, so this game posts no score.
//
// A plain object, one per game scene; its handlers reach it through a guard. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Delegate.h"
#include "platform/Managers/MessageIDs.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}

namespace Quorrel::Achievements {
class PlatformLeaderboardManager;
}

namespace VerrinGamePlatform::Managers {

class PlayerInventory;

class LeaderboardManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;

    using PlatformLeaderboardManager = Quorrel::Achievements::PlatformLeaderboardManager;

    using Inject = eng::Deps<PlayerInventory&, TimeManager&, eng::Optional<PlatformLeaderboardManager>>;
    void Init(PlayerInventory& playerInventory, TimeManager& timeManager,
              PlatformLeaderboardManager* platformLeaderboards = nullptr);

    LeaderboardManager();
    ~LeaderboardManager();
    LeaderboardManager(const LeaderboardManager&) = delete;
    LeaderboardManager& operator=(const LeaderboardManager&) = delete;

    // Leaderboard id to days, to Unix seconds; message id to leaderboard id.
    std::map<std::string, int> leaderboardDurations;
    std::map<std::string, std::int64_t> leaderboardStartTimes;
    std::map<MessageIDs, std::string> messageIDReflectionDict;
    void SetLeaderBoardDurations(std::map<std::string, int> value) { leaderboardDurations = std::move(value); }
    void SetLeaderBoardStartTimes(std::map<std::string, std::int64_t> value) {
        leaderboardStartTimes = std::move(value);
    }
    void SetMessageIDReflections(std::map<MessageIDs, std::string> value) {
        messageIDReflectionDict = std::move(value);
    }

    static constexpr bool LeaderBoardsEnabled = false;

    // Nothing: the listening waits for the games service's set-up.
    void ManualStart() {}
    // With success, listens for the table's messages and brings the active boards' periods up to date.
    void HandleSetUpComplete(bool success);
    // Adds the progress to an active board's score of the current period and posts the new score.
    void ReportLeaderboardProgress(const std::string& id, int progress);
    // Strictly after its start time.
    bool IsLeaderBoardActive(const std::string& id) const;
    // A new period sets the saved score to 0 and the counter to the period.
    void CheckLeaderboardTimes(const std::string& id);
    // The handlers leave the bus and the three tables are emptied.
    void CleanUpManager();

private:
    bool TablesReady() const;

    PlayerInventory* _playerInventory = nullptr;
    TimeManager* _timeManager = nullptr;
    PlatformLeaderboardManager* _platformLeaderboards = nullptr;
    std::vector<std::pair<MessageIDs, eng::Delegate<int>>> _subscriptions;
    std::shared_ptr<LeaderboardManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
