// The reward side of the mini-event manager: the path of 16 nodes chosen from the reward rows, point
// scaling per prestige cycle, the progress and milestone queries, claims, the grand prize, the reward
// species, the medal and the end offer.
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiniEventRewardItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/Reference.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SeededDrawScope.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;
using Enumerations::QuorrelGame;
using Enumerations::SheetItemCategories;
using Quorrel::Groundwell::Log::CLog;

namespace {

// Event times are in seconds, so dividing by this gives whole days.
constexpr std::int64_t RewardTuningDay = 86400;
// Serves both as the ceiling of scaled points and as the threshold reported for a node that does
// not exist.
constexpr int UnreachablePoints = std::numeric_limits<int>::max();

}  // namespace

// ---- Nodes ----

int MiniEventRewardNodeData::points() const {
    // The threshold depends on the node's own AchievedCount, so it rises as the node is reached
    // again. NodeAchieved uses this by setting the count before it reads the points.
    return MiniEventManager::ScaledPoints(basePoints, AchievedCount, prestigeMultiplier,
                                          VerrinConstants::miniEventPrestigeXPScaleCap);
}

int MiniEventRewardNodeData::maxPoints() const {
    return MiniEventManager::ScaledPoints(baseMaxPoints, AchievedCount, prestigeMultiplier,
                                          VerrinConstants::miniEventPrestigeXPScaleCap);
}

// Scales by 1 + step * prestige and rounds to a multiple of 5. With 125 points, prestige 1 and a
// step of 0.25 the product is 156.25, cut to 156 and rounded to 155.
int MiniEventManager::ScaledPoints(int points, int prestige, float step, float cap) {
    float multiplier = 1.0f + step * static_cast<float>(prestige);
    // A negative cap means no cap.
    if (cap >= 0.0f && multiplier > cap) multiplier = cap;
    const float product = multiplier * static_cast<float>(points);
    // Out of range products keep to the int range rather than overflow.
    const double bounded = std::clamp(static_cast<double>(product), -2147483648.0, 2147483647.0);
    // The fraction is dropped before the rounding, and this can change the result: 12.9 becomes 12
    // and then 10, while rounding 12.9 directly would give 15. The bound above has to come first,
    // since converting an out-of-range floating value to an integer is undefined.
    const auto truncated = static_cast<std::int64_t>(bounded);
    // To the nearest multiple of 5, halves to even.
    const auto fives = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(truncated) / 5.0));
    // Rounding can leave the int range again, so it is clamped once more: the lowest int,
    // -2147483648, would round to -2147483650.
    return static_cast<int>(
        std::clamp<std::int64_t>(fives * 5, std::numeric_limits<int>::min(), UnreachablePoints));
}

float MiniEventManager::PERCENTAGE_POINT_INCREASE_PER_PRESTIGE() const {
    // A step of 0 makes the cycles equally long, which NodeAchieved and MapPointsToCurrentPrestige
    // use as a shortcut.
    return ShowPrestigeChanges() ? VerrinConstants::miniEventPrestigeXPScaleStep : 0.0f;
}

bool MiniEventManager::ShowPrestigeChanges() const {
    return Now() > PRESTIGE_CHANGES_FROM;
}

int MiniEventManager::GetScaledPointsForPrestige(int points, int prestige) const {
    // Reads the step at the time of the call, whereas a node's points() uses the step stored when
    // the path was built.
    return ScaledPoints(points, prestige, PERCENTAGE_POINT_INCREASE_PER_PRESTIGE(),
                        VerrinConstants::miniEventPrestigeXPScaleCap);
}

int MiniEventManager::CycleLength() const {
    // The unscaled points of the 16th row are the length of the first cycle. A list that is too
    // short gives 0, which callers treat as no path.
    return _thisEventRewardsList.size() >= PATH_LENGTH ? _thisEventRewardsList[PATH_LENGTH - 1]->points : 0;
}

bool MiniEventManager::Prestiged() const {
    const Data::MiniEventRewardData* reward = RewardData();
    return reward != nullptr && reward->playerPoints && _thisEventRewardsList.size() >= PATH_LENGTH &&
           *reward->playerPoints >= CycleLength();
}

// ---- Building the path ----

