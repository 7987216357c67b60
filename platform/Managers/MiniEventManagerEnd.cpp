// The end of a mini event: completion, the silent claims of what was reached, the end record with its
// offer and the medal, the end views and the medal goals.
#include <cmath>

#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Core/CLog.h"
#include "engine/Logging/Log.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/Reference.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Managers {

using Enumerations::SheetItemCategories;
using Quorrel::Groundwell::Log::CLog;

namespace {

// Closes a mini event by building an end record, choosing the end view from it and turning medal
// tallies into goal messages. ShowMiniEventEndMenu gets its record from CreateMiniEventEndData,
// which fills the offer first and the summary second, then keeps it in _lastEndData and any offer
// in _openEndOffer. UpdateMiniEventEndData later derives a second record from an earlier one once
// the offer is bought. Both routes go through AwardMedal, so building a record is not a plain read
// and should happen once per outcome. A species counts as had when it is discovered or present in
// forest or storage; an empty ID or a null collection counts as not had.
bool EndSpeciesHad(CollectionManager* collection, const std::string& speciesID) {
    return !speciesID.empty() && collection != nullptr &&
           (collection->IsSpeciesDiscovered(speciesID) ||
            collection->DoesSpeciesExistInForestOrStorage(speciesID));
}

// One medal off its lifetime tally, never below 0: the medal an updated record replaces.
void TakeReplacedMedal(Data::PersistentInventory& inventory, Enumerations::MiniEventMedalType medal) {
    using M = Enumerations::MiniEventMedalType;
    // A medal outside these four selects no tally, and the call then changes nothing.
    std::optional<std::int32_t>* tally = medal == M::Bronze     ? &inventory.BronzeMedals
                                         : medal == M::Silver   ? &inventory.SilverMedals
                                         : medal == M::Gold     ? &inventory.GoldMedals
                                         : medal == M::Platinum ? &inventory.PlatinumMedals
                                                                : nullptr;
    // An unset tally reads as 0 and stays unset; 3 becomes 2.
    if (tally != nullptr && tally->value_or(0) > 0) *tally = **tally - 1;
}

}  // namespace

void MiniEventManager::CompleteMiniEvent(bool silent) {
    Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr || record->completed) return;
    // Set before the dialogue and the broadcast, so a listener that calls back in here returns at
    // the check above.
    record->completed = true;
    // Silent completion skips the dialogue, the hook and the message, yet still sets the flag and
    // logs the analytic.
    if (!silent) {
        ShowMiniEventCompletedDialogue();
        OnMiniEventCompleted();
        MessagePost<>::Instance().Broadcast(MessageIDs::OnMiniEventCompleted);
    }
    LogMiniEventAnalytic("MiniEventCompleted", GetRewardsAsEventParameters());
}

void MiniEventManager::ClaimUnclaimedRewardsSilently() {
    for (std::size_t i = 0; i < _rewardNodeList.size(); ++i) {
        RewardNode& node = _rewardNodeList[i];
        // Hands over just the nodes that are reached and still owed, in list order.
        if (NodeAchieved(node) && !NodeClaimed(node)) ClaimReward(node, true);
    }
}

void MiniEventManager::ShowMiniEventEndMenu() {
    // Leaves before the record is built, so no medal is awarded and _lastEndData keeps its earlier
    // value.
    if (_dataMigrationThisSession) return;
    MiniEventEndData endData = CreateMiniEventEndData();
    _lastEndData = endData;
    CLog::Log(std::string("Mini event end: ") +
              (endData.OfferAvailable ? "offer " + endData.OfferRewardID : "summary") + ", medal " +
              std::to_string(static_cast<int>(endData.MedalAchieved)));
    UI::StaticInterfaceLayer* layer = _staticInterfaceLayer.get();
    if (endData.OfferAvailable) {
        // Stored before the view opens and even without a layer, so the offer does not depend on
        // the view.
        _openEndOffer = endData;
        if (layer != nullptr) layer->OpenMiniEventEndOfferView(endData);
    } else {
        // Drops an offer left from an earlier end, which would otherwise outlive this summary.
        _openEndOffer.reset();
        if (layer != nullptr) layer->OpenMiniEventEndSummaryView(endData);
    }
}

