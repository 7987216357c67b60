#pragma once
// The rules of the garden mini event (every event type but the wisp ones): seed packs opened into seeds
// of five rarities, five plant spots that ripen on the wall clock and are harvested for event points, a
// free basic pack on a cooldown, packs and fertiliser bought with HC, fertiliser and hurries that move
// the plant times back; and the on-plant bonus pool (MiniEventGardenSubmanagerBonus.cpp): time cut into
// blocks from the event's start, one featured rarity per block drawn without replacement from a pool
// with the engine's generator seeded from the event id and the block number, so every player and every
// restart sees the same sequence; planting the featured rarity pays bonus points at once.
//
// It keeps no saved state of its own: every change goes through the player inventory, and each
// operation changes the save within one call (a purchase its HC and the pack, an opening its pack, seeds
// and pack counter, a harvest its spot and points), so a save holds all of it or none. The n-th pack of
// a type yields the same seeds for the same save, so a restored save cannot re-roll an opening. A press
// that finds no pack owned, no free pack ready or no seed owned changes nothing and gives false.
//
// Saved garden data is outside input: at the start of the rules a seed type outside 0 to 4 reads as an
// empty spot, the owned-seed list is padded to the five rarities, and a negative count reads 0; each is
// logged as an error.
//
// A single of the game scene's container, also `IMiniEventGardenSubmanager` (the game's reminders read
// it); it hands itself to the mini-event manager when made, and takes itself back when it goes (the
// manager, which it takes, is made before it and freed after it). The 1 s bonus countdown runs on the
// shared `CoroutineManager` and reaches the rules through a guard. Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Multicast.h"
#include "platform/Enumerations/MiniEventPlantBonusTypes.h"
#include "platform/Enumerations/MiniEventSeedPackTypes.h"
#include "platform/Enumerations/MiniEventSeedTypes.h"
#include "platform/Managers/IMiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventPlantViewData.h"
#include "platform/Managers/MiniEventSubmanager.h"

namespace Gatewise {
class CoroutineManager;
}
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace VerrinGamePlatform::Entities {
class MiniEventEntityGardenController;
}
namespace VerrinGamePlatform::Data {
class MiniEventPlantSpotData;
class MiniEventTarsuBucket;
}  // namespace VerrinGamePlatform::Data

namespace VerrinGamePlatform::Managers {

class RandomManager;

class MiniEventGardenSubmanager : public MiniEventSubmanager, public IMiniEventGardenSubmanager {
public:
    using MiniEventSeedTypes = Enumerations::MiniEventSeedTypes;
    using MiniEventSeedPackTypes = Enumerations::MiniEventSeedPackTypes;
    using MiniEventPlantBonusTypes = Enumerations::MiniEventPlantBonusTypes;
    using IAudioController = Quorrel::Audio::IAudioController;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;

    static constexpr int SEED_NUM_PER_NORMALPACK_IN_TUTORIAL = 5;
    static constexpr int SEED_TYPE_COUNT = 5;
    static constexpr std::int64_t PLANT_BONUS_TIME_BLOCK = 7200;
    // A video hurry of the free pack or the garden.
    static constexpr int VIDEO_HURRY_SECONDS = 1800;

    using Inject =
        eng::Deps<MiniEventManager&, MiscManager&, Data::Reference&, PlayerInventory&, TimeManager&,
                  eng::Optional<UI::IDialogManager>, eng::Optional<ILocalisationProvider>,
                  eng::Optional<BuffManager>, EntityManager&, eng::Optional<IAudioController>, RandomManager&,
                  eng::Optional<Gatewise::CoroutineManager>, AnalyticsManager&>;
    void Init(MiniEventManager& miniEventManager, MiscManager& miscManager, Data::Reference& reference,
              PlayerInventory& playerInventory, TimeManager& timeManager, UI::IDialogManager* dialogManager,
              ILocalisationProvider* localisationManager, BuffManager* buffManager,
              EntityManager& entityManager, IAudioController* audioController, RandomManager& randomManager,
              Gatewise::CoroutineManager* coroutineManager, AnalyticsManager& analyticsManager);

    MiniEventGardenSubmanager();
    ~MiniEventGardenSubmanager() override;
    MiniEventGardenSubmanager(const MiniEventGardenSubmanager&) = delete;
    MiniEventGardenSubmanager& operator=(const MiniEventGardenSubmanager&) = delete;

    static constexpr std::array<MiniEventSeedTypes, SEED_TYPE_COUNT> AllSeedTypes = {
        MiniEventSeedTypes::common, MiniEventSeedTypes::uncommon, MiniEventSeedTypes::rare,
        MiniEventSeedTypes::epic, MiniEventSeedTypes::legendary};