void MiniEventManager::InitRewards() {
    const Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr) return;
    // Without a tuning length of its own the event uses its real duration in whole days, rounded
    // down: 302400 seconds, three and a half days, count as 3.
    const int days = record->rewardTuningForDays >= 1
                         ? record->rewardTuningForDays
                         : static_cast<int>((record->endTime - record->startTime) / RewardTuningDay);
    const std::string kind = Data::MiniEventTypeName(record->type);
    const auto& rows = _reference->MiniEventRewardData;
    // Looks at rows of every kind. If only another kind has rows of this length, the filter still
    // applies, this kind ends up with none, and the whole table is taken below.
    const bool lengthFilter = std::any_of(rows.begin(), rows.end(),
                                          [days](const auto& row) { return row && row->eventDays == days; });
    _thisEventRewardsList.clear();
    for (const auto& row : rows) {
        if (!row) continue;
        // A row without a kind belongs to the first kind that reads it, until the table is loaded again.
        if (row->eventType.empty()) row->eventType = kind;
        if (row->eventType == kind && (!lengthFilter || row->eventDays == days))
            _thisEventRewardsList.push_back(row);
    }
    if (_thisEventRewardsList.empty())
        for (const auto& row : rows)
            if (row) _thisEventRewardsList.push_back(row);

    _rewardNodeList.clear();
    // Both length tests are needed: a 16th row of 2 points is above 0 but scales to 0, and a cycle
    // of no length cannot be counted off.
    if (_thisEventRewardsList.size() < PATH_LENGTH || CycleLength() <= 0 ||
        GetScaledPointsForPrestige(CycleLength(), 0) <= 0) {
        eng::logError("[MiniEventManager] The reward rows of a " + kind + " event of " +
                      std::to_string(days) + " days make no path (" +
                      std::to_string(_thisEventRewardsList.size()) +
                      " rows, the 16th needs points above 0): the event runs without one");
        // The rows go as well as the nodes, so CycleLength returns 0 and Prestiged returns false
        // for an event without a path.
        _thisEventRewardsList.clear();
        return;
    }
    const float step = PERCENTAGE_POINT_INCREASE_PER_PRESTIGE();
    // The list gets its full size before the callbacks are made, because they look their node up
    // by position in it.
    _rewardNodeList.resize(_thisEventRewardsList.size());
    for (std::size_t i = 0; i < _thisEventRewardsList.size(); ++i) {
        RewardNode& node = _rewardNodeList[i];
        node.id = _thisEventRewardsList[i]->id;
        node.index = static_cast<int>(i);
        node.basePoints = _thisEventRewardsList[i]->points;
        node.prestigeMultiplier = step;
        node.baseMaxPoints = CycleLength();
        BuildNode(node);
        // Works out the count from the saved points at once. It needs the base points and the step
        // set above, and GetPrestigeCount relies on the stored result.
        node.Achieved();
    }
    // Without a save there is nowhere to keep the gifts, so none are drawn and the nodes stay
    // empty.
    const Data::MiniEventRewardData* reward = RewardData();
    if (reward == nullptr) return;
    // Saved gifts are this event's for good: even unreadable ones are never drawn again, so nothing the
    // player was shown can be re-rolled.
    if (reward->rewardContents) {
        LoadGiftContents();
        return;
    }
    // Without the player's seeded rolls (no random manager) the draws are not repeatable, but they are
    // still made and saved once.
    std::optional<SeededDrawScope> seeded;
    // The scope is held in an optional declared outside the test so that it lasts until the
    // function returns. Created inside the if, it would end before the draws begin.
    if (_randomManager != nullptr) seeded.emplace(*_randomManager, "MiniEventGenerateRewards", true);
    GenerateMiniEventRewardsGlissom();
}

// The callbacks hold a position, not a reference, so they act on the node in the list even when
// called from a copy. After the list is cleared, at() throws instead of reading freed memory. They
// also hold this, so they must not outlive the manager.
void MiniEventManager::BuildNode(RewardNode& node) {
    const std::size_t position = static_cast<std::size_t>(node.index);
    node.Achieved = [this, position] { return NodeAchieved(_rewardNodeList.at(position)); };
    node.Claimed = [this, position] { return NodeClaimed(_rewardNodeList.at(position)); };
    node.ClaimRewardAction = [this, position] { ClaimReward(_rewardNodeList.at(position), false); };
}

