// The book's attention counts: what the collection book and its button show as waiting for the player.
#include <algorithm>

#include "platform/Configuration/PediaSettings.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/GoalItem.h"
#include "platform/Data/MissionExtraData.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Enumerations/GoalStatuses.h"
#include "platform/Enumerations/SetType.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/ICreatureManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/IMissionManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

using Enumerations::SetType;

// The pointers are stored raw, so whatever they point to must outlive its use here. Null is
// allowed for each of them: without a creature or decoration manager that section counts 0, and
// without a configuration the decorations and missions sections both read 0. Set them before the
// first total is taken, because once the caches are marked initialised the two managers are no
// longer asked for their counts.
void CollectionManager::SetAttentionSources(ICreatureManager* creatureManager,
                                            IDecorationManager* decorationManager,
                                            const VGPGameConfiguration* configuration) {
    _creatureManager = creatureManager;
    _decorationManager = decorationManager;
    _configuration = configuration;
}

// Null stands both for no configuration and for a configuration without pedia settings. The
// section getters that use this treat either case as the section being switched off.
const Configuration::PediaSettings* CollectionManager::Pedia() const {
    return _configuration != nullptr ? _configuration->Pedia().get() : nullptr;
}

void CollectionManager::UpdateMenuBookAttentionBadges() {
    OnMenuBookAttentionBadgesUpdate();
}

// Keeps the per-id map and the section cache in step by moving the cache only by the change. An id
// seen for the first time starts from a stored 0. With 2 stored, a cache of 10 and a new count of
// 3, the cache becomes 11; storing 3 again leaves it at 11, so recounting an id never adds it
// twice.
void CollectionManager::StoreCount(std::map<std::string, int>& counts, const std::string& id, int count,
                                   int& cache) {
    int& stored = counts[id];
    cache += count - stored;
    stored = count;
}

// ---- Entries ----

int CollectionManager::RefreshAttentionBadgeCountForSetsID(const std::string& setID) {
    // Completion and perfection are claimed separately, so a set adds 0, 1 or 2. The result goes
    // into the same section cache as the species counts, though each kind has its own map.
    int count = 0;
    if (IsSetCompletedButUnclaimed(setID)) ++count;
    if (IsSetPerfectedButUnclaimed(setID)) ++count;
    // The calendar's set events could make a special reward claimable; in this game they never do.
    StoreCount(_setAttentionCounts, setID, count, _cachedSetsSectionAttentionBadgeCount);
    return count;
}

int CollectionManager::RefreshAttentionBadgeCountForSpeciesID(const std::string& speciesID) {
    // The book stages reached and not yet claimed. Games other than this one add one for a socially
    // unlocked species not yet viewed; this game has no such species.
    const int highest = GetHighestLevelOwnedSpeciesByID(speciesID);
    const int claimed = _playerInventory->GetPediaClaimedStage(speciesID);
    // The + 1 makes both ends count: a highest level of 2 with a claimed stage of 1 gives 2
    // waiting. When the claimed stage has passed the highest level, as with 2 and 3, the result is
    // 0, and max keeps larger gaps from going negative.
    const int count = std::max(0, highest - claimed + 1);
    StoreCount(_speciesAttentionCounts, speciesID, count, _cachedSetsSectionAttentionBadgeCount);
    return count;
}

// This writes as well as reads: the goal's count is stored and the goals cache moves with it. A
// status other than CompletedUnclaimed stores 0, which takes a goal counted earlier back out of
// the section.
int CollectionManager::GetAttentionBadgeCountForGoalID(const std::string& goalID) {
    const int count =
        _playerInventory->GetGoalStatus(goalID) == Enumerations::GoalStatuses::CompletedUnclaimed ? 1 : 0;
    StoreCount(_goalIDAttentionBadgeCountPairs, goalID, count, _cachedGoalsSectionAttentionBadgeCount);
    return count;
}

void CollectionManager::DecrementAttentionBadgeCountForGoals(const std::string& goalID) {
    // Lowers by what the goal counted, so a claim reported twice (or of a goal never counted) cannot take
    // the section below what is really waiting.
    StoreCount(_goalIDAttentionBadgeCountPairs, goalID, 0, _cachedGoalsSectionAttentionBadgeCount);
}

void CollectionManager::DecrementAttentionBadgesSpeciesID(const std::string& speciesID) {
    --_speciesAttentionCounts[speciesID];
}

void CollectionManager::DecrementAttentionBadgesSetID(const std::string& setID) {
    --_setAttentionCounts[setID];
}

// Missions, decorations and creatures are cached as one number per section, so a claim takes one
// straight off the cache and must be reported once. The goals and sets caches move through
// StoreCount instead. Before the caches are initialised a decrement has no lasting effect, since
// the next count of that section overwrites it.
void CollectionManager::DecrementSectionAttentionBadges(PediaBookSection section) {
    switch (section) {
        case PediaBookSection::Missions:
            --_cachedMissionsSectionAttentionBadgeCount;
            break;
        case PediaBookSection::Decorations:
            --_cachedDecorationsSectionAttentionBadgeCount;
            break;
        case PediaBookSection::Creatures:
            --_cachedCreaturesSectionAttentionBadgeCount;
            break;
        default:
            break;
    }
}

// ---- Sections ----

