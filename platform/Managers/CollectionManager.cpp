/*
 * Answers questions about the player's collection by joining the static tables with the counts in
 * the inventory, and acts on the answers in two places: announcing sets that become available and
 * paying set rewards. Wiring has to run Init before any query, since the queries follow pointers
 * that start out null; SetupSetTracking comes after that, and from then on score changes drive
 * CheckIfNewSetsAreUnlocked. Questions about a whole set fetch its species list and put a smaller
 * question to its species. Reward questions combine those answers with the claim records, and book
 * stages come from the highest owned level and the claimed stage.
 */
#include "platform/Managers/CollectionManager.h"

#include <algorithm>
#include <set>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "engine/Logging/Log.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/CollectionMap.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Enumerations/SetType.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/ISetUnlockedPanel.h"
#include "platform/Managers/IStoredEntities.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SocialPointsManager.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;
using Enumerations::SetType;

// Passes everything on in three steps and keeps nothing itself. Set tracking is not started here,
// because it reads the save, which has to be in place first.
void CollectionManager::Wiring::Init(CollectionManager& manager, PlayerInventory& playerInventory,
                                     Data::Reference& reference, MiscManager& miscManager,
                                     EntityManager& entityManager, AnalyticsManager& analyticsManager,
                                     IMiniEventManager* miniEventManager, IStoredEntities* storedEntities,
                                     ISetUnlockedPanel* setUnlockedPanel, IMissionManager* missionManager,
                                     ICreatureManager* creatureManager, IDecorationManager* decorationManager,
                                     const VGPGameConfiguration* configuration,
                                     eng::LazyRef<SocialPointsManager> socialPointsManager) {
    manager.Init(playerInventory, reference, miscManager, entityManager, analyticsManager, miniEventManager,
                 storedEntities, setUnlockedPanel, missionManager);
    manager.SetAttentionSources(creatureManager, decorationManager, configuration);
    manager.SetSocialPointsManager(std::move(socialPointsManager));
}

// Stores plain pointers and owns none of the collaborators, so they must outlive the manager.
// Those taken by reference are used without a check; those taken as pointers may be null.
void CollectionManager::Init(PlayerInventory& playerInventory, Data::Reference& reference, MiscManager& miscManager,
                             EntityManager& entityManager, AnalyticsManager& analyticsManager,
                             IMiniEventManager* miniEventManager, IStoredEntities* storedEntities,
                             ISetUnlockedPanel* setUnlockedPanel, IMissionManager* missionManager) {
    _playerInventory = &playerInventory;
    _reference = &reference;
    _miscManager = &miscManager;
    _entityManager = &entityManager;
    _analyticsManager = &analyticsManager;
    // From here on a null is kept as given, and the queries below test for it: without the
    // mini-event manager no set is the current event's, without storage the stored list is empty,
    // without the panel a new set is still logged.
    _miniEventManager = miniEventManager;
    _storedEntities = storedEntities;
    _setUnlockedPanel = setUnlockedPanel;
    _missionManager = missionManager;
}

// ---- Set tracking ----

void CollectionManager::SetupSetTracking() {
    // A new connection replaces the old one, so the handler is never subscribed twice.
    _scoreChange = _playerInventory->OnScoreChange.connect(
        [this](std::int32_t score) { CheckIfNewSetsAreUnlocked(score); });
    // Starting from an empty map lets a second call, for instance after another save is loaded,
    // forget what was recorded before.
    _allSets.clear();
    // Records the present state without announcing it. Without this pass the first score change
    // would announce each set the player already had.
    for (const auto& set : _reference->SetData) _allSets[set->setID] = IsSetAvailable(set->setID);
    // The lazy reference is asked here, not during wiring, and may give null; then no social
    // unlock refreshes a badge.
    if (SocialPointsManager* social = _socialPointsManager.get())
        _socialSpeciesUnlocked = social->OnSocialSpeciesUnlocked.connect(
            [this](std::string speciesID) { RecalculateSocialSpeciesAttention(speciesID); });
}