void MiniEventManager::LoadGiftContents() {
    const Data::MiniEventRewardData* reward = RewardData();
    if (reward == nullptr || !reward->rewardContents) return;
    const auto& lists = *reward->rewardContents;
    // A path built from more rows than 16 (an event kind the table had no rows for) saved a list per
    // row: the first 16 are the path's. Fewer lists than nodes come only from a damaged save; the
    // nodes past them give nothing rather than a gift drawn again. The save keeps what it holds.
    if (lists.size() > static_cast<std::size_t>(PATH_LENGTH))
        eng::logInfo("[MiniEventManager] The saved gifts hold " + std::to_string(lists.size()) +
                     " lists: the first 16 are read");
    else if (lists.size() < static_cast<std::size_t>(PATH_LENGTH))
        eng::logWarning("[MiniEventManager] The saved gifts hold " + std::to_string(lists.size()) +
                        " lists, not 16: the nodes past them give nothing");
    // Stops at the shortest of the path, the node list and the saved lists, so neither a longer
    // nor a shorter save is read out of bounds.
    for (std::size_t i = 0; i < PATH_LENGTH && i < _rewardNodeList.size() && i < lists.size(); ++i) {
        const auto unknown = std::find_if(lists[i].begin(), lists[i].end(), [this](const std::string& item) {
            std::vector<std::string> groups;
            return _reference->GetCategoryForItem(item, groups) == SheetItemCategories::Unknown;
        });
        // One unknown item empties the whole node, including its good items. The other nodes are
        // still read.
        if (unknown != lists[i].end()) {
            eng::logError("[MiniEventManager] The saved gift of node " + std::to_string(i) + " holds \"" +
                          *unknown + "\", no item: the node gives nothing");
            _rewardNodeList[i].giftContents.clear();
            continue;
        }
        _rewardNodeList[i].giftContents = lists[i];
    }
}

void MiniEventManager::CleanupRewards() {
    // Only the nodes go. The reward rows stay, so CycleLength still answers from them until the
    // next InitRewards.
    _rewardNodeList.clear();
}

void MiniEventManager::UpdateRewards() {
    // The news is sent on each call while something is unclaimed, not just when the number
    // changes.
    if (GetMilestonesAchievedCount(true) - GetMilestonesClaimedCount(true) >= 1) OnRewardNewsChangedAction();
}

// ---- Reaching a node ----

bool MiniEventManager::NodeAchieved(RewardNode& node) const {
    const Data::MiniEventRewardData* reward = RewardData();
    // Without saved points the count is left as it was and the answer comes from it.
    if (reward == nullptr || !reward->playerPoints) return node.AchievedCount > 0;
    const int firstCycle = CycleLength();
    // Walks the points cycle by cycle and counts how often the node was passed. With a first cycle
    // of 1000, a node at 300, no growth and 1400 points, the first pass counts one and leaves 400,
    // which reaches 300 again: the count is 2.
    std::int64_t left = *reward->playerPoints;
    int count = 0;
    // Both steps must be 0. The node keeps the step it was built with while the manager's can
    // change later, and if either grows, the cycles have to be walked one at a time.
    const bool steady = node.prestigeMultiplier == 0.0f && PERCENTAGE_POINT_INCREASE_PER_PRESTIGE() == 0.0f;
    do {
        if (count > 0 && steady) {
            // Every later cycle has the same length and threshold: the rest is counted at once.
            const std::int64_t cycle = GetScaledPointsForPrestige(firstCycle, count - 1);
            const std::int64_t threshold = node.points();
            if (cycle <= 0) break;
            const std::int64_t passes = (left + cycle - 1) / cycle;
            // Adds the remaining cycles in one step: 2400 points left with a cycle of 1000 and a
            // threshold of 300 give 2100 / 1000 + 1 = 3. The limit by passes matters for a
            // threshold of 0, where 2000 points left would give 3 although the walk would make
            // only 2 passes.
            if (left >= threshold)
                count += static_cast<int>(std::min(passes, (left - threshold) / cycle + 1));
            break;
        }
        // Written before points() is read, so that the threshold is the one of this cycle. With a
        // step of 0.1 a node at 300 needs 300 in the first cycle and 330 in the second.
        node.AchievedCount = count;
        if (left >= node.points()) ++count;
        // After a reach the count is one ahead, so count - 1 is the cycle being left: with a step
        // of 0.1 and a first cycle of 1000 the second costs 1100.
        const std::int64_t cycle =
            count == 0 ? firstCycle : GetScaledPointsForPrestige(firstCycle, count - 1);
        // A cycle of no length would never end the count.
        if (cycle <= 0) break;
        left -= cycle;
        // Not reached in the first cycle, never reached later: the points only fall.
        if (count == 0 && left > 0 && left < node.points()) break;
    } while (left > 0);
    // Replaces the value used during the walk with the final count. Leaving it out would leave the
    // threshold of the last pass, one reach behind.
    node.AchievedCount = count;
    return count > 0;
}

