/*
 * Counts the player's goals from game messages and carries each through its states. A start copies
 * the readable goals out of the reference data, subscribes one handler per message that an
 * unfinished goal tests, and then brings progress and the login streak up to date. A message
 * raises a test's counter, goals whose target is reached are marked complete and announced by a
 * slide-down notice, and a later claim pays the reward. Statuses, counters and the day window live
 * in the player inventory, while the goal list, its index and its targets are kept here in step.
 * Init has to come before ManualStart, and callbacks that may outlive the manager reach it through
 * a guard.
 */
#include "platform/Managers/GoalsManager.h"

#include <algorithm>
#include <cstdint>

#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Text/Format.h"
#include "engine/Text/NumberParsing.h"
#include "engine/Time/DateTime.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Data/Reference.h"
#include "platform/Enumerations/GoalStatuses.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Achievements/PlatformAchievementManager.h"

namespace VerrinGamePlatform::Managers {

using Enumerations::GoalStatuses;

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

// These three types compare a whole number with the target. "StringValue", the only other type
// LoadGoals lets in, compares text and has no count.
bool IsNumericType(const std::string& type) {
    return type == "Times_Sum" || type == "IntValue_Sum" || type == "IntValue";
}

// The list is loaded, whatever its answer, and then every goal is reported, unless the manager is gone.
eng::Task<void> LoadThenRefresh(Quorrel::Achievements::PlatformAchievementManager* achievements,
                                std::weak_ptr<GoalsManager*> guard) {
    // The manager may be destroyed while this waits, so the guard is looked at only afterwards.
    // Both parameters are held by value because a coroutine outlives the call that started it.
    const bool loaded = co_await achievements->LoadAchievementsAsync();
    static_cast<void>(loaded);
    if (auto held = guard.lock(); held && *held) (*held)->RefreshAllPlatformAchievements();
}

}  // namespace

GoalsManager::GoalsManager() : _guard(std::make_shared<GoalsManager*>(this)) {}

// The null matters where a callback has already locked the guard: its shared pointer keeps the
// slot alive, and only the cleared slot tells it that the manager is gone. That is why each
// callback tests both the lock and the pointer inside.
GoalsManager::~GoalsManager() {
    *_guard = nullptr;
}

void GoalsManager::Init(Data::Reference& reference, PlayerInventory& playerInventory,
                        TimeManager& timeManager, CollectionManager* collectionManager,
                        UI::StaticInterfaceLayer* interfaceLayer, ILocalisationProvider* localisation,
                        PlatformAchievementManager* achievements) {
    _localisation = localisation;
    _achievements = achievements;
    _reference = &reference;
    _playerInventory = &playerInventory;
    _timeManager = &timeManager;
    _collectionManager = collectionManager;
    _interfaceLayer = interfaceLayer;
}

// The pointer leads into _goals, so it holds only until that list changes; CleanupManager empties
// it. An unknown id gives null.
const Data::GoalItem* GoalsManager::FindGoal(const std::string& goalID) const {
    const auto found = _goalIndex.find(goalID);
    return found != _goalIndex.end() ? &_goals[found->second] : nullptr;
}

GoalStatuses GoalsManager::GetGoalStatus(const std::string& goalID) const {
    return _playerInventory->GetGoalStatus(goalID);
}

Data::GoalItem* GoalsManager::Goal(const std::string& goalID) {
    const auto found = _goalIndex.find(goalID);
    return found != _goalIndex.end() ? &_goals[found->second] : nullptr;
}

