#pragma once
// The game's read-only database. One per game scene, made by the container: the constructor builds the
// item-string grammar only, Init stores the 27 static-data tables and the 10 services, and ManualStart
// (called once by the game manager's start sequence) loads every table, builds the summon weights and
// the species and set caches and raises OnReferenceInitialised.
//
// It keeps non-owning pointers to the tables and services given to Init; all must outlive it. Records
// are shared with the tables and never copied; callers treat them as read-only. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Groundwell/Database/IDatabaseTable.h"
#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "platform/Data/DatabaseReference.h"
#include "platform/Enumerations/SetType.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Enumerations/SummonTrait.h"
#include "platform/Enumerations/Trait.h"
#include "platform/Fwd.h"

namespace VerrinGamePlatform::Managers {
class IAbilityManager;
class IBuffManager;
class ICollectionManager;
class IDecorationManager;
class IEventManager;
class IMiniEventManager;
class MiscManager;
}  // namespace VerrinGamePlatform::Managers

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}

namespace VerrinGamePlatform::Utilities {
class WeightTable;
}
namespace eng {
class DateTime;
}

namespace VerrinGamePlatform::Data {

class EntityDataItem;
class ItemStringGrammar;
class SpeciesItem;
class SetDetailsItem;
class SummoningDataItem;
class SummonFlowerItem;

class Reference : public DatabaseReference {
public:
    template <class T>
    using Table = Quorrel::Groundwell::Data::IDatabaseTable<T>;
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    using TraitWeights = std::map<Enumerations::Trait, std::shared_ptr<SummoningDataItem>>;
    // A flower at each tier of the flower table: (tier in whole percent, flower), in table order.
    using FlowerTiers = std::vector<std::pair<int, std::shared_ptr<SummonFlowerItem>>>;

    // From the game scene's container: the 27 tables, then the services. The managers of later layers
    // may be bound nowhere yet; the lookups that consult one then take its neutral answer. They need the
    // database themselves, so they are looked up at first use.
    using Inject =
        eng::Deps<eng::Optional<Table<SpeciesItem>>, eng::Optional<Table<SummoningDataItem>>,
                  eng::Optional<Table<SetDetailsItem>>, eng::Optional<Table<FlowerPercentItem>>,
                  eng::Optional<Table<DecorationItem>>, eng::Optional<Table<MissionItem>>,
                  eng::Optional<Table<AbilityItem>>, eng::Optional<Table<GoalItem>>,
                  eng::Optional<Table<BuffItem>>, eng::Optional<Table<EventDetailItem>>,
                  eng::Optional<Table<CreatureDetailItem>>, eng::Optional<Table<ShopListItem>>,
                  eng::Optional<Table<HCShopListItem>>, eng::Optional<Table<ShopPackItem>>,
                  eng::Optional<Table<ShopOfferItem>>, eng::Optional<Table<MiniEventSeedItem>>,
                  eng::Optional<Table<MiniEventWispItem>>, eng::Optional<Table<MiniEventMiscItem>>,
                  eng::Optional<Table<MiniEventRewardItem>>, eng::Optional<Table<MiniEventCharacterItem>>,
                  eng::Optional<Table<MiniEventCharacterNarrativeItem>>,
                  eng::Optional<Table<NectarFlowerItem>>, eng::Optional<Table<SummoningPoolItem>>,
                  eng::Optional<Table<Data::MissionExtraData>>, eng::Optional<Table<LunarPhaseItem>>,
                  eng::Optional<Table<ZodiacPhaseItem>>, eng::Optional<Table<SocialPointRewardItem>>,
                  eng::Optional<Configuration::VGPGameConfiguration>, eng::Optional<Managers::MiscManager>,
                  eng::Lazy<Managers::IBuffManager>, eng::Lazy<Managers::IEventManager>,
                  eng::Optional<Quorrel::Groundwell::Localisation::ILocalisationProvider>,
                  eng::Lazy<Managers::IAbilityManager>, eng::Lazy<Managers::ICollectionManager>,
                  eng::Optional<Quorrel::Groundwell::Managers::TimeManager>,
                  eng::Lazy<Managers::IMiniEventManager>, eng::Lazy<Managers::IDecorationManager>>;

