/*
 * Runs timed missions on which the player sends an entity away and claims a reward when it
 * returns. A catalogue of MissionDetail records is built from the reference rows, while the state
 * of the running mission (id, status, start time, reduced seconds, win flag and the entity that is
 * away) lives in the inventory's mission bucket and is read afresh through Bucket(). The status
 * moves from NotStarted in SelectMission to Started in StartMission, ReadyToFinish in
 * OnMissionCompleted and None in ClaimActiveMissionReward. Init has to come before ManualStart,
 * which builds the catalogue and adds the listeners that CleanupManager takes down. Spending goes
 * through TrySwitchMission with ConfirmSwitch, and through TryHurryCurrentMission.
 */
#include "platform/Managers/MissionManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "platform/Data/DecorData.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/MissionBucket.h"
#include "platform/Data/MissionExtraData.h"
#include "platform/Data/MissionGroupRewardItem.h"
#include "platform/Data/MissionItem.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/IDialogManager.h"

namespace VerrinGamePlatform::Managers {

namespace {

constexpr const char* MissionUnlockScoreKey = "cycMssnUnlckScr";
// Marks an item string as a decoration. DecorationOwned also puts it in front of bare ids before
// comparing them.
constexpr const char* DecorPrefixMissions = "DECOR_";

// The tolerance is 1e-6 for values up to 1 in size and grows in proportion above that, so
// 0.9999995 counts as one and 0.999 does not.
bool IsApproximatelyOneForMissions(float m) {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(m), 1.0f), 8.0f * std::numeric_limits<float>::min());
    return std::abs(1.0f - m) < tolerance;
}

// At least one character must follow the prefix: "DECOR_x" passes, "DECOR_" alone does not.
bool IsDecorationRewardForMissions(const std::string& reward) {
    return reward.rfind(DecorPrefixMissions, 0) == 0 &&
           reward.size() > std::char_traits<char>::length(DecorPrefixMissions);
}

}  // namespace

MissionManager::MissionManager() = default;

// The token is cancelled first, so that the callback of a switch dialog that outlives the manager
// returns before it touches any member. Clean-up is skipped when CleanupManager has already run or
// ManualStart never did.
MissionManager::~MissionManager() {
    _lifetime.cancel();
    if (_started) CleanupManager();
}

// Only stores what it is given. The lazy references are resolved at each use, so the managers
// behind them need not exist yet, but the plain references must outlive this object. The
// localisation may be null: texts then show their raw keys.
void MissionManager::Init(Data::Reference& reference, TimeManager& timeManager, MiscManager& miscManager,
                          eng::LazyRef<PlayerInventory> playerInventory,
                          eng::LazyRef<UI::IDialogManager> dialogManager,
                          eng::LazyRef<CollectionManager> collectionManager, EntityManager& entityManager,
                          ILocalisationProvider* localisation, AnalyticsManager& analytics,
                          eng::LazyRef<BuffManager> buffManager) {
    _reference = &reference;
    _timeManager = &timeManager;
    _miscManager = &miscManager;
    _playerInventory = std::move(playerInventory);
    _dialogManager = std::move(dialogManager);
    _collectionManager = std::move(collectionManager);
    _entityManager = &entityManager;
    _localisation = localisation;
    _analytics = &analytics;
    _buffManager = std::move(buffManager);
}

// ---- Start and clean-up ----

void MissionManager::ManualStart() {
    // Has to come first: the check of the saved id and the restriction read below both look into
    // the catalogue.
    FetchMissionDetails();
    if (const Data::MissionBucketAttributes* bucket = Bucket()) {
        // A damaged bucket reads as no mission; it is said once here rather than at every read.
        if (bucket->cycMssnStatus && (*bucket->cycMssnStatus < 0 || *bucket->cycMssnStatus > 3))
            eng::logError("[MissionManager] The saved mission status " +
                          std::to_string(*bucket->cycMssnStatus) +
                          " is not a mission state: read as no mission");
        if (bucket->currCycMission && !_missionDetails.contains(*bucket->currCycMission))
            eng::logError("[MissionManager] The saved mission \"" + *bucket->currCycMission +
                          "\" is not in the mission data: read as no mission");
    }
    auto& messages = MessagePost<>::Instance();
    if (!IsMissionUnlocked()) {
        messages.Listen(MessageIDs::OnMissionUnlocked,
                        eng::bind(this, &MissionManager::OnMissionUnlockedHandle));
    } else if (const MissionDetail* current = CurrentMission();
               current != nullptr && CurrentMissionExecutor() == nullptr && current->IsRestricted) {
        // The saved mission is one that no entity can do at present, so another is picked at
        // start. The executor test in the condition keeps a mission with an entity away from being
        // replaced here.
        SelectRandomMission();
    }
    if (PlayerInventory* inventory = _playerInventory.get())
        _scoreConnection =
            inventory->OnScoreChange.connect([this](std::int32_t score) { CheckForNewFlags(score); });
    auto& textMessages = MessagePost<std::string>::Instance();
    textMessages.Listen(MessageIDs::OnPupaBecameMoth, eng::bind(this, &MissionManager::OnFlagsMessage));
    textMessages.Listen(MessageIDs::OnEntitySold, eng::bind(this, &MissionManager::OnFlagsMessage));
    if (BuffManager* buffs = _buffManager.get())
        _buffConnection = buffs->OnBuffChange.connect([this] { CheckMissionBuff(); });
    // Tells CleanupManager and the destructor that there are message listeners to remove.
    _started = true;
    // The connection above reports later changes only through the signal, so a multiplier already
    // in force is applied here by hand.
    CheckMissionBuff();
    CheckDecorRewardsAreCorrect();
}

