/*
 * Hands out one gift for each score threshold reached. Init must come first, then ManualStart,
 * which subscribes to the inventory's score signal and copies the milestone list. From then on
 * each score change runs CheckToGiveScoreGift, which calls SpawnScoreGift for the thresholds still
 * unclaimed. The claim marks live in the player inventory, not in this object.
 */
#include "platform/Managers/ScoreMilestoneManager.h"

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "platform-server/MailAttachment.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Managers {

ScoreMilestoneManager::ScoreMilestoneManager() : _guard(std::make_shared<ScoreMilestoneManager*>(this)) {}

// Clearing the pointer covers a notice that holds the guard at this moment; later ones fail to
// lock it.
ScoreMilestoneManager::~ScoreMilestoneManager() {
    *_guard = nullptr;
}

void ScoreMilestoneManager::Init(GiftManager& giftManager, PlayerInventory& playerInventory,
                                 Data::Reference& reference, TimeManager& timeManager,
                                 UI::StaticInterfaceLayer* interfaceLayer,
                                 CoroutineManager* coroutineManager) {
    _giftManager = &giftManager;
    _playerInventory = &playerInventory;
    _reference = &reference;
    _timeManager = &timeManager;
    _interfaceLayer = interfaceLayer;
    _coroutineManager = coroutineManager;
}

void ScoreMilestoneManager::ManualStart() {
    if (_playerInventory == nullptr || _reference == nullptr) return;
    _scoreChanged =
        _playerInventory->OnScoreChange.connect([this](std::int32_t score) { CheckToGiveScoreGift(score); });
    _scoreMileStoneData = _reference->GetCopyOfScoreMilestoneData();
}

void ScoreMilestoneManager::CheckToGiveScoreGift(std::int32_t newPlayerScore) {
    // A copy: a gift's handlers may change the score again.
    const std::vector<Data::ScoreMilestoneGift> milestones = _scoreMileStoneData;
    for (const Data::ScoreMilestoneGift& milestone : milestones) {
        // Relies on the ascending order. With thresholds 100, 200 and 500, a score of 250 handles
        // the first two and stops at 500.
        if (milestone.scoreThreshold > newPlayerScore) break;
        // Asked anew for each entry, so a threshold claimed by a nested call from a gift's handler
        // is skipped here.
        if (_playerInventory->GetScoreMilestoneGiftClaimedForScore(milestone.scoreThreshold)) continue;
        SpawnScoreGift(milestone.scoreThreshold, milestone.gift);
    }
}

void ScoreMilestoneManager::SpawnScoreGift(std::int32_t scoreThreshold, const std::string& gift) {
    // Without a coroutine manager only the notice is lost; the gift still goes out.
    if (_coroutineManager != nullptr) {
        // A weak reference, so the waiting action neither keeps the guard alive nor touches a
        // destroyed manager.
        const std::weak_ptr<ScoreMilestoneManager*> guard = _guard;
        _coroutineManager->RunActionAfterDelay(
            [guard, scoreThreshold] {
                if (auto held = guard.lock(); held && *held)
                    (*held)->ShowScoreMilestoneAchievedDialogue(scoreThreshold);
            },
            NoticeDelay, true);
    }
    // Marked before the gift goes, so whatever the gift's handlers do, it is never given twice.
    _playerInventory->SetScoreMilestoneGiftClaimedForScore(scoreThreshold);
    Stagehold::MailAttachment attachment;
    attachment.itemName = gift;
    attachment.itemQuantity = 1;
    eng::logInfo("[ScoreMilestoneManager] Gift " + gift + " for the score " + std::to_string(scoreThreshold));
    _giftManager->ReceiveGift(ScoreGiftMailID, std::to_string(scoreThreshold), "",
                              _timeManager->GetCurrentTimestamp(),
                              std::vector<Stagehold::MailAttachment>{attachment}, std::string("ScoreChest"));
}

void ScoreMilestoneManager::ShowScoreMilestoneAchievedDialogue(std::int32_t scoreThreshold) {
    if (_interfaceLayer != nullptr) _interfaceLayer->OpenScoreMilestoneSlideDown(scoreThreshold, {}, {});
}

}  // namespace VerrinGamePlatform::Managers