    Reference();
    ~Reference() override;
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    void Init(
        Table<SpeciesItem>* speciesDatabase, Table<SummoningDataItem>* summoningDatabase,
        Table<SetDetailsItem>* setDetailsDatabase, Table<FlowerPercentItem>* flowerPercentDatabase,
        Table<DecorationItem>* decorDatabase, Table<MissionItem>* missionDatabase,
        Table<AbilityItem>* abilityDatabase, Table<GoalItem>* goalDatabase, Table<BuffItem>* buffDatabase,
        Table<EventDetailItem>* eventDetailDatabase, Table<CreatureDetailItem>* creatureDetailDatabase,
        Table<ShopListItem>* shopListDatabase, Table<HCShopListItem>* hcShopListDatabase,
        Table<ShopPackItem>* shopPackDatabase, Table<ShopOfferItem>* shopOfferDatabase,
        Table<MiniEventSeedItem>* miniEventSeedDatabase, Table<MiniEventWispItem>* miniEventWispDatabase,
        Table<MiniEventMiscItem>* miniEventMiscDatabase, Table<MiniEventRewardItem>* miniEventRewardDatabase,
        Table<MiniEventCharacterItem>* miniEventCharacterDatabase,
        Table<MiniEventCharacterNarrativeItem>* miniEventCharacterNarrativeDatabase,
        Table<NectarFlowerItem>* nectarFlowerDatabase, Table<SummoningPoolItem>* summoningPoolsDatabase,
        Table<Data::MissionExtraData>* missionExtraDatabase, Table<LunarPhaseItem>* lunarPhaseDatabase,
        Table<ZodiacPhaseItem>* zodiacPhaseDatabase, Table<SocialPointRewardItem>* socialPointRewardDatabase,
        Configuration::VGPGameConfiguration* gameConfiguration, Managers::MiscManager* miscManager,
        eng::LazyRef<Managers::IBuffManager> buffManager, eng::LazyRef<Managers::IEventManager> eventManager,
        Quorrel::Groundwell::Localisation::ILocalisationProvider* localisationProvider,
        eng::LazyRef<Managers::IAbilityManager> abilityManager,
        eng::LazyRef<Managers::ICollectionManager> collectionManager,
        Quorrel::Groundwell::Managers::TimeManager* timeManager,
        eng::LazyRef<Managers::IMiniEventManager> miniEventManager,
        eng::LazyRef<Managers::IDecorationManager> decorationManager);

    // Loads every table now (blocking), builds the caches and raises OnReferenceInitialised. A table
    // that fails to load, or two species (or sets) with the same id, stop it with the error.
    void ManualStart();

    // Raised once at the end of ManualStart.
    std::vector<std::function<void()>> OnReferenceInitialised;

    // The tables' records in file order (empty until ManualStart).
    List<SpeciesItem> SpeciesData;
    List<SummoningDataItem> SummoningData;
    List<SetDetailsItem> SetData;
    List<FlowerPercentItem> FlowerData;
    List<DecorationItem> DecorData;
    List<MissionItem> MissionData;
    List<AbilityItem> AbilityData;
    List<GoalItem> GoalData;
    List<BuffItem> BuffData;
    List<EventDetailItem> EventDetailData;
    List<CreatureDetailItem> CreatureDetailData;
    List<ShopListItem> ShopListData;
    List<HCShopListItem> HCShopListData;
    List<ShopPackItem> ShopPackData;
    List<ShopOfferItem> ShopOfferData;
    List<MiniEventSeedItem> MiniEventSeedData;
    List<MiniEventWispItem> MiniEventWispData;
    List<MiniEventMiscItem> MiniEventMiscData;
    List<MiniEventRewardItem> MiniEventRewardData;
    List<MiniEventCharacterItem> MiniEventCharacterData;
    List<MiniEventCharacterNarrativeItem> MiniEventCharacterNarrativeData;
    List<NectarFlowerItem> NectarFlowerData;
    List<SummoningPoolItem> SummoningPoolsData;
    List<Data::MissionExtraData> MissionExtraData;
    List<LunarPhaseItem> LunarPhaseData;
    List<ZodiacPhaseItem> ZodiacPhaseData;
    List<SocialPointRewardItem> SocialPointRewardsData;

