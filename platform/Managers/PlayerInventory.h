#pragma once
// The one service through which the game reads and changes the player's saved state. It owns no saved
// data: it holds pointers to the buckets of the save object (assigned by the game's start-up, never
// replaced here) and changes them in place, so the save loop writes whatever changed.
//
// Made by the game scene's container, once per game scene, then Init; after CleanupManager it is not
// used again. It keeps references to its collaborators, which outlive it (the save object lives for the
// whole process). Ledger answers that arrive after it is gone are dropped. Main thread only.
//
// Currency functions are registered by the game: a getter writes the balance into its argument (several
// getters: the last one's value stands), a setter stores the value it is given.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/Fwd.h"
#include "engine/Core/Func.h"
#include "engine/Core/Multicast.h"
#include "engine/Core/Ref.h"
#include "engine/Injection/Deps.h"
#include "platform/Data/ScoreMilestoneGift.h"
#include "platform/Fwd.h"

namespace eng {
class Component;
}
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Stagehold::ServerCommands {
class IServerCommandFactory;
}
namespace VerrinGamePlatform::Data {
class BuffBucket;
class ButterflyStorageBucket;
class CollectionAttributes;
class CollectionBucket;
class CollectionItem;
class CollectionMap;
class CreatureBucket;
class DecorationBucket;
class EntityDataItem;
class ExpansionBucket;
class GoalBucket;
class LeaderboardBucket;
class MiniEventTarsuBucket;
class MissionBucket;
class Reference;
class RegionIsClaimedLevel;
class RewardVideoBucket;
class ShopBucket;
class ShopOfferBucket;
class SummonBucket;
class TimeBucket;
class TutorialBucket;
class UserBucket;
class VerrinGameSaveData;
}  // namespace VerrinGamePlatform::Data

namespace VerrinGamePlatform::Managers {

class ICollectionManager;
class IExpansionManager;
class IStorageManager;
class IBuffManager;
class ICreatureManager;

enum class CurrencyType : std::int32_t { HC = 0, SC = 1 };
enum class SpawnsListType : std::int32_t { InCage = 0, InWorld = 1 };

class PlayerInventory {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using IAudioController = Quorrel::Audio::IAudioController;
    using IServerCommandFactory = Stagehold::ServerCommands::IServerCommandFactory;
    using ErrorLoggingManager = Gatewise::ErrorLoggingManager;
    // The world's entities are components; their own class lives in a later layer, which casts back.
    using GameEntity = eng::Component;
    using CurrencyGetter = eng::Delegate<std::int64_t&>;
    using CurrencySetter = eng::Delegate<std::int64_t>;
    using LedgerCallback = std::function<void(Stagehold::ServerCommands::ServerCommand&)>;
    // (placed, entity or null, title)
    using EntityChangedEvent = eng::Multicast<bool, GameEntity*, const std::optional<std::string>&>;

    using Inject =
        eng::Deps<MiscManager&, ICollectionManager&, IExpansionManager&, Data::Reference&, TimeManager&,
                  Data::VerrinGameSaveData&, AnalyticsManager&, IAudioController&, IStorageManager&,
                  IBuffManager&, ICreatureManager&, IServerCommandFactory&, ErrorLoggingManager&>;

    static constexpr std::int64_t MAX_CURRENCY = 4611686018427387903;  // 2^62 - 1

    const std::int32_t HC_SC_MIN_RATIO = 25;
    const std::int32_t HC_SC_MAX_RATIO = 25000;
    const std::int32_t HC_SC_DIVIDEND = 10;
    const std::int32_t SC2HC_MIN = 5;

    PlayerInventory();
    ~PlayerInventory();
    PlayerInventory(const PlayerInventory&) = delete;
    PlayerInventory& operator=(const PlayerInventory&) = delete;

    // ---- Life cycle, buckets and events ----

