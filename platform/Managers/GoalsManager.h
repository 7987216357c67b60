#pragma once
// The goals (the game's achievements): each goal of the static goal table reads one test's progress,
// kept in the save's goal bucket. Game messages feed the tests: a test counted by messages without a
// payload ("Times_Sum"), summed from integer payloads ("IntValue_Sum"), set to the last integer
// ("IntValue") or matched against a text ("StringValue"). A goal whose test reaches its target is
// complete, announced by a slide-down notice and then claimable once in the collection book. It also
// counts the days played in a row.
//
// Each goal is mirrored to the platform's achievement service (reported without waiting; its failures
// never reach the goals). A goal whose type is unknown, or whose numeric target is not a whole number,
// is left out at the load, logged.
//
// The game hands it the table from message to test before its start. A plain object, one per game scene;
// its message handlers, notice callbacks and service answers reach it through a guard, so after it is
// gone they do nothing. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Delegate.h"
#include "engine/Tasks/Task.h"
#include "platform/Data/GoalItem.h"
#include "platform/Enumerations/GoalStatuses.h"
#include "platform/Managers/MessageIDs.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Achievements {
class PlatformAchievementManager;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::UI {
class StaticInterfaceLayer;
}

namespace VerrinGamePlatform::Managers {

class CollectionManager;
class PlayerInventory;

class GoalsManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    // Message id to test id, in the order the game lists them.
    using Reflects = std::vector<std::pair<MessageIDs, std::string>>;

    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using PlatformAchievementManager = Quorrel::Achievements::PlatformAchievementManager;

    using Inject = eng::Deps<Data::Reference&, PlayerInventory&, TimeManager&,
                             eng::Optional<CollectionManager>, eng::Optional<UI::StaticInterfaceLayer>,
                             eng::Optional<ILocalisationProvider>, eng::Optional<PlatformAchievementManager>>;
    void Init(Data::Reference& reference, PlayerInventory& playerInventory, TimeManager& timeManager,
              CollectionManager* collectionManager, UI::StaticInterfaceLayer* interfaceLayer,
              ILocalisationProvider* localisation = nullptr,
              PlatformAchievementManager* achievements = nullptr);

    GoalsManager();
    ~GoalsManager();
    GoalsManager(const GoalsManager&) = delete;
    GoalsManager& operator=(const GoalsManager&) = delete;

    Reflects msgIDTestIDReflects;
    void SetMessageIDTestIDReflects(Reflects reflects) { msgIDTestIDReflects = std::move(reflects); }

    // Loads the goals (a saved unannounced goal is announced again), subscribes the handlers, records
    // every goal's progress, signs in to the achievement service without waiting (interactively too when
    // enableManualAuth; once signed in, the list is loaded and every goal reported) and refreshes the days
    // in a row.
    void ManualStart(bool enableManualAuth);
    // The goals, handlers and table go; the handlers leave the buses.
    void CleanupManager();

    // The goals in table order.
    const std::vector<Data::GoalItem>& GoalsDetails() const { return _goals; }
    const Data::GoalItem* FindGoal(const std::string& goalID) const;
    // The goal's saved status (Processing without an entry).
    Enumerations::GoalStatuses GetGoalStatus(const std::string& goalID) const;

    void MeetGoals(const std::vector<std::string>& goalIDs);
    void AnnounceGoal(const std::string& goalID);
    void RecordGoalProgress(const std::string& goalID);
    // Pays the reward of a goal complete and announced, and marks it claimed; any other claim (a goal
    // still counting, not yet announced, already claimed or unknown) pays nothing, logged, so a second
    // claim, also after a restart, cannot pay twice.
    bool ClaimReward(const std::string& goalID);
    void RefreshDays(std::int64_t currentTimeStamp);

    // Records each listed goal's progress and reports it to the achievement service without waiting.
    void UpdatePlatformAchievementProgress(const std::vector<std::string>& goalIDs);
    void RefreshAllPlatformAchievements();
    // Loads the service's list, then reports every goal.
    eng::Task<void> LoadAchievementsAsync();
    void ShowAchievementsUI();
    // Meets the first goal still counting, in random order, then reports every goal.
    void DebugAchieveAGoal();

    // The goal's localised name and description (its id's text and the id + "_DESC" text).
    std::string GetGoalName(const std::string& goalID) const;
    std::string GetGoalDesc(const std::string& goalID) const;
    // The target for the numeric types, 1 for a text test, 0 for an unknown goal.
    int GetProcessMax(const std::string& goalID) const;
    // The counter, at most the target.
    int GetProcessNum(const std::string& goalID) const;
    float GetProcessPercent(const std::string& goalID) const;
    // "12,345 / 20,000" in the current culture.
    std::string GetProcessString(const std::string& goalID) const;

private:
    struct MessageHandleInfo {
        std::string TestID;
        std::string TestType;
        std::map<std::string, int> goalIDTestIntValues;
        std::map<std::string, std::string> goalIDTestStrValues;
        // Every goal of both maps, by its index in _goals: the whole-number ones, then the text ones.
        std::vector<std::size_t> goalIndices;
        std::size_t GoalsCount() const { return goalIDTestIntValues.size() + goalIDTestStrValues.size(); }
    };
    struct Subscription {
        MessageIDs id;
        int kind;  // 0 none, 1 int, 2 string
        eng::Delegate<> none;
        eng::Delegate<int> integer;
        eng::Delegate<std::string> text;
    };

    void LoadGoals();
    void BuildMessageHandlers();
    void HandleTimes(MessageIDs id);
    void HandleInt(MessageIDs id, int payload);
    void HandleString(MessageIDs id, const std::string& payload);
    std::vector<std::string> MetGoals(const MessageHandleInfo& info, int value) const;
    // Records the goals' progress and reports it, by their indices in _goals; `counter`, when given, is
    // their test's counter (a handler's goals share one), read once rather than per goal.
    void UpdateProgressAt(const std::vector<std::size_t>& indices, std::optional<int> counter = std::nullopt);
    void RecordGoalProgressAt(std::size_t index, std::optional<int> counter = std::nullopt);
    std::string Localised(const std::string& key) const;
    void ResetDayWindow(std::int64_t now);
    Data::GoalItem* Goal(const std::string& goalID);

    Data::Reference* _reference = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    TimeManager* _timeManager = nullptr;
    CollectionManager* _collectionManager = nullptr;
    UI::StaticInterfaceLayer* _interfaceLayer = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    PlatformAchievementManager* _achievements = nullptr;

    std::vector<Data::GoalItem> _goals;
    // Each goal's target read as a whole number, once, by index in _goals.
    std::vector<std::optional<int>> _targets;
    std::map<std::string, std::size_t> _goalIndex;
    std::map<MessageIDs, MessageHandleInfo> _messageHandleInfos;
    std::vector<Subscription> _subscriptions;
    // Emptied when the manager goes: what it gave the buses and the interface then does nothing.
    std::shared_ptr<GoalsManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