// May be called more than once, and before any start: the first part resets plain state, and the
// _started test keeps the Unlisten calls to a manager that has listened.
void MissionManager::CleanupManager() {
    _missionDetails.clear();
    _missionOrder.clear();
    _missionGroups.clear();
    OnMissionInitialised.clear();
    OnMissionUnlocked.clear();
    OnMissionSelected.clear();
    _lastScoreChange = 0;
    // A switch dialog still open now holds an outdated number, so its confirmation is dropped by
    // ConfirmSwitch.
    ++_switchOffer;
    _scoreConnection = {};
    _buffConnection = {};
    if (!_started) return;
    _started = false;
    // Called even when ManualStart found missions unlocked and added no listener. The bound object
    // and method must match those given to Listen.
    MessagePost<>::Instance().Unlisten(MessageIDs::OnMissionUnlocked,
                                       eng::bind(this, &MissionManager::OnMissionUnlockedHandle));
    auto& textMessages = MessagePost<std::string>::Instance();
    textMessages.Unlisten(MessageIDs::OnPupaBecameMoth, eng::bind(this, &MissionManager::OnFlagsMessage));
    textMessages.Unlisten(MessageIDs::OnEntitySold, eng::bind(this, &MissionManager::OnFlagsMessage));
}

// ---- The catalogue ----

void MissionManager::FetchMissionDetails() {
    // The catalogue is built once. Later calls skip to the signal at the end until CleanupManager
    // has emptied the map.
    if (_missionDetails.empty() && _reference != nullptr) {
        BuffManager* buffs = _buffManager.get();
        for (const auto& row : _reference->MissionData) {
            if (!row) continue;
            if (_missionDetails.contains(row->id)) {
                eng::logError("[MissionManager] The mission \"" + row->id +
                              "\" is listed twice: the first row stands");
                continue;
            }
            MissionDetail detail;
            detail.MissionID = row->id;
            detail.Title = _localisation != nullptr ? _localisation->GetString(row->title) : row->title;
            detail.Reward = row->baseReward;
            detail.StartDesc =
                _localisation != nullptr ? _localisation->GetString(row->startDesc) : row->startDesc;
            detail.EndDesc = _localisation != nullptr ? _localisation->GetString(row->endDesc) : row->endDesc;
            detail.Level = row->chanceBase;
            detail.RestrictFlags = row->restrictFlags;
            // The row gives hours and the rest of the class counts seconds: 1.5 becomes 5400. The
            // cast drops any fraction of a second.
            detail.OriginalDuration = static_cast<int>(static_cast<double>(row->time) * 3600.0);
            detail.GroupID = row->groupID;
            detail.OriginalCost = row->forceCost;
            detail.UnlockScore = row->unlockScore;
            // The multipliers are stored as functions, not numbers, so that each RefreshReal sees
            // the buff in force at that moment. They capture a copy of the lazy reference instead
            // of this manager. Without a buff manager at build time both functions stay unset.
            if (buffs != nullptr) {
                eng::LazyRef<BuffManager> lazy = _buffManager;
                detail._durationMultiplier = [lazy]() mutable {
                    BuffManager* b = lazy.get();
                    return b != nullptr ? b->GetMultiplierTimeMissions() : 1.0f;
                };
                detail._costMultiplier = [lazy]() mutable {
                    BuffManager* b = lazy.get();
                    return b != nullptr ? b->GetMultiplierMissionPrice() : 1.0f;
                };
            }
            // Needs the duration, cost and multipliers set above.
            detail.RefreshReal();
            // Stored before its status is worked out, because UpdateMissionStatus has to change
            // the record in the map and not the local one, which has been moved from.
            auto [it, inserted] = _missionDetails.emplace(row->id, std::move(detail));
            UpdateMissionStatus(it->second, false);
            // _missionOrder keeps the order of the rows, while the lists in _missionGroups are
            // sorted below.
            _missionOrder.push_back(row->id);
            _missionGroups[row->groupID].push_back(row->id);
        }
        // Ids are sorted as text, so "m10" comes before "m2".
        for (auto& [group, ids] : _missionGroups) std::sort(ids.begin(), ids.end());
    }
    OnMissionInitialised();
}

// Recomputes what depends on the player: progress, score lock, active mark, restriction and the
// buffed values. The stored marks are only as fresh as the last call, which matters to readers of
// IsLocked and IsRestricted such as SwitchRefusal.
void MissionManager::UpdateMissionStatus(MissionDetail& detail, bool ignoreStorage) {
    PlayerInventory* inventory = _playerInventory.get();
    const int done = inventory != nullptr && inventory->MissionBucketData() != nullptr
                         ? inventory->GetMissionCompletedTimes(detail.MissionID)
                         : 0;
    detail.UpdateProcess(ProcessMaxCount, done, Score());
    const std::optional<std::string> current = CurrentMissionID();
    detail.SetActive(current && *current == detail.MissionID);
    CollectionManager* collection = _collectionManager.get();
    const bool anyValid =
        collection != nullptr && collection->AnyEntitiesValidForMission(detail.RestrictFlags, ignoreStorage);
    // Restricted means that no entity fits or that missions as a whole are still locked. With no
    // collection manager anyValid is false, so the mission is restricted.
    detail.UpdateRestriction(!anyValid || !IsMissionUnlocked());
    detail.RefreshReal();
}