    void Init(MiscManager& miscManager, ICollectionManager& collectionManager,
              IExpansionManager& expansionManager, Data::Reference& reference, TimeManager& timeManager,
              Data::VerrinGameSaveData& saveData, AnalyticsManager& analyticsManager,
              IAudioController& audioController, IStorageManager& storageManager, IBuffManager& buffManager,
              ICreatureManager& creatureManager, IServerCommandFactory& serverCommandFactory,
              ErrorLoggingManager& errorLoggingManager);

    // The buckets of the save object, assigned by the game's start-up; null before and after clean-up.
    Data::SummonBucket* SummonBucketData() const { return _summonBucketData; }
    void SetSummonBucketData(Data::SummonBucket* value) { _summonBucketData = value; }
    Data::ExpansionBucket* ExpansionBucketData() const { return _expansionBucketData; }
    void SetExpansionBucketData(Data::ExpansionBucket* value) { _expansionBucketData = value; }
    Data::ButterflyStorageBucket* StorageBucketData() const { return _storageBucketData; }
    void SetStorageBucketData(Data::ButterflyStorageBucket* value) { _storageBucketData = value; }
    Data::DecorationBucket* DecorationBucketData() const { return _decorationBucketData; }
    void SetDecorationBucketData(Data::DecorationBucket* value) { _decorationBucketData = value; }
    Data::UserBucket* UserBucketData() const { return _userBucketData; }
    void SetUserBucketData(Data::UserBucket* value) { _userBucketData = value; }
    Data::GoalBucket* GoalBucketData() const { return _goalBucketData; }
    void SetGoalBucketData(Data::GoalBucket* value) { _goalBucketData = value; }
    Data::MissionBucket* MissionBucketData() const { return _missionBucketData; }
    void SetMissionBucketData(Data::MissionBucket* value) { _missionBucketData = value; }
    Data::CollectionBucket* CollectionBucketData() const { return _collectionBucketData; }
    void SetCollectionBucketData(Data::CollectionBucket* value) { _collectionBucketData = value; }
    Data::TutorialBucket* TutorialBucketData() const { return _tutorialBucketData; }
    void SetTutorialBucketData(Data::TutorialBucket* value) { _tutorialBucketData = value; }
    Data::ShopBucket* ShopBucketData() const { return _shopBucketData; }
    void SetShopBucketData(Data::ShopBucket* value) { _shopBucketData = value; }
    Data::ShopOfferBucket* ShopOfferBucketData() const { return _shopOfferBucketData; }
    void SetShopOfferBucketData(Data::ShopOfferBucket* value) { _shopOfferBucketData = value; }
    Data::BuffBucket* BuffBucketData() const { return _buffBucketData; }
    void SetBuffBucketData(Data::BuffBucket* value) { _buffBucketData = value; }
    Data::RewardVideoBucket* RewardVideoData() const { return _rewardVideoData; }
    void SetRewardVideoData(Data::RewardVideoBucket* value) { _rewardVideoData = value; }
    Data::CreatureBucket* CreatureBucketData() const { return _creatureBucketData; }
    void SetCreatureBucketData(Data::CreatureBucket* value) { _creatureBucketData = value; }
    Data::TimeBucket* TimeBucketData() const { return _timeBucketData; }
    void SetTimeBucketData(Data::TimeBucket* value) { _timeBucketData = value; }
    Data::MiniEventTarsuBucket* MiniEventBucket() const { return _miniEventBucket; }
    void SetMiniEventBucket(Data::MiniEventTarsuBucket* value) { _miniEventBucket = value; }
    Data::LeaderboardBucket* LeaderboardBucket() const { return _leaderboardBucket; }
    void SetLeaderboardBucket(Data::LeaderboardBucket* value) { _leaderboardBucket = value; }
    // Assigns every bucket property from the save object's buckets, "userData" from `userBucket` (the
    // game's own bucket under that key).
    void AssignBuckets(Data::VerrinGameSaveData& saveData, Data::UserBucket& userBucket);