// The best medal held also sends the award goals of the lower ones, each with 1 rather than a
// count. With bronze 2, silver 1 and gold 0, the silver and bronze awards go out, then completion
// 3 and perfect 0.
void MiniEventManager::HandleEventCompletionAchievements() {
    using M = MiniEventMedalType;
    const int bronze = _playerInventory->MiniEventGetMedalsCount(M::Bronze);
    const int silver = _playerInventory->MiniEventGetMedalsCount(M::Silver);
    const int gold = _playerInventory->MiniEventGetMedalsCount(M::Gold);
    int platinum = 0;
    auto& bus = MessagePost<int>::Instance();
    // When platinum is not allowed its count stays 0, so held platinum medals enter neither total.
    if (AllowPlatinumCollectionAward()) {
        platinum = _playerInventory->MiniEventGetMedalsCount(M::Platinum);
        if (platinum > 0) {
            for (const MessageIDs id : {MessageIDs::Goal_EventAwardPlatinum, MessageIDs::Goal_EventAwardGold,
                                        MessageIDs::Goal_EventAwardSilver, MessageIDs::Goal_EventAwardBronze})
                bus.Broadcast(id, 1);
            bus.Broadcast(MessageIDs::Goal_EventCompletion, bronze + silver + gold + platinum);
            bus.Broadcast(MessageIDs::Goal_EventPerfect, gold + platinum);
            // Without this return the gold, silver and bronze branches below could send the same
            // goals a second time.
            return;
        }
    }
    if (gold >= 1) {
        bus.Broadcast(MessageIDs::Goal_EventAwardGold, 1);
        bus.Broadcast(MessageIDs::Goal_EventAwardSilver, 1);
        bus.Broadcast(MessageIDs::Goal_EventAwardBronze, 1);
    } else if (silver > 0) {
        bus.Broadcast(MessageIDs::Goal_EventAwardSilver, 1);
        bus.Broadcast(MessageIDs::Goal_EventAwardBronze, 1);
    } else if (bronze > 0) {
        bus.Broadcast(MessageIDs::Goal_EventAwardBronze, 1);
    }
    bus.Broadcast(MessageIDs::Goal_EventCompletion, bronze + silver + gold + platinum);
    bus.Broadcast(MessageIDs::Goal_EventPerfect, gold + platinum);
}

MiniEventEndData MiniEventManager::CreateMiniEventEndData() {
    MiniEventEndData endData;
    endData.EventType = ActiveType();
    // The size test guards the index; a shorter list leaves the flag at its default. Reaching the
    // threshold exactly counts as completed.
    if (_rewardNodeList.size() > DECOR_INDEX)
        endData.EventCompleted = GetPoints(false) >= _rewardNodeList[DECOR_INDEX].basePoints;
    CreateEndOfferData(endData);
    CreateEndSummaryData(endData);
    return endData;
}

// Each early return comes before the first write, so the record carries either a whole offer or
// none of it.
void MiniEventManager::CreateEndOfferData(MiniEventEndData& endData) {
    if (_rewardNodeList.empty()) return;
    const int points = GetPoints(true);
    const int next = GetNextRewardIndex();
    if (next < 0 || static_cast<std::size_t>(next) >= _rewardNodeList.size()) return;
    // The first gift alone decides: the next reward is offered if that gift is a decoration of
    // either format or an egg.
    const auto& gifts = _rewardNodeList[static_cast<std::size_t>(next)].giftContents;
    if (gifts.empty()) return;
    const std::string& gift = gifts.front();
    std::vector<std::string> groups;
    const SheetItemCategories category = _reference->GetCategoryForItem(gift, groups);
    if (category != SheetItemCategories::Decoration && category != SheetItemCategories::DecorationNewFormat &&
        category != SheetItemCategories::Egg_ID)
        return;
    // The first node has none before it, so its level starts from 0.
    const int previousPoints = next < 1 ? 0 : GetPointsForIndex(next - 1);
    const int nextPoints = GetPointsForIndex(next);
    endData.OfferRewardID = gift;
    endData.OfferAvailable = true;
    // Progress is counted from the previous threshold: with thresholds 100 and 180 and 130 points,
    // this is 30 of 80. Points below the previous threshold are stored whole instead of as a
    // negative.
    endData.PointsThisLevel = points - previousPoints >= 0 ? points - previousPoints : points;
    endData.PointsToLevelUp = nextPoints - previousPoints;
    const float missing =
        static_cast<float>(endData.PointsToLevelUp - endData.PointsThisLevel) * HC_PER_EVENT_XP;
    // Rounded up, so a fraction costs a whole unit: 50 missing points at a rate of, say, 0.25 give
    // 12.5, charged as 13.
    endData.OfferCostHc = static_cast<std::int32_t>(std::ceil(missing));
}

