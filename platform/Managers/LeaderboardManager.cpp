/*
 * Turns bus messages into scores that restart with each period. HandleSetUpComplete subscribes one
 * handler per row of the message table, and each handler passes its number to
 * ReportLeaderboardProgress, which first brings the board's period up to date and then adds, saves
 * and posts. Scores and period counters live in PlayerInventory; this class holds only the tables
 * and its subscriptions. Init and the three tables must come before HandleSetUpComplete.
 */
#include "platform/Managers/LeaderboardManager.h"

#include <algorithm>
#include <limits>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "services/Achievements/PlatformLeaderboardManager.h"

namespace VerrinGamePlatform::Managers {

namespace {

constexpr std::int64_t SecondsInDay = 86400;

}  // namespace

// Handlers hold the guard weakly and reach the manager through the pointer inside it; the
// destructor sets that pointer to null, so a handler still on the bus afterwards does nothing.
LeaderboardManager::LeaderboardManager() : _guard(std::make_shared<LeaderboardManager*>(this)) {}

LeaderboardManager::~LeaderboardManager() {
    *_guard = nullptr;
}

void LeaderboardManager::Init(PlayerInventory& playerInventory, TimeManager& timeManager,
                              PlatformLeaderboardManager* platformLeaderboards) {
    _platformLeaderboards = platformLeaderboards;
    _playerInventory = &playerInventory;
    _timeManager = &timeManager;
}

bool LeaderboardManager::TablesReady() const {
    if (!leaderboardDurations.empty() && !leaderboardStartTimes.empty() && !messageIDReflectionDict.empty())
        return true;
    eng::logError("[LeaderboardManager] Leader board dictionaries not initialised.");
    return false;
}

void LeaderboardManager::HandleSetUpComplete(bool success) {
    if (!success || !TablesReady()) return;
    for (const auto& [message, id] : messageIDReflectionDict) {
        const std::weak_ptr<LeaderboardManager*> guard = _guard;
        eng::Delegate<int> handler([guard, board = id](int progress) {
            if (auto held = guard.lock(); held && *held) (*held)->ReportLeaderboardProgress(board, progress);
        });
        MessagePost<int>::Instance().Listen(message, handler);
        // The handler is kept because CleanUpManager has to give Unlisten the same one that Listen
        // got.
        _subscriptions.emplace_back(message, std::move(handler));
    }
    for (const auto& [message, id] : messageIDReflectionDict)
        if (IsLeaderBoardActive(id)) CheckLeaderboardTimes(id);
}

bool LeaderboardManager::IsLeaderBoardActive(const std::string& id) const {
    const auto start = leaderboardStartTimes.find(id);
    if (start == leaderboardStartTimes.end() || _timeManager == nullptr) return false;
    return start->second < _timeManager->GetCurrentTimestamp();
}

void LeaderboardManager::CheckLeaderboardTimes(const std::string& id) {
    const auto start = leaderboardStartTimes.find(id);
    const auto duration = leaderboardDurations.find(id);
    if (start == leaderboardStartTimes.end() || duration == leaderboardDurations.end()) {
        eng::logError("[LeaderboardManager] No start time or duration for leaderboard " + id);
        return;
    }
    // A duration below 1 counts as one day, which also keeps the division below from dividing by
    // 0. With 7 days a period is 604800 seconds, so 1000000 seconds after the start the counter is
    // 1.
    const std::int64_t period = std::max(1, duration->second) * SecondsInDay;
    const std::int64_t elapsed = _timeManager->GetCurrentTimestamp() - start->second;
    const auto current = static_cast<int>(std::clamp<std::int64_t>(
        elapsed / period, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (current == _playerInventory->GetLeaderboardCounter(id)) return;
    _playerInventory->ResetLeaderboardScore(id);
    _playerInventory->SetLeaderboardCounter(id, current);
}

void LeaderboardManager::ReportLeaderboardProgress(const std::string& id, int progress) {
    if (!IsLeaderBoardActive(id)) return;
    // The period comes first: were the progress added before it, the reset at a new period would
    // wipe what was just earned.
    CheckLeaderboardTimes(id);
    _playerInventory->IncrementLeaderboardScore(id, progress);
    if (_platformLeaderboards != nullptr)
        Quorrel::Awaiting::Forget(
            _platformLeaderboards->UpdateScoreAsync(id, _playerInventory->GetLeaderboardScore(id)));
}

void LeaderboardManager::CleanUpManager() {
    for (const auto& [message, handler] : _subscriptions) MessagePost<int>::Instance().Unlisten(message, handler);
    _subscriptions.clear();
    leaderboardDurations.clear();
    leaderboardStartTimes.clear();
    messageIDReflectionDict.clear();
}

}  // namespace VerrinGamePlatform::Managers