    // Functions supplied by the game; empty lists hold no function.
    eng::Multicast<std::int64_t&> OnGetHC;
    eng::Multicast<std::int64_t&> OnGetSC;
    eng::Multicast<std::int64_t> OnSetHC;
    eng::Multicast<std::int64_t> OnSetSC;
    eng::Multicast<const std::string&> OnGetEgg;
    eng::Multicast<const std::string&, std::int32_t> OnGetAdultEntity;
    eng::Multicast<std::int32_t> OnScoreChange;
    eng::Multicast<> OnSpeciesAddedDebug;

    // Each holds one handler at most once however often it is registered.
    void AddOnGetHCEvent(const CurrencyGetter& getter);
    void AddOnGetSCEvent(const CurrencyGetter& getter);
    void AddOnSetHCEvent(const CurrencySetter& setter);
    void AddOnSetSCEvent(const CurrencySetter& setter);
    void AddOnGetEggEvent(const eng::Delegate<const std::string&>& action);
    void AddOnGetAdultEntity(const eng::Delegate<const std::string&, std::int32_t>& action);

    void SetSocialScoreRetreivalFunc(eng::Func<std::int32_t()> function);
    // -1 when no function is set.
    std::int32_t GetSocialScore() const;

    // The one entity being moved and the one whose ability is being applied; kept as handles, so an
    // entity freed meanwhile reads as none.
    GameEntity* entityInTransit() const;
    void set_entityInTransit(GameEntity* entity);
    GameEntity* entityUsingAbility() const;
    void set_entityUsingAbility(GameEntity* entity);
    void PlaceEntityInTransit(GameEntity* entity, const std::string& title);
    void RemoveEntityInTransit();
    void PlaceEntityUsingAbility(GameEntity* entity, const std::string& title);
    void RemoveEntityUsingAbility();
    // Shared by every instance, kept in the current engine's state.
    static EntityChangedEvent& OnEntityInTransitChanged();
    static EntityChangedEvent& OnEntityUsingAbilityChanged();

    void TriggerSpeciesAddedDebug();

    void InitialiseTimeCheated();
    void IncrementTimeCheated(std::int64_t increment);
    void WipeLocalTimeCheated();

    // The field holds a time stamp in seconds, not a day number.
    void SetCurrentDay(std::int64_t amount);
    std::int64_t GetCurrentDay() const;
    void RefreshCurrentDay();
    std::int64_t CalculateCurrentDay() const;

    void SetUserSource(const std::string& source);
    std::optional<std::string> GetUserSource() const;
    bool GetIsDebugMenuEnabledInData() const;

    // Tear-down: drops the functions, records and buckets, writes the save at once and resets it in
    // memory; the save file stays, so nothing not yet uploaded is lost.
    void CleanupManager();
    // Resets the save and deletes its file: for a wiped save, a logout or an erase.
    void ClearUserBuckets();

    // ---- Currencies, hard-currency ledger and prices ----

    // Id of the last hard-currency transaction the server confirmed; 0 after clean-up.
    std::int32_t LastHCTransaction() const;
    void SetLastHCTransaction(std::int32_t value);

