#pragma once
// The score milestones: each time the player's score reaches one of the thresholds of the tunable list
// (ascending), a gift for it goes to the gift manager (a gift box in the garden, or stored), the
// threshold is marked claimed in the collection bucket at once, and 2 s later the interface announces
// it with a slide-down notice. One jump in score can pass several thresholds: each is given once, in list
// order. This game neither binds nor starts it.
//
// A plain object; its score subscription is a scoped connection and its delayed notices reach it through
// a guard. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Connection.h"
#include "platform/Data/ScoreMilestoneGift.h"

namespace Gatewise {
class CoroutineManager;
}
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

class GiftManager;
class PlayerInventory;

class ScoreMilestoneManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using CoroutineManager = Gatewise::CoroutineManager;

    static constexpr std::int32_t ScoreGiftMailID = 999;
    static constexpr float NoticeDelay = 2.0f;

    using Inject = eng::Deps<GiftManager&, PlayerInventory&, Data::Reference&, TimeManager&,
                             eng::Optional<UI::StaticInterfaceLayer>, eng::Optional<CoroutineManager>>;
    void Init(GiftManager& giftManager, PlayerInventory& playerInventory, Data::Reference& reference,
              TimeManager& timeManager, UI::StaticInterfaceLayer* interfaceLayer,
              CoroutineManager* coroutineManager);

    ScoreMilestoneManager();
    ~ScoreMilestoneManager();
    ScoreMilestoneManager(const ScoreMilestoneManager&) = delete;
    ScoreMilestoneManager& operator=(const ScoreMilestoneManager&) = delete;

    // Takes the milestone list and listens for the score's changes.
    void ManualStart();
    // Gives every milestone at or below the score not yet claimed.
    void CheckToGiveScoreGift(std::int32_t newPlayerScore);
    void ShowScoreMilestoneAchievedDialogue(std::int32_t scoreThreshold);

private:
    void SpawnScoreGift(std::int32_t scoreThreshold, const std::string& gift);

    GiftManager* _giftManager = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    Data::Reference* _reference = nullptr;
    TimeManager* _timeManager = nullptr;
    UI::StaticInterfaceLayer* _interfaceLayer = nullptr;
    CoroutineManager* _coroutineManager = nullptr;
    std::vector<Data::ScoreMilestoneGift> _scoreMileStoneData;
    eng::Connection _scoreChanged;
    std::shared_ptr<ScoreMilestoneManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
