/*
 * Fills the public record lists from the tables and derives the keyed lookups from three of them:
 * SummoningData gives the summon weights, SetData the set cache, and SpeciesData both the species
 * cache and the species lists per set. Init has to come before ManualStart, since the loading
 * reads the pointers it stores. Species queries go through GetSpecies and set queries through
 * GetSetDetails; a miss gives null, or "invalid" where the answer is a string. The three getters
 * at the end use no table and read the misc manager's dictionary at each call.
 */
#include "platform/Data/Reference.h"

#include <cctype>
#include <stdexcept>

#include "engine/Json/EnumNames.h"
#include "engine/Logging/Log.h"
#include "engine/Text/Strings.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/CreatureDetailItem.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Data/EventDetailItem.h"
#include "platform/Data/FlowerPercentItem.h"
#include "platform/Data/GoalItem.h"
#include "platform/Data/HCShopListItem.h"
#include "platform/Data/ItemStringGrammar.h"
#include "platform/Data/LunarPhaseItem.h"
#include "platform/Data/MiniEventCharacterItem.h"
#include "platform/Data/MiniEventCharacterNarrativeItem.h"
#include "platform/Data/MiniEventMiscItem.h"
#include "platform/Data/MiniEventRewardItem.h"
#include "platform/Data/MiniEventSeedItem.h"
#include "platform/Data/MiniEventWispItem.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/MissionExtraData.h"
#include "platform/Data/MissionItem.h"
#include "platform/Data/NectarFlowerItem.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopOfferItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Data/SocialPointRewardItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummoningDataItem.h"
#include "platform/Data/SummoningPoolItem.h"
#include "platform/Data/ZodiacPhaseItem.h"
#include "platform/Enumerations/SummonTraitOperations.h"
#include "platform/Managers/MiscManager.h"