// The order counts. Handlers and progress need the loaded goals. Handlers are built before
// progress is recorded, since recording can complete a goal and BuildMessageHandlers takes only
// goals still processing. The days come last because RefreshDays broadcasts the streak as a
// message, which a goal can count only once its handler is listening.
void GoalsManager::ManualStart(bool enableManualAuth) {
    if (_playerInventory == nullptr || _playerInventory->GoalBucketData() == nullptr) {
        eng::logError("[GoalsManager] No goal bucket: the goals do not start");
        return;
    }
    LoadGoals();
    BuildMessageHandlers();
    // Recording compares the saved counter with the target, so a goal whose counter already
    // reaches it is met here without a new message. The loop runs over a copy because meeting a
    // goal calls out to the inventory and the interface.
    for (const Data::GoalItem& goal : std::vector<Data::GoalItem>(_goals)) RecordGoalProgress(goal.id);
    if (_achievements != nullptr) {
        const std::weak_ptr<GoalsManager*> guard = _guard;
        Quorrel::Awaiting::Forget(_achievements->SetupAsync(
            [guard](bool success) {
                if (!success) return;
                // Setup answers at some later time, possibly after the scene's manager is gone. A
                // failed setup loads no achievements, while the goals themselves run on without
                // the service.
                if (auto held = guard.lock(); held && *held)
                    Quorrel::Awaiting::Forget((*held)->LoadAchievementsAsync());
            },
            enableManualAuth));
    }
    RefreshDays(_playerInventory->GetCurrentDay());
}

eng::Task<void> GoalsManager::LoadAchievementsAsync() {
    if (_achievements == nullptr) return eng::completedTask();
    return LoadThenRefresh(_achievements, _guard);
}

void GoalsManager::ShowAchievementsUI() {
    if (_achievements != nullptr) Quorrel::Awaiting::Forget(_achievements->ShowAchievementsUIAsync());
}

// Does nothing when goals are already loaded, so a second start neither doubles the list nor
// repeats the notices; CleanupManager empties it for a fresh load.
void GoalsManager::LoadGoals() {
    if (!_goals.empty()) return;
    for (const auto& record : _reference->GoalData) {
        if (record == nullptr) continue;
        if (_goalIndex.count(record->id)) {
            eng::logWarning("[GoalsManager] Goal " + record->id + " is listed twice; the first is kept");
            continue;
        }
        // A goal nothing could count, or whose target no count reaches, would sit in the book for good.
        const bool numeric = IsNumericType(record->testType);
        if (!numeric && record->testType != "StringValue") {
            eng::logError("[GoalsManager] Goal " + record->id + " has the unknown test type \"" +
                          record->testType + "\"; it is left out");
            continue;
        }
        if (numeric && !eng::tryParseInt(record->testValue)) {
            eng::logError("[GoalsManager] Goal " + record->id + "'s target \"" + record->testValue +
                          "\" is not a whole number; it is left out");
            continue;
        }
        // The size is read before the push, so it is the position the goal is about to take.
        // _goals and _targets grow together, and _targets[i] belongs to _goals[i]; a test value
        // that is no whole number leaves its target empty.
        _goalIndex[record->id] = _goals.size();
        _goals.push_back(*record);
        _targets.push_back(eng::tryParseInt(record->testValue));
    }
    // A goal completed earlier whose notice never finished sliding in is still marked unannounced
    // in the save, and gets its notice again here.
    for (const Data::GoalItem& goal : std::vector<Data::GoalItem>(_goals))
        if (_playerInventory->GetGoalStatus(goal.id) == GoalStatuses::CompletedUnannounced) AnnounceGoal(goal.id);
}