void MissionManager::UpdateAllMissionsAvailability(bool ignoreStorage) {
    for (auto& [group, ids] : _missionGroups)
        for (const std::string& id : ids)
            if (MissionDetail* detail = GetMissionDetail(id)) UpdateMissionStatus(*detail, ignoreStorage);
}

// ---- Queries ----

Data::MissionBucketAttributes* MissionManager::Bucket() const {
    // Null means no inventory or no bucket, and the readers below answer as for no mission. The
    // pointer leads into the inventory's own data, so it is fetched at each use and not kept in a
    // member.
    PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || inventory->MissionBucketData() == nullptr) return nullptr;
    return &inventory->MissionBucketData()->attributes;
}

int MissionManager::Score() const {
    PlayerInventory* inventory = _playerInventory.get();
    return inventory != nullptr ? inventory->Score() : 0;
}

int MissionManager::MissionUnlockScore() const {
    // Without a misc manager the threshold is 0, so a score of 0 already unlocks missions.
    return _miscManager != nullptr ? _miscManager->GetMiscValue<int>(MissionUnlockScoreKey) : 0;
}

bool MissionManager::IsMissionUnlocked() const {
    return Score() >= MissionUnlockScore();
}

std::optional<std::string> MissionManager::CurrentMissionID() const {
    const Data::MissionBucketAttributes* bucket = Bucket();
    return bucket != nullptr ? bucket->currCycMission : std::nullopt;
}

// Null for an unknown id. The pointer leads into the catalogue and must not be used after
// CleanupManager clears it.
Data::MissionDetail* MissionManager::GetMissionDetail(const std::string& missionID) {
    auto found = _missionDetails.find(missionID);
    return found == _missionDetails.end() ? nullptr : &found->second;
}

// Null without a bucket, without a saved id, with a status outside 0 to 3, or with an id the
// catalogue lacks. A missing status does not stop it, though CurrentMissionState then says None,
// so callers that depend on the state test both.
Data::MissionDetail* MissionManager::CurrentMission() {
    const Data::MissionBucketAttributes* bucket = Bucket();
    if (bucket == nullptr || !bucket->currCycMission) return nullptr;
    // A status that is no state reads as no mission at all.
    if (bucket->cycMssnStatus && (*bucket->cycMssnStatus < 0 || *bucket->cycMssnStatus > 3)) return nullptr;
    MissionDetail* detail = GetMissionDetail(*bucket->currCycMission);
    // Brings the real cost and duration up to the present buffs, so callers can read them straight
    // away.
    if (detail != nullptr) detail->RefreshReal();
    return detail;
}

const Data::MissionDetail* MissionManager::CurrentMission() const {
    // Runs the other overload, so even a const caller refreshes the buffed values of the record.
    return const_cast<MissionManager*>(this)->CurrentMission();
}

// A missing or out-of-range status, or an id that isKnown rejects, reads as None: 4 and -1 give
// None, 2 gives the state numbered 2. The id test applies only when an id is saved and isKnown is
// set, so a valid status without an id stands.
Enumerations::MissionStates MissionManager::SavedMissionState(
    const Data::MissionBucketAttributes& bucket, const std::function<bool(const std::string&)>& isKnown) {
    if (!bucket.cycMssnStatus) return MissionStates::None;
    const std::int32_t status = *bucket.cycMssnStatus;
    if (status < 0 || status > 3) return MissionStates::None;
    if (bucket.currCycMission && isKnown && !isKnown(*bucket.currCycMission)) return MissionStates::None;
    return static_cast<MissionStates>(status);
}

Enumerations::MissionStates MissionManager::CurrentMissionState() const {
    const Data::MissionBucketAttributes* bucket = Bucket();
    if (bucket == nullptr) return MissionStates::None;
    // Before the catalogue is built every id is taken as it stands.
    return SavedMissionState(*bucket, [this](const std::string& id) {
        return _missionDetails.empty() || _missionDetails.contains(id);
    });
}

std::int64_t MissionManager::CurrentMissionStartTime() const {
    const Data::MissionBucketAttributes* bucket = Bucket();
    return bucket != nullptr ? bucket->cycMssnStrtTm.value_or(0) : 0;
}

int MissionManager::CurrentMissionReducedSeconds() const {
    const Data::MissionBucketAttributes* bucket = Bucket();
    return bucket != nullptr ? bucket->cycMssnRdcTm.value_or(0) : 0;
}

bool MissionManager::CurrentMissionWinFlag() const {
    const Data::MissionBucketAttributes* bucket = Bucket();
    return bucket != nullptr && bucket->cycMssnWin.value_or(false);
}