void MiniEventManager::CreateEndSummaryData(MiniEventEndData& endData) {
    // With no reward nodes the summary is skipped whole, medal included.
    if (_rewardNodeList.empty()) return;
    endData.AchievedMilestones = GetMilestonesAchievedCount(false);
    endData.Species1ID = GetRewardSpecies1();
    endData.Species1Achieved = EndSpeciesHad(_collectionManager, endData.Species1ID);
    endData.Species2ID = GetRewardSpecies2();
    endData.Species2Achieved = EndSpeciesHad(_collectionManager, endData.Species2ID);
    endData.ExtraRewardID = GetRewardDecor();
    const bool lastReached =
        _rewardNodeList.size() > DECOR_INDEX && NodeAchieved(_rewardNodeList[DECOR_INDEX]);
    endData.ExtraRewardAchieved = !endData.ExtraRewardID.empty() && lastReached;
    endData.CommonCount = _playerInventory->GetHarvestsByRarity(0);
    endData.UncommonCount = _playerInventory->GetHarvestsByRarity(1);
    endData.RareCount = _playerInventory->GetHarvestsByRarity(2);
    endData.EpicCount = _playerInventory->GetHarvestsByRarity(3);
    endData.LegendaryCount = _playerInventory->GetHarvestsByRarity(4);
    endData.EventCompletedCount = GetPrestigeCount();
    // Awarded after the achievements, harvest counts and prestige count are filled in, because
    // AwardMedal is handed the record as it stands here.
    endData.MedalAchieved = AwardMedal(endData);
    endData.DataMigratedDuringEvent = _playerInventory->HarvestDataMigratedDuringEvent();
}

MiniEventEndData MiniEventManager::UpdateMiniEventEndData(const MiniEventEndData& oldEndData) {
    MiniEventEndData endData;
    endData.EventType = oldEndData.EventType;
    endData.OfferAvailable = false;
    endData.OfferRewardID = oldEndData.OfferRewardID;
    // The extra reward counts as had if it was reached earlier or is the very item bought. The
    // empty test keeps two blank IDs from matching as a purchase.
    const bool completed =
        oldEndData.ExtraRewardAchieved ||
        (!oldEndData.ExtraRewardID.empty() && oldEndData.ExtraRewardID == oldEndData.OfferRewardID);
    endData.EventCompleted = completed;
    endData.ExtraRewardAchieved = completed;
    // The bought reward counts as one more milestone, so 3 becomes 4.
    endData.AchievedMilestones = oldEndData.AchievedMilestones + 1;
    endData.Species1ID = oldEndData.Species1ID;
    endData.Species2ID = oldEndData.Species2ID;
    endData.ExtraRewardID = oldEndData.ExtraRewardID;
    // Asked afresh rather than copied, so a species gained since the first record shows as
    // achieved.
    endData.Species1Achieved = EndSpeciesHad(_collectionManager, endData.Species1ID);
    endData.Species2Achieved = EndSpeciesHad(_collectionManager, endData.Species2ID);
    endData.CommonCount = oldEndData.CommonCount;
    endData.UncommonCount = oldEndData.UncommonCount;
    endData.RareCount = oldEndData.RareCount;
    endData.EpicCount = oldEndData.EpicCount;
    endData.LegendaryCount = oldEndData.LegendaryCount;
    endData.EventCompletedCount = oldEndData.EventCompletedCount;
    // The bought offer replaces the event's medal rather than adding a second one to the tallies.
    TakeReplacedMedal(_playerInventory->MiniEventBucket()->persistentInventory, oldEndData.MedalAchieved);
    endData.MedalAchieved = AwardMedal(endData);
    // The event's own data is reset by now: the flag comes from the first record.
    endData.DataMigratedDuringEvent = oldEndData.DataMigratedDuringEvent;
    // Replaces the first record, so later readers of _lastEndData see the outcome with the
    // purchase.
    _lastEndData = endData;
    return endData;
}

}  // namespace VerrinGamePlatform::Managers
