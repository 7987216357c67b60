#include "platform/Data/Reference.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Core/InvalidOperationException.h"
#include "engine/Core/Log.h"
#include "engine/Json/EnumNames.h"
#include "engine/Random/Rng.h"
#include "engine/Text/Format.h"
#include "engine/Text/NumberParsing.h"
#include "engine/Text/Strings.h"
#include "extensions/Extensions/ListExtensions.h"
#include "platform/Configuration/GameplaySettings.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/CreatureDetailItem.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Data/EntityDataItem.h"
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
#include "platform/Data/RewardStageItem.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopOfferItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Data/SocialPointRewardItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Data/SummoningDataItem.h"
#include "platform/Data/SummoningPoolItem.h"
#include "platform/Data/ZodiacPhaseItem.h"
#include "platform/Enumerations/RarityOperations.h"
#include "platform/Enumerations/SummonTraitOperations.h"
#include "platform/Enumerations/TraitOperations.h"
#include "platform/Managers/IAbilityManager.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/IEventManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Utilities/DateUtils.h"
#include "platform/Utilities/WeightTable.h"

namespace VerrinGamePlatform::Data {

using Enumerations::SummonTrait;
using Enumerations::SummonTraitOperations;
using Enumerations::Trait;

namespace {

const std::string kInvalid = "invalid";

Trait ParseTrait(const std::string& text) {
    for (const auto& [value, name] : eng::json::EnumNames<Trait>::names)
        if (name == text) return value;
    throw std::invalid_argument("Requested value '" + text + "' was not found in Trait");
}

// Nearest integer of a single-precision product, halves to the even neighbour.
int Rounded(float value) {
    return static_cast<int>(std::nearbyint(static_cast<double>(value)));
}
int RoundedUp(float value) {
    return static_cast<int>(std::ceil(value));
}

bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

float StageWait(const SpeciesItem& species, int level) {
    switch (std::clamp(level, 0, VerrinGamePlatform::Constants::VerrinConstants::butterflyMaxLevel)) {
        case 0:
            return species.stageWait0;
        case 1:
            return species.stageWait1;
        case 2:
            return species.stageWait2;
        case 3:
            return species.stageWait3;
        case 4:
            return species.stageWait4;
        default:
            return species.stageWait5;
    }
}

int StageYield(const SpeciesItem& species, int level) {
    switch (std::clamp(level, 0, VerrinGamePlatform::Constants::VerrinConstants::butterflyMaxLevel)) {
        case 0:
            return species.stageYeild0;
        case 1:
            return species.stageYeild1;
        case 2:
            return species.stageYeild2;
        case 3:
            return species.stageYeild3;
        case 4:
            return species.stageYeild4;
        default:
            return species.stageYeild5;
    }
}

template <class E>
std::string MemberName(E value) {
    for (const auto& [member, name] : eng::json::EnumNames<E>::names)
        if (member == value) return std::string(name);
    return std::to_string(static_cast<int>(value));
}

// The pieces of the text between any of the separators, empty pieces kept.
std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

const std::string& Piece(const std::vector<std::string>& parts, std::size_t index) {
    if (index >= parts.size())
        throw std::out_of_range("Index was outside the bounds of the array: piece " + std::to_string(index));
    return parts[index];
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string PaddedPercent(int percentage) {
    std::string text = std::to_string(percentage);
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    return text;
}

std::string D3(int value) {
    return eng::format("{0:D3}", value);
}

// Flower trait keys to the localisation keys of their names.
const std::map<std::string, std::string>& FlowerKey() {
    static const std::map<std::string, std::string> table = {
        {"rarity_1", "Common"},    {"rarity_2", "Uncommon"}, {"rarity_3", "Rare"}, {"rarity_4", "Epic"},
        {"rarity_5", "Legendary"}, {"size_1", "Small"},      {"size_2", "Medium"}, {"size_3", "Large"}};
    return table;
}

template <class T>
void Load(Quorrel::Groundwell::Data::IDatabaseTable<T>* table, Reference::List<T>& out) {
    out = table ? table->GetAllItemsSynchronous(true) : Reference::List<T>{};
}

}  // namespace

std::size_t Reference::KeyHash::operator()(std::string_view key) const {
    // FNV-1a over the ASCII-folded key, so keys equal but for letter case hash alike.
    std::size_t hash = 1469598103934665603ull;
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
        hash *= 1099511628211ull;
    }
    return hash;
}

bool Reference::KeyEqual::operator()(std::string_view a, std::string_view b) const {
    return eng::equalsOrdinalIgnoreCase(a, b);
}

Reference::Reference() : _grammar(std::make_unique<ItemStringGrammar>()) {}
Reference::~Reference() = default;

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
    Managers::IBuffManager* buffManager, Managers::IEventManager* eventManager,
    Quorrel::Groundwell::Localisation::ILocalisationProvider* localisationProvider,
    Managers::IAbilityManager* abilityManager, Managers::ICollectionManager* collectionManager,
    Quorrel::Groundwell::Managers::TimeManager* timeManager, Managers::IMiniEventManager* miniEventManager,
    Managers::IDecorationManager* decorationManager) {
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
    _buffManager = buffManager;
    _eventManager = eventManager;
    _localisationProvider = localisationProvider;
    _abilityManager = abilityManager;
    _collectionManager = collectionManager;
    _timeManager = timeManager;
    _miniEventManager = miniEventManager;
    _decorationManager = decorationManager;
}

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
    Load(_missionExtraDatabase, MissionExtraData);
    Load(_lunarPhaseDatabase, LunarPhaseData);
    Load(_zodiacPhaseDatabase, ZodiacPhaseData);
    Load(_socialPointRewardDatabase, SocialPointRewardsData);
    BuildSummonWeights();
    InitialiseSetDetailsCache();
    InitialiseSpeciesCacheAndInSetLookup();
    const auto subscribers = OnReferenceInitialised;
    for (const auto& callback : subscribers)
        if (callback) callback();
}

void Reference::BuildSummonWeights() {
    std::map<SummonTrait, TraitWeights> weights{
        {SummonTrait::Set, {}}, {SummonTrait::Rarity, {}}, {SummonTrait::Size, {}}};
    for (const auto& row : SummoningData) {
        const SummonTrait trait = SummonTraitOperations::StringToTrait(row->traitType);
        const auto kept = weights.find(trait);
        if (kept == weights.end()) continue;
        kept->second[ParseTrait(row->traitID)] = row;
    }
    _summonWeights = std::move(weights);
}

void Reference::InitialiseSetDetailsCache() {
    CaseInsensitiveMap<std::shared_ptr<SetDetailsItem>> cache;
    for (const auto& set : SetData)
        if (!cache.emplace(set->setID, set).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        set->setID);
    _setDetailsCache = std::move(cache);
}