const Data::EntityDataItem* MissionManager::CurrentMissionExecutor() const {
    const Data::MissionBucketAttributes* bucket = Bucket();
    return bucket != nullptr ? bucket->missionButterfly.get() : nullptr;
}

std::int64_t MissionManager::CurrentMissionLeftSeconds() const {
    const MissionDetail* mission = CurrentMission();
    if (mission == nullptr || _timeManager == nullptr) return 0;
    // Start 1000, duration 3600, now 2000 and 600 seconds reduced leave 2000. The result goes
    // negative once the mission is overdue. The original duration is used because StartMission has
    // already put the buff's saving into the reduced seconds; the real duration would count it
    // twice.
    return CurrentMissionStartTime() + mission->OriginalDuration - _timeManager->GetCurrentTimestamp() -
           CurrentMissionReducedSeconds();
}

int MissionManager::CurrentMissionHurryCost() const {
    PlayerInventory* inventory = _playerInventory.get();
    const std::int64_t left = CurrentMissionLeftSeconds();
    // The 64-bit remainder is clamped before the narrowing cast, so that a damaged start time
    // cannot wrap round to a price for some other length of time.
    const auto seconds = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        left, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    // The base cost is added even when no time is left, or when there is no inventory to price the
    // seconds.
    return (inventory != nullptr ? inventory->CalcHCForSeconds(seconds) : 0) + HurryBaseCost;
}

const Data::MissionExtraData* MissionManager::ExtraData() const {
    // Only the first row is used; any others are ignored.
    if (_reference == nullptr || _reference->MissionExtraData.empty()) return nullptr;
    return _reference->MissionExtraData.front().get();
}

// The page index is looked up as a group id, and an unknown page gives an empty list. Each
// mission's status is refreshed on the way, in the sorted order of the ids. The pointers lead into
// the catalogue.
std::vector<Data::MissionDetail*> MissionManager::GetMissionsInPage(int pageIndex) {
    std::vector<MissionDetail*> out;
    auto found = _missionGroups.find(pageIndex);
    if (found == _missionGroups.end()) return out;
    for (const std::string& id : found->second)
        if (MissionDetail* detail = GetMissionDetail(id)) {
            UpdateMissionStatus(*detail, false);
            out.push_back(detail);
        }
    return out;
}

bool MissionManager::IsMissionPerfected(const std::string& missionID) const {
    PlayerInventory* inventory = _playerInventory.get();
    // Strictly more than PerfectedAfter completions are needed; reaching that number is not
    // enough.
    return inventory != nullptr && inventory->MissionBucketData() != nullptr &&
           inventory->GetMissionCompletedTimes(missionID) > PerfectedAfter;
}

const Data::MissionGroupRewardItem* MissionManager::GroupRewards(int groupID) const {
    const Data::MissionExtraData* extra = ExtraData();
    if (extra == nullptr) return nullptr;
    for (const auto& item : extra->MissionGroupRewards)
        if (item.id == groupID) return &item;
    return nullptr;
}

std::vector<std::string> MissionManager::GetRewardsForMissionGroup(int groupID) const {
    const Data::MissionGroupRewardItem* rewards = GroupRewards(groupID);
    if (rewards == nullptr) return {};
    // Either empty or exactly two entries: the completion reward, then the perfection reward, as
    // in GrantGroupReward.
    return {rewards->reward1, rewards->reward2};
}

bool MissionManager::GroupAll(int groupID, int moreThan) const {
    auto found = _missionGroups.find(groupID);
    // An empty group has to be refused here, because std::all_of is true for an empty range and
    // the group would count as completed.
    if (found == _missionGroups.end() || found->second.empty()) return false;
    PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || inventory->MissionBucketData() == nullptr) return false;
    return std::all_of(found->second.begin(), found->second.end(), [&](const std::string& id) {
        // Counts are capped at ProcessMaxCount before the comparison, so moreThan must lie below
        // that cap for the answer ever to be true. With moreThan 0, a single mission never
        // completed makes the whole group fail.
        return std::min(inventory->GetMissionCompletedTimes(id), ProcessMaxCount) > moreThan;
    });
}

bool MissionManager::IsGroupCompleted(int groupID) const {
    return GroupAll(groupID, 0);
}

bool MissionManager::IsGroupPerfected(int groupID) const {
    return GroupAll(groupID, PerfectedAfter);
}

bool MissionManager::IsGroupCompleteRewardClaimed(int groupID) const {
    PlayerInventory* inventory = _playerInventory.get();
    return inventory != nullptr && inventory->CollectionBucketData() != nullptr &&
           inventory->IsMissionGroupCompleteRewardClaimed(groupID);
}

bool MissionManager::IsGroupPerfectRewardClaimed(int groupID) const {
    PlayerInventory* inventory = _playerInventory.get();
    return inventory != nullptr && inventory->CollectionBucketData() != nullptr &&
           inventory->IsMissionGroupPerfectRewardClaimed(groupID);
}

// Each level the executor lacks costs 20 points, and extra levels add nothing: level 3 on a level
// 5 mission gives 60, five or more levels short gives 0. A null executor gives 100, and without a
// current mission the level counts as 0. The subtraction is done in 64 bits so that damaged levels
// cannot overflow it.
int MissionManager::GetMissionSuccessChance(const Data::EntityDataItem* executor) const {
    if (executor == nullptr) return 100;
    const MissionDetail* mission = CurrentMission();
    const int level = mission != nullptr ? mission->Level : 0;
    const std::int64_t chance = 100 + 20 * (static_cast<std::int64_t>(executor->currLevel) - level);
    return static_cast<int>(std::clamp<std::int64_t>(chance, 0, 100));
}