// Compares the saved claims with the stored AchievedCount, so NodeAchieved has to run first. A
// node not reached can come out as claimed, since 0 claims match 0 reaches, which is why callers
// test the reach before this.
bool MiniEventManager::NodeClaimed(const RewardNode& node) const {
    const Data::MiniEventRewardData* reward = RewardData();
    if (reward == nullptr || node.index < 0 ||
        static_cast<std::size_t>(node.index) >= reward->rewardClaimCounts.size())
        return false;
    return reward->rewardClaimCounts[static_cast<std::size_t>(node.index)] >= node.AchievedCount;
}

int MiniEventManager::GetPrestigeCount() const {
    // The prestige is the number of times the grand prize node was reached, as last stored by
    // NodeAchieved. It is not worked out afresh here.
    return _rewardNodeList.size() > DECOR_INDEX ? _rewardNodeList[DECOR_INDEX].AchievedCount : 0;
}

float MiniEventManager::GetCurrentPrestigeMultiplier() const {
    // Follows the same formula and cap as ScaledPoints, and the two must stay in step for the
    // shown multiplier to match the thresholds.
    float multiplier =
        1.0f + PERCENTAGE_POINT_INCREASE_PER_PRESTIGE() * static_cast<float>(GetPrestigeCount());
    const float cap = VerrinConstants::miniEventPrestigeXPScaleCap;
    if (cap >= 0.0f && multiplier > cap) multiplier = cap;
    return multiplier;
}

// Gives the points inside the current cycle by taking off each completed one. With a first cycle
// of 1000 and a step of 0.1, 2500 points lose 1000 and 1100 and leave 400. Exactly one full cycle
// leaves 0, the start of the next.
int MiniEventManager::MapPointsToCurrentPrestige(int basePoints) const {
    const int firstCycle = CycleLength();
    if (firstCycle <= 0) return basePoints;
    std::int64_t left = basePoints;
    // Without growth the cycles are equal and a remainder does the same in one step: 2500 over
    // 1000 leaves 500. Negative points are returned unchanged.
    if (PERCENTAGE_POINT_INCREASE_PER_PRESTIGE() == 0.0f) {
        const std::int64_t cycle = GetScaledPointsForPrestige(firstCycle, 0);
        return cycle > 0 && left >= 0 ? static_cast<int>(left % cycle) : basePoints;
    }
    for (int k = 0;; ++k) {
        const std::int64_t cycle = GetScaledPointsForPrestige(firstCycle, k);
        if (cycle <= 0 || left < cycle) break;
        left -= cycle;
    }
    return static_cast<int>(left);
}

int MiniEventManager::GetPointsForIndex(int index) const {
    // An index outside the path gets the highest int instead of 0, so a missing node does not look
    // already reached.
    if (index < 0 || static_cast<std::size_t>(index) >= _rewardNodeList.size()) return UnreachablePoints;
    return GetScaledPointsForPrestige(_rewardNodeList[static_cast<std::size_t>(index)].basePoints,
                                      GetPrestigeCount());
}

int MiniEventManager::GetNextRewardIndex() const {
    const Data::MiniEventRewardData* reward = RewardData();
    // Without saved points the first node is next, and -1 means there is no node to name.
    if (reward == nullptr || !reward->playerPoints) return _rewardNodeList.empty() ? -1 : 0;
    return GetNextRewardIndexForPoints(*reward->playerPoints);
}

int MiniEventManager::GetNextRewardIndexForPoints(int points) const {
    const int inCycle = MapPointsToCurrentPrestige(points);
    const int prestige = GetPrestigeCount();
    // Takes the first match in list order, so the thresholds are expected to rise along the path.
    // Points equal to a threshold count as reached and lead to the following node. The prestige is
    // the player's current one, even when other points are passed in.
    for (const RewardNode& node : _rewardNodeList)
        if (GetScaledPointsForPrestige(node.basePoints, prestige) > inCycle) return node.index;
    return -1;
}