void Reference::InitialiseSpeciesCacheAndInSetLookup() {
    CaseInsensitiveMap<std::shared_ptr<SpeciesItem>> species;
    CaseInsensitiveMap<List<SpeciesItem>> inSet;
    for (const auto& item : SpeciesData) {
        if (!species.emplace(item->id, item).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " + item->id);
        inSet[item->region].push_back(item);
    }
    _speciesCache = std::move(species);
    _speciesInSetLookup = std::move(inSet);
    eng::logWarning("InitialiseSpeciesCacheAndInSetLookup(), _speciesInSetLookup.Count: " +
                    std::to_string(_speciesInSetLookup.size()));
}

std::shared_ptr<SpeciesItem> Reference::GetSpecies(std::string_view speciesID) const {
    if (speciesID.size() > 3) speciesID = speciesID.substr(0, 3);
    const auto found = _speciesCache.find(std::string(speciesID));
    return found == _speciesCache.end() ? nullptr : found->second;
}

std::shared_ptr<SetDetailsItem> Reference::GetSetDetails(std::string_view setID) const {
    const auto found = _setDetailsCache.find(std::string(setID));
    return found == _setDetailsCache.end() ? nullptr : found->second;
}

Reference::List<SpeciesItem>* Reference::GetSpeciesInSet(std::string_view setID) {
    const auto found = _speciesInSetLookup.find(std::string(setID));
    return found == _speciesInSetLookup.end() ? nullptr : &found->second;
}

std::string Reference::GetSetIDForSpeciesID(std::string_view speciesID) const {
    const auto species = GetSpecies(speciesID);
    return species ? species->region : kInvalid;
}

std::shared_ptr<SetDetailsItem> Reference::GetSet(const SpeciesItem& species) const {
    return GetSetDetails(GetSetIDForSpeciesID(species.id));
}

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

Enumerations::SheetItemCategories Reference::GetCategoryForItem(
    std::string_view itemString, std::vector<std::string>& outMatchGroups) const {
    return _grammar->GetCategoryForItem(itemString, outMatchGroups);
}

Utilities::WeightTable Reference::GetTraitWeightTableForSummon(SummonTrait summonTrait) const {
    const std::string text = SummonTraitOperations::TraitToString(
        summonTrait == SummonTrait::Region ? SummonTrait::Set : summonTrait);
    Utilities::WeightTable table;
    for (const auto& row : SummoningData) {
        if (row->traitType != text) continue;
        if (summonTrait != SummonTrait::Region && row->percent <= 0) continue;
        if (!table.emplace(row->traitID, static_cast<float>(row->percent)).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        row->traitID);
    }
    return table;
}

Utilities::WeightTable Reference::GetTraitWeightTableForFlowerDrop(SummonTrait summonTrait) const {
    Utilities::WeightTable table;
    const auto add = [&table](const std::string& key, int weight) {
        if (!table.emplace(key, static_cast<float>(weight)).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    };
    if (summonTrait == SummonTrait::Set) {
        for (const auto& set : SetData)
            if (set->flowerPercent > 0) add(set->setID, set->flowerPercent);
        return table;
    }
    const std::string text = SummonTraitOperations::TraitToString(summonTrait);
    for (const auto& row : SummoningData)
        if (row->traitType == text && row->flowerPercent > 0) add(row->traitID, row->flowerPercent);
    return table;
}

Reference::List<SummoningDataItem> Reference::GetSummoningDataItemsOfType(std::string_view traitType) const {
    List<SummoningDataItem> out;
    for (const auto& row : SummoningData)
        if (row->traitType == traitType) out.push_back(row);
    return out;
}

std::optional<int> Reference::DrawRandomFlowerTraitIndex(SummonTrait trait) const {
    switch (trait) {
        case SummonTrait::Size:
            return eng::Rng::shared().range(1, 4);
        case SummonTrait::Rarity:
            return eng::Rng::shared().range(1, 6);
        case SummonTrait::Region: {
            // Draw only among the set numbers some set carries: a number between them names no flower.
            std::vector<int> indexes;
            const int count = static_cast<int>(SetData.size());
            for (int index = 1; index <= count; ++index)
                for (const auto& set : SetData)
                    if (set->traitIndex == index) {
                        indexes.push_back(index);
                        break;
                    }
            if (indexes.empty()) {
                eng::logWarning("GetRandomSummonFlower(): no set carries a trait index from 1 to " +
                                std::to_string(count) + ", no region flower to draw");
                return std::nullopt;
            }
            return indexes[static_cast<std::size_t>(
                eng::Rng::shared().range(0, static_cast<int>(indexes.size())))];
        }
        default:
            throw std::invalid_argument("unhandled trait for random flower: " + MemberName(trait));
    }
}

std::vector<std::string> Reference::GetAllSpeciesIDs(bool includeInaccessable) const {
    std::vector<std::string> ids;
    for (const auto& species : SpeciesData)
        if (includeInaccessable || species->canAccess) ids.push_back(species->id);
    return ids;
}

std::vector<float> Reference::GetOrderedBodyLengths() const {
    std::vector<float> lengths;
    for (const auto& species : SpeciesData) lengths.push_back(species->bodyLengthGame);
    std::sort(lengths.begin(), lengths.end());
    return lengths;
}

int Reference::ParseSpeciesID(std::string_view speciesID) {
    const std::string text(speciesID);
    std::size_t used = 0;
    try {
        const int value = std::stoi(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    throw std::invalid_argument("Couldn't parse int from species id: " + text);
}

Reference::List<SpeciesItem> Reference::GetAllSpeciesForSetType(Enumerations::SetType setType) const {
    List<SpeciesItem> out;
    for (const auto& species : SpeciesData)
        if (species->canAccess && GetSetType(species->region) == static_cast<int>(setType))
            out.push_back(species);
    return out;
}

Reference::List<SetDetailsItem> Reference::GetSetsOfType(Enumerations::SetType setType) const {
    List<SetDetailsItem> out;
    for (const auto& set : SetData)
        if (set->setType == static_cast<int>(setType)) out.push_back(set);
    return out;
}

int Reference::GetSetType(std::string_view setID) const {
    const SetDetailsItem* found = nullptr;
    for (const auto& set : SetData) {
        if (set->setID != setID) continue;
        if (found) throw std::out_of_range("More than one set with id " + std::string(setID));
        found = set.get();
    }
    if (!found) throw std::out_of_range("No set with id " + std::string(setID));
    return found->setType;
}

int Reference::GetSetTypeFromSpeciesID(std::string_view speciesID) const {
    return GetSetType(GetSetIDForSpeciesID(speciesID));
}

std::string Reference::GetSetTrait(std::string_view setID) const {
    return Enumerations::TraitOperations::TraitToString(
        Enumerations::TraitOperations::GetTrait(static_cast<Enumerations::SetType>(GetSetType(setID))));
}

std::string Reference::GetRegion(std::string_view setID) const {
    for (const auto& row : SummoningData)
        for (const auto& set : row->sets)
            if (set == setID) return row->traitID;
    throw std::out_of_range("No region lists the set " + std::string(setID));
}

std::optional<std::string> Reference::GetSetCompleteReward(std::string_view setID) const {
    const auto set = GetSetDetails(setID);
    return set ? std::optional<std::string>(set->completeReward) : std::nullopt;
}

std::optional<std::string> Reference::GetSetMaxReward(std::string_view setID) const {
    const auto set = GetSetDetails(setID);
    return set ? std::optional<std::string>(set->maxReward) : std::nullopt;
}

std::optional<std::string> Reference::GetSetSpecialReward(std::string_view setID) const {
    const auto set = GetSetDetails(setID);
    return set ? std::optional<std::string>(set->specialReward) : std::nullopt;
}

std::optional<std::string> Reference::GetSetMiniEventReward(std::string_view setID) const {
    const auto set = GetSetDetails(setID);
    return set ? std::optional<std::string>(set->miniEventReward) : std::nullopt;
}

int Reference::GetSetLayCostMultiplier(std::string_view setID) const {
    const auto set = GetSetDetails(setID);
    if (!set) throw std::out_of_range("No set with id " + std::string(setID));
    return set->layMulti;
}

int Reference::GetTraitIndexFromSetID(std::string_view setID) const {
    for (const auto& set : SetData)
        if (set->setID == setID) return set->traitIndex;
    return 0;
}

std::optional<std::string> Reference::GetSetIDFromSetIndex(std::string_view index) const {
    const std::string text(index);
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size())
        throw std::invalid_argument("Input string was not in a correct format: " + text);
    for (const auto& set : SetData)
        if (set->traitIndex == value) return set->setID;
    return std::nullopt;
}

bool Reference::IsSetTraitIndexValid(int traitIndex, bool filterSetType) const {
    for (const auto& set : SetData)
        if (set->traitIndex == traitIndex &&
            (!filterSetType || set->setType == static_cast<int>(Enumerations::SetType::NORMAL)))
            return true;
    return false;
}

bool Reference::GetIsSetType(std::string_view setID, int setType) const {
    const auto set = GetSetDetails(setID);
    return set && set->setType == setType;
}

namespace {
int TypeNumber(const char* name) {
    return Constants::VerrinConstants::setTypes().at(name);
}
}  // namespace

bool Reference::GetIsNormalSet(std::string_view setID) const {
    return GetIsSetType(setID, TypeNumber("NORMAL"));
}
bool Reference::GetIsEventSet(std::string_view setID) const {
    return GetIsSetType(setID, TypeNumber("EVENT"));
}
bool Reference::GetIsUnlockedSocialSet(std::string_view setID) const {
    return GetIsSetType(setID, TypeNumber("UNLOCKED_SOCIAL"));
}
bool Reference::GetIsLunarSet(std::string_view setID) const {
    return GetIsSetType(setID, TypeNumber("LUNAR"));
}
bool Reference::GetIsZodiacSet(std::string_view setID) const {
    return GetIsSetType(setID, TypeNumber("ZODIAC"));
}
bool Reference::GetIsLockedSocialSet(std::string_view setID) const {
    return GetIsSetType(setID, TypeNumber("LOCKED_SOCIAL"));
}
bool Reference::GetIsMiniEventSet(std::string_view setID) const {
    return GetIsSetType(setID, TypeNumber("MINI_EVENT_REWARD"));
}

bool Reference::GetIsSpecialSet(std::string_view setID) const {
    const int type = GetSetType(setID);
    return type >= 2 && type <= 9;
}

bool Reference::IsSpeciesFromSpecialSet(const SpeciesItem& species) const {
    return GetIsSpecialSet(GetSetIDForSpeciesID(species.id));
}

bool Reference::IsSpeciesFromEventSet(std::string_view speciesID) const {
    const std::string setID = GetSetIDForSpeciesID(speciesID);
    return GetIsEventSet(setID) || GetIsMiniEventSet(setID);
}

bool Reference::IsSpeciesFromEventSet(const SpeciesItem& species) const {
    return IsSpeciesFromEventSet(species.id);
}

bool Reference::GetCanAccessSpecies(std::string_view speciesID) const {
    const auto species = GetSpecies(speciesID);
    if (!species || !species->canAccess) return false;
    return GetCanAccessSet(species->region);
}

bool Reference::GetCanAccessSet(std::string_view setID) const {
    const auto set = GetSetDetails(setID);
    return set && set->canAccess == 1;
}

void Reference::GetAbilityAndArgForID(std::string_view speciesID, std::string& outAbilityID,
                                      std::vector<int>& outExtraAbilityArg) const {
    const auto species = GetSpecies(speciesID);
    outAbilityID = species ? species->abilityID : std::string();
    outExtraAbilityArg = species ? species->extraAbilityObj : std::vector<int>{};
}

int Reference::GetMiniEventValueForSpeciesID(std::string_view speciesID) const {
    const SpeciesItem& species = RequireSpecies(speciesID);
    int value = Enumerations::RarityOperations::GetValueForRarity(
        Enumerations::RarityOperations::Parse(species.rarity));
    if (species.abilityID != "-" && _abilityManager)
        value += _abilityManager->GetLevelForAbility(species.abilityID) *
                 Constants::VerrinConstants::miniEventAbilityValueMultiplier;
    if (_collectionManager && _collectionManager->GetIsSetNearingCompletion(species.region))
        value += Constants::VerrinConstants::miniEventCompletionValueBonus;
    return value;
}

int Reference::GetUnlockedEventSetsCount() const {
    if (!EventSetData || !_collectionManager) return 0;
    int count = 0;
    for (const auto& set : *EventSetData)
        if (_collectionManager->IsSetAvailable(set->setID)) ++count;
    return count;
}

bool Reference::CanUnlockSpeciesWithHC(std::string_view speciesID) const {
    const std::string id(speciesID);
    if (_collectionManager && (_collectionManager->GetHighestLevelOwnedSpeciesByID(id) >= 0 ||
                               _collectionManager->DoesSpeciesExistInForestOrStorage(id)))
        return false;
    const int type = GetSetTypeFromSpeciesID(speciesID);
    if (type != static_cast<int>(Enumerations::SetType::EVENT) &&
        type != static_cast<int>(Enumerations::SetType::MINI_EVENT_REWARD))
        return false;
    const std::string setID = GetSetIDForSpeciesID(speciesID);
    if (_miniEventManager &&
        (_miniEventManager->IsCurrentMiniEventSet(setID) || _miniEventManager->IsNextMiniEventSet(setID)))
        return false;
    if (GetUnlockedEventSetsCount() < 4) return false;
    return Constants::VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Wyrmfell;
}

bool Reference::CanUnlockDecorationWithHC(std::string_view decorationID) const {
    const std::string id(decorationID);
    if (_decorationManager && _decorationManager->GetIsDecorOwned(id)) return false;
    const auto setID = _decorationManager ? _decorationManager->GetDecorSetByID(id) : std::nullopt;
    if (!setID) return false;
    const int type = GetSetType(*setID);
    if (type != static_cast<int>(Enumerations::SetType::EVENT) &&
        type != static_cast<int>(Enumerations::SetType::MINI_EVENT_REWARD))
        return false;
    if (_miniEventManager &&
        (_miniEventManager->IsCurrentMiniEventSet(*setID) || _miniEventManager->IsNextMiniEventSet(*setID)))
        return false;
    if (GetUnlockedEventSetsCount() < 4) return false;
    return Constants::VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Wyrmfell;
}

std::shared_ptr<LunarPhaseItem> Reference::GetDateTimeLunarPhaseItem(const eng::DateTime& dateTime) const {
    const auto phase = Utilities::DateUtils::CalculateLunarPhase(dateTime);
    for (const auto& item : LunarPhaseData)
        if (item->lunarPhaseID == phase) return item;
    throw std::out_of_range("No lunar phase record for phase " + std::to_string(static_cast<int>(phase)));
}

std::shared_ptr<ZodiacPhaseItem> Reference::GetDateTimeZodiacPhaseItem(const eng::DateTime& dateTime) const {
    const auto phase = Utilities::DateUtils::CalculateZodiacPhase(dateTime);
    for (const auto& item : ZodiacPhaseData)
        if (item->zodiacPhaseID == phase) return item;
    throw std::out_of_range("No zodiac phase record for phase " + std::to_string(static_cast<int>(phase)));
}

bool Reference::TryGetLunarPhase(std::string_view speciesID,
                                 std::shared_ptr<LunarPhaseItem>& outPhase) const {
    for (const auto& item : LunarPhaseData)
        if (item->SpeciesID == speciesID) {
            outPhase = item;
            return true;
        }
    outPhase = nullptr;
    return false;
}

bool Reference::TryGetZodiacPhase(std::string_view speciesID,
                                  std::shared_ptr<ZodiacPhaseItem>& outPhase) const {
    for (const auto& item : ZodiacPhaseData)
        if (item->SpeciesID == speciesID) {
            outPhase = item;
            return true;
        }
    outPhase = nullptr;
    return false;
}

const SpeciesItem& Reference::RequireSpecies(std::string_view speciesID) const {
    const auto species = GetSpecies(speciesID);
    if (!species) throw std::out_of_range("No species with id " + std::string(speciesID));
    return *species;
}

int Reference::MiscInt(const std::string& key) const {
    return _miscManager ? _miscManager->GetMiscValue<int>(key) : 0;
}

int Reference::GetWaitTimeForSpecies(std::string_view speciesID, int level) const {
    return Rounded(StageWait(RequireSpecies(speciesID), level) * 60.0f);
}

int Reference::GetWaitTimeForSpecies(std::string_view speciesID, bool remarkable, int level) const {
    if (remarkable && level == Constants::VerrinConstants::butterflyMaxLevel) return 86400;
    return GetWaitTimeForSpecies(speciesID, level);
}

int Reference::GetWaitTimeForCaterpillar(std::string_view speciesID, bool remarkable) const {
    float wait = RequireSpecies(speciesID).stageWait * 60.0f;
    if (remarkable) wait = std::max(wait * static_cast<float>(MiscInt("remarkableMulti")), 7200.0f);
    return Rounded(wait);
}

int Reference::GetWaitTimeForEgg(std::string_view speciesID, bool includeBuffMulti, bool remarkable) const {
    float wait = static_cast<float>(GetWaitTimeForCaterpillar(speciesID, remarkable) * MiscInt("eggMulti"));
    if (includeBuffMulti) wait *= GetCurrentEggBuffMultiplier();
    return Rounded(wait);
}

int Reference::GetTier3Cooldown(std::string_view speciesID) const {
    return RequireSpecies(speciesID).tier3Cooldown;
}

bool Reference::DoesMothHaveAlternateForm(std::string_view speciesID) const {
    return RequireSpecies(speciesID).tier3Cooldown != -1;
}

float Reference::GetCurrentEggBuffMultiplier() const {
    return _buffManager ? _buffManager->GetMultiplierTimeEgg() : 1.0f;
}

float Reference::GetCurrentPollenFlowerTimeMultiplier() const {
    return _buffManager ? _buffManager->GetMultiplierPollenTime() : 1.0f;
}

int Reference::GetYieldAmountForSpecies(std::string_view speciesID, int level, bool includeBuff) const {
    const int yield = StageYield(RequireSpecies(speciesID), level);
    if (!includeBuff || !_buffManager) return yield;
    return static_cast<int>(static_cast<float>(yield) * _buffManager->GetMultiplierSCHarvest());
}

int Reference::GetNectarMultiplier(std::string_view rarity) const {
    if (_miscManager && _miscManager->miscDict)
        for (const auto& entry : _miscManager->miscDict->nectarRarityMultipliers)
            if (Constants::VerrinConstants::rarity().at(entry.rarity) == rarity) return entry.multiplier;
    return 1;
}

int Reference::GetNectarTargetForIDAndLevel(std::string_view speciesID, int currLevel) const {
    const auto species = GetSpecies(speciesID);
    if (!species) return 0;
    return RoundedUp(species->nectarTargetConstant * static_cast<float>(currLevel + 1) *
                     static_cast<float>(GetNectarMultiplier(species->rarity)));
}

int Reference::GetLayEggRarityCost(std::string_view rarity) const {
    if (_miscManager && _miscManager->miscDict)
        for (const auto& entry : _miscManager->miscDict->layEggRarityCost)
            if (Constants::VerrinConstants::rarity().at(entry.rarity) == rarity) return entry.cost;
    return 1;
}

int Reference::GetLayCostForID(std::string_view speciesID, bool includeBuff) const {
    const auto species = GetSpecies(speciesID);
    if (!species) return 0;
    const auto set = GetSetDetails(species->region);
    if (!set) throw std::out_of_range("No set with id " + species->region);
    float cost = static_cast<float>(GetLayEggRarityCost(species->rarity) * set->layMulti);
    if (includeBuff && _buffManager) cost *= _buffManager->GetMultiplierEggLayPrice();
    return RoundedUp(cost);
}

int Reference::GetFuseCostForID(std::string_view speciesID, bool force) const {
    if constexpr (Constants::VerrinConstants::FREE_FUSE) return 0;
    const auto species = GetSpecies(speciesID);
    if (!species) return 0;
    if (force || !_buffManager) return species->fuseCost;
    return RoundedUp(static_cast<float>(species->fuseCost) * _buffManager->GetMultiplierFuseCost());
}

float Reference::AdjustPercentage(float percentage) {
    if (Approximately(percentage, 0.1f)) return 0.125f;
    if (Approximately(percentage, 0.2f)) return 0.25f;
    return percentage;
}

int Reference::GetBuyValueForFlower(const SummonFlowerItem& flower, bool includeBuffs) const {
    float price = AdjustPercentage(flower.percentage) * static_cast<float>(flower.value);
    if (includeBuffs && _buffManager) price *= _buffManager->GetMultiplierSummonFlowerCost();
    return RoundedUp(price);
}

int Reference::GetBuyValueForFlowers(const std::vector<std::shared_ptr<SummonFlowerItem>>* flowers) const {
    int total = 0;
    if (flowers)
        for (const auto& flower : *flowers)
            if (flower) total += GetBuyValueForFlower(*flower, true);
    return total;
}

int Reference::GetSellValueForFlower(const SummonFlowerItem& flower) const {
    return Rounded(AdjustPercentage(flower.percentage) * static_cast<float>(flower.value) *
                   static_cast<float>(MiscInt("flrSellMulti")));
}

int Reference::GetHCValueForFlower(const SummonFlowerItem& flower) {
    return std::max(1, RoundedUp(AdjustPercentage(flower.percentage) * static_cast<float>(flower.value)));
}

int Reference::GetIndexOfSpeciesInSet(std::string_view speciesID) {
    const auto* inSet = GetSpeciesInSet(GetSetIDForSpeciesID(speciesID));
    if (!inSet) return -1;
    for (std::size_t i = 0; i < inSet->size(); ++i)
        if ((*inSet)[i]->id == speciesID) return static_cast<int>(i);
    return -1;
}

int Reference::GetHCUnlockCostForEventSpeciesID(std::string_view speciesID) {
    switch (GetSpecies(speciesID) ? GetIndexOfSpeciesInSet(speciesID) : -1) {
        case 0:
            return 400;
        case 1:
            return 600;
        default:
            return 750;
    }
}

int Reference::rando(int min, int max) {
    return eng::Rng::shared().range(min, max + 1);
}

std::optional<std::vector<std::string>> Reference::GetAllPossibleEventFlowers() const {
    return _eventManager ? _eventManager->GetEventSetFlowerIDs() : std::nullopt;
}

std::string Reference::Localise(const std::string& key) const {
    // An empty key stands for a missing name: the provider answers nothing for it.
    if (key.empty()) return std::string();
    return _localisationProvider ? _localisationProvider->GetString(key) : key;
}

std::shared_ptr<SetDetailsItem> Reference::FindSetByTraitIndex(std::string_view traitIndex) const {
    const auto setID = GetSetIDFromSetIndex(traitIndex);
    if (!setID) return nullptr;
    for (const auto& set : SetData)
        if (set->setID == *setID) return set;
    return nullptr;
}

// Current lunar and zodiac records.

eng::DateTime Reference::LocalNow() const {
    if (!_timeManager) throw eng::InvalidOperationException("The game database has no game clock");
    return _timeManager->GetCurrentTime().ToLocalTime();
}

std::shared_ptr<LunarPhaseItem> Reference::GetCurrentLunarPhaseItem() const {
    for (const auto& item : LunarPhaseData)
        if (item->lunarPhaseID == Utilities::DateUtils::CalculateLunarPhase(LocalNow())) return item;
    throw std::out_of_range("No lunar phase record for the current phase");
}

std::shared_ptr<ZodiacPhaseItem> Reference::GetCurrentZodiacPhaseItem() const {
    return GetDateTimeZodiacPhaseItem(LocalNow());
}

std::string Reference::MoonPhaseLocalisation(const eng::DateTime& currentTime) const {
    using Enumerations::LunarPhaseID;
    switch (Utilities::DateUtils::CalculateLunarPhase(currentTime)) {
        case LunarPhaseID::NewMoon:
            return Localise("CALENDAR_NEW_MOON");
        case LunarPhaseID::WaxingCrescent:
        case LunarPhaseID::WaningCrescent:
            return Localise("CALENDAR_CRESCENT_MOON");
        case LunarPhaseID::FirstQuarter:
        case LunarPhaseID::LastQuarter:
            return Localise("CALENDAR_HALF_MOON");
        case LunarPhaseID::WaxingGibbous:
        case LunarPhaseID::WaningGibbous:
            return Localise("CALENDAR_GIBBOUS_MOON");
        case LunarPhaseID::FullMoon:
            return Localise("CALENDAR_MOON_FULL_MOON");
    }
    return std::string();
}

// Abilities and nectar of entities.

std::optional<std::string> Reference::GetAbilityDescriptionForID(std::string_view speciesID) const {
    std::string abilityID;
    std::vector<int> argument;
    GetAbilityAndArgForID(speciesID, abilityID, argument);
    if (abilityID.empty()) return Localise("MAX_LEVEL");
    if (abilityID == "-") {
        const auto set = GetSetDetailsForSpeciesID(speciesID);
        if (!set) throw std::out_of_range("No set for species " + std::string(speciesID));
        return eng::format("+{0}% Dewdrop for set '{1}'", 5, set->setName);
    }
    return _abilityManager ? _abilityManager->GetAbilityDescription(abilityID) : std::nullopt;
}

std::vector<int> Reference::GetNectarTargetForEntity(const EntityDataItem& data,
                                                     int& outStoredNectarTarget) const {
    std::vector<int> targets;
    const std::string type = data.entityType.value_or(std::string());
    const std::string species = data.speciesIdentifier.value_or(std::string());
    if (type == Constants::VerrinConstants::entityTypes().at("TYPE_BUTTERFLY")) {
        if (data.currLevel < data.fuseLevel) {
            for (int level = data.currLevel; level <= data.fuseLevel; ++level)
                targets.push_back(GetNectarTargetForIDAndLevel(species, level));
        } else {
            targets.push_back(GetNectarTargetForIDAndLevel(species, data.currLevel));
        }
    } else if (type == Constants::VerrinConstants::entityTypes().at("TYPE_BEEFLY")) {
        const auto& stages = _miscManager && _miscManager->miscDict
                                 ? _miscManager->miscDict->beeflyStageDetails
                                 : std::vector<RewardStageItem>{};
        const int position = data.currStage - 1;
        if (position < 0 || position >= static_cast<int>(stages.size()))
            throw std::out_of_range("No beefly stage at position " + std::to_string(position));
        targets.push_back(stages[static_cast<std::size_t>(position)].pollenTarget);
    }
    if (!targets.empty()) outStoredNectarTarget = targets.front();
    return targets;
}

// Locking sets.

eng::Task<> Reference::LockSets(eng::CancelToken) {
    const auto& forced =
        _miscManager ? _miscManager->GetMiscValue<std::vector<std::string>>("forceDisableCanAccessSets")
                     : std::vector<std::string>{};
    if (forced.empty()) co_return;
    List<SetDetailsItem> all, events, others;
    std::vector<std::string> locked;
    for (const auto& set : SetData) {
        bool accessible = true;
        if (std::find(forced.begin(), forced.end(), set->setID) != forced.end()) {
            if (_collectionManager && _collectionManager->AreAnySpeciesInSetOwned(set->setID)) {
                eng::logInfo("[reference] NOT locking set: " + set->setID + ", player has species already");
            } else {
                locked.push_back(set->setID);
                accessible = false;
            }
        }
        set->canAccess = accessible ? 1 : 0;
        all.push_back(set);
        (set->setType == static_cast<int>(Enumerations::SetType::MINI_EVENT_REWARD) ? events : others)
            .push_back(set);
    }
    List<SpeciesItem> species;
    for (const auto& item : SpeciesData) {
        item->canAccess = std::find(locked.begin(), locked.end(), item->region) == locked.end();
        species.push_back(item);
    }
    SetData = std::move(all);
    EventSetData = std::move(events);
    NonEventSetData = std::move(others);
    SpeciesData = std::move(species);
    co_return;
}

// Item names.

std::string Reference::GetLocalisedNameForItem(const std::optional<std::string>& itemString) const {
    using Enumerations::SheetItemCategories;
    if (!itemString) return std::string();
    const std::string& item = *itemString;
    std::vector<std::string> groups;
    const auto category = GetCategoryForItem(item, groups);
    const auto parts = Split(item, "_");
    switch (category) {
        case SheetItemCategories::HC_Num:
        case SheetItemCategories::FB_Num:
        case SheetItemCategories::SC_Num:
        case SheetItemCategories::AC_Num:
            return CurrencyLocalisation(item);
        case SheetItemCategories::StorageExpandRes_Num:
            return Localise(Piece(parts, 0) + "_" + Piece(parts, 1)) + " x" + Piece(parts, 2);
        case SheetItemCategories::AttractBasicFlower:
        case SheetItemCategories::AttractEggFlower:
        case SheetItemCategories::AttractSetEggFlower:
            return FlowerLocalisation(item);
        case SheetItemCategories::Buff:
            for (const auto& buff : BuffData)
                if (buff->id == item) return Localise(buff->name);
            return std::string();
        case SheetItemCategories::Fly_Num:
        case SheetItemCategories::Fertiliser_Num:
            return Localise(Piece(parts, 0)) + " x" + Piece(parts, 1);
        case SheetItemCategories::GlowBug_Num:
            return Localise("DAYS_OF_GLOWBUG");
        case SheetItemCategories::SeedPack_Num:
            return Localise(Piece(parts, 0) == "seedPackA" ? "seedPackA_PLURAL" : "seedPackB_PLURAL") + " x" +
                   Piece(parts, 1);
        case SheetItemCategories::SeedPack:
            return Localise(item == "seedPackA" ? "BASIC_SEEDPACK" : "SUPER_SEEDPACK");
        case SheetItemCategories::Egg_ID:
        case SheetItemCategories::Adult:
            return Localise(Piece(groups, 0));
        case SheetItemCategories::WispBurst:
        case SheetItemCategories::WispBurst_Num:
            return Localise("WispBurst");
        default:
            if (item.find("HC") != std::string::npos)
                return Localise(Piece(parts, 0)) + (parts.size() >= 2 ? " x" + parts[1] : std::string());
            return Localise(item);
    }
}

std::string Reference::GetLocalisedNameForItem(const std::string& itemID, int itemNum) const {
    using Enumerations::SheetItemCategories;
    std::vector<std::string> groups;
    switch (GetCategoryForItem(itemID, groups)) {
        case SheetItemCategories::AttractBasicFlower:
        case SheetItemCategories::AttractEggFlower:
        case SheetItemCategories::AttractSetEggFlower:
            return FlowerLocalisation(itemID);
        case SheetItemCategories::Egg_ID:
            return Localise(Piece(groups, 0));
        default:
            return Localise(itemNum >= 2 ? itemID + "_PLURAL" : itemID);
    }
}

std::string Reference::GetLocalisedNameOrAmount(const std::string& itemString) const {
    const auto parts = Split(itemString, "_:");
    const std::string& first = parts.front();
    if (first == "HC" || first == "SC" || first == "FB" || first == "HD") return Piece(parts, 1);
    return GetLocalisedNameForItem(std::optional<std::string>(itemString.substr(0, itemString.find(':'))));
}

std::string Reference::CurrencyLocalisation(const std::string& currencyString) const {
    const auto parts = Split(currencyString, "_");
    std::string currency = parts.front();
    if (currency == "FB") currency = "HC";
    const int count = eng::parseInt(Piece(parts, 1));
    return eng::format("{0} {1}", count, Localise(currency + (count == 1 ? "_1_STRING" : "_PLURAL")));
}

std::string Reference::FlowerLocalisation(const std::string& flowerString) const {
    const auto parts = Split(flowerString, "|_");
    const std::string traitKey = Piece(parts, 0) + "_" + Piece(parts, 1);
    const int percent = eng::parseInt(Piece(parts, 2));
    const auto named = FlowerKey().find(traitKey);
    const std::string nameKey =
        named != FlowerKey().end() ? named->second : GetSetIDFromSetIndex(parts[1]).value_or(std::string());
    return eng::format("{0}% {1}", percent, Localise(nameKey));
}

// Flower ids and flower items.

std::string Reference::BuildFlowerID(SummonTrait traitType, const std::string& trait, int percentage) const {
    const std::string percent = PaddedPercent(percentage);
    switch (traitType) {
        case SummonTrait::Size:
            return "size_" + std::to_string(GetTraitIndexFromSize(trait)) + "_" + percent;
        case SummonTrait::Rarity:
            return "rarity_" + std::to_string(GetTraitIndexFromRarity(trait)) + "_" + percent;
        case SummonTrait::Set: {
            const int type = GetSetType(trait);
            return std::string(type >= 2 && type <= 9 ? "setEgg_" : "set_") +
                   std::to_string(GetTraitIndexFromSetID(trait)) + "_" + percent;
        }
        default:
            throw std::invalid_argument("Unhandled SummonTrait: " + MemberName(traitType));
    }
}

std::shared_ptr<SummonFlowerItem> Reference::GetSummonFlower(SummonTrait traitType, const std::string& trait,
                                                             int percentage) {
    return GetFlowerDataItemForFlowerID(BuildFlowerID(traitType, trait, percentage));
}

std::shared_ptr<SummonFlowerItem> Reference::GetFlowerDataItemForFlowerID(const std::string& flowerID) {
    const auto cached = _summonFlowerCache.find(flowerID);
    if (cached != _summonFlowerCache.end()) return cached->second;
    auto item = BuildFlowerItem(flowerID);
    _summonFlowerCache.emplace(flowerID, item);
    return item;
}

std::shared_ptr<SummonFlowerItem> Reference::BuildFlowerItem(const std::string& flowerID) const {
    const auto parts = Split(flowerID, "|_");
    if (parts.size() < 3)
        throw std::out_of_range("Index was outside the bounds of the array: flower id " + flowerID);
    auto item = std::make_shared<SummonFlowerItem>();
    item->flowerID = flowerID;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) item->traitID += (i ? "_" : "") + parts[i];
    item->traitType = parts[0];
    item->percentage = static_cast<float>(eng::parseInt(parts.back())) / 100.0f;
    item->traitIndex = parts[1];
    item->flowerSymbols = GetSymbolsForSetFromTrait(item->traitType, item->traitIndex);
    item->traitString = GetFlowerTraitString(item->traitType, item->traitIndex);
    item->flowerNameString = GetSetFlowerNameFromTraitString(item->traitType, item->traitIndex);
    item->value = GetSellValueForTrait(item->traitType, item->traitIndex);
    item->flowerPercentString = GetFlowerPercentageString(item->percentage);
    item->flowerSprite = "Attract_" + item->traitType + "_" + item->traitIndex + "_" +
                         GetPercentSymbolSuffix(item->percentage);
    item->desc = GetDescForFlowerID(item->traitType, item->flowerPercentString, item->flowerNameString);
    return item;
}

std::string Reference::GetTraitKeyFromTraitType(const std::string& traitType) {
    for (const auto& [key, text] : Constants::VerrinConstants::summonTrait())
        if (text == traitType) return key;
    return traitType;
}

int Reference::GetTraitIndexFromRarity(std::string_view rarityString) const {
    for (const auto& row : SummoningData)
        if (row->traitID == rarityString) return row->index;
    return 0;
}

int Reference::GetTraitIndexFromSize(std::string_view sizeString) const {
    for (const auto& row : SummoningData)
        if (row->traitID == sizeString) return row->index;
    return 0;
}

std::shared_ptr<SummoningDataItem> Reference::GetSummoningDataItem(std::string_view traitIndex,
                                                                   std::string_view traitType) const {
    for (const auto& row : SummoningData)
        if (row->traitType == traitType && std::to_string(row->index) == traitIndex) return row;
    return nullptr;
}

std::map<std::string, std::string> Reference::GetSymbolsForSetFromTrait(const std::string& traitType,
                                                                        const std::string& traitIndex) const {
    const std::string key = GetTraitKeyFromTraitType(traitType);
    std::optional<std::string> setID;
    if (key == "SET" || key == "SETEGG")
        setID = GetSetIDFromSetIndex(traitIndex);
    else if (key == "EGG")
        setID = GetSetIDForSpeciesID(traitIndex);
    std::string prefix;
    if (!setID) {
        prefix = GetSetFlowerNameFromTrait(traitType, traitIndex);
    } else if (GetIsEventSet(*setID)) {
        const auto eventType = _eventManager ? _eventManager->GetEventTypeForSetID(*setID) : std::nullopt;
        prefix = eventType && *eventType == Constants::VerrinConstants::limitedTimeEventTypes().at("FLOWER")
                     ? "FireFly"
                     : "Wisp";
    } else if (GetIsMiniEventSet(*setID)) {
        prefix = "MiniEvent";
    } else {
        prefix = *setID;
    }
    return {{"white", prefix + "White"}, {"brown", prefix + "Brown"}, {"glow", prefix + "White_Glow"}};
}

std::string Reference::GetSetFlowerNameFromTrait(const std::string& traitType,
                                                 const std::string& traitIndex) const {
    const std::string key = GetTraitKeyFromTraitType(traitType);
    if (key == "REGION" || key == "RARITY" || key == "SIZE") {
        const auto row = GetSummoningDataItem(traitIndex, traitType);
        if (!row) throw std::out_of_range("No summoning data of " + traitType + " " + traitIndex);
        return row->flowerName;
    }
    if (key == "SET" || key == "SETEGG") return GetSetIDFromSetIndex(traitIndex).value_or(std::string());
    return traitIndex;
}

std::string Reference::GetSetFlowerNameFromTraitString(const std::string& traitType,
                                                       const std::string& traitIndex) const {
    return Localise(GetSetFlowerNameFromTrait(traitType, traitIndex));
}

std::string Reference::GetFlowerTraitString(const std::string& traitType,
                                            const std::string& traitIndex) const {
    static const std::map<std::string, std::string> sizes = {{"1", "Small"}, {"2", "Medium"}, {"3", "Large"}};
    static const std::map<std::string, std::string> rarities = {
        {"1", "Common"}, {"2", "Uncommon"}, {"3", "Rare"}, {"4", "Epic"}, {"5", "Legendary"}};
    if (traitType == "size") {
        const auto found = sizes.find(traitIndex);
        if (found == sizes.end()) throw std::invalid_argument("unable to parse size " + traitIndex);
        return found->second;
    }
    if (traitType == "rarity") {
        const auto found = rarities.find(traitIndex);
        if (found == rarities.end()) throw std::invalid_argument("unable to parse rarity " + traitIndex);
        return found->second;
    }
    if (traitType == "set" || traitType == "setEgg")
        return GetSetIDFromSetIndex(traitIndex).value_or(std::string());
    throw std::invalid_argument("unable to parse traitType " + traitType);
}

int Reference::GetSellValueForTrait(const std::string& traitType, const std::string& traitIndex) const {
    const std::string key = GetTraitKeyFromTraitType(traitType);
    if (key == "REGION" || key == "RARITY" || key == "SIZE") {
        const auto row = GetSummoningDataItem(traitIndex, traitType);
        if (!row) throw std::out_of_range("No summoning data of " + traitType + " " + traitIndex);
        return row->value;
    }
    if (key == "SET" || key == "SETEGG") {
        const auto set = FindSetByTraitIndex(traitIndex);
        if (!set) throw std::out_of_range("No set with trait index " + traitIndex);
        return set->value;
    }
    if (key == "EGG") return RequireSpecies(traitIndex).eggValue;
    return 0;
}

std::string Reference::GetDescForFlowerID(const std::string& traitType,
                                          const std::string& flowerPercentString,
                                          const std::string& flowerNameString) const {
    std::string core = Localise("CORE_ENTITY");
    if (flowerNameString.find(core) != std::string::npos) core.clear();
    const std::string setWord =
        GetTraitKeyFromTraitType(traitType) == "SET" ? Localise("Set") : std::string();
    const std::string chance = Localise("CHANCE");
    if (_localisationProvider && _localisationProvider->DoesKeyExist("FLOWER_DESC_FORMAT"))
        return _localisationProvider->GetString(
            "FLOWER_DESC_FORMAT", {flowerPercentString, chance, flowerNameString, setWord, core});
    return "+" + flowerPercentString + " " + chance + " " + flowerNameString + " " + setWord + " " + core;
}

std::string Reference::GetFlowerPercentageString(float percentage) {
    return eng::format("{0}", percentage * 100.0f) + "%";
}

std::vector<int> Reference::GetAllFlowerPercentTiers() const {
    std::vector<int> tiers;
    for (const auto& row : FlowerData) tiers.push_back(row->teir);
    return tiers;
}

std::shared_ptr<FlowerPercentItem> Reference::GetNearestFlowerPercentageItem(float percentage) const {
    if (FlowerData.empty()) throw std::out_of_range("The flower table is empty");
    const int p = Approximately(percentage, 0.0f) ? 100 : static_cast<int>(percentage * 100.0f);
    // The greatest tier not above p, the earliest on a tie; a first row above p must not hide the
    // lower tiers after it, so the first row answers only when every tier is above p.
    std::shared_ptr<FlowerPercentItem> held;
    for (const auto& row : FlowerData)
        if (row->teir <= p && (!held || row->teir > held->teir)) held = row;
    return held ? held : FlowerData.front();
}

std::string Reference::GetPercentSymbolSuffix(float percentage) const {
    return std::to_string(GetNearestFlowerPercentageItem(percentage)->symbolSuffix);
}

std::shared_ptr<SummonFlowerItem> Reference::GetUpgradedFlower(const SummonFlowerItem& flower) {
    const int p = static_cast<int>(flower.percentage * 100.0f);
    for (std::size_t i = 0; i < FlowerData.size(); ++i) {
        if (FlowerData[i]->teir != p) continue;
        if (i + 1 == FlowerData.size()) return nullptr;
        return GetFlowerDataItemForFlowerID(ReplaceAll(flower.flowerID, D3(p), D3(FlowerData[i + 1]->teir)));
    }
    return nullptr;
}

std::shared_ptr<SummonFlowerItem> Reference::GetSummonFlowerCopyWithPercentage(const SummonFlowerItem& flower,
                                                                               int newPercentage) {
    const int p = static_cast<int>(flower.percentage * 100.0f);
    return GetFlowerDataItemForFlowerID(ReplaceAll(flower.flowerID, D3(p), D3(newPercentage)));
}

const Reference::FlowerTiers& Reference::GetAllPercentageVersionsOfFlower(const SummonFlowerItem& flower) {
    const std::size_t cut = flower.flowerID.find_last_of("|_");
    if (cut == std::string::npos) throw std::out_of_range("No percent in flower id " + flower.flowerID);
    const std::string key = flower.flowerID.substr(0, cut);
    if (_flowerPercentages) {
        const auto found = _flowerPercentages->find(key);
        if (found != _flowerPercentages->end()) return found->second;
    }
    FlowerTiers tiers;
    for (const auto& row : FlowerData) {
        auto copy = GetSummonFlowerCopyWithPercentage(flower, row->teir);
        const int tier = static_cast<int>(copy->percentage * 100.0f);
        const auto same =
            std::find_if(tiers.begin(), tiers.end(), [tier](const auto& t) { return t.first == tier; });
        if (same != tiers.end())
            same->second = std::move(copy);
        else
            tiers.emplace_back(tier, std::move(copy));
    }
    if (!_flowerPercentages) _flowerPercentages.emplace();
    return _flowerPercentages->insert_or_assign(key, std::move(tiers)).first->second;
}

int Reference::GetSellValueForFlowerID(const std::string& flowerID) {
    return GetSellValueForFlower(*GetFlowerDataItemForFlowerID(flowerID));
}

int Reference::GetRecycleValueForFlowerID(const std::string& flowerID) {
    const auto flower = GetFlowerDataItemForFlowerID(flowerID);
    const float fragments = _gameConfiguration && _gameConfiguration->Gameplay()
                                ? _gameConfiguration->Gameplay()->SummonItemFragmentsPerHCValue()
                                : 0.0f;
    return Rounded(AdjustPercentage(flower->percentage) * static_cast<float>(flower->value) * fragments);
}

int Reference::GetHCValueForFlowerID(const std::string& flowerID) {
    return GetHCValueForFlower(*GetFlowerDataItemForFlowerID(flowerID));
}

// Random flowers.

std::shared_ptr<SummonFlowerItem> Reference::GetRandomSummonFlower(SummonTrait trait) {
    const int percIndex = eng::Rng::shared().range(1, 5);
    return GetRandomSummonFlower(trait, percIndex);
}

std::shared_ptr<SummonFlowerItem> Reference::GetRandomSummonFlower(SummonTrait trait, int percIndex) {
    const auto traitIndex = DrawRandomFlowerTraitIndex(trait);
    if (!traitIndex) return nullptr;
    return GetRandomSummonFlower(trait, *traitIndex, percIndex);
}

std::shared_ptr<SummonFlowerItem> Reference::GetRandomSummonFlower(SummonTrait trait, int traitIndex,
                                                                   int percIndex) {
    static constexpr int percents[] = {10, 20, 50, 100};
    if (percIndex < 1 || percIndex > 4)
        throw std::invalid_argument("unhandled percentage index: " + std::to_string(percIndex));
    const std::string percent = PaddedPercent(percents[percIndex - 1]);
    const char* prefix = nullptr;
    switch (trait) {
        case SummonTrait::Size:
            prefix = "size_";
            break;
        case SummonTrait::Rarity:
            prefix = "rarity_";
            break;
        case SummonTrait::Region:
            prefix = "set_";
            break;
        default:
            throw std::invalid_argument("unhandled trait for random flower: " + MemberName(trait));
    }
    return GetFlowerDataItemForFlowerID(prefix + std::to_string(traitIndex) + "_" + percent);
}

std::string Reference::GetRandomSummonFlowerSymbol(SummonTrait trait) {
    const auto flower = GetRandomSummonFlower(trait, 1);
    return flower ? flower->flowerSymbols.at("white") : std::string();
}

std::string Reference::GetRandomSummonFlowerSymbol(SummonTrait trait, int traitIndex) {
    return GetRandomSummonFlower(trait, traitIndex, 1)->flowerSymbols.at("white");
}

std::optional<std::vector<std::string>> Reference::GetRandomSummonFlowerSymbols(SummonTrait trait,
                                                                                int listLength,
                                                                                bool filterSetType) {
    int range = 0;
    switch (trait) {
        case SummonTrait::Region:
            range = GetTotalSetsCount();
            break;
        case SummonTrait::Size:
            range = 3;
            break;
        case SummonTrait::Rarity:
            range = 5;
            break;
        default:
            throw std::invalid_argument("unhandled trait for random flower: " + MemberName(trait));
    }
    return GetRandomSummonFlowerSymbols(trait, range, listLength, filterSetType);
}

std::optional<std::vector<std::string>> Reference::GetRandomSummonFlowerSymbols(SummonTrait trait,
                                                                                int traitRange,
                                                                                int listLength,
                                                                                bool filterSetType) {
    std::vector<int> indexes;
    for (int index = 1; index <= traitRange; ++index)
        if (trait != SummonTrait::Region || IsSetTraitIndexValid(index, filterSetType))
            indexes.push_back(index);
    if (indexes.empty()) return std::nullopt;
    const auto shuffled = Quorrel::Extensions::Shuffle(indexes);
    std::vector<std::string> symbols;
    for (int i = 0; i < listLength; ++i)
        symbols.push_back(
            GetRandomSummonFlowerSymbol(trait, shuffled[static_cast<std::size_t>(i) % shuffled.size()]));
    return symbols;
}

}  // namespace VerrinGamePlatform::Data
