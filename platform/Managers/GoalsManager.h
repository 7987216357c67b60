#pragma once
// The goals (the game's achievements): each goal of the static goal table reads one test's progress,
// kept in the save's goal bucket. Game messages feed the tests: a test counted by messages without a
// payload ("Times_Sum"), summed from integer payloads ("IntValue_Sum"), set to the last integer
// ("IntValue") or matched against a text ("StringValue"). A goal whose test reaches its target is
// complete, announced by a slide-down notice and then claimable once in the collection book. It also
// counts the days played in a row.
//
// The game hands it the table from message to test before its start. A plain object, one per game scene;
// its message handlers and notice callbacks reach it through a guard, so after it is gone they do
// nothing. No platform achievement service is wired here. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Delegate.h"
#include "platform/Data/GoalItem.h"
#include "platform/Managers/MessageIDs.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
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

    using Inject = eng::Deps<Data::Reference&, PlayerInventory&, TimeManager&, eng::Optional<CollectionManager>,
                             eng::Optional<UI::StaticInterfaceLayer>>;
    void Init(Data::Reference& reference, PlayerInventory& playerInventory, TimeManager& timeManager,
              CollectionManager* collectionManager, UI::StaticInterfaceLayer* interfaceLayer);

    GoalsManager();
    ~GoalsManager();
    GoalsManager(const GoalsManager&) = delete;
    GoalsManager& operator=(const GoalsManager&) = delete;

    Reflects msgIDTestIDReflects;
    void SetMessageIDTestIDReflects(Reflects reflects) { msgIDTestIDReflects = std::move(reflects); }

    // Loads the goals (a saved unannounced goal is announced again), subscribes the handlers, records
    // every goal's progress and refreshes the days in a row. No achievement service is set up here, so
    // enableManualAuth changes nothing.
    void ManualStart(bool enableManualAuth);
    // The goals, handlers and table go; the handlers leave the buses.
    void CleanupManager();

    // The goals in table order.
    const std::vector<Data::GoalItem>& GoalsDetails() const { return _goals; }
    const Data::GoalItem* FindGoal(const std::string& goalID) const;

    void MeetGoals(const std::vector<std::string>& goalIDs);
    void AnnounceGoal(const std::string& goalID);
    void RecordGoalProgress(const std::string& goalID);
    // Pays the goal's reward and marks it claimed; a goal already claimed or unknown pays nothing
    // (logged), so a second claim, also after a restart, cannot pay twice.
    bool ClaimReward(const std::string& goalID);
    void RefreshDays(std::int64_t currentTimeStamp);

    int GetProcessMax(const std::string& goalID) const;
    int GetProcessNum(const std::string& goalID) const;

private:
    struct MessageHandleInfo {
        std::string TestID;
        std::string TestType;
        std::map<std::string, int> goalIDTestIntValues;
        std::map<std::string, std::string> goalIDTestStrValues;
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
    void UpdateProgress(const std::vector<std::string>& goalIDs);
    void ResetDayWindow(std::int64_t now);
    Data::GoalItem* Goal(const std::string& goalID);

    Data::Reference* _reference = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    TimeManager* _timeManager = nullptr;
    CollectionManager* _collectionManager = nullptr;
    UI::StaticInterfaceLayer* _interfaceLayer = nullptr;

    std::vector<Data::GoalItem> _goals;
    std::map<std::string, std::size_t> _goalIndex;
    std::map<MessageIDs, MessageHandleInfo> _messageHandleInfos;
    std::vector<Subscription> _subscriptions;
    // Emptied when the manager goes: what it gave the buses and the interface then does nothing.
    std::shared_ptr<GoalsManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