int MiniEventManager::GetMaxPoints() const {
    // Asks for exactly 16 nodes, so a longer path taken from the whole table also gives -1.
    return _rewardNodeList.size() == PATH_LENGTH ? _rewardNodeList[DECOR_INDEX].points() : -1;
}

bool MiniEventManager::IsMiniEventCompleted() const {
    if (_rewardNodeList.size() != PATH_LENGTH || _rewardNodeList[DECOR_INDEX].AchievedCount <= 0)
        return false;
    // With this switch reaching the grand prize node is enough. Otherwise the prize must also have
    // been claimed at least once.
    if (VerrinConstants::MiniEventCompleteEventImmediately) return true;
    const Data::MiniEventRewardData* reward = RewardData();
    return reward != nullptr && reward->rewardClaimCounts.size() == PATH_LENGTH &&
           reward->rewardClaimCounts[DECOR_INDEX] > 0;
}

bool MiniEventManager::IsPrestigeStarted() const {
    const int prestige = GetPrestigeCount();
    // False only between reaching the grand prize node and completing the event, so an unclaimed
    // prize holds the next cycle back.
    return prestige < 1 || IsMiniEventCompleted();
}

// ---- Milestone counts ----

int MiniEventManager::GetMilestonesAchievedCount(bool includePrestigeNodes) const {
    // Refreshes each node's stored count on the way, although the method is const, so later
    // readers of AchievedCount see current values. A node reached 3 times adds 3 with the prestige
    // nodes and 1 without them.
    int total = 0;
    for (std::size_t i = 0; i < _rewardNodeList.size() && i < PATH_LENGTH; ++i) {
        RewardNode& node = const_cast<RewardNode&>(_rewardNodeList[i]);
        NodeAchieved(node);
        total += includePrestigeNodes ? node.AchievedCount : (node.AchievedCount > 0 ? 1 : 0);
    }
    return total;
}

int MiniEventManager::GetMilestonesClaimedCount(bool includePrestigeNodes) const {
    const Data::MiniEventRewardData* reward = RewardData();
    if (reward == nullptr) return 0;
    int total = 0;
    // Limited to 16 entries like the achieved count, because the two totals are subtracted from
    // each other.
    for (std::size_t i = 0; i < reward->rewardClaimCounts.size() && i < PATH_LENGTH; ++i) {
        const int claims = reward->rewardClaimCounts[i];
        total += includePrestigeNodes ? claims : (claims > 0 ? 1 : 0);
    }
    return total;
}

int MiniEventManager::GetUnclaimedRewardCount() const {
    return GetMilestonesAchievedCount(true) - GetMilestonesClaimedCount(true);
}

bool MiniEventManager::AnyRewardNews() const {
    return GetUnclaimedRewardCount() > 0;
}

bool MiniEventManager::HasMilestoneBeenAchieved(int index) const {
    // Reads the stored count without refreshing it, so the answer is as recent as the last
    // NodeAchieved run on that node.
    return GetMilestoneAchievedCount(index) > 0;
}

bool MiniEventManager::HasMilestoneBeenClaimed(int index) const {
    return GetMilestoneClaimedCount(index) > 0;
}

int MiniEventManager::GetMilestoneAchievedCount(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _rewardNodeList.size()) return 0;
    return _rewardNodeList[static_cast<std::size_t>(index)].AchievedCount;
}

int MiniEventManager::GetMilestoneClaimedCount(int index) const {
    const Data::MiniEventRewardData* reward = RewardData();
    if (reward == nullptr || index < 0 || static_cast<std::size_t>(index) >= reward->rewardClaimCounts.size())
        return 0;
    return reward->rewardClaimCounts[static_cast<std::size_t>(index)];
}

bool MiniEventManager::IsThereAClaimableReward() const {
    for (const RewardNode& node : _rewardNodeList) {
        RewardNode& refreshed = const_cast<RewardNode&>(node);
        // The order matters: NodeAchieved updates the count that NodeClaimed compares with.
        if (NodeAchieved(refreshed) && !NodeClaimed(refreshed)) return true;
    }
    return false;
}