    std::int64_t GetHC() const;
    std::int64_t GetSC() const;
    static std::int64_t GetCurrency(const eng::Multicast<std::int64_t&>& getter);
    void SetHC(std::int64_t value);
    void SetSC(std::int64_t value);
    static void SetCurrency(std::int64_t value, const eng::Multicast<std::int64_t>& setter);
    // Adds value to the balance, kept within [-MAX_CURRENCY, MAX_CURRENCY]; returns the change applied
    // (what the balance moved by, without a setter what it would have).
    static std::int64_t ModifyCurrency(std::int64_t value, const eng::Multicast<std::int64_t>& setter,
                                       const eng::Multicast<std::int64_t&>& getter);
    void ModifyHC(std::int64_t value, const std::string& information = {}, std::int32_t quantity = 1);
    void ModifySC(std::int64_t value, const std::string& information = {}, bool noAudio = false);
    void ExchangeHC2SC(std::int32_t hcNum, std::int32_t scNum, const std::string& information);
    void LogHCChangeWithServer(const std::string& info, std::int32_t amount, std::int32_t quantity);
    void LogHCExpenditure(const std::string& item, std::int32_t cost, std::int32_t quantity);
    void LogHCAddition(const std::string& source, std::int32_t amount);
    void InitialiseHCBalanceWithServer();
    void ModifyBeetleBankSaving(std::int32_t value);
    std::int32_t GetBeetleBankSaving() const;
    void ResetBeetleBankSaving();
    void SetHCPayoutNeeded(std::int32_t amount);
    std::int32_t GetHCPayoutNeeded() const;
    // By the fixed "HCSC_RATIO"; a ratio at or below zero is logged as an error and converts to 0.
    std::int32_t ConvertSCtoHC(std::int32_t scAmount) const;
    std::int32_t ConvertHCtoSC(std::int32_t hcAmount) const;
    std::int32_t GetHC2SCRatio() const;
    std::int32_t GetInitialHC2SCRatio() const;
    std::int32_t ConvertHCtoSCbyProgression(std::int32_t hcAmount) const;
    std::int32_t ConvertSCtoHCbyProgression(std::int32_t scAmount) const;
    std::int32_t ConvertSCtoHCbyProgression(std::int32_t scAmount, bool minValue) const;
    std::int32_t ScaleSCByProgression(std::int32_t scAmount) const;
    std::int32_t GetScoreAdjustedSC() const;
    std::int32_t CalcHCForSeconds(std::int32_t timeSeconds) const;
    std::pair<CurrencyType, std::int32_t> GetSellPriceForEntity(const Data::EntityDataItem& entityData) const;

    // ---- Reward dispatcher ----

    void GiveItems(const std::string& itemName, std::int32_t itemQuantity, const std::string& extraInfo);
    void GiveItems(const std::pair<std::string, std::int32_t>& reward, const std::string& extraInfo);
    void GiveReward(const std::string& itemString, const std::string& extraInfo);
    void TriggerOnGetEggMultiple(const std::string& eggName, std::int32_t eggQuantity);
    void TriggerOnGetAdultMultiple(const std::string& adultName, std::int32_t quantity);
    void ModifyFlyInWorldOrInCage(SpawnsListType spawnsListType, const std::string& flyID,
                                  std::int32_t amount);
    void ModifyStorageInventory(const std::string& rewardRscrString, std::int32_t quantity);

    // ---- Player score and score milestones ----

    std::int32_t Score() const;
    std::int32_t GetPlayerScore() const { return Score(); }
    std::int32_t ScoreIfCapped() const;
    void SetPlayerScore(std::int32_t amount);
    void RefreshPlayerScore();
    std::int32_t CalculatePlayerScore() const;
    std::int32_t GetScoreForGlissompediaClaimableStage(const std::string& rarity,
                                                       std::int32_t claimAbleStage) const;
    std::int32_t GetScoreForGlissompediaRemarkableStage(const std::string& rarity,
                                                        std::int32_t remarkableMatured) const;
    std::int32_t GetScoreAmountForNewSpecies(const std::string& rarity) const;
    std::int32_t GetScoreAmountForLevelUps(const std::string& rarity) const;
    std::int32_t GetScoreAmountForMaxMax(const std::string& rarity) const;
    std::int32_t GetScoreAmountForRemarkable(const std::string& rarity) const;
    void ModifyPlayerScoreDEBUG(std::int32_t amount);
    void SetPlayerScoreDEBUG(std::int32_t amount);
    // The last milestone whose threshold is not above score; none below the first (or with no table).
    std::optional<Data::ScoreMilestoneGift> GetScoreMilestoneDataForScore(std::int32_t score) const;
    bool GetScoreMilestoneGiftClaimedForScore(std::int32_t score) const;
    void SetScoreMilestoneGiftClaimedForScore(std::int32_t score);

    // ---- Species collection counters ----