// None means an empty perch. Without a current mission or a collection manager, an entity on the
// perch reads as Unqualified, the same as one whose flags do not fit.
Enumerations::MissionExecutorStates MissionManager::CheckExecutorState(GameEntity* entityOnMissionPerch) {
    if (entityOnMissionPerch == nullptr) return MissionExecutorStates::None;
    const MissionDetail* mission = CurrentMission();
    CollectionManager* collection = _collectionManager.get();
    if (mission == nullptr || collection == nullptr) return MissionExecutorStates::Unqualified;
    return CollectionManager::IsEntityValidForMission(
               collection->GetFullFlags(entityOnMissionPerch->data, true), mission->RestrictFlags)
               ? MissionExecutorStates::Qualified
               : MissionExecutorStates::Unqualified;
}

std::vector<std::string> MissionManager::GetAllMissionIDStrings() const {
    return _missionOrder;
}

// ---- Selection and switching ----

void MissionManager::SelectFirstMission() {
    if (_missionOrder.empty()) return;
    // First means the lowest id as text, not the first row of the mission data.
    SelectMission(*std::min_element(_missionOrder.begin(), _missionOrder.end()));
}

void MissionManager::SelectRandomMission() {
    if (_missionOrder.empty()) return;
    CollectionManager* collection = _collectionManager.get();
    // Set before the loop that asks AnyEntitiesValidForMission. The UpdateEntityFlagList call at
    // the end belongs to it, so a return placed between the two would skip that step.
    if (collection != nullptr) collection->SetFlagsToNotConsiderStoredEntities();
    std::vector<std::string> candidates;
    for (const std::string& id : _missionOrder) {
        const MissionDetail& detail = _missionDetails.at(id);
        if (detail.IsLocked || detail.IsRestricted) continue;
        if (collection != nullptr && collection->AnyEntitiesValidForMission(detail.RestrictFlags, false))
            candidates.push_back(id);
    }
    // With nothing suitable, a mission is drawn from the whole catalogue, locked and restricted
    // ones included, so that the player still ends up with one.
    if (candidates.empty()) candidates = _missionOrder;
    // Relies on range leaving out its upper bound: three candidates give an index from 0 to 2. The
    // id is copied out of the list.
    const std::string chosen = candidates[static_cast<std::size_t>(
        eng::Rng::shared().range(0, static_cast<int>(candidates.size())))];
    SelectMission(chosen);
    if (collection != nullptr) collection->UpdateEntityFlagList(false, false);
}

void MissionManager::SelectMission(const std::string& missionID) {
    if (!_missionDetails.contains(missionID)) {
        eng::logError("[MissionManager] No mission \"" + missionID + "\" to select");
        return;
    }
    Data::MissionBucketAttributes* bucket = Bucket();
    if (bucket == nullptr) return;
    // A butterfly still away (a damaged bucket read as no mission) comes home before its record goes.
    if (bucket->missionButterfly && !ReturnExecutor()) return;
    // Everything that can refuse is behind us, so a refused selection leaves the records and the
    // save as they were. Ids are unique, so one record ends up active.
    for (auto& [id, detail] : _missionDetails) detail.SetActive(id == missionID);
    // Bucket() was not null, which means there is an inventory to dereference.
    PlayerInventory& inventory = *_playerInventory.get();
    inventory.ModifyCurrentActiveMission(missionID);
    inventory.ModifyMissionStatus(static_cast<std::int32_t>(MissionStates::NotStarted));
    inventory.ModifyMissionCreature(nullptr);
    // Raised last, so that listeners read the new mission and its NotStarted status.
    OnMissionSelected();
}

// Three kinds of answer: nullopt refuses without a word, a key refuses with a notice, and an empty
// string allows the switch. The order picks the message: a target still locked by score gives the
// score notice even while another mission is running.
std::optional<std::string> MissionManager::SwitchRefusal(const MissionDetail& target) const {
    if (!IsMissionUnlocked()) return std::nullopt;
    if (target.IsLocked) return std::string("MISSION_SCORE_NOT_HIGH_ENOUGH");
    if (CurrentMissionState() != MissionStates::NotStarted) return std::string("MISSION_ALREADY_IN_PROGRESS");
    if (target.IsRestricted) return std::string("MISSION_NO_BUTTERFLIES");
    return std::string();
}