    // ---- Life cycle ----
    // Gives one fertiliser for a new event (none for a resumed one), reads the tables and prices, builds
    // the five spot views over the saved spots and starts the bonus pool. Without the garden's table rows
    // the rules stay inactive, logged.
    void InitEvent(bool firstStart) override;
    void SlowUpdate() override;
    void CleanupEvent() override;
    void CleanupManager() override;
    bool AnyNews() const override;
    bool AnyTimerEnded() const override;
    std::shared_ptr<Data::BuffItem> GetBuff() const override;
    std::shared_ptr<Data::BuffItem> GetBuffIfActive() const override;
    // The garden controller that handed itself over, else the base's neutral one.
    Entities::MiniEventEntityController& EntityController() override;
    void SetEntityController(Entities::MiniEventEntityGardenController& controller);
    // Only the controller held is taken back.
    void TakeBackEntityController(const Entities::MiniEventEntityGardenController& controller);

    // ---- Packs and seeds ----
    // False, changing nothing, when no pack of the type is owned or the rules are not running.
    bool OpenPack(MiniEventSeedPackTypes packType);
    // False, changing nothing, while the free pack is not ready or the rules are not running.
    bool ClaimFreeSeedPack();
    // Too little HC opens the buy-HC dialog; otherwise a confirmation whose okay buys the pack.
    void TryBuyPack(MiniEventSeedPackTypes packType);
    // Too little HC opens the buy-HC dialog and gives false; otherwise charges and gives one pack.
    bool ConfirmBuyPack(MiniEventSeedPackTypes packType);
    int GetOwnedSeedPackNum(MiniEventSeedPackTypes seedPackType) const;
    int GetOwnedSeedPackNum() const;
    void SetOwnedSeedPackNum(MiniEventSeedPackTypes seedPackType, int quantity);
    int GetOwnedSeedNum(int seedTypeIndex) const;
    int GetOwnedSeedNum() const;
    // The seed row's five values by seed type; empty without the row.
    std::map<int, int> GetSeedConfigDictionary(const std::string& key) const;
    std::vector<int> FetchSeedPackReferenceInfo(const std::string& key) const;
    // One draw from the engine's generator: r in [0, 100) walked down the chances; common when the
    // chances run out first.
    static int RandomIndexFromChanceList(const std::vector<int>& chances);
    int SeedPackHCPrice(MiniEventSeedPackTypes packType) const;

    // ---- Free pack ----
    int GetFreePackLeftSec() const;
    std::int64_t GetFreePackReadyTimeStamp() const;
    bool AnyFreePackAvailable() const;
    void DecrementFreePackLeftSec(int decrement);
    // The free-pack countdown on the garden status panel reached 0: the news is told and the entity's
    // panel opened again, now with the claim.
    void HandleOnStatusPanelSeedPackTimerComplete();

    // ---- Plant spots ----
    // False, changing nothing, for a spot that is not empty or not one of the five, a seed type outside
    // the five or one not owned, or rules not running.
    bool PlantSeedOnSpot(int spotIndex, int seedType);
    bool HarvestSpot(MiniEventPlantViewData& plantViewData);
    bool IsPlantReady(int plantNum) const;
    bool IsPlantSpotOccupied(int spotIndex) const;
    bool IsThereAnEmptyPlantSpot() const;
    bool AnyPlantReadyToHarvest() const;
    bool CheckGardenForPlants() const;
    int GetNumGrowingPlants() const;
    int GetNumReadyPlants() const;
    int GetPlantSpotOccupiedCount() const;
    std::vector<Data::MiniEventPlantSpotData>& GetGardenPlants() const;
    std::int64_t TimeLeftUntilAllPlantsReady(bool useMinutes) const override;
    void HurryGardenEntities(int seconds);
    void DebugFastGrow(int seconds);
    std::vector<MiniEventPlantViewData>& PlantViewDataList() { return _plantViewDataList; }

    // ---- Fertiliser ----
    bool UseFertiliser();
    bool BuyFertiliser();
    void GiveFertiliser(int givenNum);
    int GetOwnedFertiliserNum() const;

    // ---- News and tutorial ----
    bool AnyGardenNews() const;
    bool AnySeedNews() const;
    void CheckTutorialEvents();
    int GetOwnedGoldMedalCount() const;

    // ---- Values read at the start ----
    int FertiliserHCPrice() const { return _fertiliserHCPrice; }
    int FertiliserTimeDeduction() const { return _fertiliserTimeDeduction; }
    int FreeSeedPackCD() const { return _freeSeedPackCD; }
    int SeedsPerPack() const { return _seedsPerPack; }
    int SeedPoints(int seedType) const;
    int SeedRipeTime(int seedType) const;

    // Set by the tutorial step that teaches opening a pack: a basic pack then yields exactly 5 seeds.
    bool Tutorialing = false;

    // ---- Change events ----
    eng::Multicast<MiniEventSeedPackTypes, const std::vector<int>&> OnSeedPackOpenedAction;
    eng::Multicast<> OnPackChangedAction;
    eng::Multicast<> OnSeedChangedAction;
    eng::Multicast<> OnFertiliserChangedAction;
    eng::Multicast<> OnSeedNewsChangedAction;
    eng::Multicast<> OnGardenNewsChangedAction;
    eng::Multicast<> OnPlantSpotChangedAction;
    eng::Multicast<> OnEventInitialisedAction;