    // Reads never add an entry; a returned item not added stays valid until the next retrieve.
    Data::CollectionItem& RetrieveCollectionItem(const std::string& speciesID, bool makeEntry);
    Data::CollectionItem& GetCollectionItem(const std::string& speciesID);
    Data::CollectionMap& GetCollectionMap();
    Data::CollectionAttributes& Attributes();
    std::int32_t GetPlayerExtraPopulation() const;
    std::int32_t GetHighestGlowbugTierBought() const;

    std::int32_t GetSpeciesButterfliesFullyFusedCount(const std::string& speciesID);
    std::int32_t GetSpeciesButterfliesFullyLeveledUpCount(const std::string& speciesID);
    std::int32_t GetSpeciesButterfliesFusedCount(const std::string& speciesID);
    std::int32_t GetSpeciesButterfliesLeveledUpCount(const std::string& speciesID);
    std::int32_t GetSpeciesMaturedCount(const std::string& speciesID);
    std::int32_t GetSpeciesSummonCount(const std::string& speciesID);
    std::int32_t GetSpeciesGivenCount(const std::string& speciesID);
    std::int32_t GetSpeciesLayCount(const std::string& speciesID);
    std::int32_t GetSpeciesRemarkableDiscoveredCount(const std::string& speciesID);
    std::int32_t GetSpeciesRemarkableMaturedCount(const std::string& speciesID);
    std::int32_t GetPediaClaimedStage(const std::string& speciesID);
    std::int32_t GetHighestLevelOfSpeciesOwned(const std::string& speciesID);
    bool WasSpeciesEntryViewed(const std::string& speciesID);

    void IncrementSpeciesButterfliesFullyFusedCount(const std::string& speciesID, std::int32_t amount);
    void IncrementSpeciesButterfliesFusedCount(const std::string& speciesID, std::int32_t amount);
    void IncrementSpeciesButterfliesLeveledUpCount(const std::string& speciesID, std::int32_t amount);
    void IncrementSpeciesButterfliesFullyLeveledUpCount(const std::string& speciesID, std::int32_t amount);
    void IncrementSpeciesSummonCount(const std::string& speciesID, std::int32_t amount);
    void IncrementSpeciesMaturedCount(const std::string& speciesID, std::int32_t amount);
    void IncrementSpeciesLayCount(const std::string& speciesID, std::int32_t amount);
    void IncrementSpeciesGivenCount(const std::string& speciesID, std::int32_t amount);
    void IncrementSpeciesRemarkableDiscoveredCount(const std::string& speciesID, std::int32_t amount);
    void IncrementSpeciesRemarkableMaturedCount(const std::string& speciesID, std::int32_t amount);
    void SetHighestLevelOfSpeciesOwned(const std::string& speciesID, std::int32_t newLevel);
    void SetSpeciesEntryViewed(const std::string& speciesID);
    void ModifyPediaClaimedStage(const std::string& speciesID, std::int32_t amount);
    void RegisterSpeciesPostEventRewarded(const std::string& speciesID);

    std::int32_t GetTotalNumberUniqueSpeciesDiscovered();
    std::int32_t GetTotalNumberUniqueSpeciesFullyLevelled();
    void InitialiseTotalNumberUniqueSpeciesDiscovered();
    void InitialiseTotalNumberUniqueSpeciesFullyLevelled();
    void IncrementTotalNumberUniqueSpeciesDiscovered();
    void IncrementTotalNumberUniqueSpeciesFullyLevelled();