    // The summoning-data row of each trait value, for the traits Set, Rarity and Size.
    const std::map<Enumerations::SummonTrait, TraitWeights>& SummonWeights() const { return _summonWeights; }

    // Core lookups. An id longer than 3 characters is cut to its first 3 for GetSpecies.
    std::shared_ptr<SpeciesItem> GetSpecies(std::string_view speciesID) const;
    std::shared_ptr<SetDetailsItem> GetSetDetails(std::string_view setID) const;
    // The cached list itself (callers that reorder it reorder it for everyone); null when no species
    // names the set.
    List<SpeciesItem>* GetSpeciesInSet(std::string_view setID);
    // "invalid" when there is no such species.
    std::string GetSetIDForSpeciesID(std::string_view speciesID) const;
    std::shared_ptr<SetDetailsItem> GetSet(const SpeciesItem& species) const;
    std::shared_ptr<SetDetailsItem> GetSetDetailsForSpeciesID(std::string_view speciesID) const;
    std::string GetSpeciesSizeForID(std::string_view speciesID) const;
    std::string GetSpeciesRarityForID(std::string_view speciesID) const;

    // New lists for the caller to keep; the records are shared.
    List<SetDetailsItem> GetAllSets() const;
    List<SocialPointRewardItem> GetSocialPointRewardsList() const;
    std::vector<ScoreMilestoneGift> GetCopyOfScoreMilestoneData() const;
    std::vector<VideoChestRewardItem> GetVideoChestRewardItems() const;
    std::vector<VideoChestCategoryPoolItem> GetVideoChestCategoryPoolItems() const;

    // Species and sets. The set-type lookups that scan SetData by exact id throw std::out_of_range
    // when no set, or more than one, carries the id.
    std::vector<std::string> GetAllSpeciesIDs(bool includeInaccessable) const;
    int GetSpeciesCount() const { return static_cast<int>(SpeciesData.size()); }
    int GetTotalSpeciesCount() const { return static_cast<int>(SpeciesData.size()); }
    int GetSetsCount() const { return static_cast<int>(SetData.size()); }
    int GetTotalSetsCount() const { return static_cast<int>(SetData.size()); }
    std::vector<float> GetOrderedBodyLengths() const;
    // Throws std::invalid_argument("Couldn't parse int from species id: " + id) for a non-integer.
    static int ParseSpeciesID(std::string_view speciesID);
    List<SpeciesItem> GetAllSpeciesForSetType(Enumerations::SetType setType) const;
    List<SetDetailsItem> GetSetsOfType(Enumerations::SetType setType) const;
    int GetSetType(std::string_view setID) const;
    int GetSetTypeFromSpeciesID(std::string_view speciesID) const;
    std::string GetSetTrait(std::string_view setID) const;
    // The traitID of the first summoning row whose sets list the set; throws std::out_of_range if none.
    std::string GetRegion(std::string_view setID) const;
    std::optional<std::string> GetSetCompleteReward(std::string_view setID) const;
    std::optional<std::string> GetSetMaxReward(std::string_view setID) const;
    std::optional<std::string> GetSetSpecialReward(std::string_view setID) const;
    std::optional<std::string> GetSetMiniEventReward(std::string_view setID) const;
    int GetSetLayCostMultiplier(std::string_view setID) const;
    int GetTraitIndexFromSetID(std::string_view setID) const;
    // Nothing when no set has the index; throws std::invalid_argument for a non-integer.
    std::optional<std::string> GetSetIDFromSetIndex(std::string_view index) const;
    // The set of a trait index (a flower's way of naming its set); null when none has it.
    std::shared_ptr<SetDetailsItem> FindSetByTraitIndex(std::string_view traitIndex) const;
    bool IsSetTraitIndexValid(int traitIndex, bool filterSetType) const;
    bool GetIsNormalSet(std::string_view setID) const;
    bool GetIsEventSet(std::string_view setID) const;
    bool GetIsUnlockedSocialSet(std::string_view setID) const;
    bool GetIsLunarSet(std::string_view setID) const;
    bool GetIsZodiacSet(std::string_view setID) const;
    bool GetIsLockedSocialSet(std::string_view setID) const;
    bool GetIsMiniEventSet(std::string_view setID) const;
    bool GetIsSetType(std::string_view setID, int setType) const;
    bool GetIsSpecialSet(std::string_view setID) const;
    bool IsSpeciesFromSpecialSet(const SpeciesItem& species) const;
    bool IsSpeciesFromEventSet(std::string_view speciesID) const;
    bool IsSpeciesFromEventSet(const SpeciesItem& species) const;
    bool GetCanAccessSpecies(std::string_view speciesID) const;
    bool GetCanAccessSet(std::string_view setID) const;