// ---- Claims ----

void MiniEventManager::ClaimReward(RewardNode& rewardNodeData, bool silent) {
    CLog::Log("CollectReward " + std::to_string(rewardNodeData.id));
    // A node not reached has nothing to give, and the claims saved must not run ahead of the reaches.
    if (!NodeAchieved(rewardNodeData) || NodeClaimed(rewardNodeData)) return;
    Data::MiniEventRewardData* reward = RewardData();
    if (reward == nullptr || rewardNodeData.index < 0) return;
    // Compares addresses, so the argument must be the element of the list itself. A copy of the
    // last node would not complete the event.
    const bool isLast = !_rewardNodeList.empty() && &rewardNodeData == &_rewardNodeList.back();
    const int position = rewardNodeData.index;
    // The count goes up in the same frame as the gift is given: a save holds both or neither.
    auto& counts = reward->rewardClaimCounts;
    if (counts.size() <= static_cast<std::size_t>(position))
        counts.resize(static_cast<std::size_t>(position) + 1, 0);
    // One call claims one reach. A node reached 3 times needs three calls, and each gives the
    // gifts again.
    counts[static_cast<std::size_t>(position)] += 1;
    // Copied before listeners are called, because they might rebuild or clear the node list. From
    // here on only this copy, the position and isLast are used, and the node reference should not
    // be read again.
    const std::vector<std::string> gifts = rewardNodeData.giftContents;
    // A silent claim skips the callbacks and the broadcast, but the gifts are given and counted
    // all the same.
    if (!silent) {
        OnRewardClaimedAction(gifts, isLast);
        OnRewardNewsChangedAction();
        MessagePost<>::Instance().Broadcast(MessageIDs::OnRewardClaimed);
    }
    for (const std::string& item : gifts) {
        // Each item has its own try, so one that fails is logged and the rest are still given. The
        // claim stays counted.
        try {
            _playerInventory->GiveItems(item, 1, "miniEventMilestone");
        } catch (const std::exception& error) {
            eng::logError("[MiniEventManager] The reward \"" + item +
                          "\" could not be given: " + error.what());
        }
    }
    if (position == DECOR_INDEX) ClaimMiniEventDecor();
    if (isLast) CompleteMiniEvent(silent);
}

void MiniEventManager::MarkDecorSetRewardObtained(const std::string& decorID) {
    if (decorID.empty() || _decorationManager == nullptr || _collectionManager == nullptr) return;
    const std::optional<std::string> set = _decorationManager->GetDecorSetByID(decorID);
    // The set is marked once. Claiming the node again in a later cycle finds it marked and does
    // nothing.
    if (set && !_collectionManager->IsSetMiniEventRewardClaimed(*set))
        _collectionManager->ClaimSetMiniEventReward(*set);
}

void MiniEventManager::ClaimMiniEventDecor() {
    MarkDecorSetRewardObtained(GetRewardDecor());
}

std::string MiniEventManager::GetRewardDecor() const {
    if (_rewardNodeList.size() <= DECOR_INDEX) return {};
    const auto& gifts = _rewardNodeList[DECOR_INDEX].giftContents;
    // The prize is put on this node alone, so any other number of gifts means there is none. A
    // single ordinary item, drawn because no prize was found, is ruled out by the category below.
    if (gifts.size() != 1) return {};
    std::vector<std::string> groups;
    const SheetItemCategories category = _reference->GetCategoryForItem(gifts.front(), groups);
    const bool newFormat = VerrinConstants::GAME_TYPE == QuorrelGame::Glissom ||
                           VerrinConstants::GAME_TYPE == QuorrelGame::Nocterra;
    const SheetItemCategories wanted =
        newFormat ? SheetItemCategories::DecorationNewFormat : SheetItemCategories::Decoration;
    return category == wanted ? gifts.front() : std::string();
}