namespace VerrinGamePlatform::Data {

using Enumerations::SummonTrait;
using Enumerations::SummonTraitOperations;
using Enumerations::Trait;

namespace {

// Stands in for a set id, size or rarity when the species is unknown, so callers of those getters
// must compare against it before using the text.
const std::string kInvalid = "invalid";

// Compares the text with each enum name exactly, so a difference in letter case counts as unknown.
// The exception passes through BuildSummonWeights and ends ManualStart.
Trait ParseTrait(const std::string& text) {
    for (const auto& [value, name] : eng::json::EnumNames<Trait>::names)
        if (name == text) return value;
    throw std::invalid_argument("Requested value '" + text + "' was not found in Trait");
}

// A null table, possible because Init's tables are optional, gives an empty list instead of an
// error. The old content of the list is replaced, not appended to.
template <class T>
void Load(Quorrel::Groundwell::Data::IDatabaseTable<T>* table, Reference::List<T>& out) {
    out = table ? table->GetAllItemsSynchronous(true) : Reference::List<T>{};
}

}  // namespace

// Has to fold case just as KeyEqual does: unordered_map requires equal keys to have equal hashes,
// and otherwise "ab1" could miss an entry stored as "AB1".
std::size_t Reference::KeyHash::operator()(std::string_view key) const {
    // FNV-1a over the ASCII-folded key, so keys equal but for letter case hash alike.
    std::size_t hash = 1469598103934665603ull;
    for (const char c : key) {
        // The inner cast is needed because tolower is undefined for negative values, which a plain
        // char above 127 can have.
        hash ^= static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
        // The product is meant to overflow; unsigned arithmetic wraps, so this is well defined.
        hash *= 1099511628211ull;
    }
    return hash;
}

// Makes ids that differ only in letter case one key. The map keeps the spelling that was inserted
// first.
bool Reference::KeyEqual::operator()(std::string_view a, std::string_view b) const {
    return eng::equalsOrdinalIgnoreCase(a, b);
}

Reference::Reference() : _grammar(std::make_unique<ItemStringGrammar>()) {}
// Defined here because the header only forward-declares ItemStringGrammar, and unique_ptr needs
// the complete type to delete it.
Reference::~Reference() = default;

// Only stores its arguments; no table is read yet. The parameters must stay in the same order as
// the header's Inject list, which names the dependencies by position.
void Reference::Init(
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
    eng::LazyRef<Managers::IDecorationManager> decorationManager) {
    _speciesDatabase = speciesDatabase;
    _summoningDatabase = summoningDatabase;
    _setDetailsDatabase = setDetailsDatabase;
    _flowerPercentDatabase = flowerPercentDatabase;
    _decorDatabase = decorDatabase;
    _missionDatabase = missionDatabase;
    _abilityDatabase = abilityDatabase;
    _goalDatabase = goalDatabase;
    _buffDatabase = buffDatabase;
    _eventDetailDatabase = eventDetailDatabase;
    _creatureDetailDatabase = creatureDetailDatabase;
    _shopListDatabase = shopListDatabase;
    _hcShopListDatabase = hcShopListDatabase;
    _shopPackDatabase = shopPackDatabase;
    _shopOfferDatabase = shopOfferDatabase;
    _miniEventSeedDatabase = miniEventSeedDatabase;
    _miniEventWispDatabase = miniEventWispDatabase;
    _miniEventMiscDatabase = miniEventMiscDatabase;
    _miniEventRewardDatabase = miniEventRewardDatabase;
    _miniEventCharacterDatabase = miniEventCharacterDatabase;
    _miniEventCharacterNarrativeDatabase = miniEventCharacterNarrativeDatabase;
    _nectarFlowerDatabase = nectarFlowerDatabase;
    _summoningPoolsDatabase = summoningPoolsDatabase;
    _missionExtraDatabase = missionExtraDatabase;
    _lunarPhaseDatabase = lunarPhaseDatabase;
    _zodiacPhaseDatabase = zodiacPhaseDatabase;
    _socialPointRewardDatabase = socialPointRewardDatabase;
    _gameConfiguration = gameConfiguration;
    _miscManager = miscManager;
    // The lazy references are stored unresolved. These managers need this database themselves, so
    // resolving them here would close a circle during construction.
    _buffManager = buffManager;
    _eventManager = eventManager;
    _localisationProvider = localisationProvider;
    _abilityManager = abilityManager;
    _collectionManager = collectionManager;
    _timeManager = timeManager;
    _miniEventManager = miniEventManager;
    _decorationManager = decorationManager;
}

// An exception from a load or a build step leaves the lists loaded so far in place, skips the
// remaining steps and calls no subscriber. Running it again would reload the lists, rebuild the
// lookups and call the subscribers once more.
void Reference::ManualStart() {
    Load(_speciesDatabase, SpeciesData);
    Load(_summoningDatabase, SummoningData);
    Load(_setDetailsDatabase, SetData);
    Load(_flowerPercentDatabase, FlowerData);
    Load(_decorDatabase, DecorData);
    Load(_missionDatabase, MissionData);
    Load(_abilityDatabase, AbilityData);
    Load(_goalDatabase, GoalData);
    Load(_buffDatabase, BuffData);
    Load(_eventDetailDatabase, EventDetailData);
    Load(_creatureDetailDatabase, CreatureDetailData);
    Load(_shopListDatabase, ShopListData);
    Load(_hcShopListDatabase, HCShopListData);
    Load(_shopPackDatabase, ShopPackData);
    Load(_shopOfferDatabase, ShopOfferData);
    Load(_miniEventSeedDatabase, MiniEventSeedData);
    Load(_miniEventWispDatabase, MiniEventWispData);
    Load(_miniEventMiscDatabase, MiniEventMiscData);
    Load(_miniEventRewardDatabase, MiniEventRewardData);
    Load(_miniEventCharacterDatabase, MiniEventCharacterData);
    Load(_miniEventCharacterNarrativeDatabase, MiniEventCharacterNarrativeData);
    Load(_nectarFlowerDatabase, NectarFlowerData);
    Load(_summoningPoolsDatabase, SummoningPoolsData);
    // Inside the class this name means the member list, which hides the record type of the same
    // name; the header therefore writes the type as Data::MissionExtraData.
    Load(_missionExtraDatabase, MissionExtraData);
    Load(_lunarPhaseDatabase, LunarPhaseData);
    Load(_zodiacPhaseDatabase, ZodiacPhaseData);
    Load(_socialPointRewardDatabase, SocialPointRewardsData);
    // The three builders read SummoningData, SetData and SpeciesData, so they must follow the
    // loads, and they must precede the callbacks, which may already use the lookups.
    BuildSummonWeights();
    InitialiseSetDetailsCache();
    InitialiseSpeciesCacheAndInSetLookup();
    // Iterates over a copy, so a callback may add or remove subscribers without invalidating the
    // loop; one added meanwhile is not called in this round.
    const auto subscribers = OnReferenceInitialised;
    for (const auto& callback : subscribers)
        if (callback) callback();
}

// Works on a local map and moves it into place at the end, so a trait name that fails to parse
// leaves the previous weights untouched.
void Reference::BuildSummonWeights() {
    // The seeded keys also act as the filter below: rows of other traits are skipped. Each of the
    // three is present even if no row belongs to it.
    std::map<SummonTrait, TraitWeights> weights{
        {SummonTrait::Set, {}}, {SummonTrait::Rarity, {}}, {SummonTrait::Size, {}}};
    for (const auto& row : SummoningData) {
        const SummonTrait trait = SummonTraitOperations::StringToTrait(row->traitType);
        const auto kept = weights.find(trait);
        if (kept == weights.end()) continue;
        // The traitID is parsed only for kept rows, so an unknown one in a skipped row does no
        // harm. If two rows share trait and traitID, the later one wins.
        kept->second[ParseTrait(row->traitID)] = row;
    }
    _summonWeights = std::move(weights);
}

// Ids that differ only in case count as duplicates: "S1" and "s1" throw. The member is assigned
// after the loop, so a failure keeps the old cache.
void Reference::InitialiseSetDetailsCache() {
    CaseInsensitiveMap<std::shared_ptr<SetDetailsItem>> cache;
    for (const auto& set : SetData)
        if (!cache.emplace(set->setID, set).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        set->setID);
    _setDetailsCache = std::move(cache);
}

// Builds both maps in one pass, and they share the same records. Neither member changes unless
// every species was accepted.
void Reference::InitialiseSpeciesCacheAndInSetLookup() {
    CaseInsensitiveMap<std::shared_ptr<SpeciesItem>> species;
    CaseInsensitiveMap<List<SpeciesItem>> inSet;
    for (const auto& item : SpeciesData) {
        if (!species.emplace(item->id, item).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " + item->id);
        // The first species of a region creates its list and later ones are appended, so each list
        // keeps the order of SpeciesData. Regions "Wood" and "wood" share one list.
        inSet[item->region].push_back(item);
    }
    _speciesCache = std::move(species);
    // Replacing the map destroys the old lists, so pointers obtained earlier from GetSpeciesInSet
    // dangle after a rebuild.
    _speciesInSetLookup = std::move(inSet);
    // The count is of distinct regions, not species: three species in "a", "A" and "b" log 2.
    eng::logWarning("InitialiseSpeciesCacheAndInSetLookup(), _speciesInSetLookup.Count: " +
                    std::to_string(_speciesInSetLookup.size()));
}

std::shared_ptr<SpeciesItem> Reference::GetSpecies(std::string_view speciesID) const {
    // Lets an id with a suffix find its base species: "012_x" is looked up as "012", while "01" is
    // used whole.
    if (speciesID.size() > 3) speciesID = speciesID.substr(0, 3);
    // The map has no transparent lookup, so find needs a real std::string key.
    const auto found = _speciesCache.find(std::string(speciesID));
    return found == _speciesCache.end() ? nullptr : found->second;
}

// Unlike GetSpecies, this uses the whole id without cutting it.
std::shared_ptr<SetDetailsItem> Reference::GetSetDetails(std::string_view setID) const {
    const auto found = _setDetailsCache.find(std::string(setID));
    return found == _setDetailsCache.end() ? nullptr : found->second;
}

// Points into the map itself, so the caller must not delete it or keep it across another
// ManualStart. A list is built only for a region that has a species.
Reference::List<SpeciesItem>* Reference::GetSpeciesInSet(std::string_view setID) {
    const auto found = _speciesInSetLookup.find(std::string(setID));
    return found == _speciesInSetLookup.end() ? nullptr : &found->second;
}

// The result is the species' region, which is not checked against SetData, so a set id returned
// here can still have no details.
std::string Reference::GetSetIDForSpeciesID(std::string_view speciesID) const {
    const auto species = GetSpecies(speciesID);
    return species ? species->region : kInvalid;
}

// Only the id of the argument is used; the region comes from the cached record with that id. For
// an unknown id, "invalid" is looked up as a set id.
std::shared_ptr<SetDetailsItem> Reference::GetSet(const SpeciesItem& species) const {
    return GetSetDetails(GetSetIDForSpeciesID(species.id));
}

// Null means either that the species is unknown or that its region has no set record; the caller
// cannot tell which.
std::shared_ptr<SetDetailsItem> Reference::GetSetDetailsForSpeciesID(std::string_view speciesID) const {
    const auto species = GetSpecies(speciesID);
    return species ? GetSetDetails(species->region) : nullptr;
}

std::string Reference::GetSpeciesSizeForID(std::string_view speciesID) const {
    const auto species = GetSpecies(speciesID);
    return species ? species->size : kInvalid;
}

std::string Reference::GetSpeciesRarityForID(std::string_view speciesID) const {
    const auto species = GetSpecies(speciesID);
    return species ? species->rarity : kInvalid;
}

Reference::List<SetDetailsItem> Reference::GetAllSets() const {
    return SetData;
}
Reference::List<SocialPointRewardItem> Reference::GetSocialPointRewardsList() const {
    return SocialPointRewardsData;
}

// Gives an empty list while the manager or its dictionary is null. Nothing is cached, so a later
// call sees a dictionary that has arrived since.
std::vector<ScoreMilestoneGift> Reference::GetCopyOfScoreMilestoneData() const {
    return _miscManager && _miscManager->miscDict ? _miscManager->miscDict->scoreMilestoneGifts
                                                  : std::vector<ScoreMilestoneGift>{};
}

std::vector<VideoChestRewardItem> Reference::GetVideoChestRewardItems() const {
    return _miscManager && _miscManager->miscDict ? _miscManager->miscDict->videoChestRewardItems
                                                  : std::vector<VideoChestRewardItem>{};
}

std::vector<VideoChestCategoryPoolItem> Reference::GetVideoChestCategoryPoolItems() const {
    return _miscManager && _miscManager->miscDict ? _miscManager->miscDict->videoChestCategoryPoolItems
                                                  : std::vector<VideoChestCategoryPoolItem>{};
}

}  // namespace VerrinGamePlatform::Data