// Groups the goals still processing by the message that feeds their test, then subscribes once per
// message. It returns early when handlers exist, as a second subscription would count each message
// twice, and when the completed goals are at least as many as the loaded ones, as nothing is left
// to count.
void GoalsManager::BuildMessageHandlers() {
    if (!_messageHandleInfos.empty()) return;
    if (_playerInventory->GetCompletedGoals().size() >= _goals.size()) return;
    for (const Data::GoalItem& goal : _goals) {
        if (_playerInventory->GetGoalStatus(goal.id) != GoalStatuses::Processing) continue;
        // The table leads from message to test, so it is searched by value, and the first message
        // carrying the test is taken. A goal whose test no message carries gets no handler.
        const auto reflect = std::find_if(msgIDTestIDReflects.begin(), msgIDTestIDReflects.end(),
                                          [&](const auto& entry) { return entry.second == goal.testID; });
        if (reflect == msgIDTestIDReflects.end()) continue;
        MessageHandleInfo& info = _messageHandleInfos[reflect->first];
        // An empty TestID marks a group just created by the lookup above. Its first goal sets the
        // test and type for the whole group, and the type later decides which payload the handler
        // listens for.
        if (info.TestID.empty()) {
            info.TestID = goal.testID;
            info.TestType = goal.testType;
        }
        if (const auto value = eng::tryParseInt(goal.testValue))
            info.goalIDTestIntValues[goal.id] = *value;
        else
            info.goalIDTestStrValues[goal.id] = goal.testValue;
    }
    // Positions are gathered once, after the groups are full, so a message need not look up each
    // goal by id. The at() calls find every id, since the groups were filled from _goals itself.
    for (auto& [id, info] : _messageHandleInfos) {
        for (const auto& entry : info.goalIDTestIntValues)
            info.goalIndices.push_back(_goalIndex.at(entry.first));
        for (const auto& entry : info.goalIDTestStrValues)
            info.goalIndices.push_back(_goalIndex.at(entry.first));
    }
    for (const auto& [id, info] : _messageHandleInfos) {
        const std::weak_ptr<GoalsManager*> guard = _guard;
        // A plain copy, because a lambda cannot portably capture a structured binding before
        // C++20. The handlers hold the message id rather than the group, and look the group up
        // again when called, so a cleared map just ends the call.
        const MessageIDs msg = id;
        // Kind tells which of the three delegates is filled: 0 none, 1 integer, 2 text.
        // CleanupManager needs both the kind and the very delegate to unlisten from the right
        // post.
        Subscription subscription{msg, 0, {}, {}, {}};
        if (info.TestType == "Times_Sum") {
            subscription.none = eng::Delegate<>([guard, msg] {
                if (auto held = guard.lock(); held && *held) (*held)->HandleTimes(msg);
            });
            MessagePost<>::Instance().Listen(msg, subscription.none);
        } else if (info.TestType == "IntValue_Sum" || info.TestType == "IntValue") {
            subscription.kind = 1;
            subscription.integer = eng::Delegate<int>([guard, msg](int payload) {
                if (auto held = guard.lock(); held && *held) (*held)->HandleInt(msg, payload);
            });
            MessagePost<int>::Instance().Listen(msg, subscription.integer);
        } else if (info.TestType == "StringValue") {
            subscription.kind = 2;
            subscription.text = eng::Delegate<std::string>([guard, msg](std::string payload) {
                if (auto held = guard.lock(); held && *held) (*held)->HandleString(msg, payload);
            });
            MessagePost<std::string>::Instance().Listen(msg, subscription.text);
        } else {
            eng::logWarning("[GoalsManager] Test " + info.TestID + " has the unknown type \"" + info.TestType +
                            "\"; its goals are not counted");
            continue;
        }
        _subscriptions.push_back(std::move(subscription));
    }
}

// Returns every goal whose target the value reaches, including those met earlier; MeetGoals passes
// over these. The callers compare the size of this list with the whole group to see whether any
// goal is still open.
std::vector<std::string> GoalsManager::MetGoals(const MessageHandleInfo& info, int value) const {
    std::vector<std::string> met;
    for (const auto& [goalID, target] : info.goalIDTestIntValues)
        if (target <= value) met.push_back(goalID);
    return met;
}

// Each message counts one, whatever it is about. With targets 5 and 10 and a counter of 4, the
// value becomes 5, the first goal is met, and 5 is stored because only one of two goals is
// reached.
void GoalsManager::HandleTimes(MessageIDs id) {
    const auto found = _messageHandleInfos.find(id);
    if (found == _messageHandleInfos.end()) return;
    // Taken before the goals are met: what meeting them sets off never reads this handler again.
    const MessageHandleInfo& info = found->second;
    const std::string testID = info.TestID;
    const std::vector<std::size_t> all = info.goalIndices;
    const int value = _playerInventory->GetCounterOfTestID(testID) + 1;
    const std::vector<std::string> met = MetGoals(info, value);
    MeetGoals(met);
    // Once every goal of the test is met, the counter stays where it was.
    if (met.size() != all.size()) _playerInventory->ModifyGoalCounter(testID, value);
    UpdateProgressAt(all, _playerInventory->GetCounterOfTestID(testID));
}