// Reads the species back from the gifts instead of storing it apart, so loaded and newly drawn
// paths answer alike. The first milestone whose only gift is an egg decides.
std::string MiniEventManager::RewardSpecies(const std::array<int, 5>& milestones) const {
    for (const int index : milestones) {
        // The try sits inside the loop, so a gift that cannot be read costs one milestone and the
        // next is still tried.
        try {
            if (index < 0 || static_cast<std::size_t>(index) >= _rewardNodeList.size()) continue;
            const auto& gifts = _rewardNodeList[static_cast<std::size_t>(index)].giftContents;
            if (gifts.size() != 1) continue;
            std::vector<std::string> groups;
            if (_reference->GetCategoryForItem(gifts.front(), groups) == SheetItemCategories::Egg_ID &&
                !groups.empty())
                return groups.front();
        } catch (const std::exception& error) {
            eng::logWarning("[MiniEventManager] Reward species at node " + std::to_string(index) + ": " +
                            error.what());
        }
    }
    return {};
}

std::string MiniEventManager::GetRewardSpecies1() const {
    // Can be empty while the second species is set, because the generator puts a lone species in
    // the second place.
    return RewardSpecies(VerrinConstants::EventSpecies1Milestones());
}

std::string MiniEventManager::GetRewardSpecies2() const {
    return RewardSpecies(VerrinConstants::EventSpecies2Milestones());
}

// ---- Medal and end offer ----

MiniEventManager::MiniEventMedalType MiniEventManager::AwardMedal(const MiniEventEndData& endData) {
    // Tested from the highest medal down, and the first match wins. Without completion 9
    // milestones give silver, 8 give bronze and 0 give none.
    MiniEventMedalType medal = MiniEventMedalType::None;
    if (endData.EventCompletedCount >= 2 && AllowPlatinumCollectionAward())
        medal = MiniEventMedalType::Platinum;
    else if (endData.EventCompleted)
        medal = MiniEventMedalType::Gold;
    else if (endData.AchievedMilestones >= 9)
        medal = MiniEventMedalType::Silver;
    else if (endData.AchievedMilestones >= 1)
        medal = MiniEventMedalType::Bronze;
    // No medal changes no count in the inventory.
    if (medal != MiniEventMedalType::None) _playerInventory->MiniEventModifyMedalsCount(medal, 1);
    return medal;
}

bool MiniEventManager::ClaimEndOffer(const MiniEventEndData& endData) {
    // The offer passed in must match the one the manager holds in both reward and price, so a
    // screen showing an outdated offer cannot buy. With no open offer the first test fails before
    // the pointer is read.
    const bool stillOpen = _openEndOffer && endData.OfferAvailable &&
                           endData.OfferRewardID == _openEndOffer->OfferRewardID &&
                           endData.OfferCostHc == _openEndOffer->OfferCostHc;
    if (!stillOpen) {
        eng::logWarning("[MiniEventManager] The end offer \"" + endData.OfferRewardID +
                        "\" is not open: nothing bought");
        return false;
    }
    // Tested before the offer is taken, so a player short of HC keeps it open and can try again.
    if (_playerInventory->GetHC() < endData.OfferCostHc) {
        eng::logWarning("[MiniEventManager] The end offer costs " + std::to_string(endData.OfferCostHc) +
                        " HC, more than the player holds: nothing bought");
        return false;
    }
    // Taken before it is paid, so a second press in the same frame buys nothing.
    _openEndOffer.reset();
    // Widened to 64 bits before it is negated.
    _playerInventory->ModifyHC(-static_cast<std::int64_t>(endData.OfferCostHc),
                               "MiniEventEndUnlock__ rewards: " + endData.OfferRewardID, 1);
    _playerInventory->GiveItems(endData.OfferRewardID, 1, "miniEventEnd");
    std::vector<std::string> groups;
    const SheetItemCategories category = _reference->GetCategoryForItem(endData.OfferRewardID, groups);
    // Both decoration formats are accepted here, whichever the game uses, while GetRewardDecor
    // accepts only the game's own.
    if (category == SheetItemCategories::Decoration || category == SheetItemCategories::DecorationNewFormat)
        MarkDecorSetRewardObtained(endData.OfferRewardID);
    return true;
}

void MiniEventManager::HandleEventEggRewarded(const std::string& GUID) {
    if (GUID.empty()) return;
    Entities::GameEntity* entity = _entityManager->GetEntityByGUID(GUID);
    UI::StaticInterfaceLayer* layer = _staticInterfaceLayer.get();
    // The pan needs both the entity and the interface layer. If either is absent the call does
    // nothing.
    if (entity != nullptr && layer != nullptr) layer->PanCameraToEntity(*entity, false);
}

}  // namespace VerrinGamePlatform::Managers