void MissionManager::TrySwitchMission(const std::string& missionID, Action action) {
    MissionDetail* target = GetMissionDetail(missionID);
    if (target == nullptr) {
        eng::logError("[MissionManager] No mission \"" + missionID + "\" to switch to");
        return;
    }
    const std::optional<std::string> refusal = SwitchRefusal(*target);
    if (!refusal) return;
    UI::IDialogManager* dialogs = _dialogManager.get();
    if (dialogs == nullptr) return;
    if (!refusal->empty()) {
        dialogs->OpenNoticeDialog(_localisation != nullptr ? _localisation->GetString(*refusal) : *refusal);
        return;
    }
    // The price depends on buffs, so it is refreshed before it is compared and shown.
    target->RefreshReal();
    PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || inventory->GetHC() < target->RealCost) {
        dialogs->OpenBuyHCDialog();
        return;
    }
    // Only the latest dialog's first confirmation may spend.
    const std::uint64_t offer = ++_switchOffer;
    // The token is held by the callback itself and tested before any member is touched, since the
    // dialog may be confirmed after this manager is gone. The id and the action are captured by
    // copy for the same reason.
    const eng::CancelToken alive = _lifetime.token();
    dialogs->OpenSwitchMissionDialog(*target, [this, alive, missionID, action, offer] {
        if (alive.isCancellationRequested()) return;
        ConfirmSwitch(missionID, action, offer);
    });
}

void MissionManager::ConfirmSwitch(const std::string& missionID, Action action, std::uint64_t offer) {
    // If dialogs 7 and 8 were opened, a confirmation of 7 is dropped. Confirming 8 raises the
    // number to 9, so a second press on it is dropped too and nothing is paid twice.
    if (offer != _switchOffer) return;
    ++_switchOffer;
    MissionDetail* target = GetMissionDetail(missionID);
    if (target == nullptr) return;
    // What held when the dialog opened may not hold now: the guards and the price are taken again.
    const std::optional<std::string> refusal = SwitchRefusal(*target);
    if (!refusal) return;
    UI::IDialogManager* dialogs = _dialogManager.get();
    if (!refusal->empty()) {
        if (dialogs != nullptr)
            dialogs->OpenNoticeDialog(_localisation != nullptr ? _localisation->GetString(*refusal)
                                                               : *refusal);
        return;
    }
    target->RefreshReal();
    const int cost = target->RealCost;
    PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr) return;
    if (inventory->GetHC() < cost) {
        if (dialogs != nullptr) dialogs->OpenBuyHCDialog();
        return;
    }
    // Read before SelectMission puts the new id in the bucket, since the spending note names the
    // mission being left. It may be null, and the title is then empty.
    const MissionDetail* replaced = CurrentMission();
    inventory->ModifyHC(-cost,
                        "SwitchMission__ id: " + (replaced != nullptr ? replaced->Title : std::string()), 1);
    if (_analytics != nullptr) {
        const Quorrel::Groundwell::Managers::Analytics::EventParameter parameters[] = {
            {"MissionID", missionID}};
        Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
            *_analytics, cost, "SwitchMission", parameters);
    }
    SelectMission(missionID);
    // Runs only after the payment and the selection, so the caller's action sees the new mission.
    // An empty action is allowed.
    if (action) action();
}

// ---- Running a mission ----

void MissionManager::StartMission(GameEntity* entityOnMissionPerch) {
    // A missing mission or an empty perch is a caller's error and throws, while a repeated start
    // is only logged and changes nothing.
    const MissionDetail* mission = CurrentMission();
    if (mission == nullptr || entityOnMissionPerch == nullptr)
        throw eng::InvalidOperationException("Trying to start a null mission");
    // A second start would overwrite the record of the butterfly already away.
    if (CurrentMissionState() != MissionStates::NotStarted || CurrentMissionExecutor() != nullptr) {
        eng::logError("[MissionManager] The mission \"" + mission->MissionID +
                      "\" is already under way: not started again");
        return;
    }
    PlayerInventory& inventory = *_playerInventory.get();
    // A copy of the entity's data, so the record survives the Cleanup of the live object below.
    auto record = std::make_shared<Data::EntityDataItem>(entityOnMissionPerch->data);
    // The time saved by the buff, fixed at the start: an original 3600 seconds against a real 2700
    // stores 900. CurrentMission has just refreshed the real duration.
    const int reduction = mission->OriginalDuration - mission->RealDuration;
    // The bucket gets its copy before the creature list loses its own, so at no step is the entity
    // missing from both.
    inventory.ModifyMissionCreature(record);
    // Out of the saved creature list in the same call: the bucket holds the only copy now.
    inventory.RemoveFromCreatures(*record);
    // The object registered under the GUID is the one to clean up; the one passed in serves when
    // there is no GUID or no entity is found by it.
    GameEntity* live = record->GUID ? _entityManager->GetEntityByGUID(*record->GUID) : nullptr;
    (live != nullptr ? live : entityOnMissionPerch)->Cleanup();
    inventory.ModifyMissionStatus(static_cast<std::int32_t>(MissionStates::Started));
    inventory.ModifyMissionStartTime(_timeManager->GetCurrentTimestamp());
    // A saving other than 0 also makes CheckMissionBuff leave this mission alone, so the buff is
    // not applied twice.
    inventory.ModifyCurrentMissionReduceTime(reduction);
    // The last mission's outcome goes; from here on a true flag marks a hurry already paid.
    inventory.ModifyMissionWinFlag(false);
}