// The score passed in is not used: IsSetAvailable reads the current one from the inventory. Each
// score change rechecks the whole table, so sets whose availability depends on something other
// than the score are also noticed only at the next score change.
void CollectionManager::CheckIfNewSetsAreUnlocked(std::int32_t) {
    for (const auto& set : _reference->SetData) {
        if (!IsSetAvailable(set->setID)) continue;
        // A set not yet in the map is inserted as false, so it counts as new. The reference stays
        // valid while other entries are added, as map nodes do not move.
        bool& recorded = _allSets[set->setID];
        if (recorded) continue;
        if (IsSetAnnounceable(set->setID)) {
            _analyticsManager->LogEvent("SetUnlocked", {{"SetID", set->setID}});
            if (_setUnlockedPanel != nullptr) _setUnlockedPanel->OpenSetUnlockedPanel(set->setID);
        }
        // Set for silent sets too, so they are not examined again. The mark is never taken back
        // here: a set that stops being available and later returns is not announced a second time.
        recorded = true;
    }
}

// ---- Sets ----

std::shared_ptr<Data::SetDetailsItem> CollectionManager::Set(const std::string& setID) const {
    return _reference->GetSetDetails(setID);
}

CollectionManager::SpeciesList CollectionManager::SpeciesInSet(const std::string& setID) const {
    const auto* species = _reference->GetSpeciesInSet(setID);
    return species != nullptr ? *species : SpeciesList{};
}

// An unknown set, or one whose access flag is 0, is unavailable whatever its type, event sets
// included. After that the type decides which rule applies.
bool CollectionManager::IsSetAvailable(const std::string& setID) const {
    const auto set = Set(setID);
    if (!set || set->canAccess == 0) return false;
    const int score = _playerInventory->Score();
    switch (set->setType) {
        case static_cast<int>(SetType::NORMAL):
        case static_cast<int>(SetType::UNLOCKED_SOCIAL):
        case static_cast<int>(SetType::LUNAR):
        case static_cast<int>(SetType::ZODIAC):
        case static_cast<int>(SetType::LOCKED_SOCIAL):
            // The limit itself is enough: with an unlock score of 500, a score of 499 fails and
            // 500 passes. For locked social sets this opens the set only; whether a species in it
            // is open is asked of the social levels in IsSpeciesSocialUnlocked.
            return score >= set->unlockScore;
        case static_cast<int>(SetType::FROG):
            // Frog and bee-fly sets ignore their own unlock score and share one limit per type
            // from the misc table.
            return score >= _miscManager->GetMiscValue<int>("frogUnlckScr");
        case static_cast<int>(SetType::BEEFLY):
            return score >= _miscManager->GetMiscValue<int>("beeflyUnlockScore");
        case static_cast<int>(SetType::EVENT):
            return true;
        case static_cast<int>(SetType::MINI_EVENT_REWARD):
            // A matured species keeps the set available after its mini event has ended; before
            // that, only the running event opens it.
            return AreAnySpeciesInSetMatured(setID) ||
                   (_miniEventManager != nullptr && _miniEventManager->IsCurrentMiniEventSet(setID));
        default:
            // Any other type shows up only once the player has summoned or laid one of its
            // species.
            return AreAnySpeciesInSetOwned(setID);
    }
}

// Mini-event reward sets come into reach without a notice. An unknown set counts as announceable,
// but CheckIfNewSetsAreUnlocked does not get that far with one, since it is not available.
bool CollectionManager::IsSetAnnounceable(const std::string& setID) const {
    const auto set = Set(setID);
    return !set || set->setType != static_cast<int>(SetType::MINI_EVENT_REWARD);
}

// Takes the question as a member pointer, so completed, perfected and fully fused differ only in
// what they ask of each species.
bool CollectionManager::AllSpeciesInSet(const std::string& setID,
                                        bool (CollectionManager::*check)(const std::string&) const) const {
    const SpeciesList species = SpeciesInSet(setID);
    // The empty test matters: all_of is true for an empty list, so an unknown set would otherwise
    // count as completed and its reward as claimable.
    return !species.empty() &&
           std::all_of(species.begin(), species.end(), [&](const auto& s) { return (this->*check)(s->id); });
}