// "IntValue_Sum" adds the payload to the counter, while "IntValue" takes the payload as the new
// value. With a counter of 40 and a payload of 15, the sum type yields 55 and the other yields 15.
void GoalsManager::HandleInt(MessageIDs id, int payload) {
    const auto found = _messageHandleInfos.find(id);
    if (found == _messageHandleInfos.end()) return;
    const MessageHandleInfo& info = found->second;
    const std::string testID = info.TestID;
    const std::vector<std::size_t> all = info.goalIndices;
    const bool sum = info.TestType == "IntValue_Sum";
    // Added in 64 bits and then clamped, since an int sum could overflow: 2147483640 plus 100 ends
    // at 2147483647 instead of wrapping to a negative count.
    const std::int64_t wide =
        sum ? static_cast<std::int64_t>(_playerInventory->GetCounterOfTestID(testID)) + payload : payload;
    const int value = static_cast<int>(std::clamp<std::int64_t>(wide, INT32_MIN, INT32_MAX));
    const std::vector<std::string> met = MetGoals(info, value);
    MeetGoals(met);
    if (met.size() != all.size()) _playerInventory->ModifyGoalCounter(testID, value);
    UpdateProgressAt(all, _playerInventory->GetCounterOfTestID(testID));
}

// Text goals keep no counter: a payload equal to the target meets the goal at once. Only the
// matching goals are reported, as the others have not moved.
void GoalsManager::HandleString(MessageIDs id, const std::string& payload) {
    const auto found = _messageHandleInfos.find(id);
    if (found == _messageHandleInfos.end()) return;
    std::vector<std::string> met;
    for (const auto& [goalID, target] : found->second.goalIDTestStrValues)
        if (target == payload) met.push_back(goalID);
    MeetGoals(met);
    UpdatePlatformAchievementProgress(met);
}

// Safe to call again with the same goals, since only a processing goal moves on. The status is
// stored before the notice opens, so a goal whose notice is never shown is found by LoadGoals at
// the next start.
void GoalsManager::MeetGoals(const std::vector<std::string>& goalIDs) {
    for (const std::string& goalID : goalIDs) {
        if (Goal(goalID) == nullptr) continue;
        if (_playerInventory->GetGoalStatus(goalID) != GoalStatuses::Processing) continue;
        _playerInventory->ModifyGoalStatus(goalID, GoalStatuses::CompletedUnannounced);
        AnnounceGoal(goalID);
    }
}

void GoalsManager::AnnounceGoal(const std::string& goalID) {
    const std::weak_ptr<GoalsManager*> guard = _guard;
    auto slidIn = [guard, goalID] {
        const auto held = guard.lock();
        GoalsManager* self = held ? *held : nullptr;
        if (self == nullptr || self->_playerInventory->GoalBucketData() == nullptr) return;
        // Checked again because the notice ends later than it opened. Without this, a second
        // notice for a goal already claimed would set it back to unclaimed and let the reward be
        // paid twice.
        if (self->_playerInventory->GetGoalStatus(goalID) != GoalStatuses::CompletedUnannounced) return;
        self->_playerInventory->ModifyGoalStatus(goalID, GoalStatuses::CompletedUnclaimed);
        if (self->_collectionManager != nullptr) {
            self->_collectionManager->GetAttentionBadgeCountForGoalID(goalID);
            self->_collectionManager->UpdateMenuBookAttentionBadges();
        }
    };
    // Without the interface root the notice has nowhere to slide in; the goal waits for the next start.
    if (_interfaceLayer != nullptr) _interfaceLayer->OpenGoalCompleteSlideDown(goalID, std::move(slidIn), {});
}

void GoalsManager::RecordGoalProgress(const std::string& goalID) {
    const auto found = _goalIndex.find(goalID);
    if (found == _goalIndex.end()) {
        eng::logWarning("[GoalsManager] No goal " + goalID + " to record");
        return;
    }
    RecordGoalProgressAt(found->second);
}