    // The first lunar (zodiac) record of the date's phase; throws std::out_of_range when there is none.
    std::shared_ptr<LunarPhaseItem> GetDateTimeLunarPhaseItem(const eng::DateTime& dateTime) const;
    std::shared_ptr<ZodiacPhaseItem> GetDateTimeZodiacPhaseItem(const eng::DateTime& dateTime) const;
    // The same for the game clock's now in local time (the lunar form reads the clock for each record).
    std::shared_ptr<LunarPhaseItem> GetCurrentLunarPhaseItem() const;
    std::shared_ptr<ZodiacPhaseItem> GetCurrentZodiacPhaseItem() const;
    // The localised name of the date's moon phase (new, crescent, half, gibbous or full moon).
    std::string MoonPhaseLocalisation(const eng::DateTime& currentTime) const;
    // The first record naming the species exactly; false and null otherwise.
    bool TryGetLunarPhase(std::string_view speciesID, std::shared_ptr<LunarPhaseItem>& outPhase) const;
    bool TryGetZodiacPhase(std::string_view speciesID, std::shared_ptr<ZodiacPhaseItem>& outPhase) const;

    // Waits in seconds. Level is clamped to 0..butterflyMaxLevel; the species must exist.
    int GetWaitTimeForSpecies(std::string_view speciesID, int level) const;
    int GetWaitTimeForSpecies(std::string_view speciesID, bool remarkable, int level) const;
    int GetWaitTimeForCaterpillar(std::string_view speciesID, bool remarkable) const;
    int GetWaitTimeForEgg(std::string_view speciesID, bool includeBuffMulti, bool remarkable) const;
    static int GetWaitTimeForGlowbug() { return 86400; }
    int GetTier3Cooldown(std::string_view speciesID) const;
    bool DoesMothHaveAlternateForm(std::string_view speciesID) const;
    float GetCurrentEggBuffMultiplier() const;
    float GetCurrentPollenFlowerTimeMultiplier() const;

    // Yields, nectar and costs.
    int GetYieldAmountForSpecies(std::string_view speciesID, int level, bool includeBuff) const;
    int GetNectarMultiplier(std::string_view rarity) const;
    int GetNectarTargetForIDAndLevel(std::string_view speciesID, int currLevel) const;
    int GetLayEggRarityCost(std::string_view rarity) const;
    int GetLayCostForID(std::string_view speciesID, bool includeBuff) const;
    int GetFuseCostForID(std::string_view speciesID, bool force) const;
    // 0.1 counts as 0.125 and 0.2 as 0.25 (approximately equal); anything else is unchanged.
    static float AdjustPercentage(float percentage);
    // The price of a flower item; the collection form sums the buffed prices (0 for none).
    int GetBuyValueForFlower(const SummonFlowerItem& flower, bool includeBuffs) const;
    int GetBuyValueForFlowers(const std::vector<std::shared_ptr<SummonFlowerItem>>* flowers) const;
    // What a flower item sells for (soft currency, rounded half to even) and is worth in hard currency
    // (rounded up, at least 1); the flower-id forms look the item up and call these.
    int GetSellValueForFlower(const SummonFlowerItem& flower) const;
    static int GetHCValueForFlower(const SummonFlowerItem& flower);
    int GetIndexOfSpeciesInSet(std::string_view speciesID);
    int GetHCUnlockCostForEventSpeciesID(std::string_view speciesID);