// True means the hurry is paid for, now or earlier, and the caller may finish the mission. False
// means nothing was charged.
bool MissionManager::TryHurryCurrentMission() {
    const MissionDetail* mission = CurrentMission();
    PlayerInventory* inventory = _playerInventory.get();
    if (mission == nullptr || inventory == nullptr || CurrentMissionState() != MissionStates::Started)
        return false;
    // Paid for already (a doubled press, or a restart before the bird finished it): not charged again.
    if (CurrentMissionWinFlag()) return true;
    const int cost = CurrentMissionHurryCost();
    if (inventory->GetHC() < cost) {
        if (UI::IDialogManager* dialogs = _dialogManager.get()) dialogs->OpenBuyHCDialog();
        return false;
    }
    inventory->ModifyHC(-cost, "hurryMission__ Mission: " + mission->Title, 1);
    // The hurry lives in the save with its payment: the mission is due now and already won.
    const std::int64_t left = CurrentMissionLeftSeconds();
    // The rest of the time is added to what was already reduced: 600 reduced and 2000 left become
    // 2600, which leaves 0. An overdue mission needs no change. The sum is capped because the
    // field holds 32 bits.
    if (left > 0)
        inventory->ModifyCurrentMissionReduceTime(static_cast<std::int32_t>(std::min<std::int64_t>(
            CurrentMissionReducedSeconds() + left, std::numeric_limits<std::int32_t>::max())));
    // OnMissionCompleted reads this flag as a paid hurry and skips the roll, and a second call
    // here returns early on it.
    inventory->ModifyMissionWinFlag(true);
    if (_analytics != nullptr) {
        const Quorrel::Groundwell::Managers::Analytics::EventParameter parameters[] = {
            {"MissionID", mission->MissionID}};
        Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
            *_analytics, cost, "HurryMission", parameters);
    }
    return true;
}

void MissionManager::OnMissionCompleted(bool hurried) {
    PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || CurrentMissionState() != MissionStates::Started) {
        // Rolling again would change an outcome already saved.
        eng::logWarning("[MissionManager] No running mission to complete");
        return;
    }
    const bool paidHurry = CurrentMissionWinFlag();
    bool win = hurried || paidHurry;
    // A roll from 0 to 99 wins when it is below the chance: 60 wins on 0 to 59, 100 wins on every
    // roll and 0 on none.
    if (!win) win = eng::Rng::shared().range(0, 100) < GetMissionSuccessChance(CurrentMissionExecutor());
    inventory->ModifyMissionWinFlag(win);
    // Written after the outcome, because ClaimActiveMissionReward trusts the win flag once it sees
    // this status. It also sends a second completion into the guard above.
    inventory->ModifyMissionStatus(static_cast<std::int32_t>(MissionStates::ReadyToFinish));
    if (CollectionManager* collection = _collectionManager.get()) collection->UpdateMenuBookAttentionBadges();
}

// True when nobody is away or the entity is back, false when it could not be made. On false the
// bucket keeps its copy, so a later call can try again.
bool MissionManager::ReturnExecutor() {
    PlayerInventory& inventory = *_playerInventory.get();
    const std::shared_ptr<Data::EntityDataItem> away = inventory.GetCurrentActiveMissionCreature();
    if (!away) return true;
    Data::EntityDataItem record = *away;
    if (_entityManager->CreateEntityFromData(record, true) == nullptr) {
        eng::logError("[MissionManager] The butterfly " + away->GUID.value_or("(no id)") +
                      " could not be made again: it stays on its mission");
        return false;
    }
    // Back in the garden and in the creature list: the bucket's copy goes.
    inventory.ModifyMissionCreature(nullptr);
    return true;
}

void MissionManager::ClaimActiveMissionReward() {
    PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || CurrentMissionState() != MissionStates::ReadyToFinish) {
        eng::logWarning("[MissionManager] No finished mission to claim");
        return;
    }
    // Mission and outcome are taken while the bucket still names the mission; the id is cleared
    // further down.
    const MissionDetail* mission = CurrentMission();
    const bool win = CurrentMissionWinFlag();
    // The butterfly first: were it not made again, the mission waits, reward and all.
    if (!ReturnExecutor()) return;
    // A lost mission brings the entity home but gives no reward and does not raise the count that
    // completion and perfection rest on.
    if (win && mission != nullptr) {
        inventory->GiveItems(mission->Reward, 1, "missionComplete__ id: " + mission->Title);
        inventory->IncreaseMissionSuccessTimes(mission->MissionID);
    }
    inventory->ModifyMissionCreature(nullptr);
    inventory->ModifyCurrentActiveMission(std::nullopt);
    // With the status at None, a second claim stops at the guard above and pays nothing.
    inventory->ModifyMissionStatus(static_cast<std::int32_t>(MissionStates::None));
    // Sent after the bucket is reset, so listeners that ask for the current mission find none.
    MessagePost<>::Instance().Broadcast(MessageIDs::OnMissionFinished);
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_CompleteMissions);
}

// ---- Group rewards ----

void MissionManager::GrantGroupReward(int groupID, bool perfection) {
    // Does not ask whether the reward was claimed: the two claim methods do that, while
    // CheckDecorRewardsAreCorrect grants again for groups already marked as claimed.
    const Data::MissionGroupRewardItem* rewards = GroupRewards(groupID);
    PlayerInventory* inventory = _playerInventory.get();
    if (rewards == nullptr || inventory == nullptr) {
        eng::logError("[MissionManager] The mission group " + std::to_string(groupID) + " has no rewards");
        return;
    }
    inventory->GiveItems(perfection ? rewards->reward2 : rewards->reward1, 1, std::string());
    if (perfection)
        inventory->ModifyMissionGroupPerfectRewardClaimData(groupID, true);
    else
        inventory->ModifyMissionGroupCompleteRewardClaimData(groupID, true);
}

