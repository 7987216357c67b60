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
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/Fwd.h"
#include "engine/Collections/FlatMap.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Func.h"
#include "engine/Signals/Multicast.h"
#include "platform/Data/HCLedgerRecord.h"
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
namespace Stagehold {
class IPlatformServer;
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

// Records of the flower, decoration, creature, gift, shop and mini-event operations.
namespace VerrinGamePlatform::Data {
class DecorData;
class GoalBucketAttributes;
class MiniEventCustomerOrder;
class MiniEventData;
class PlayerWheelReward;
class ReceivedGiftItemData;
class SendGiftItemData;
class ShopBucketItemDatum;
class ShopOfferData;
}  // namespace VerrinGamePlatform::Data
namespace Stagehold {
class CalendarItem;
}
namespace eng {
class DateTime;
}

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
    std::int64_t LastHCTransaction() const;
    void SetLastHCTransaction(std::int64_t value);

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
    bool ExchangeHC2SC(std::int32_t hcNum, std::int32_t scNum, const std::string& information);
    void LogHCChangeWithServer(const std::string& info, std::int32_t amount, std::int32_t quantity);
    // The ledger's changes ride in the save's outbox ("hcOutbox") and go to the server only once a
    // save holding them is on disk, each under the id it was given when made; the server's answer
    // takes it out of the outbox. A kill at any point leaves the loaded balance and the server's ledger
    // in step: a change the loaded save lacks was never sent, and one it still holds is sent again by
    // the next start under the same id, which the server books once. Without a save object the change
    // is sent at once.
    void LogHCExpenditure(const std::string& item, std::int32_t cost, std::int32_t quantity);
    void LogHCAddition(const std::string& source, std::int32_t amount);
    // The initial balance is the loaded balance without the changes still in the outbox (which follow
    // it, sent again since the loaded save holding them is on disk).
    void InitialiseHCBalanceWithServer();
    // Hears the client's saves on disk until CleanupManager.
    void ListenForSaves(Stagehold::IPlatformServer& platformServer);
    // A save holding this save data is on disk: the outbox's changes it holds go to the server, those
    // already on their way excepted.
    void SendSavedLedgerChanges(const std::string& savedJson);
    void ModifyBeetleBankSaving(std::int32_t value);
    std::int32_t GetBeetleBankSaving() const;
    void ResetBeetleBankSaving();
    // The store transactions whose purchase was given, kept in the save (the latest
    // MAX_DELIVERED_PURCHASES), so a purchase handed back after a kill is not given again.
    static constexpr std::size_t MAX_DELIVERED_PURCHASES = 100;
    bool WasPurchaseDelivered(const std::string& transactionId) const;
    void RecordPurchaseDelivered(const std::string& transactionId);
    std::size_t DeliveredPurchaseCount() const;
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

    // Reads never add an entry; a returned item not added stays valid until the next retrieve, an item of
    // the book until an entry is added.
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
        std::int64_t lastHCTransaction = 0;
        // The save object (it lives for the whole process), whose outbox an answer empties.
        Data::VerrinGameSaveData* saveData = nullptr;
        // Ids of the outbox's changes on their way.
        std::set<std::string> sending;
    };
    // recordId: the outbox change the answer is for; empty for none.
    LedgerCallback LedgerSuccess(const char* message, std::string recordId = {}) const;
    LedgerCallback LedgerFailure(const char* message, std::string recordId) const;
    void QueueLedgerRecord(Data::HCLedgerRecord record);
    void SendLedgerRecord(const Data::HCLedgerRecord& record);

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
    LedgerCallback _onBalanceFailed;
    eng::Connection _savesWritten;
    // Handles, so an entity freed meanwhile reads as none.
    eng::Ref<GameEntity> _entityInTransit;
    eng::Ref<GameEntity> _entityUsingAbility;