// A goal no longer processing shows its full target, or 1 for a text goal, whatever the counter
// says. A processing goal without a number shows 0. Otherwise the given counter is used, or the
// saved one when none is given, and reaching the target meets the goal.
void GoalsManager::RecordGoalProgressAt(std::size_t index, std::optional<int> counter) {
    if (index >= _goals.size()) return;
    Data::GoalItem* goal = &_goals[index];
    const std::string& goalID = goal->id;
    const std::optional<int> target = _targets[index];
    if (_playerInventory->GetGoalStatus(goalID) != GoalStatuses::Processing) {
        goal->currentProgress = target.value_or(1);
        return;
    }
    if (!target) {
        goal->currentProgress = 0;
        return;
    }
    goal->currentProgress = counter ? *counter : _playerInventory->GetCounterOfTestID(goal->testID);
    if (goal->currentProgress >= *target) MeetGoals({goalID});
}

void GoalsManager::UpdatePlatformAchievementProgress(const std::vector<std::string>& goalIDs) {
    std::vector<std::size_t> indices;
    indices.reserve(goalIDs.size());
    for (const std::string& goalID : goalIDs) {
        const auto found = _goalIndex.find(goalID);
        if (found != _goalIndex.end())
            indices.push_back(found->second);
        else
            eng::logWarning("[GoalsManager] No goal " + goalID + " to record");
    }
    UpdateProgressAt(indices);
}

// The message handlers pass one counter for all positions, which fits because their goals share a
// test. Without it, each goal reads the counter of its own test. Progress is recorded first, so
// the report carries the new value, and it is recorded even when signed out.
void GoalsManager::UpdateProgressAt(const std::vector<std::size_t>& indices, std::optional<int> counter) {
    // Signed out, the service would drop the reports anyway.
    const bool signedIn = _achievements != nullptr && _achievements->IsSignedIn();
    for (const std::size_t index : indices) {
        RecordGoalProgressAt(index, counter);
        if (signedIn && index < _goals.size())
            Quorrel::Awaiting::Forget(_achievements->UpdateAchievementAsync(&_goals[index], true));
    }
}

void GoalsManager::RefreshAllPlatformAchievements() {
    std::vector<std::string> all;
    all.reserve(_goals.size());
    for (const Data::GoalItem& goal : _goals) all.push_back(goal.id);
    UpdatePlatformAchievementProgress(all);
}

void GoalsManager::DebugAchieveAGoal() {
    std::vector<std::string> ids;
    ids.reserve(_goals.size());
    for (const Data::GoalItem& goal : _goals) ids.push_back(goal.id);
    eng::Rng& random = eng::Rng::shared();
    // Shuffles the ids from the back, swapping each place with a drawn one, so that the first
    // processing goal found below is a random one. That goal is met regardless of its counter.
    for (std::size_t i = ids.size(); i > 1; --i)
        std::swap(ids[i - 1], ids[static_cast<std::size_t>(random.range(0, static_cast<int>(i)))]);
    for (const std::string& goalID : ids) {
        if (_playerInventory->GetGoalStatus(goalID) != GoalStatuses::Processing) continue;
        MeetGoals({goalID});
        break;
    }
    UpdatePlatformAchievementProgress(ids);
}