    // The species' ability and its argument; "" and an empty list when the species is not found.
    void GetAbilityAndArgForID(std::string_view speciesID, std::string& outAbilityID,
                               std::vector<int>& outExtraAbilityArg) const;
    // The rarity's value, the ability level's share and the near-completion bonus; the species must exist.
    int GetMiniEventValueForSpeciesID(std::string_view speciesID) const;
    // Event sets the collection reports available; 0 while there are none.
    int GetUnlockedEventSetsCount() const;
    bool CanUnlockSpeciesWithHC(std::string_view speciesID) const;
    bool CanUnlockDecorationWithHC(std::string_view decorationID) const;
    // The text of the species' ability: "MAX_LEVEL"'s text for none, the set bonus for "-", else the
    // ability manager's description (nothing for an ability it does not know).
    std::optional<std::string> GetAbilityDescriptionForID(std::string_view speciesID) const;
    // The nectar targets of a butterfly (one per level from currLevel up to fuseLevel, or the one at
    // currLevel) or a beefly (its stage's pollen target); empty for any other entity. The first target
    // is written to outStoredNectarTarget, which is left alone when there is none.
    std::vector<int> GetNectarTargetForEntity(const EntityDataItem& data, int& outStoredNectarTarget) const;
    // Switches off the sets of the misc list "forceDisableCanAccessSets" of which the player owns no
    // species (and their species), makes every other set and species accessible, and splits the sets
    // into EventSetData and NonEventSetData. Completes at once; nothing changes without the list.
    eng::Task<> LockSets(eng::CancelToken cancellationToken = {});
    // Copies of the sets split by LockSets; nothing for the event sets until it has run.
    std::optional<List<SetDetailsItem>> GetEventSets() const { return EventSetData; }
    List<SetDetailsItem> GetNonEventSets() const { return NonEventSetData.value_or(List<SetDetailsItem>{}); }
    std::optional<List<SetDetailsItem>> NonEventSetData;
    std::optional<List<SetDetailsItem>> EventSetData;

    // The item string's category; outMatchGroups is replaced (see ItemStringGrammar).
    Enumerations::SheetItemCategories GetCategoryForItem(std::string_view itemString,
                                                         std::vector<std::string>& outMatchGroups) const;
    const ItemStringGrammar& Grammar() const { return *_grammar; }

    // Display texts of item strings. The empty string for a null item string. Counts are parsed from
    // the string's pieces: a string of a counted kind without them throws (eng::FormatException or
    // std::out_of_range).
    std::string GetLocalisedNameForItem(const std::optional<std::string>& itemString) const;
    // A shop pack's content item and its count.
    std::string GetLocalisedNameForItem(const std::string& itemID, int itemNum) const;
    // The amount of a currency item ("HC_25", "HC:25" give "25"), else the item's display text.
    std::string GetLocalisedNameOrAmount(const std::string& itemString) const;
    // "250 " + the text of "SC_PLURAL" for "SC_250"; "FB" counts as "HC".
    std::string CurrencyLocalisation(const std::string& currencyString) const;
    // "50% " + the flower's localised name for "rarity_3_050".
    std::string FlowerLocalisation(const std::string& flowerString) const;