bool CollectionManager::IsSpeciesMatured(const std::string& speciesID) const {
    return _playerInventory->GetSpeciesMaturedCount(speciesID) != 0;
}

bool CollectionManager::IsSpeciesFullyLeveled(const std::string& speciesID) const {
    return _playerInventory->GetSpeciesButterfliesFullyLeveledUpCount(speciesID) != 0;
}

bool CollectionManager::IsSetCompleted(const std::string& setID) const {
    return AllSpeciesInSet(setID, &CollectionManager::IsSpeciesMatured);
}

bool CollectionManager::IsSetPerfected(const std::string& setID) const {
    return AllSpeciesInSet(setID, &CollectionManager::IsSpeciesFullyLeveled);
}

bool CollectionManager::IsSetFullyFused(const std::string& setID) const {
    return AllSpeciesInSet(setID, &CollectionManager::IsSpeciesFullyFused);
}

// True strictly between none and all: in a set of 5, 1 to 4 discovered species qualify, 0 and 5 do
// not.
bool CollectionManager::IsPartiallyDiscoveredSet(const std::string& setID) const {
    const SpeciesList species = SpeciesInSet(setID);
    const auto discovered = std::count_if(species.begin(), species.end(),
                                          [this](const auto& s) { return IsSpeciesDiscovered(s->id); });
    return discovered > 0 && discovered < static_cast<std::ptrdiff_t>(species.size());
}

// True when exactly one species is still lacking. A species counts as owned from level 1 up; one
// that never matured gives -1 and does not count.
bool CollectionManager::GetIsSetNearingCompletion(const std::string& setID) const {
    const SpeciesList species = SpeciesInSet(setID);
    const auto owned = std::count_if(species.begin(), species.end(),
                                     [this](const auto& s) { return GetHighestLevelOwnedSpeciesByID(s->id) > 0; });
    // Adding to the left side avoids a subtraction for an empty set: 0 + 1 is not 0, so it is
    // false. With 5 species, 4 owned gives true and 5 gives false. A set of one species is nearing
    // completion while that one is not owned.
    return owned + 1 == static_cast<std::ptrdiff_t>(species.size());
}

// Looks at what was ever summoned or laid, so an egg that has not matured is enough, unlike in
// AreAnySpeciesInSetMatured.
bool CollectionManager::AreAnySpeciesInSetOwned(const std::string& setID) const {
    const SpeciesList species = SpeciesInSet(setID);
    return std::any_of(species.begin(), species.end(), [this](const auto& s) {
        return _playerInventory->GetSpeciesSummonCount(s->id) >= 1 || _playerInventory->GetSpeciesLayCount(s->id) >= 1;
    });
}

bool CollectionManager::AreAnySpeciesInSetMatured(const std::string& setID) const {
    const SpeciesList species = SpeciesInSet(setID);
    return std::any_of(species.begin(), species.end(),
                       [this](const auto& s) { return _playerInventory->GetSpeciesMaturedCount(s->id) >= 1; });
}

// ---- Set rewards ----

bool CollectionManager::ClaimSetReward(const std::string& setID, const char* what, bool alreadyClaimed,
                                       const std::optional<std::string>& reward,
                                       void (PlayerInventory::*record)(const std::string&, bool)) {
    // The book's buttons ask before they claim, but a double tap reaches here twice: pay once.
    if (alreadyClaimed) {
        eng::logWarning(std::string("[CollectionManager] The ") + what + " reward of set " + setID +
                        " is already claimed; not granted again");
        return false;
    }
    // A set with no reward text pays nothing, yet the claim is still recorded below and the call
    // succeeds. Whether the set is completed or perfected is not tested here; the caller has to
    // ask that first.
    if (reward && !reward->empty()) _playerInventory->GiveReward(*reward, "");
    (_playerInventory->*record)(setID, true);
    return true;
}