void MissionManager::ClaimGroupCompleteReward(int groupID) {
    // A doubled press in the book would grant it twice.
    if (IsGroupCompleteRewardClaimed(groupID)) {
        eng::logWarning("[MissionManager] The completion reward of group " + std::to_string(groupID) +
                        " is claimed already");
        return;
    }
    GrantGroupReward(groupID, false);
}

void MissionManager::ClaimGroupPerfectReward(int groupID) {
    if (IsGroupPerfectRewardClaimed(groupID)) {
        eng::logWarning("[MissionManager] The perfection reward of group " + std::to_string(groupID) +
                        " is claimed already");
        return;
    }
    GrantGroupReward(groupID, true);
}

bool MissionManager::DecorationOwned(const std::string& rewardString) const {
    PlayerInventory* inventory = _playerInventory.get();
    // Without the data nothing can be called missing, so the answer is true; false would make the
    // start-up check grant the decoration again.
    if (inventory == nullptr || inventory->DecorationBucketData() == nullptr) return true;
    const auto& owned = inventory->GetDecorationInventory();
    // A piece granted from an item string keeps the whole string as its decoration id; one from elsewhere
    // may carry the bare id.
    return std::any_of(owned.begin(), owned.end(), [&](const Data::DecorData& decor) {
        // For the reward "DECOR_x" both "DECOR_x" and "x" match. Entries without an id are passed
        // over.
        return decor.decorID &&
               (*decor.decorID == rewardString || DecorPrefixMissions + *decor.decorID == rewardString);
    });
}

// Gives a claimed decoration again when it is not in the inventory. It needs the groups from
// FetchMissionDetails, so ManualStart calls it after that.
void MissionManager::CheckDecorRewardsAreCorrect() {
    for (const auto& [groupID, ids] : _missionGroups) {
        const Data::MissionGroupRewardItem* rewards = GroupRewards(groupID);
        if (rewards == nullptr) continue;
        const auto repair = [&](bool perfection) {
            const std::string& reward = perfection ? rewards->reward2 : rewards->reward1;
            if (DecorationOwned(reward)) return;
            // Only a decoration can be seen to be missing; anything else would be granted at every start.
            if (!IsDecorationRewardForMissions(reward)) {
                eng::logError("[MissionManager] The reward \"" + reward + "\" of mission group " +
                              std::to_string(groupID) + " is not a decoration: not granted again");
                return;
            }
            GrantGroupReward(groupID, perfection);
        };
        // The two rewards are checked apart, each only if it was both earned and claimed. One
        // earned but not claimed is left for the player to claim.
        if (IsGroupCompleted(groupID) && IsGroupCompleteRewardClaimed(groupID)) repair(false);
        if (IsGroupPerfected(groupID) && IsGroupPerfectRewardClaimed(groupID)) repair(true);
    }
}

// ---- Buffs and flags ----

void MissionManager::CheckMissionBuff() {
    // Only a running mission with no reduction stored yet is changed. Once a value other than 0 is
    // stored, later buff changes leave it alone.
    if (CurrentMissionState() != MissionStates::Started || CurrentMissionReducedSeconds() != 0) return;
    BuffManager* buffs = _buffManager.get();
    PlayerInventory* inventory = _playerInventory.get();
    if (buffs == nullptr || inventory == nullptr) return;
    const float m = buffs->GetMultiplierTimeMissions();
    // Float noise must not get through: with 1000 seconds left, a multiplier of about 1.0000001
    // would floor to -1, and that stored second would then block a real buff.
    if (IsApproximatelyOneForMissions(m)) return;
    // A multiplier of 0.75 with 1000 seconds left stores 250. One of 1.5 stores -500, which
    // lengthens the wait to 1500.
    const double reduction =
        std::floor((1.0 - static_cast<double>(m)) * static_cast<double>(CurrentMissionLeftSeconds()));
    inventory->ModifyCurrentMissionReduceTime(static_cast<std::int32_t>(std::clamp<double>(
        reduction, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

void MissionManager::RebuildFlags() {
    if (CollectionManager* collection = _collectionManager.get())
        collection->UpdateEntityFlagList(false, true);
}

void MissionManager::CheckForNewFlags(int score) {
    // Only a score above the highest seen so far rebuilds the flags: 100, 80, 100 rebuilds once,
    // and 120 does so again. CleanupManager sets the mark back to 0.
    if (score <= _lastScoreChange) return;
    RebuildFlags();
    _lastScoreChange = score;
}

// The text sent with the message plays no part; the flags are rebuilt whichever entity it
// concerned.
void MissionManager::OnFlagsMessage(std::string /*payload*/) {
    RebuildFlags();
}

void MissionManager::OnMissionUnlockedHandle() {
    // Done before the signal, so that its listeners find the lock and restriction marks already up
    // to date.
    UpdateAllMissionsAvailability(false);
    OnMissionUnlocked();
}

}  // namespace VerrinGamePlatform::Managers