    // Flower ids and flower items. A flower item is built once per id (ids compare ignoring case) and
    // never changes; building one that the data cannot name throws, and nothing is cached then.
    std::string BuildFlowerID(Enumerations::SummonTrait traitType, const std::string& trait,
                              int percentage) const;
    std::shared_ptr<SummonFlowerItem> GetSummonFlower(Enumerations::SummonTrait traitType,
                                                      const std::string& trait, int percentage);
    std::shared_ptr<SummonFlowerItem> GetFlowerDataItemForFlowerID(const std::string& flowerID);
    // The key of the trait text in the summon-trait constants ("set" gives "SET"); else the text itself.
    static std::string GetTraitKeyFromTraitType(const std::string& traitType);
    int GetTraitIndexFromRarity(std::string_view rarityString) const;
    int GetTraitIndexFromSize(std::string_view sizeString) const;
    std::shared_ptr<SummoningDataItem> GetSummoningDataItem(std::string_view traitIndex,
                                                            std::string_view traitType) const;
    // "white", "brown" and "glow" symbol sprite names.
    std::map<std::string, std::string> GetSymbolsForSetFromTrait(const std::string& traitType,
                                                                 const std::string& traitIndex) const;
    // The localisation key of the flower's name; empty when a set flower's index names no set.
    std::string GetSetFlowerNameFromTrait(const std::string& traitType, const std::string& traitIndex) const;
    std::string GetSetFlowerNameFromTraitString(const std::string& traitType,
                                                const std::string& traitIndex) const;
    std::string GetFlowerTraitString(const std::string& traitType, const std::string& traitIndex) const;
    int GetSellValueForTrait(const std::string& traitType, const std::string& traitIndex) const;
    std::string GetDescForFlowerID(const std::string& traitType, const std::string& flowerPercentString,
                                   const std::string& flowerNameString) const;
    // 0.5 gives "50%", 0.125 "12.5%" (the current culture's number form).
    static std::string GetFlowerPercentageString(float percentage);
    std::vector<int> GetAllFlowerPercentTiers() const;
    // The row with the greatest tier not above the percentage (0 counts as 100 %), the first row when
    // every tier is above it; the table must not be empty.
    std::shared_ptr<FlowerPercentItem> GetNearestFlowerPercentageItem(float percentage) const;
    std::string GetPercentSymbolSuffix(float percentage) const;
    // Null at the last tier or when the flower's tier is not in the table.
    std::shared_ptr<SummonFlowerItem> GetUpgradedFlower(const SummonFlowerItem& flower);
    std::shared_ptr<SummonFlowerItem> GetSummonFlowerCopyWithPercentage(const SummonFlowerItem& flower,
                                                                        int newPercentage);
    // Cached per flower (by its id without the percent) and shared.
    const FlowerTiers& GetAllPercentageVersionsOfFlower(const SummonFlowerItem& flower);
    // The flower-id forms of the flower prices.
    int GetSellValueForFlowerID(const std::string& flowerID);
    int GetRecycleValueForFlowerID(const std::string& flowerID);
    int GetHCValueForFlowerID(const std::string& flowerID);

    // Weight tables of the trait values for a summon roll and for a flower drop.
    Utilities::WeightTable GetTraitWeightTableForSummon(Enumerations::SummonTrait summonTrait) const;
    Utilities::WeightTable GetTraitWeightTableForFlowerDrop(Enumerations::SummonTrait summonTrait) const;
    List<SummoningDataItem> GetSummoningDataItemsOfType(std::string_view traitType) const;
    // The trait index a random flower of the trait is drawn at: 1-3 for Size, 1-5 for Rarity, and for
    // Region one of the set trait indexes that some set carries; nothing (logged) when no set carries
    // one. Other traits throw std::invalid_argument.
    std::optional<int> DrawRandomFlowerTraitIndex(Enumerations::SummonTrait trait) const;
    // Random flowers. Percent index 1-4 stands for 10, 20, 50 and 100 %. A trait other than Size, Rarity
    // and Region, or a percent index outside 1-4, throws std::invalid_argument. A region flower is drawn
    // among the set trait indexes some set carries; null (logged) when there is none.
    std::shared_ptr<SummonFlowerItem> GetRandomSummonFlower(Enumerations::SummonTrait trait);
    std::shared_ptr<SummonFlowerItem> GetRandomSummonFlower(Enumerations::SummonTrait trait, int percIndex);
    std::shared_ptr<SummonFlowerItem> GetRandomSummonFlower(Enumerations::SummonTrait trait, int traitIndex,
                                                            int percIndex);
    // The "white" symbol of the flower at percent index 1; empty when there is no flower.
    std::string GetRandomSummonFlowerSymbol(Enumerations::SummonTrait trait);
    std::string GetRandomSummonFlowerSymbol(Enumerations::SummonTrait trait, int traitIndex);
    // listLength symbols of the shuffled trait indexes 1..range, the shuffled order repeating; region
    // indexes only where IsSetTraitIndexValid holds; nothing when no index is left.
    std::optional<std::vector<std::string>> GetRandomSummonFlowerSymbols(Enumerations::SummonTrait trait,
                                                                         int listLength, bool filterSetType);
    std::optional<std::vector<std::string>> GetRandomSummonFlowerSymbols(Enumerations::SummonTrait trait,
                                                                         int traitRange, int listLength,
                                                                         bool filterSetType);
    // A random whole number from min to max, both included.
    static int rando(int min, int max);
    std::optional<std::vector<std::string>> GetAllPossibleEventFlowers() const;

private:
    struct KeyHash {
        std::size_t operator()(std::string_view key) const;
    };
    struct KeyEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    template <class V>
    using CaseInsensitiveMap = std::unordered_map<std::string, V, KeyHash, KeyEqual>;