// Without a localisation provider the key itself is returned, so callers still get a text to show.
std::string GoalsManager::Localised(const std::string& key) const {
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

std::string GoalsManager::GetGoalName(const std::string& goalID) const {
    return Localised(goalID);
}

std::string GoalsManager::GetGoalDesc(const std::string& goalID) const {
    return Localised(goalID + "_DESC");
}

float GoalsManager::GetProcessPercent(const std::string& goalID) const {
    const int max = GetProcessMax(goalID);
    // Only an unknown goal has no target; its bar stays empty.
    if (max <= 0) return 0.0f;
    return static_cast<float>(GetProcessNum(goalID)) / static_cast<float>(max);
}

std::string GoalsManager::GetProcessString(const std::string& goalID) const {
    return eng::format("{0:n0} / {1:n0}", GetProcessNum(goalID), GetProcessMax(goalID));
}

// True only when the reward was given. A repeated claim finds the goal already claimed and returns
// false.
bool GoalsManager::ClaimReward(const std::string& goalID) {
    const Data::GoalItem* goal = FindGoal(goalID);
    if (goal == nullptr) {
        eng::logError("[GoalsManager] No goal " + goalID + " to claim");
        return false;
    }
    // Only a goal complete and announced is offered for a claim; anything else pays nothing.
    const GoalStatuses status = _playerInventory->GetGoalStatus(goalID);
    if (status != GoalStatuses::CompletedUnclaimed) {
        eng::logWarning("[GoalsManager] Goal " + goalID + " is not claimable (status " +
                        std::to_string(static_cast<int>(status)) + "); nothing is paid");
        return false;
    }
    // Marked before the reward is given, so a reward that saves or throws never leaves it claimable.
    _playerInventory->ModifyGoalStatus(goalID, GoalStatuses::Claimed);
    const std::string name = _localisation != nullptr ? _localisation->GetStringFallBack(goalID) : goalID;
    _playerInventory->GiveReward(goal->reward, "goalComplete__ name: " + name + " :: id: " + goalID);
    if (_collectionManager != nullptr) _collectionManager->DecrementAttentionBadgeCountForGoals(goalID);
    return true;
}

// Sets the window to the whole local day after this one. At 15:00 the time of day is 54000
// seconds, so the start lies 32400 seconds ahead, at midnight, and the end a day later. This holds
// when now is the same moment the time manager reports.
void GoalsManager::ResetDayWindow(std::int64_t now) {
    const eng::DateTime local = _timeManager->GetCurrentTime().ToLocalTime();
    const std::int64_t timeOfDay = static_cast<std::int64_t>(local.TimeOfDay().TotalSeconds());
    const std::int64_t start = now + SecondsPerDay - timeOfDay;
    _playerInventory->ModifyConDayStart(start);
    _playerInventory->ModifyConDayLast(start + SecondsPerDay);
}

// Keeps the login streak. After a login on Monday, the window spans Tuesday: another start on
// Monday falls before it and changes nothing, one during Tuesday adds a day and moves the window
// on, and one on Thursday is past it and resets the streak. With no window saved, one is set and
// nothing is broadcast.
void GoalsManager::RefreshDays(std::int64_t now) {
    const std::int64_t start = _playerInventory->GetConDayStart();
    const std::int64_t end = _playerInventory->GetConDayLast();
    if (start == 0 || end == 0) {
        ResetDayWindow(now);
        return;
    }
    if (now > end) {
        ResetDayWindow(now);
        _playerInventory->ResetDaysLoggedConsecutively();
    } else if (now > start && now < end) {
        ResetDayWindow(now);
        _playerInventory->IncrementDaysLoggedConsecutively();
    } else {
        return;
    }
    MessagePost<int>::Instance().Broadcast(MessageIDs::Goal_DaysInRow, _playerInventory->GetDaysLoggedConsecutively());
}

int GoalsManager::GetProcessMax(const std::string& goalID) const {
    const Data::GoalItem* goal = FindGoal(goalID);
    if (goal == nullptr) return 0;
    if (goal->testType == "StringValue") return 1;
    if (IsNumericType(goal->testType)) return eng::tryParseInt(goal->testValue).value_or(0);
    return 0;
}

// Capped at the goal's own target, because goals of one test share a counter: at 55, a goal of 50
// shows 50 and a goal of 100 shows 55.
int GoalsManager::GetProcessNum(const std::string& goalID) const {
    const Data::GoalItem* goal = FindGoal(goalID);
    if (goal == nullptr) return 0;
    return std::min(_playerInventory->GetCounterOfTestID(goal->testID), GetProcessMax(goalID));
}

// Unlistens first, while the stored delegates still exist, and then empties the lists. LoadGoals
// and BuildMessageHandlers take a non-empty list as already done, so clearing them lets both run
// again.
void GoalsManager::CleanupManager() {
    for (const Subscription& subscription : _subscriptions) {
        if (subscription.kind == 0) MessagePost<>::Instance().Unlisten(subscription.id, subscription.none);
        if (subscription.kind == 1) MessagePost<int>::Instance().Unlisten(subscription.id, subscription.integer);
        if (subscription.kind == 2) MessagePost<std::string>::Instance().Unlisten(subscription.id, subscription.text);
    }
    _subscriptions.clear();
    _messageHandleInfos.clear();
    _goals.clear();
    _targets.clear();
    _goalIndex.clear();
    msgIDTestIDReflects.clear();
}

}  // namespace VerrinGamePlatform::Managers