// The claim state is read before the shared routine runs, and the matching record method goes with
// it. The three must belong to the same kind of reward, or one claim would block or repeat
// another.
bool CollectionManager::ClaimSetCompleteReward(const std::string& setID) {
    return ClaimSetReward(setID, "completion", IsSetCompleteRewardClaimed(setID),
                          _reference->GetSetCompleteReward(setID), &PlayerInventory::ModifyRegionCompleteRewardClaimData);
}

bool CollectionManager::ClaimSetMaxReward(const std::string& setID) {
    return ClaimSetReward(setID, "perfection", IsSetMaxRewardClaimed(setID), _reference->GetSetMaxReward(setID),
                          &PlayerInventory::ModifyRegionMaxRewardClaimData);
}

bool CollectionManager::ClaimSetSpecialReward(const std::string& setID) {
    return ClaimSetReward(setID, "special", IsSetSpecialRewardClaimed(setID),
                          _reference->GetSetSpecialReward(setID), &PlayerInventory::ModifyRegionSpecialRewardClaimData);
}

// Hands over no reward, so this only records the claim and pays nothing itself.
bool CollectionManager::ClaimSetMiniEventReward(const std::string& setID) {
    return ClaimSetReward(setID, "mini-event", IsSetMiniEventRewardClaimed(setID), std::nullopt,
                          &PlayerInventory::ModifyRegionMiniEventRewardClaimData);
}

bool CollectionManager::IsSetCompleteRewardClaimed(const std::string& setID) const {
    return _playerInventory->IsRegionCompleteRewardClaimed(setID);
}

bool CollectionManager::IsSetMaxRewardClaimed(const std::string& setID) const {
    return _playerInventory->IsRegionMaxRewardClaimed(setID);
}

bool CollectionManager::IsSetSpecialRewardClaimed(const std::string& setID) const {
    return _playerInventory->IsRegionSpecialRewardClaimed(setID);
}

bool CollectionManager::IsSetMiniEventRewardClaimed(const std::string& setID) const {
    return _playerInventory->IsRegionMiniEventRewardClaimed(setID);
}

namespace {
// An absent reward and an empty text both mean that there is nothing to claim.
bool HasReward(const std::optional<std::string>& reward) {
    return reward && !reward->empty();
}
}  // namespace

// A set without a reward never counts as unclaimed, which keeps it from asking for attention for
// good.
bool CollectionManager::IsSetCompletedButUnclaimed(const std::string& setID) const {
    return HasReward(_reference->GetSetCompleteReward(setID)) && IsSetCompleted(setID) &&
           !IsSetCompleteRewardClaimed(setID);
}

bool CollectionManager::IsSetPerfectedButUnclaimed(const std::string& setID) const {
    return HasReward(_reference->GetSetMaxReward(setID)) && IsSetPerfected(setID) && !IsSetMaxRewardClaimed(setID);
}

// Shares the perfection condition with the max reward but has its own claim record, so a perfected
// set can have both open at once.
bool CollectionManager::IsSetPerfectedButSpecialRewardUnclaimed(const std::string& setID) const {
    return HasReward(_reference->GetSetSpecialReward(setID)) && IsSetPerfected(setID) &&
           !IsSetSpecialRewardClaimed(setID);
}

bool CollectionManager::IsSetCompletedOrPerfectedButUnclaimed(const std::string& setID) const {
    return IsSetCompletedButUnclaimed(setID) || IsSetPerfectedButUnclaimed(setID) ||
           IsSetPerfectedButSpecialRewardUnclaimed(setID);
}

bool CollectionManager::GetIsClaimedForRegionAndRewardLevel(const std::string&, int) const {
    return false;
}

// ---- Species ----

bool CollectionManager::IsSpeciesDiscovered(const std::string& speciesID) const {
    return _playerInventory->GetSpeciesMaturedCount(speciesID) > 0;
}

// Needs two of the same kind: two summons or two lays. One summon and one lay do not add up and
// give false.
bool CollectionManager::IsSpeciesAlreadySummoned(const std::string& speciesID) const {
    return _playerInventory->GetSpeciesSummonCount(speciesID) >= 2 || _playerInventory->GetSpeciesLayCount(speciesID) > 1;
}