    // ---- The on-plant bonus pool (MiniEventGardenSubmanagerBonus.cpp) ----
    void InitialiseOnPlantedBonuses();
    // Starts the block the clock is in; the first call after the rules start replays the earlier blocks.
    void SetCurrentPlantBonus();
    // Draws the blocks from 0 up to, not including, blocksPassed that the no-bonus rule leaves drawing.
    void InitialiseBonusPoolState(std::int64_t blocksPassed, const std::string& eventID);
    void CheckToRefreshPlantBonusPool();
    void StartBonusCountdown();
    void StopBonusCountdown();
    // One step of the countdown: a block past its end starts the next (replaying any it skipped); then
    // the seconds left are told. What the countdown runs each second.
    void PlantBonusSlowUpdate();
    // The countdown's steps: its first goes straight to telling the seconds left.
    void PlantBonusCountdownStep(bool firstStep);
    void TryAwardBonusPoints(MiniEventPlantBonusTypes seedType, int plantSpotIndex);
    MiniEventPlantBonusTypes GetCurrentOnPlantBonusType() const { return _currentPlantBonusType; }
    int GetCurrentOnPlantBonusPoints() const;
    bool IsGardeningTutorialCompleted() const;
    void CleanUpOnPlantBonusData();
    int CurrentPlantBonusSecondsLeft() const { return _currentPlantBonusSecondsLeft; }
    std::int64_t NextBonusRefreshTimeStamp() const { return _nextBonusRefreshTimeStamp; }
    std::int64_t BonusBlockLength() const { return _bonusBlockLength; }
    bool PlantBonusesInitialised() const { return _plantBonusesInitialised; }
    // The rarities not drawn yet in the current cycle.
    const std::vector<MiniEventPlantBonusTypes>& PlantBonusPool() const { return _plantBonusPool; }
    // The block whose bonus is current; -1 before the first.
    std::int64_t CurrentBonusBlock() const { return _currentBonusBlock; }

    eng::Multicast<> OnPlantBonusChanged;
    eng::Multicast<int> OnPlantBonusAwarded;
    eng::Multicast<int> OnPlantBonusTimeUpdated;

private:
    friend class MiniEventPlantViewData;

    Data::MiniEventTarsuBucket& Bucket() const;
    std::int64_t Now() const;
    // The saved spot at the index, added empty when the list is short.
    Data::MiniEventPlantSpotData& SpotRecord(int spotIndex) const;
    bool IsReady(const MiniEventPlantViewData& view) const;
    bool IsGrowing(const MiniEventPlantViewData& view) const;
    // The saved garden read as the rules can run it (see the header's note on bad input).
    void RepairSavedGarden();
    bool ReadTables();
    void PlayAudio(const std::string& eventName) const;
    std::string Text(const std::string& key) const;
    void MovePlantTimesBack(int seconds);
    // Draws the featured rarity of one block with the generator seeded for it, its state restored.
    MiniEventPlantBonusTypes DrawBonusBlock(std::int64_t block);
    bool BlockDraws(std::int64_t block) const;
    eng::Routine BonusCountdown(std::weak_ptr<MiniEventGardenSubmanager*> guard);

    IAudioController* _audioController = nullptr;
    RandomManager* _randomManager = nullptr;
    eng::Ref<Gatewise::CoroutineManager> _coroutineManager;
    AnalyticsManager* _analyticsManager = nullptr;
    Entities::MiniEventEntityGardenController* _entityController = nullptr;
    bool _registered = false;

    int _fertiliserHCPrice = 0;
    int _fertiliserTimeDeduction = 0;
    int _freeSeedPackCD = 0;
    int _seedsPerPack = 0;
    std::map<MiniEventSeedPackTypes, int> _seedPackHCPriceDict;
    std::map<int, int> _seedPointsDict;
    std::map<int, int> _seedRipeTimes;
    std::vector<MiniEventPlantViewData> _plantViewDataList;

    MiniEventPlantBonusTypes _currentPlantBonusType = MiniEventPlantBonusTypes::none;
    int _currentPlantBonusSecondsLeft = 0;
    std::vector<int> _plantBonusAmountList;
    bool _plantBonusesInitialised = false;
    bool _bonusPoolInitialised = false;
    std::unique_ptr<eng::RoutineHandle> _bonusCountdown;
    int _noBonusFrequency = 0;
    std::int64_t _bonusBlockLength = PLANT_BONUS_TIME_BLOCK;
    std::int64_t _nextBonusRefreshTimeStamp = 0;
    std::int64_t _currentBonusBlock = -1;
    std::vector<MiniEventPlantBonusTypes> _plantBonusPool;
    std::string _bonusEventID;
    // The text "{id}-{block}" a block's seed is hashed from, kept so a replay reuses its room.
    std::string _blockSeedText;
    mutable bool _tutorialCompleted = false;
    // These rules while they live, for the countdown on the shared runner.
    std::shared_ptr<MiniEventGardenSubmanager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
