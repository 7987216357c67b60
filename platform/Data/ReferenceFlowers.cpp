// The summon and flower-drop weight tables, flower ids and flower items with their tiers, and random
// flowers.
#include <algorithm>
#include <stdexcept>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Json/EnumNames.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Text/Format.h"
#include "engine/Text/NumberParsing.h"
#include "extensions/Extensions/ListExtensions.h"
#include "platform/Configuration/GameplaySettings.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/FlowerPercentItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/ReferenceDetail.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Data/SummoningDataItem.h"
#include "platform/Enumerations/SummonTraitOperations.h"
#include "platform/Managers/IEventManager.h"
#include "platform/Utilities/WeightTable.h"

namespace VerrinGamePlatform::Data {

using Enumerations::SummonTrait;
using Enumerations::SummonTraitOperations;

using detail::Approximately;
using detail::Rounded;
using detail::Split;

namespace {

// Gives exception texts a readable trait name; a value without a listed name appears as its
// number.
template <class E>
std::string MemberName(E value) {
    for (const auto& [member, name] : eng::json::EnumNames<E>::names)
        if (member == value) return std::string(name);
    return std::to_string(static_cast<int>(value));
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so without this check the loop would not
    // end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Flower ids carry the percentage with at least three digits: 10 becomes 010, and 100 stays as it
// is. The id is the cache key, so a different width would name a different entry.
std::string PaddedPercent(int percentage) {
    std::string text = std::to_string(percentage);
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    return text;
}

// Must give the same digits as PaddedPercent, because ReplaceAll looks for this text inside ids
// that were built with it.
std::string D3(int value) {
    return eng::format("{0:D3}", value);
}

}  // namespace

// Region has no rows of its own here and reads those of Set. It also keeps rows whose percent is 0
// or less, which the other traits drop, so a caller sees such sets in the table with their weight.
Utilities::WeightTable Reference::GetTraitWeightTableForSummon(SummonTrait summonTrait) const {
    const std::string text = SummonTraitOperations::TraitToString(
        summonTrait == SummonTrait::Region ? SummonTrait::Set : summonTrait);
    Utilities::WeightTable table;
    for (const auto& row : SummoningData) {
        if (row->traitType != text) continue;
        if (summonTrait != SummonTrait::Region && row->percent <= 0) continue;
        // A repeated trait id is an error in the data and throws instead of silently keeping one
        // of the two weights. Rows skipped above do not count as repeats.
        if (!table.emplace(row->traitID, static_cast<float>(row->percent)).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        row->traitID);
    }
    return table;
}

// Set weights come from the set items themselves, the other traits' weights from the summoning
// rows. In both cases the flowerPercent field is used, not the summon percent, and entries of 0 or
// less are left out. Region is not mapped to Set as it is for summons.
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

// The upper bounds are exclusive, so size draws 1 to 3 and rarity 1 to 5, the same indexes that
// GetFlowerTraitString can name.
std::optional<int> Reference::DrawRandomFlowerTraitIndex(SummonTrait trait) const {
    switch (trait) {
        case SummonTrait::Size:
            return eng::Rng::shared().range(1, 4);
        case SummonTrait::Rarity:
            return eng::Rng::shared().range(1, 6);
        case SummonTrait::Region: {
            // Draw only among the set numbers some set carries: a number between them names no flower.
            std::vector<int> indexes;
            // The number of sets bounds the search, so a set whose trait index is higher than that
            // number is not drawn.
            const int count = static_cast<int>(SetData.size());
            for (int index = 1; index <= count; ++index)
                for (const auto& set : SetData)
                    if (set->traitIndex == index) {
                        indexes.push_back(index);
                        // Stopping at the first match enters each index once, so two sets with the
                        // same index do not double its chance.
                        break;
                    }
            // With nothing to draw, an empty optional is returned and GetRandomSummonFlower passes
            // it on as null, while an unhandled trait throws.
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
            // The set's type picks the prefix: types 2 to 9 use setEgg_, the rest set_. The prefix
            // later becomes the item's traitType and so affects its description and sprite name.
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

// Items are built once for each id and then shared, so a change made through one pointer is seen
// by the other holders. The item is stored only after a successful build; an id that throws leaves
// no entry behind.
std::shared_ptr<SummonFlowerItem> Reference::GetFlowerDataItemForFlowerID(const std::string& flowerID) {
    const auto cached = _summonFlowerCache.find(flowerID);
    if (cached != _summonFlowerCache.end()) return cached->second;
    auto item = BuildFlowerItem(flowerID);
    _summonFlowerCache.emplace(flowerID, item);
    return item;
}

std::shared_ptr<SummonFlowerItem> Reference::BuildFlowerItem(const std::string& flowerID) const {
    // Both separators are accepted and empty pieces are kept, so the check below counts positions,
    // not filled pieces. At least a type, an index and a percentage are needed.
    const auto parts = Split(flowerID, "|_");
    if (parts.size() < 3)
        throw std::out_of_range("Index was outside the bounds of the array: flower id " + flowerID);
    auto item = std::make_shared<SummonFlowerItem>();
    item->flowerID = flowerID;
    // Everything except the last piece forms the trait id, joined with underscores even where the
    // id used a bar. For set_3_010 this is set_3.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) item->traitID += (i ? "_" : "") + parts[i];
    item->traitType = parts[0];
    // The last piece is the percentage, so 010 becomes 0.1. It has to be set before the percent
    // text and the sprite name below, which read it.
    item->percentage = static_cast<float>(eng::parseInt(parts.back())) / 100.0f;
    item->traitIndex = parts[1];
    item->flowerSymbols = GetSymbolsForSetFromTrait(item->traitType, item->traitIndex);
    item->traitString = GetFlowerTraitString(item->traitType, item->traitIndex);
    item->flowerNameString = GetSetFlowerNameFromTraitString(item->traitType, item->traitIndex);
    item->value = GetSellValueForTrait(item->traitType, item->traitIndex);
    item->flowerPercentString = GetFlowerPercentageString(item->percentage);
    item->flowerSprite = "Attract_" + item->traitType + "_" + item->traitIndex + "_" +
                         GetPercentSymbolSuffix(item->percentage);
    // Comes last because the description uses the percent text and the flower name filled in
    // above.
    item->desc = GetDescForFlowerID(item->traitType, item->flowerPercentString, item->flowerNameString);
    return item;
}

// Looks up the table backwards, from the text used in ids and rows to the upper-case key that the
// methods below compare with. Unknown text is returned unchanged and then simply matches none of
// their branches.
std::string Reference::GetTraitKeyFromTraitType(const std::string& traitType) {
    for (const auto& [key, text] : Constants::VerrinConstants::summonTrait())
        if (text == traitType) return key;
    return traitType;
}

// Searches the rows of all trait types by trait id, so an id has to be unique across them. An
// unknown name gives 0, for which GetFlowerTraitString has no rarity and throws when the item is
// built.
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
    // The index is compared as text, so "3" finds row 3 but "03" does not.
    for (const auto& row : SummoningData)
        if (row->traitType == traitType && std::to_string(row->index) == traitIndex) return row;
    return nullptr;
}

std::map<std::string, std::string> Reference::GetSymbolsForSetFromTrait(const std::string& traitType,
                                                                        const std::string& traitIndex) const {
    const std::string key = GetTraitKeyFromTraitType(traitType);
    std::optional<std::string> setID;
    // Set flowers name their set by index and egg flowers by a species id, so each needs its own
    // way to the set id. Without a set id the prefix comes from the flower name.
    if (key == "SET" || key == "SETEGG")
        setID = GetSetIDFromSetIndex(traitIndex);
    else if (key == "EGG")
        setID = GetSetIDForSpeciesID(traitIndex);
    std::string prefix;
    if (!setID) {
        prefix = GetSetFlowerNameFromTrait(traitType, traitIndex);
    } else if (GetIsEventSet(*setID)) {
        // Only the FLOWER event type gets FireFly; another type, an unknown one or a missing event
        // manager gives Wisp.
        const auto eventType = _eventManager ? _eventManager->GetEventTypeForSetID(*setID) : std::nullopt;
        prefix = eventType && *eventType == Constants::VerrinConstants::limitedTimeEventTypes().at("FLOWER")
                     ? "FireFly"
                     : "Wisp";
    } else if (GetIsMiniEventSet(*setID)) {
        prefix = "MiniEvent";
    } else {
        prefix = *setID;
    }
    // The three entries differ only in their suffix. The random symbol methods read "white" with
    // at(), so that key must stay.
    return {{"white", prefix + "White"}, {"brown", prefix + "Brown"}, {"glow", prefix + "White_Glow"}};
}

// A missing summoning row throws, while an unknown set index gives an empty name, which Localise
// turns into empty text. For other types the trait index itself is the name.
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

// Compares the raw type text from the id, not the key. It accepts size, rarity, set and setEgg
// only, so an id starting with anything else fails in BuildFlowerItem.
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

// The base value before any percentage is applied; BuildFlowerItem stores it as the item's value,
// and the sell, buy, HC and recycle amounts scale it. Missing data throws, and a type with no
// branch here is worth 0.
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
    // For egg flowers the trait index holds a species id, and an unknown one throws.
    if (key == "EGG") return RequireSpecies(traitIndex).eggValue;
    return 0;
}

std::string Reference::GetDescForFlowerID(const std::string& traitType,
                                          const std::string& flowerPercentString,
                                          const std::string& flowerNameString) const {
    std::string core = Localise("CORE_ENTITY");
    // If the flower name already contains the core word, it is dropped so that it does not appear
    // twice.
    if (flowerNameString.find(core) != std::string::npos) core.clear();
    // The extra word is added for plain sets only; setEgg flowers have a key of their own and go
    // without it.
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
    // A percentage of 0 counts as 100 and so gets the greatest tier up to 100. With tiers 10, 20,
    // 50 and 100, a percentage of 0.3 becomes 30 and picks 20.
    const int p = Approximately(percentage, 0.0f) ? 100 : static_cast<int>(percentage * 100.0f);
    // The greatest tier not above p, the earliest on a tie; a first row above p must not hide the
    // lower tiers after it, so the first row answers only when every tier is above p.
    std::shared_ptr<FlowerPercentItem> held;
    for (const auto& row : FlowerData)
        if (row->teir <= p && (!held || row->teir > held->teir)) held = row;
    return held ? held : FlowerData.front();
}

std::string Reference::GetPercentSymbolSuffix(float percentage) const {
    // The lookup returns a row or throws on an empty table, so the result can be used without a
    // null check.
    return std::to_string(GetNearestFlowerPercentageItem(percentage)->symbolSuffix);
}

// The next row of the flower table is the upgrade, so the table has to be in rising order. With 10
// followed by 20, size_2_010 leads to size_2_020. The last tier, or a percentage that matches no
// tier exactly, gives null.
std::shared_ptr<SummonFlowerItem> Reference::GetUpgradedFlower(const SummonFlowerItem& flower) {
    const int p = static_cast<int>(flower.percentage * 100.0f);
    for (std::size_t i = 0; i < FlowerData.size(); ++i) {
        if (FlowerData[i]->teir != p) continue;
        if (i + 1 == FlowerData.size()) return nullptr;
        return GetFlowerDataItemForFlowerID(ReplaceAll(flower.flowerID, D3(p), D3(FlowerData[i + 1]->teir)));
    }
    return nullptr;
}

// Only the id is rewritten and then resolved through the cache, so the given flower stays
// unchanged and the result is the shared item of that id, not a private copy.
std::shared_ptr<SummonFlowerItem> Reference::GetSummonFlowerCopyWithPercentage(const SummonFlowerItem& flower,
                                                                               int newPercentage) {
    const int p = static_cast<int>(flower.percentage * 100.0f);
    return GetFlowerDataItemForFlowerID(ReplaceAll(flower.flowerID, D3(p), D3(newPercentage)));
}

// The list is kept under the id without its percentage, so all tiers of one flower share it
// whichever tier is asked for first. The returned reference points into that stored list, so it is
// valid only as long as the entry exists.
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
        // The tier is read back from the built item, so the number in the list agrees with the
        // item beside it.
        const int tier = static_cast<int>(copy->percentage * 100.0f);
        const auto same =
            std::find_if(tiers.begin(), tiers.end(), [tier](const auto& t) { return t.first == tier; });
        // A repeated tier replaces the earlier item but keeps its place, so each tier is listed
        // once, in table order.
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

// Without gameplay settings the rate is 0 and so is the result; unlike the HC value there is no
// minimum of 1. A 10 percent flower of value 40 counts as 5, and at 2.5 fragments it gives 12.5,
// which rounds to the even 12.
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
    // Draws 1 to 4, the percentage indexes the last overload accepts, all with the same chance
    // regardless of the tables' weights.
    const int percIndex = eng::Rng::shared().range(1, 5);
    return GetRandomSummonFlower(trait, percIndex);
}

// The number here is the percentage index, whereas in GetRandomSummonFlowerSymbol the number after
// the trait is the trait index.
std::shared_ptr<SummonFlowerItem> Reference::GetRandomSummonFlower(SummonTrait trait, int percIndex) {
    const auto traitIndex = DrawRandomFlowerTraitIndex(trait);
    if (!traitIndex) return nullptr;
    return GetRandomSummonFlower(trait, *traitIndex, percIndex);
}

std::shared_ptr<SummonFlowerItem> Reference::GetRandomSummonFlower(SummonTrait trait, int traitIndex,
                                                                   int percIndex) {
    // Index 1 stands for 10 percent and index 4 for 100. Other indexes throw before the array is
    // read.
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
            // A region flower is written as a set flower, since the item builder rejects a region
            // prefix. The set's type is not looked at, so the setEgg_ form of BuildFlowerID does
            // not occur here.
            prefix = "set_";
            break;
        default:
            throw std::invalid_argument("unhandled trait for random flower: " + MemberName(trait));
    }
    return GetFlowerDataItemForFlowerID(prefix + std::to_string(traitIndex) + "_" + percent);
}

std::string Reference::GetRandomSummonFlowerSymbol(SummonTrait trait) {
    // Symbols depend on the trait type and index, not on the percentage, so the lowest tier serves
    // for all. If no region could be drawn, the result is empty text.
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
            // Trait indexes start at 1, so this count is also the highest index tried; 3 and 5 are
            // the numbers of sizes and rarities.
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
    // Only region indexes are checked, as there can be gaps between set numbers; sizes and
    // rarities are taken as they are.
    for (int index = 1; index <= traitRange; ++index)
        if (trait != SummonTrait::Region || IsSetTraitIndexValid(index, filterSetType))
            indexes.push_back(index);
    // Has to come before the loop, which divides by the number of indexes. An empty optional means
    // there was nothing to choose from, while a listLength of 0 gives an empty list.
    if (indexes.empty()) return std::nullopt;
    const auto shuffled = Quorrel::Extensions::Shuffle(indexes);
    std::vector<std::string> symbols;
    for (int i = 0; i < listLength; ++i)
        symbols.push_back(
            GetRandomSummonFlowerSymbol(trait, shuffled[static_cast<std::size_t>(i) % shuffled.size()]));
    return symbols;
}

}  // namespace VerrinGamePlatform::Data