bool CollectionManager::IsSpeciesFullyFused(const std::string& speciesID) const {
    return _playerInventory->GetSpeciesButterfliesFullyFusedCount(speciesID) > 0;
}

bool CollectionManager::IsSpeciesUnlocked(const std::string& speciesID) const {
    const auto species = _reference->GetSpecies(speciesID);
    return species && IsSpeciesUnlocked(*species);
}

// The region of a species serves as the id of its set. The species' own access flag is not looked
// at here; GetAvailableSpecies tests it as well.
bool CollectionManager::IsSpeciesUnlocked(const Data::SpeciesItem& species) const {
    return IsSetAvailable(species.region);
}

bool CollectionManager::IsSpeciesLockedSocialType(const std::string& speciesID) const {
    const auto set = _reference->GetSetDetailsForSpeciesID(speciesID);
    return set && set->setType == static_cast<int>(SetType::LOCKED_SOCIAL);
}

// The type test comes before the social question, so a species outside a locked social set is
// false even if its level was reached.
bool CollectionManager::IsSpeciesSocialUnlocked(const std::string& speciesID) const {
    const SocialPointsManager* social = _socialPointsManager.get();
    return social != nullptr && IsSpeciesLockedSocialType(speciesID) && social->HasPlayerReachedSpeciesUnlock(speciesID);
}

bool CollectionManager::IsSocialSpeciesNewlyUnlocked(const std::string& speciesID) const {
    return IsSpeciesSocialUnlocked(speciesID) && !_playerInventory->WasSpeciesEntryViewed(speciesID);
}

CollectionManager::SpeciesList CollectionManager::GetAvailableSpecies() const {
    SpeciesList out;
    for (const auto& species : _reference->SpeciesData)
        if (species->canAccess && IsSetAvailable(species->region)) out.push_back(species);
    return out;
}

// For a table of A, B, A and a book holding B with 0 matured and C with 3, the result is A, B.
std::vector<std::string> CollectionManager::GetUnMaturedSpeciesIDList() const {
    const auto& book = _playerInventory->GetCollectionMap().items;
    std::vector<std::string> out;
    std::set<std::string> listed;
    const auto add = [&](const std::string& id) {
        // The set's insert reports whether the id is new, which drops repeats while the vector
        // keeps the order of arrival.
        if (listed.insert(id).second) out.push_back(id);
    };
    for (const auto& species : _reference->SpeciesData)
        if (!book.contains(species->id)) add(species->id);
    for (const auto& [id, item] : book)
        if (item.numMatured == 0) add(id);
    return out;
}

std::vector<Data::EntityDataItem> CollectionManager::StoredEntities() const {
    return _storedEntities != nullptr ? _storedEntities->GetAllStoredEntities() : std::vector<Data::EntityDataItem>{};
}

bool CollectionManager::DoesSpeciesExistInForestOrStorage(const std::string& speciesID) const {
    const auto holds = [&speciesID](const Data::EntityDataItem& r) { return r.speciesIdentifier == speciesID; };
    const auto& creatures = _playerInventory->GetCreatures();
    if (std::any_of(creatures.begin(), creatures.end(), holds)) return true;
    // Held in a local because the call returns a new vector each time; begin and end from two
    // calls would belong to different vectors.
    const auto stored = StoredEntities();
    return std::any_of(stored.begin(), stored.end(), holds);
}

bool CollectionManager::IsButterfly(const Data::EntityDataItem& record) {
    return record.entityType == VerrinConstants::entityTypes().at("TYPE_BUTTERFLY");
}

