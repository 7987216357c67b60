#pragma once
// Per-period leaderboard scores, fed by whole-number bus messages and kept in the save's leaderboard
// bucket. A leaderboard counts only after its start time, and its score starts again at 0 at every
// period of its duration (in days) counted from that start. The game hands it its three tables before
// its start; the listening starts only once the games service reports its set-up, which nothing in this
// game does, and no score is posted anywhere.
//
// A plain object, one per game scene; its handlers reach it through a guard. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Signals/Delegate.h"
#include "platform/Managers/MessageIDs.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}

namespace VerrinGamePlatform::Managers {

class PlayerInventory;

class LeaderboardManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;

    using Inject = eng::Deps<PlayerInventory&, TimeManager&>;
    void Init(PlayerInventory& playerInventory, TimeManager& timeManager);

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
    // Adds the progress to an active board's score of the current period.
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
    std::vector<std::pair<MessageIDs, eng::Delegate<int>>> _subscriptions;
    std::shared_ptr<LeaderboardManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