public:
    // ---- Attraction flowers and fusing (PlayerInventoryFlowers.cpp) ----
    // The inventory is stored as a list of (flower id, count); only counts of 1 or more are kept.
    std::map<std::string, std::int32_t> GetFlowerInventory() const;
    void SetFlowerInventory(const std::map<std::string, std::int32_t>& flowers);
    // Adds a quantity (may be negative); the id goes when its count falls below 1.
    void ModifyFlowerInventory(const std::string& flowerID, int quantity);
    void ModifyFlowerInventory(const Data::SummonFlowerItem& flower, int quantity);
    std::int32_t GetFlowerCountInInventory(const std::string& flowerID) const;
    std::int32_t GetFlowerCountInInventory(const Data::SummonFlowerItem& flower) const;
    // Fuses all the pairs asked for into the next strength, or none: null when too few are held or
    // the flower is at the top strength.
    std::shared_ptr<Data::SummonFlowerItem> FuseFlower(const Data::SummonFlowerItem& flower, int timesToFuse);
    // What is held of every strength, weighted 13, 25, 50 and 100 for 10, 20, 50 and 100 percent.
    std::int32_t GetTotalFuseValueForFlower(const Data::SummonFlowerItem& flower) const;
    std::shared_ptr<Data::SummonFlowerItem> GetCurrentMaximumFlowerItem(
        const Data::SummonFlowerItem& flower) const;
    // The strengths whose purchase tops the holding up to a full flower, strongest first.
    std::vector<std::shared_ptr<Data::SummonFlowerItem>> GetTopUpResults(
        const Data::SummonFlowerItem& flower) const;
    // Fuse as far as the holding allows; each step that fails goes on to the next, and the result is
    // that of the last fuse.
    std::shared_ptr<Data::SummonFlowerItem> FuseToMax(const Data::SummonFlowerItem& flower);
    std::shared_ptr<Data::SummonFlowerItem> FuseTo100Percent(const Data::SummonFlowerItem& flower);
    std::shared_ptr<Data::SummonFlowerItem> FuseTo50Percent(const Data::SummonFlowerItem& flower);
    std::shared_ptr<Data::SummonFlowerItem> FuseTo20Percent(const Data::SummonFlowerItem& flower);
    // The flower id placed in an incubator slot; a never-used slot reads (and stores) empty text.
    std::optional<std::string> GetPlacedFlowerData(Enumerations::SummonFlowerType type);
    void AddPlacedFlowerData(Enumerations::SummonFlowerType type, const Data::SummonFlowerItem& flower);
    void RemovePlacedFlowerData(Enumerations::SummonFlowerType type);

    // ---- Decorations, creatures, storage and the visitor (PlayerInventoryDecorations.cpp) ----
    // A new piece with an id of the decoration id and a number that only grows (kept in the save), in
    // the inventory and in storage; announces OnDecorGot.
    void AddToDecorInventory(const std::string& decorID);
    // Records are held by value; a piece is known by its piece id.
    void AddToDecorInventory(const Data::DecorData& decorItem);
    void RemoveFromDecorInventory(const Data::DecorData& decorItem);
    // Both announce Goal_PlaceDecor with the number placed (owned minus stored).
    void AddToDecorStorage(const Data::DecorData& decorItem);
    void RemoveFromDecorStorage(const Data::DecorData& decorItem);
    void AddToDecorPlaced(const std::string& slotGUID, const Data::DecorData& decorItem);
    // The slot keeps its key, holding an empty record.
    void RemoveFromDecorPlaced(const std::string& slotGUID);
    std::vector<Data::DecorData>& GetDecorationInventory();
    std::vector<Data::DecorData>& GetDecorationStorage();
    eng::FlatMap<std::string, Data::DecorData>& GetDecorationPlaced();
    void AddToSlotsUnlocked(const std::string& slotGUID);
    void RemoveFromSlotsUnlocked(const std::string& slotGUID);
    std::vector<std::string>& GetSlotsUnlocked();

    // Gives the counter, then advances it.
    std::int32_t GetNewUniqueCreatureID();
    std::int32_t GetRecordedCreatureCount() const;
    // Adds the id with its end time unless it is there (an existing end time stays); -1 marks leaving.
    void AddToCreatures(const std::string& creatureID, std::int64_t endTimeStamp);
    void ModifyCreatureEndTimes(const std::string& creatureID, std::int64_t endTimeStamp);
    void RemoveFromCreatureEndTimes(const std::string& creatureID);
    eng::FlatMap<std::string, std::int64_t>& GetCreatureEndTimes();
    std::optional<std::int64_t> GetCreatureEndTime(const std::string& creatureID) const;
    std::vector<std::string> ActiveOrLeavingCreatures() const;
    std::vector<std::string> ActiveCreatures() const;
    std::vector<std::string> LeavingCreatures() const;
    // A creature record is known by its GUID. Both announce the ownership goal count of its kind.
    void AddToCreatures(const Data::EntityDataItem& entityDataItem);
    void RemoveFromCreatures(const Data::EntityDataItem& entityDataItem);
    // Replaces the list's record of the same creature (by id) with this one, so a live entity's changes
    // reach the save; false, adding nothing, when the list holds no such record (stored, sold, hatched).
    bool UpdateCreatureRecord(const Data::EntityDataItem& entityDataItem);
    // The same for many records at once, as each save does for the whole garden: the list is indexed by
    // id once, so the cost grows with the garden rather than with its square. A later record of one id
    // wins, as it would one call at a time.
    void UpdateCreatureRecords(const std::vector<const Data::EntityDataItem*>& entityDataItems);
    void CheckCreaturesCount(const Data::EntityDataItem& entityDataItem);
    std::vector<Data::EntityDataItem>& GetCreatures();

    // A copy: unset counts read 0.
    StorageDataContainer GetStorageInventory() const;
    // Stores the five counts (all become set) and, when the container has a list, the creatures.
    void SetStorageInventory(const StorageDataContainer& dataContainer);
    // Empty text without a visitor or without the user bucket.
    std::string GetVisitingEntityID() const;
    void SetVisitingEntityID(const std::optional<std::string>& visitorID);
    std::int64_t GetVisitingEntityStartTimestamp() const;
    void SetVisitingEntityStartTimestamp(std::int64_t timestamp);

    // ---- Summons, spawn pools and expansions (PlayerInventorySpawns.cpp) ----
    // The three species lists of the summoning pool, live, by "summonPool", "dupePool" and "newPool".
    using SummonPools = std::map<std::string, std::vector<std::string>*>;

    std::int32_t GetNumberSummons() const;
    std::int32_t GetNumberRandomSummons() const;
    void ModifyNumSummons(int amount);
    void ModifyNumRandomSummons(int amount);
    std::optional<std::string> GetLastRandomlySummonedSpecies() const;
    void SetLastRandomlySummonedSpecies(const std::optional<std::string>& species);
    SummonPools GetSummonPools();
    // Each of the three keys must be present (std::out_of_range otherwise, nothing stored).
    void SetSummonPools(const std::map<std::string, std::vector<std::string>>& summonsList);
    bool HasFirstFlowerBeenUsed() const;
    void SetHasFirstFlowerBeenUsed(bool value);
    std::int32_t SummonItemFragments() const;
    void SetSummonItemFragments(std::int32_t value);

    // The live count map of the kind; null for a value outside the two.
    eng::FlatMap<std::string, std::int32_t>* GetFlowersInWorldOrInCage(SpawnsListType type);
    // Sets the count; an amount below 1 removes the id.
    void SetFlowersInWorldOrInCage(SpawnsListType type, const std::string& flowerID, int amount);
    // Adds to the count and announces the change (not the new count) as OnSpawnInWorldChanged or
    // OnSpawnInCageChanged; an empty id is logged as an error and ignored.
    void ModifyFlowersInWorldOrInCage(SpawnsListType type, const std::string& flowerID, int amount);

    eng::FlatMap<std::string, std::int32_t>& GetEntitySpawnPool();
    // Stores max(amount, 0); ids at 0 stay in the pool.
    void SetEntitySpawnPool(const std::string& entityID, int amount);
    void ModifyEntitySpawnPool(const std::string& entityID, int amount);
    std::int64_t EntitySpawnPoolRefreshTimeStamp() const;
    void SetEntitySpawnPoolRefreshTimeStamp(std::int64_t value);
    eng::FlatMap<std::string, std::int32_t>& GetFlowerSpawnPool();
    // An amount below 1 removes the flower.
    void SetFlowerSpawnPool(const std::string& entityID, int amount);
    void ModifyFlowerSpawnPool(const std::string& flowerID, int amount);
    void ClearFlowerSpawnPool();
    std::int64_t FlowerSpawnPoolRefreshTimeStamp() const;
    void SetFlowerSpawnPoolRefreshTimeStamp(std::int64_t value);
    // "SpawnChanceTally" and "HarvestsAfterRefresh" from the save, six more from the misc values;
    // another key warns and reads -1 (and stores nothing).
    int GetFlowerSpawnPoolData(const std::string& key) const;
    void SetFlowerSpawnPoolData(const std::string& key, int value);
    void ModifyFlowerSpawnPoolData(const std::string& key, int value);
    // The sum of the counts that are 0 or more.
    static std::int64_t GetSpawnPoolFullListCount(const eng::FlatMap<std::string, std::int32_t>& spawnList);
    // The id at a place of the pool's stack (each id repeated by its count, in map order), or a
    // uniform draw for index -1; empty text (with a warning) for an empty map or a place past the stack.
    static std::string GetEntityIDFromSpawnPool(const eng::FlatMap<std::string, std::int32_t>& spawnList,
                                                int index);

    // 0 when the room or the bucket is missing.
    std::int32_t GetNumChopsForRoomID(const std::string& roomID) const;
    eng::FlatMap<std::string, std::int32_t> GetExpansionChops() const;
    // Adds chops to the room, at most up to MAX_CHOPS, and recomputes the total chops and the rooms
    // cleared.
    void IncrementExpansionChops(const std::string& roomID, int chops);
    // -1 when never set; 0 for a negative total.
    std::int32_t GetTotalChops() const;
    std::int32_t GetTotalExpansionsCleared() const;

    // ---- Missions, goals and tutorials (PlayerInventoryMissions.cpp) ----
    void ModifyCurrentActiveMission(const std::optional<std::string>& missionID);
    void ModifyMissionStartTime(std::int64_t timeStamp);
    void ModifyCurrentMissionReduceTime(std::int32_t reduceTime);
    void ModifyMissionStatus(std::int32_t newStatus);
    void ModifyMissionWinFlag(bool win);
    void ModifyMissionCreature(std::shared_ptr<Data::EntityDataItem> missionCreature);
    std::shared_ptr<Data::EntityDataItem> GetCurrentActiveMissionCreature() const;
    std::int32_t GetMissionCompletedTimes(const std::string& missionID) const;
    // The mission's count and the total both go up by one; an unset total counts from 0.
    void IncreaseMissionSuccessTimes(const std::string& missionID);
    void SetMissionCompleteTimes(int increment, const std::string& missionID);
    std::optional<std::string> GetCurrentMissionBirdSkin() const;
    void SetCurrentMissionBirdSkin(const std::optional<std::string>& skinName);
    std::vector<std::string> GetAllMissionBirdSkins() const;
    // A skin already owned is appended again.
    void AddNewOwnedMissionBirdSkin(const std::string& skin);
    bool IsMissionBirdSkinOwned(const std::string& skinName) const;
    // Group ids are stored as decimal text.
    void ModifyMissionGroupCompleteRewardClaimData(int groupID, bool isClaimed);
    void ModifyMissionGroupPerfectRewardClaimData(int groupID, bool isClaimed);
    bool IsMissionGroupCompleteRewardClaimed(int groupID) const;
    bool IsMissionGroupPerfectRewardClaimed(int groupID) const;
    Data::GoalBucketAttributes& GetGoalBucketAttributes();
    eng::FlatMap<std::string, std::int32_t>& GetCompletedGoals();
    eng::FlatMap<std::string, float>& GetGoalsCounters();
    Enumerations::GoalStatuses GetGoalStatus(const std::string& goalID) const;
    void ModifyGoalStatus(const std::string& goalID, Enumerations::GoalStatuses newStatus);
    // The counter truncated toward zero; 0 when absent, not finite or negative.
    std::int32_t GetCounterOfTestID(const std::string& testID) const;
    void ModifyGoalCounter(const std::string& testID, int newCount);
    // The whole 64-bit value; 0 when unset.
    std::int64_t GetConDayStart() const;
    std::int64_t GetConDayLast() const;
    void ModifyConDayStart(std::int64_t value);
    void ModifyConDayLast(std::int64_t value);
    std::int32_t GetDaysLoggedConsecutively() const;
    // 1, not 0: today starts a new run.
    void ResetDaysLoggedConsecutively();
    void IncrementDaysLoggedConsecutively();
    bool IsTutorialStepComplete(const std::string& tutorialID) const;
    void CompleteTutorial(const std::string& tutorialID);

    // ---- Gifts, calendar, news and prompts (PlayerInventoryGifts.cpp) ----
    // Whole days since 1970 of a stamp in seconds, rounded down.
    static std::int64_t DayNumber(std::int64_t timestamp);
    std::vector<Data::SendGiftItemData>& GetSentGifts();
    void AddToSentGifts(const Data::SendGiftItemData& item);
    void RemoveFromSentGifts(const Data::SendGiftItemData& item);
    void ResetSentGiftList();
    // Keeps the first gift of each recipient, and only while it is unopened or was sent today.
    void SyncSentGifts();
    // Makes today's gifts count as sent yesterday, so every friend can be gifted again today.
    void ResetSentBasicGifts();
    // The gifts sent on today's day number.
    int GetSentGiftsNumberToday();
    std::vector<Data::ReceivedGiftItemData>& GetStoredGifts();
    const std::vector<Data::ReceivedGiftItemData>& GetStoredGifts() const;
    void AddToStoredGifts(const Data::ReceivedGiftItemData& item);
    void RemoveFromStoredGifts(const Data::ReceivedGiftItemData& item);
    // ---- Paid server mails (PlayerInventoryMail.cpp) ----
    bool IsMailPaid(std::int32_t mailID) const;
    void AddPaidMail(std::int32_t mailID);
    // Forgets the paid mails the server no longer lists: they will not come again.
    void KeepPaidMailsListed(const std::vector<std::int32_t>& listedIDs);
    std::vector<std::int32_t> GetPaidMails() const;
    // Marks the day claimed in its month's text ("MMyyyy" key, one '0' or '1' per day).
    void ModifyCalendarRewardClaimData(const eng::DateTime& claimedDay);
    std::optional<std::string> GetLastReadNewsItemID() const;
    void SetLastReadNewsItemID(const std::optional<std::string>& newsItemID);
    std::optional<std::string> GetSecondLastReadNewsItemID() const;
    void SetSecondLastReadNewsItemID(const std::optional<std::string>& newsItemID);
    // A copy; empty (and nothing stored) when the save has no list.
    std::vector<std::string> GetClaimedNewsRewards() const;
    void AddClaimedNewsReward(const std::string& newsItemID);
    void IncreaseTotalRatingPrompts();
    std::int32_t GetTotalRatingPrompts() const;
    void UpdateLastRatingPromptTimestamp();
    std::int64_t GetLastRatingPromptTimestamp() const;
    void SetAppRated(bool appRated);
    bool GetAppRated() const;
    void IncreaseTotalNotificationPrompts();
    std::int32_t GetTotalNotificationPrompts() const;
    void UpdateLastNotificationPromptTimestamp();
    std::int64_t GetLastNotificationPromptTimestamp() const;
    void SetNotificationPromptShown(bool notificationDialogShown);
    bool GetNotificationPromptShown() const;

    // ---- Shop, offers, rewarded videos and leaderboards (PlayerInventoryShop.cpp) ----
    static constexpr std::size_t WheelRewardCount = 6;
    Data::ShopBucketItemDatum& GetOrCreateShopItem(const std::string& packName);
    void DeleteShopItem(const std::string& packName);
    std::vector<std::string> GetListOfShopItemsInData() const;
    // The offer operations do nothing, or give none or 0, without the offer bucket.
    std::shared_ptr<Data::ShopOfferData> GetActiveShopOffer() const;
    std::shared_ptr<Data::ShopOfferData> GetQueuedShopOffer() const;
    // Stores a new record started now, with the display key "DISPLAY_" + pack id.
    void SetActiveShopOffer(const Data::ShopOfferData& shopOffer);
    // Stores the given record itself.
    void SetQueuedShopOffer(std::shared_ptr<Data::ShopOfferData> shopOffer);
    void ResetActiveShopOffer();
    void ResetQueuedShopOffer();
    std::int64_t GetLastShopOfferEndTime() const;
    void SetLastShopOfferEndTime(std::int64_t timeStamp);
    // Unset stamps read 0.
    std::int64_t GetLastVideoHurryTimestamp() const;
    void SetLastVideoHurryTimestamp(std::int64_t timestamp);
    std::int64_t GetLastVideoHurryChargePoolRefreshTimeStamp() const;
    void SetLastVideoHurryChargePoolRefreshTimeStamp(std::int64_t timestamp);
    std::int64_t GetLastMiniEventPrimaryHurryTimestamp() const;
    void SetLastMiniEventPrimaryHurryTimestamp(std::int64_t timestamp);
    std::int64_t GetLastMiniEventSecondaryHurryTimestamp() const;
    void SetLastMiniEventSecondaryHurryTimestamp(std::int64_t timestamp);
    std::int64_t GetLastVideoRewardRefreshTimeStamp() const;
    void SetLastVideoRewardRefreshTimeStamp(std::int64_t timestamp);
    std::int64_t GetLastVideoChestRefreshTimeStamp() const;
    void SetLastVideoChestRefreshTimeStamp(std::int64_t timestamp);
    std::int64_t GetVideoRewardLastWatchedTimeStamp() const;
    void SetVideoRewardLastWatchedTimeStamp(std::int64_t timestamp);
    std::int64_t GetLastVideoMenuCloseTimeStamp() const;
    void SetLastVideoMenuCloseTimeStamp(std::int64_t timestamp);
    std::int64_t GetVideoHurryCharges() const;
    void IncrementVideoHurryCharges(std::int64_t charges);
    // No lower bound.
    void DecrementVideoHurryCharges(std::int64_t charges);
    void IncrementTotalRewardVideosWatched(int increment);
    std::int64_t GetTotalRewardVideosWatched() const;
    void IncrementRewardVideosWatchedToday(int increment);
    // Unset, not 0.
    void ResetRewardVideosWatchedToday();
    bool GetWheelRewardClaimStatus() const;
    void SetWheelRewardClaimStatus(bool status);
    // std::out_of_range past the list.
    Data::PlayerWheelReward& GetWheelRewardByIndex(int index);
    // The wheel list made exactly six long: held entries stay, missing ones come in empty.
    void PopulateEmptyRewardList();
    void SetWheelRewardByIndex(const Data::PlayerWheelReward& wheelReward, int index);
    void SetWheelRewardInActive(int index);
    // Entries are held by value; the wheel counts as unfilled while it has fewer than six.
    bool AreWheelRewardsNull() const;
    // A new id starts at the score.
    void IncrementLeaderboardScore(const std::string& id, int score);
    // A new id is stored with 0 first.
    std::int32_t GetLeaderboardScore(const std::string& id);
    void ResetLeaderboardScore(const std::string& id);
    void SetLeaderboardCounter(const std::string& id, int counter);
    std::int32_t GetLeaderboardCounter(const std::string& id);

    // ---- Mini-event progress (PlayerInventoryMiniEvent.cpp) ----
    std::shared_ptr<Data::MiniEventData> GetActiveMiniEvent() const;
    void SetActiveMiniEvent(std::shared_ptr<Data::MiniEventData> activeMiniEvent);
    // A new record from the calendar entry, with its dialogue and video counters at 0.
    void SetActiveMiniEvent(const Stagehold::CalendarItem& calendarItem);
    // Clears the active record and the per-event records; the persistent inventory carries over.
    void ResetActiveMiniEvent();
    void MiniEventViewShopDeals();
    bool HarvestDataMigratedDuringEvent() const;
    // The persistent counts: an unset count is 0 first, then changed.
    void MiniEventModifyFertiliser(int quantity);
    void MiniEventModifySeedPack(const std::string& packType, int quantity);
    void SetMiniEventSeedPackNum(const std::string& packType, int quantity);
    void MiniEventModifyWispNets(int quantity);
    void MiniEventModifyWispHurryItems(int quantity);
    std::int32_t MiniEventGetWispNets() const;
    std::int32_t MiniEventGetWispHurryItems() const;
    // Adds max(quantity, 0). Both throw eng::ArgumentOutOfRangeException for None.
    void MiniEventModifyMedalsCount(Enumerations::MiniEventMedalType medalType, int quantity);
    std::int32_t MiniEventGetMedalsCount(Enumerations::MiniEventMedalType medalType) const;
    void ClaimFreeSeedPack();
    // The lists grow with zeros to hold the index.
    void MiniEventModifySeed(int seedType, int quantity);
    void MiniEventAddSeed(int seedType);
    void MiniEventModifyHarvest(int rarityType, int quantity);
    void MiniEventAddHarvest(int rarityType, int harvestAmount);
    // 0 past the list.
    std::int32_t GetHarvestsByRarity(int rarityTypeIndex) const;
    void MiniEventModifyPoints(int points);
    bool MiniEventGetHasCustomerMenuBeenOpened() const;
    void MiniEventSetHasCustomerMenuOpened();
    std::vector<std::int32_t>& MiniEventGetOwnedOrderItemsList();
    // -1 past the list.
    std::int32_t MiniEventGetOrderItemOfTierCount(int tier) const;
    void MiniEventModifyOrderItems(int tier, int count);
    std::vector<std::int32_t>& MiniEventGetOrderItemPool();
    void MiniEventSetOrderItemPool(std::vector<std::int32_t> newPool);
    std::vector<Data::MiniEventCustomerOrder>& MiniEventGetCustomerOrderList();
    void MiniEventSetCustomerOrderList(std::vector<Data::MiniEventCustomerOrder> orderList);
    void MiniEventAppendCustomerOrderToList(const Data::MiniEventCustomerOrder& order);
    // std::out_of_range past the list.
    Data::MiniEventCustomerOrder& MiniEventGetCustomerOrder(int index);
    // Pads the list with empty orders to hold the index.
    void MiniEventSetMiniEventCustomerOrder(const Data::MiniEventCustomerOrder& order, int index);
    void MiniEventRemoveCustomerOrderFromList(int index);

private:
    // ---- Helpers of the flower, decoration and creature operations ----
    std::shared_ptr<Data::SummonFlowerItem> FlowerVersion(const Data::SummonFlowerItem& flower,
                                                          int percent) const;
    std::int32_t CountOfVersion(const Data::SummonFlowerItem& flower, int percent) const;
    std::shared_ptr<Data::SummonFlowerItem> FuseVersion(const Data::SummonFlowerItem& flower, int percent,
                                                        int timesToFuse);
    std::optional<std::string>* PlacedFlowerSlot(Enumerations::SummonFlowerType type);
    void BroadcastDecorPlacedCount();
};

}  // namespace VerrinGamePlatform::Managers