// Adds up what each species has in the forest and in storage. Fused butterflies count for more:
// butterflies at fuse levels 0 and 2 plus one egg give 1 + 3 + 1 = 5.
CollectionManager::SpeciesList CollectionManager::GetUndercollectedSpeciesInList(const SpeciesList& testList) const {
    const auto& types = VerrinConstants::entityTypes();
    const std::string young[] = {types.at("TYPE_CATERPILLAR"), types.at("TYPE_PUPA"), types.at("TYPE_EGG"),
                                 types.at("TYPE_EGGFAKE")};
    const auto weight = [&](const Data::EntityDataItem& record) {
        if (IsButterfly(record)) return record.fuseLevel + 1;
        // The type may be absent, so it is tested before it is read. Records of no type or of
        // another type weigh 0.
        return record.entityType && std::find(std::begin(young), std::end(young), *record.entityType) != std::end(young)
                   ? 1
                   : 0;
    };
    const auto& creatures = _playerInventory->GetCreatures();
    // Fetched once, ahead of the loop, so that storage is not copied again for each species.
    const auto stored = StoredEntities();
    SpeciesList out;
    for (const auto& species : testList) {
        // One fully leveled butterfly settles the matter, however few others are held.
        if (_playerInventory->GetSpeciesButterfliesFullyLeveledUpCount(species->id) != 0) continue;
        int count = 0;
        for (const auto* records : {&creatures, &stored})
            for (const auto& record : *records)
                if (record.speciesIdentifier == species->id) count += weight(record);
        if (count < VerrinConstants::butterflyMaxLevel) out.push_back(species);
    }
    return out;
}

// The -1 for a species that never matured lies below every book stage, 0 included, so its whole
// entry stays locked.
int CollectionManager::GetHighestLevelOwnedSpeciesByID(const std::string& speciesID) const {
    if (_playerInventory->GetSpeciesMaturedCount(speciesID) < 1) return -1;
    return _playerInventory->GetHighestLevelOfSpeciesOwned(speciesID);
}

// Glowbugs answer with the highest tier bought. Other types answer with the larger of two counts,
// not their sum: 2 active and 3 stored give 3.
int CollectionManager::GetHighestLevelOwnedCreatureByType(const std::string& creatureType) const {
    if (creatureType == "glowbug") return _playerInventory->GetHighestGlowbugTierBought();
    const int stored = _storedEntities != nullptr ? _storedEntities->GetStoredCreatureCountOfType(creatureType) : 0;
    return std::max(_entityManager->GetActiveCreatureCountOfType(creatureType), stored);
}

// ---- Book stages ----

PediaClaimableStates CollectionManager::GetEntityPediaUnlockedState(const std::string& speciesID,
                                                                    PediaUnlockLevels level) const {
    const int stage = static_cast<int>(level);
    // The level is tested first, so a stage above the owned level is locked even if the claimed
    // stage is further on.
    if (GetHighestLevelOwnedSpeciesByID(speciesID) < stage) return PediaClaimableStates::locked;
    // The claimed stage is the first one still open. With level 4 and claimed stage 2, stage 1 is
    // claimed, stages 2 to 4 are claimable and stage 5 is locked.
    if (stage >= _playerInventory->GetPediaClaimedStage(speciesID)) return PediaClaimableStates::claimable;
    return PediaClaimableStates::claimed;
}

namespace {
// The core entity stage is left out, so both counts below run from 0 to 5.
constexpr PediaUnlockLevels kCountedStages[] = {PediaUnlockLevels::caterpillar, PediaUnlockLevels::scienceName,
                                                PediaUnlockLevels::pupa, PediaUnlockLevels::fact,
                                                PediaUnlockLevels::badgeAbility};
}

// Counts claimed stages along with claimable ones, so what is left to claim is this minus
// GetPediaClaimedStageForSpeciesID. Level 4 with claimed stage 2 gives 4 here and 1 there, leaving
// 3.
int CollectionManager::GetPediaClaimableStageForSpeciesID(const std::string& speciesID) const {
    int count = 0;
    for (PediaUnlockLevels level : kCountedStages)
        if (GetEntityPediaUnlockedState(speciesID, level) != PediaClaimableStates::locked) ++count;
    return count;
}

int CollectionManager::GetPediaClaimedStageForSpeciesID(const std::string& speciesID) const {
    int count = 0;
    for (PediaUnlockLevels level : kCountedStages)
        if (GetEntityPediaUnlockedState(speciesID, level) == PediaClaimableStates::claimed) ++count;
    return count;
}

}  // namespace VerrinGamePlatform::Managers