    void ModifyRegionCompleteRewardClaimData(const std::string& setID, bool isClaimed);
    void ModifyRegionMaxRewardClaimData(const std::string& setID, bool isClaimed);
    void ModifyRegionSpecialRewardClaimData(const std::string& setID, bool isClaimed);
    void ModifyRegionMiniEventRewardClaimData(const std::string& setID, bool isClaimed);
    bool IsRegionCompleteRewardClaimed(const std::string& setID) const;
    bool IsRegionMaxRewardClaimed(const std::string& setID) const;
    bool IsRegionSpecialRewardClaimed(const std::string& setID) const;
    bool IsRegionMiniEventRewardClaimed(const std::string& setID) const;
    // The set's claim record, or null when it has none.
    const Data::RegionIsClaimedLevel* TryGetRegionIsClaimedLevels(const std::string& setID) const;
    static bool TryGetCollectionClaimedValue(const std::optional<bool>& value);

    void TryUpdateUnlockSequenceIndex(const std::string& speciesID);
    std::int32_t GetLowestUnlockSequenceIndexInSet(const std::string& setID);
    bool AnyValidUnlockSequence(const std::string& setID);

protected:
    // Collaborators, set once by Init.
    MiscManager* _miscManager = nullptr;
    ICollectionManager* _collectionManager = nullptr;
    IExpansionManager* _expansionManager = nullptr;
    Data::Reference* _reference = nullptr;
    TimeManager* _timeManager = nullptr;
    Data::VerrinGameSaveData* _saveData = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    IAudioController* _audioController = nullptr;
    IStorageManager* _storageManager = nullptr;
    IBuffManager* _buffManager = nullptr;
    ICreatureManager* _creatureManager = nullptr;
    IServerCommandFactory* _serverCommandFactory = nullptr;
    ErrorLoggingManager* _errorLoggingManager = nullptr;

    Data::SummonBucket* _summonBucketData = nullptr;
    Data::ExpansionBucket* _expansionBucketData = nullptr;
    Data::ButterflyStorageBucket* _storageBucketData = nullptr;
    Data::DecorationBucket* _decorationBucketData = nullptr;
    Data::UserBucket* _userBucketData = nullptr;
    Data::GoalBucket* _goalBucketData = nullptr;
    Data::MissionBucket* _missionBucketData = nullptr;
    Data::CollectionBucket* _collectionBucketData = nullptr;
    Data::TutorialBucket* _tutorialBucketData = nullptr;
    Data::ShopBucket* _shopBucketData = nullptr;
    Data::ShopOfferBucket* _shopOfferBucketData = nullptr;
    Data::BuffBucket* _buffBucketData = nullptr;
    Data::RewardVideoBucket* _rewardVideoData = nullptr;
    Data::CreatureBucket* _creatureBucketData = nullptr;
    Data::TimeBucket* _timeBucketData = nullptr;
    Data::MiniEventTarsuBucket* _miniEventBucket = nullptr;
    Data::LeaderboardBucket* _leaderboardBucket = nullptr;

private:
    // What a ledger answer may still touch: shared with the answer callbacks, which hold it weakly, so
    // an answer arriving after this object is gone is dropped.
    struct LedgerState {
        std::int32_t lastHCTransaction = 0;
    };
    LedgerCallback LedgerSuccess(const char* message) const;

    void PlayAudio(const std::string& audioEventID);
    // "HCSC_RATIO", or 0 (logged as an error) when it is not above 0.
    std::int32_t FixedHCSCRatio() const;
    // The misc value of prefix + the rarity's letter; 0 for a text that is none of the five rarities.
    std::int32_t ScoreAmount(const char* prefix, const std::string& rarity) const;
    void BroadcastTimes(MessageIDs msgID, std::int32_t times);
    void AnalyticsSpecies(const std::string& eventName, const std::string& speciesID);
    Data::RegionIsClaimedLevel& RegionClaims(const std::string& setID);

    eng::Func<std::int32_t()> _getSocialScore;
    std::shared_ptr<LedgerState> _ledger;
    LedgerCallback _onSpendFailed;
    LedgerCallback _onAdditionFailed;
    LedgerCallback _onBalanceFailed;
    // Handles, so an entity freed meanwhile reads as none.
    eng::Ref<GameEntity> _entityInTransit;
    eng::Ref<GameEntity> _entityUsingAbility;
};

}  // namespace VerrinGamePlatform::Managers