    void InitialiseSetDetailsCache();
    void InitialiseSpeciesCacheAndInSetLookup();
    void BuildSummonWeights();
    const SpeciesItem& RequireSpecies(std::string_view speciesID) const;
    int MiscInt(const std::string& key) const;
    std::string Localise(const std::string& key) const;
    eng::DateTime LocalNow() const;
    std::shared_ptr<SummonFlowerItem> BuildFlowerItem(const std::string& flowerID) const;

    std::unique_ptr<const ItemStringGrammar> _grammar;

    Table<SpeciesItem>* _speciesDatabase = nullptr;
    Table<SummoningDataItem>* _summoningDatabase = nullptr;
    Table<SetDetailsItem>* _setDetailsDatabase = nullptr;
    Table<FlowerPercentItem>* _flowerPercentDatabase = nullptr;
    Table<DecorationItem>* _decorDatabase = nullptr;
    Table<MissionItem>* _missionDatabase = nullptr;
    Table<AbilityItem>* _abilityDatabase = nullptr;
    Table<GoalItem>* _goalDatabase = nullptr;
    Table<BuffItem>* _buffDatabase = nullptr;
    Table<EventDetailItem>* _eventDetailDatabase = nullptr;
    Table<CreatureDetailItem>* _creatureDetailDatabase = nullptr;
    Table<ShopListItem>* _shopListDatabase = nullptr;
    Table<HCShopListItem>* _hcShopListDatabase = nullptr;
    Table<ShopPackItem>* _shopPackDatabase = nullptr;
    Table<ShopOfferItem>* _shopOfferDatabase = nullptr;
    Table<MiniEventSeedItem>* _miniEventSeedDatabase = nullptr;
    Table<MiniEventWispItem>* _miniEventWispDatabase = nullptr;
    Table<MiniEventMiscItem>* _miniEventMiscDatabase = nullptr;
    Table<MiniEventRewardItem>* _miniEventRewardDatabase = nullptr;
    Table<MiniEventCharacterItem>* _miniEventCharacterDatabase = nullptr;
    Table<MiniEventCharacterNarrativeItem>* _miniEventCharacterNarrativeDatabase = nullptr;
    Table<NectarFlowerItem>* _nectarFlowerDatabase = nullptr;
    Table<SummoningPoolItem>* _summoningPoolsDatabase = nullptr;
    Table<Data::MissionExtraData>* _missionExtraDatabase = nullptr;
    Table<LunarPhaseItem>* _lunarPhaseDatabase = nullptr;
    Table<ZodiacPhaseItem>* _zodiacPhaseDatabase = nullptr;
    Table<SocialPointRewardItem>* _socialPointRewardDatabase = nullptr;

    Configuration::VGPGameConfiguration* _gameConfiguration = nullptr;
    Managers::MiscManager* _miscManager = nullptr;
    eng::LazyRef<Managers::IBuffManager> _buffManager;
    eng::LazyRef<Managers::IEventManager> _eventManager;
    Quorrel::Groundwell::Localisation::ILocalisationProvider* _localisationProvider = nullptr;
    eng::LazyRef<Managers::IAbilityManager> _abilityManager;
    eng::LazyRef<Managers::ICollectionManager> _collectionManager;
    Quorrel::Groundwell::Managers::TimeManager* _timeManager = nullptr;
    eng::LazyRef<Managers::IMiniEventManager> _miniEventManager;
    eng::LazyRef<Managers::IDecorationManager> _decorationManager;

    std::map<Enumerations::SummonTrait, TraitWeights> _summonWeights;
    CaseInsensitiveMap<std::shared_ptr<SpeciesItem>> _speciesCache;
    CaseInsensitiveMap<std::shared_ptr<SetDetailsItem>> _setDetailsCache;
    CaseInsensitiveMap<List<SpeciesItem>> _speciesInSetLookup;
    CaseInsensitiveMap<std::shared_ptr<SummonFlowerItem>> _summonFlowerCache;
    std::optional<std::unordered_map<std::string, FlowerTiers>> _flowerPercentages;
};

}  // namespace VerrinGamePlatform::Data