int CollectionManager::SetsAttentionCount(bool eventSets) {
    const auto isEvent = [](const std::shared_ptr<Data::SetDetailsItem>& set) {
        return set && set->setType == static_cast<int>(SetType::MINI_EVENT_REWARD);
    };
    int sum = 0;
    for (const auto& set : _reference->SetData)
        if (isEvent(set) == eventSets) sum += RefreshAttentionBadgeCountForSetsID(set->setID);
    for (const std::string& speciesID : _reference->GetAllSpeciesIDs(true))
        if (isEvent(_reference->GetSetDetailsForSpeciesID(speciesID)) == eventSets)
            sum += RefreshAttentionBadgeCountForSpeciesID(speciesID);
    return sum;
}

int CollectionManager::GetNonEventSetsAttentionCount() {
    return SetsAttentionCount(false);
}

int CollectionManager::GetEventSetsAttentionCount() {
    return SetsAttentionCount(true);
}

int CollectionManager::GetAllSetsAttentionCount() {
    const int total = GetNonEventSetsAttentionCount() + GetEventSetsAttentionCount();
    // The refreshes above have already moved this cache by differences; assigning the full sum
    // replaces any value it had drifted to. The maps now hold the very counts that were summed, so
    // later single refreshes start from the right base.
    _cachedSetsSectionAttentionBadgeCount = total;
    return total;
}

int CollectionManager::GetCreaturesSectionAttentionBadgeCount() {
    // Until GetAllSectionsAttentionBadgesCount has marked the caches as filled, each call asks the
    // manager afresh. Afterwards only the stored number is returned.
    if (_countCachesInitialised) return _cachedCreaturesSectionAttentionBadgeCount;
    _cachedCreaturesSectionAttentionBadgeCount =
        _creatureManager != nullptr ? _creatureManager->GetUnclaimedPediaCreatureCount() : 0;
    return _cachedCreaturesSectionAttentionBadgeCount;
}

int CollectionManager::GetDecorationsSectionAttentionBadgeCount() {
    const auto* pedia = Pedia();
    // The setting is tested ahead of the cache, so switching it off makes this getter return 0
    // even when a count is already cached.
    if (pedia == nullptr || !pedia->CountDecorationsTabAttention()) return 0;
    if (_countCachesInitialised) return _cachedDecorationsSectionAttentionBadgeCount;
    _cachedDecorationsSectionAttentionBadgeCount =
        _decorationManager != nullptr ? _decorationManager->GetUnclaimedDecorationRewardCount() : 0;
    return _cachedDecorationsSectionAttentionBadgeCount;
}

int CollectionManager::CountMissionGroups() const {
    // Only the first MissionExtraData item is read; with none, or a null one, there are no groups
    // to count.
    if (_reference->MissionExtraData.empty() || !_reference->MissionExtraData.front()) return 0;
    int count = 0;
    for (const auto& group : _reference->MissionExtraData.front()->MissionGroupRewards) {
        // Without a mission manager no group counts as completed or perfected, so the result is 0.
        // A group can add two: completed and perfected with only the complete reward claimed gives
        // 1, with neither claimed 2.
        const bool completed = _missionManager != nullptr && _missionManager->IsGroupCompleted(group.id);
        const bool perfected = _missionManager != nullptr && _missionManager->IsGroupPerfected(group.id);
        if (completed && !_playerInventory->IsMissionGroupCompleteRewardClaimed(group.id)) ++count;
        if (perfected && !_playerInventory->IsMissionGroupPerfectRewardClaimed(group.id)) ++count;
    }
    return count;
}

int CollectionManager::GetMissionsSectionAttentionBadgeCount() {
    const auto* pedia = Pedia();
    if (pedia == nullptr || !pedia->CountMissionsTabAttention()) return 0;
    if (_countCachesInitialised) return _cachedMissionsSectionAttentionBadgeCount;
    _cachedMissionsSectionAttentionBadgeCount = CountMissionGroups();
    return _cachedMissionsSectionAttentionBadgeCount;
}

int CollectionManager::GetGoalsSectionAttentionBadgeCount() {
    if (_countCachesInitialised) return _cachedGoalsSectionAttentionBadgeCount;
    // No sum is built here, because each call moves the section cache by that goal's change.
    // Running the loop again before initialisation therefore leaves the total unchanged unless a
    // goal's status has changed.
    for (const auto& goal : _reference->GoalData)
        if (goal) GetAttentionBadgeCountForGoalID(goal->id);
    return _cachedGoalsSectionAttentionBadgeCount;
}

int CollectionManager::GetAllSectionsAttentionBadgesCount() {
    if (!_countCachesInitialised) {
        GetAllSetsAttentionCount();
        GetCreaturesSectionAttentionBadgeCount();
        GetDecorationsSectionAttentionBadgeCount();
        GetMissionsSectionAttentionBadgeCount();
        GetGoalsSectionAttentionBadgeCount();
        // Set last on purpose: the getters above return their cache early once this is true, so
        // setting it sooner would keep them from counting at all. From then on the total is just
        // the sum of the caches, kept current by StoreCount and the decrements.
        _countCachesInitialised = true;
    }
    return _cachedSetsSectionAttentionBadgeCount + _cachedCreaturesSectionAttentionBadgeCount +
           _cachedDecorationsSectionAttentionBadgeCount + _cachedMissionsSectionAttentionBadgeCount +
           _cachedGoalsSectionAttentionBadgeCount;
}

void CollectionManager::RecalculateSocialSpeciesAttention(const std::string& speciesID) {
    // The new count is stored before the update is raised, so whatever reacts to it reads the
    // changed total.
    RefreshAttentionBadgeCountForSpeciesID(speciesID);
    UpdateMenuBookAttentionBadges();
}

}  // namespace VerrinGamePlatform::Managers
