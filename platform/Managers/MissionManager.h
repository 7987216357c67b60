#pragma once
// The rules of missions. One mission is current at a time; a butterfly carrying every flag the mission asks
// for flies it, leaving the garden for the mission's duration, after which it succeeds or fails by a chance
// set by the butterfly's level against the mission's. Successes count towards the mission's progress in the
// collection book (five make it perfect), where missions are grouped one group per page; a completed group
// and a perfected group each grant a decoration once. Hard currency hurries a running mission or switches
// to another one.
//
// The manager keeps no state of its own in the save: it builds its catalogue of `MissionDetail`s from the
// static data once per start and reads and writes the mission bucket through the player inventory at each
// call, so a mission runs on while the game is closed (its start is a wall-clock time stamp). Start moves
// the butterfly's record out of the creature list into the bucket's `missionButterfly` within one call,
// and the claim puts it back and grants the reward within one call, so a save between frames holds the
// butterfly once and the reward at most once.
//
// One plain object per game scene, main thread only. `ManualStart` adds its handlers (score, buffs, the
// messages "OnMissionUnlocked", "OnPupaBecameMoth" and "OnEntitySold"); `CleanupManager` and its end take
// them away.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/CancelToken.h"
#include "platform/Data/MissionDetail.h"
#include "platform/Enumerations/MissionExecutorStates.h"
#include "platform/Enumerations/MissionStates.h"
#include "platform/Managers/IMissionManager.h"

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace VerrinGamePlatform::Data {
class EntityDataItem;
class MissionBucketAttributes;
class MissionExtraData;
class MissionGroupRewardItem;
class Reference;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Entities {
class GameEntity;
}
namespace VerrinGamePlatform::UI {
class IDialogManager;
}

namespace VerrinGamePlatform::Managers {

class BuffManager;
class CollectionManager;
class EntityManager;
class MiscManager;
class PlayerInventory;

class MissionManager : public IMissionManager {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using GameEntity = Entities::GameEntity;
    using MissionDetail = Data::MissionDetail;
    using MissionStates = Enumerations::MissionStates;
    using MissionExecutorStates = Enumerations::MissionExecutorStates;
    using Action = std::function<void()>;

    // Entries of one book page.
    static constexpr int MissionItemsPerPage = 10;
    // Successes that count towards a mission's progress; more than PerfectedAfter makes it perfect.
    static constexpr int ProcessMaxCount = 5;
    static constexpr int PerfectedAfter = 4;
    // Added to the time-left price of a hurry, so an overdue mission still costs this much.
    static constexpr int HurryBaseCost = 10;

    // The player inventory, the dialogs, the collection manager and the buffs all reach this manager (or
    // what holds it), so they are looked up at first use.
    using Inject = eng::Deps<Data::Reference&, TimeManager&, MiscManager&, eng::Lazy<PlayerInventory>,
                             eng::Lazy<UI::IDialogManager>, eng::Lazy<CollectionManager>, EntityManager&,
                             eng::Optional<ILocalisationProvider>, AnalyticsManager&, eng::Lazy<BuffManager>>;

    MissionManager();
    ~MissionManager() override;
    MissionManager(const MissionManager&) = delete;
    MissionManager& operator=(const MissionManager&) = delete;

    void Init(Data::Reference& reference, TimeManager& timeManager, MiscManager& miscManager,
              eng::LazyRef<PlayerInventory> playerInventory, eng::LazyRef<UI::IDialogManager> dialogManager,
              eng::LazyRef<CollectionManager> collectionManager, EntityManager& entityManager,
              ILocalisationProvider* localisation, AnalyticsManager& analytics,
              eng::LazyRef<BuffManager> buffManager);

    // Builds the catalogue (raising OnMissionInitialised), hooks the manager up, re-rolls a current
    // mission no butterfly can fly any longer, applies a buff that began while closed, repairs missing
    // group decorations.
    void ManualStart();
    // Empties the catalogue, clears the events and takes away every handler ManualStart added.
    void CleanupManager();

    // ---- Events (no arguments) ----
    eng::Multicast<> OnMissionInitialised;
    eng::Multicast<> OnMissionUnlocked;
    eng::Multicast<> OnMissionSelected;

    // ---- Queries; each reads the save at the moment of the call ----
    int MissionUnlockScore() const;
    bool IsMissionUnlocked() const override;
    // Null when there is none.
    std::optional<std::string> CurrentMissionID() const;
    // The current mission's detail (its real duration and price as the buffs stand now); null when there is
    // no current mission or its id is not in the catalogue. Valid until the catalogue is emptied.
    MissionDetail* CurrentMission();
    const MissionDetail* CurrentMission() const;
    bool HasCurrentMission() const override { return CurrentMission() != nullptr; }
    MissionStates CurrentMissionState() const override;
    std::int64_t CurrentMissionStartTime() const;
    int CurrentMissionReducedSeconds() const;
    bool CurrentMissionWinFlag() const;
    const Data::EntityDataItem* CurrentMissionExecutor() const override;
    // Start + original duration - now - reduced seconds; negative once overdue; 0 without a current mission.
    std::int64_t CurrentMissionLeftSeconds() const override;
    int CurrentMissionHurryCost() const;
    // The first mission extra-data row, or null when the static data has none.
    const Data::MissionExtraData* ExtraData() const;
    int PageCount() const { return static_cast<int>(_missionGroups.size()); }
    // The group's missions by id, each refreshed first; empty for an unknown group.
    std::vector<MissionDetail*> GetMissionsInPage(int pageIndex);
    bool IsMissionPerfected(const std::string& missionID) const;
    // [completion reward, perfection reward]; empty for a group without rewards.
    std::vector<std::string> GetRewardsForMissionGroup(int groupID) const;
    bool IsGroupCompleted(int groupID) const override;
    bool IsGroupPerfected(int groupID) const override;
    bool IsGroupCompleteRewardClaimed(int groupID) const;
    bool IsGroupPerfectRewardClaimed(int groupID) const;
    int GetNumButterfliesOnMission() const override { return CurrentMissionExecutor() != nullptr ? 1 : 0; }
    // Percent: 100 without a record; else 100 + 20 per level the butterfly is above the mission (capped at
    // 100, and at 0 from five levels short).
    int GetMissionSuccessChance(const Data::EntityDataItem* executor) const;
    MissionExecutorStates CheckExecutorState(GameEntity* entityOnMissionPerch);
    std::vector<std::string> GetAllMissionIDStrings() const;
    // The catalogue's detail of the id, or null.
    MissionDetail* GetMissionDetail(const std::string& missionID);
    const std::map<std::string, MissionDetail>& MissionDetails() const { return _missionDetails; }

    // The state a saved bucket gives its current mission: None when the status is absent or no state, or
    // when the id is one `isKnown` refuses (a mission the static data no longer holds).
    static MissionStates SavedMissionState(const Data::MissionBucketAttributes& bucket,
                                           const std::function<bool(const std::string&)>& isKnown);

    // ---- Commands ----
    void FetchMissionDetails();
    void UpdateMissionStatus(MissionDetail& detail, bool ignoreStorage);
    void UpdateAllMissionsAvailability(bool ignoreStorage);
    void SelectFirstMission();
    void SelectRandomMission();
    // Current and not started; an id not in the catalogue is refused with a logged error.
    void SelectMission(const std::string& missionID);
    // Guarded, paid switch; runs action after a confirmed switch. The confirmation checks the guards and
    // the price again, so it never spends what the player no longer has, and spends once however often it
    // is confirmed.
    void TrySwitchMission(const std::string& missionID, Action action = {});
    // Throws eng::InvalidOperationException "Trying to start a null mission" without a current mission
    // (not started) or without a butterfly, changing nothing.
    void StartMission(GameEntity* entityOnMissionPerch);
    // Pays for finishing the running mission now; the bird marks it complete. False (buy-HC dialog) when
    // the player's HC falls short, or when no mission is running.
    bool TryHurryCurrentMission();
    // Rolls and saves the outcome of the running mission; a hurried one always succeeds.
    void OnMissionCompleted(bool hurried);
    // Grants the reward of a won mission, makes the butterfly again from its record and clears the mission.
    void ClaimActiveMissionReward();
    void ClaimGroupCompleteReward(int groupID);
    void ClaimGroupPerfectReward(int groupID);
    void CheckMissionBuff();
    void CheckDecorRewardsAreCorrect();
    void CheckForNewFlags(int score);
    void OnMissionUnlockedHandle();

private:
    Data::MissionBucketAttributes* Bucket() const;
    const Data::MissionGroupRewardItem* GroupRewards(int groupID) const;
    bool GroupAll(int groupID, int moreThan) const;
    bool DecorationOwned(const std::string& rewardString) const;
    // Why a switch to the detail cannot go ahead now: the notice key, "" when it can; nullopt when missions
    // are not unlocked (nothing is said).
    std::optional<std::string> SwitchRefusal(const MissionDetail& target) const;
    void ConfirmSwitch(const std::string& missionID, Action action, std::uint64_t offer);
    // Makes the butterfly away on a mission again from its record and clears the record; false, keeping
    // the record, when it cannot be made.
    bool ReturnExecutor();
    void GrantGroupReward(int groupID, bool perfection);
    void RebuildFlags();
    void OnFlagsMessage(std::string payload);
    int Score() const;

    Data::Reference* _reference = nullptr;
    TimeManager* _timeManager = nullptr;
    MiscManager* _miscManager = nullptr;
    eng::LazyRef<PlayerInventory> _playerInventory;
    eng::LazyRef<UI::IDialogManager> _dialogManager;
    eng::LazyRef<CollectionManager> _collectionManager;
    EntityManager* _entityManager = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    AnalyticsManager* _analytics = nullptr;
    eng::LazyRef<BuffManager> _buffManager;

    std::map<std::string, MissionDetail> _missionDetails;
    // Catalogue order, which the map does not keep.
    std::vector<std::string> _missionOrder;
    std::map<int, std::vector<std::string>> _missionGroups;
    int _lastScoreChange = 0;
    // Each switch dialog opened gets a number; only the latest, once, may spend.
    std::uint64_t _switchOffer = 0;
    bool _started = false;
    // Dialog answers may come after this manager is gone.
    eng::CancelSource _lifetime;
    eng::Connection _scoreConnection;
    eng::Connection _buffConnection;
};

}  // namespace VerrinGamePlatform::Managers
