/*
 * Decides which species a summon yields, either from saved pools of words or from the placed
 * flowers. A random summon draws a word that is a species id, or "dupe" or "new", which leads to a
 * second draw for a rarity and then to a pick among the matching species. Trait flowers instead
 * narrow the shared candidate list `_potentialSpecies` one trait at a time, and fall back to a
 * random summon when no flower succeeds. `Init` and then `ManualStart` must run before a draw,
 * because the draws look up pools and tiers that these set up.
 */
#include "platform/Managers/SummoningPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Text/ArgumentException.h"
#include "engine/Text/Strings.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Data/SummoningPoolItem.h"
#include "platform/Enumerations/RarityOperations.h"
#include "platform/Enumerations/SummonTraitOperations.h"
#include "platform/Enumerations/SummonTypeOperations.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SummonManager.h"
#include "platform/Utilities/WeightTable.h"

namespace VerrinGamePlatform::Managers {

using Enumerations::Rarity;
using Enumerations::RarityOperations;
using Enumerations::SummonTrait;
using Enumerations::SummonType;
using Utilities::WeightTable;
using RollStatus = SummonResult::RollStatus;

namespace {

// These are the keys of the saved pools. Draws look them up with `at`, so a key missing from the
// save throws.
constexpr const char* kSummonPool = "summonPool";
constexpr const char* kDupePool = "dupePool";
constexpr const char* kNewPool = "newPool";
// The species a random summon yields when nothing qualifies.
constexpr const char* kFallbackSpecies = "001";
// The first trait-flower summon at this score marks the first flower as used.
constexpr int kFirstFlowerScore = 200;

std::string TraitName(SummonTrait trait) {
    for (const auto& [value, name] : eng::json::EnumNames<SummonTrait>::names)
        if (value == trait) return std::string(name);
    return std::to_string(static_cast<int>(trait));
}

// Summon and lay counts are looked up by an id of at least three characters, so "7" becomes "007"
// and "0123" stays as it is.
std::string Padded(const std::string& id) {
    return id.size() < 3 ? std::string(3 - id.size(), '0') + id : id;
}

// An unreadable rarity word counts as no match, so one bad species row drops out of the candidates
// instead of ending the whole summon.
bool RarityIs(const std::string& word, Rarity rarity) {
    try {
        return RarityOperations::Parse(word) == rarity;
    } catch (const eng::ArgumentException&) {
        return false;
    }
}

// A size or rarity word against a flower's trait index, ignoring case: the index is the word's place
// in the constants' table, from 1.
bool WordMatchesIndex(const std::string& word, const std::string& traitIndex, SummonTrait trait) {
    const auto& table = trait == SummonTrait::Size ? Constants::VerrinConstants::size()
                                                   : Constants::VerrinConstants::rarity();
    // Only the word is converted, so the table's keys have to be in upper case to match. The
    // position is then compared as text: the third row matches "3" but not "03".
    const std::string upper = eng::toUpperInvariant(word);
    int index = 1;
    for (const auto& row : table) {
        if (row.first == upper) return std::to_string(index) == traitIndex;
        ++index;
    }
    return false;
}

}  // namespace

// Only addresses are kept, so all five objects must outlive the pool.
void SummoningPool::Init(PlayerInventory& playerInventory, Data::Reference& speciesReference,
                         CollectionManager& collectionManager, MiscManager& miscManager, SummonManager& summonManager) {
    _playerInventory = &playerInventory;
    _reference = &speciesReference;
    _collectionManager = &collectionManager;
    _miscManager = &miscManager;
    _summonManager = &summonManager;
}

void SummoningPool::ManualStart() {
    _currSummonPools = _playerInventory->GetSummonPools();
    BuildSpawnPoolDetails();
}

void SummoningPool::BuildSpawnPoolDetails() {
    // Emptying the lists first lets the details be built again without doubling the tiers.
    _summonPoolDetails.clear();
    _duplicatePoolDetails.clear();
    _newPoolDetails.clear();
    const auto& rows = _reference->SummoningPoolsData;
    // The row order is kept, and `RebuildPool` relies on it: within each list the tier starts must
    // ascend. A table with fewer than 19 rows just leaves the later lists shorter or empty.
    for (std::size_t i = 0; i < rows.size() && i < 19; ++i) {
        auto entry = std::pair{rows[i]->summonsTier, rows[i]->pool};
        // The first 16 rows are the random summon's tiers; the duplicate and new-species draws share the
        // next three.
        if (i < 16) {
            _summonPoolDetails.push_back(std::move(entry));
        } else {
            _duplicatePoolDetails.push_back(entry);
            _newPoolDetails.push_back(std::move(entry));
        }
    }
}

// ---- Draws ----

void SummoningPool::ForgetLastSummon() {
    _lastSummonType.clear();
    _lastSummonIndex = -1;
}

// A pool works like a bag: entries leave it as they are spent and it is refilled only when empty,
// so words come up in the proportions of the tier over a full bag. With `removeOnComplete` false
// the entry stays in the pool and its place is remembered for `RemoveLastSummon`.
std::optional<std::string> SummoningPool::GetSummon(const std::string& summonType,
                                                    const StaticSummoningPoolData& poolDetails, bool removeOnComplete) {
    std::vector<std::string>& pool = *_currSummonPools.at(summonType);
    if (pool.empty()) RebuildPool(summonType, poolDetails);
    // The refill writes to the same vector that `pool` refers to, so this second test sees its
    // outcome. It is still empty when the tier has no row or no entries.
    if (pool.empty()) {
        eng::logError("SummoningPool: the pool " + summonType + " has no entries for the current tier");
        return std::nullopt;
    }
    const int index = eng::Rng::shared().range(0, static_cast<int>(pool.size()));
    // The word is copied because the erase below would destroy the element.
    std::string entry = pool[static_cast<std::size_t>(index)];
    if (removeOnComplete) {
        // Spent now: nothing is left for RemoveLastSummon to take.
        pool.erase(pool.begin() + index);
        ForgetLastSummon();
    } else {
        _lastSummonType = summonType;
        _lastSummonIndex = index;
    }
    return entry;
}

// Uses the last tier whose start does not exceed the number of random summons. With tiers starting
// at 1, 5 and 12, a player with 7 summons gets tier 5. The first loop stops at the first larger
// start, so unsorted rows would hide later tiers. If no start is reached, tier 1 is looked for.
void SummoningPool::RebuildPool(const std::string& summonType, const StaticSummoningPoolData& poolDetails) {
    std::vector<std::string>& pool = *_currSummonPools.at(summonType);
    pool.clear();
    const int summons = _playerInventory->GetNumberRandomSummons();
    int tier = 1;
    for (const auto& [tierStart, items] : poolDetails) {
        if (tierStart > summons) break;
        tier = tierStart;
    }
    for (const auto& [tierStart, items] : poolDetails) {
        if (tierStart != tier) continue;
        // An item with 3 entries goes in three times, which makes it three times as likely as an
        // item with one.
        for (const Data::PoolItem& item : items)
            for (int i = 0; i < item.entries; ++i) pool.push_back(item.key);
        break;
    }
}

// The range test covers a pool that has shrunk since the draw. The remembered draw is cleared in
// any case, so a second call takes nothing more.
void SummoningPool::RemoveLastSummon() {
    if (!_lastSummonType.empty()) {
        auto found = _currSummonPools.find(_lastSummonType);
        if (found != _currSummonPools.end() && _lastSummonIndex >= 0 &&
            _lastSummonIndex < static_cast<int>(found->second->size()))
            found->second->erase(found->second->begin() + _lastSummonIndex);
    }
    ForgetLastSummon();
}

SummoningPool::SpeciesPtr SummoningPool::FallbackSpecies() const {
    return _reference->GetSpecies(kFallbackSpecies);
}

// `None` draws the kind of summon from the pool, while the other types skip that draw and start
// from their own word. Problems with pool words or empty candidate lists end in the fallback
// species rather than in an exception.
SummoningPool::SpeciesPtr SummoningPool::SummonRandomSpecies(SummonType summonType, bool removeOnComplete) {
    // Each summon starts with no remembered draw, so a summon that keeps none spends nothing later.
    ForgetLastSummon();
    std::string entry;
    if (summonType == SummonType::None) {
        auto drawn = GetSummon(kSummonPool, _summonPoolDetails, removeOnComplete);
        if (!drawn) return FallbackSpecies();
        entry = *drawn;
    } else {
        entry = Enumerations::SummonTypeOperations::TypeToString(summonType);
    }
    SummonType entryType;
    std::optional<std::string> rarityWord;
    if (entry == "dupe") {
        entryType = SummonType::Duplicate;
        rarityWord = GetSummon(kDupePool, _duplicatePoolDetails, removeOnComplete);
    } else if (entry == "new") {
        entryType = SummonType::NewSpecies;
        rarityWord = GetSummon(kNewPool, _newPoolDetails, removeOnComplete);
    } else {
        // Any word other than "dupe" and "new" is taken as a species id. Such a summon returns
        // here, before the last summoned species is recorded.
        if (auto species = _reference->GetSpecies(entry)) return species;
        // A saved entry the tables lack stays in the save but yields the fallback species.
        eng::logError("SummoningPool: the pool entry " + entry + " names no species");
        // The draw has already erased the entry, so it is put back at the end. The changed
        // position does not matter, since draws pick a random index.
        if (removeOnComplete) _currSummonPools.at(kSummonPool)->push_back(entry);
        ForgetLastSummon();
        return FallbackSpecies();
    }
    Rarity rarity = Rarity::Common;
    try {
        // A failed second draw is turned into the exception that an unreadable word raises, so
        // both share one way out.
        if (!rarityWord) throw eng::ArgumentException("Unable to parse rarity ");
        rarity = RarityOperations::Parse(*rarityWord);
    } catch (const eng::ArgumentException& error) {
        eng::logError(std::string("SummoningPool: ") + error.what());
        ForgetLastSummon();
        return FallbackSpecies();
    }
    SpeciesList candidates = GetPossibleSpeciesListForNewRandomSummon(rarity, entryType, false);
    if (candidates.empty()) return FallbackSpecies();
    const std::optional<std::string> last = _playerInventory->GetLastRandomlySummonedSpecies();
    // The previous species is left out to avoid the same one twice in a row. This needs at least
    // two candidates, since removing the only one would leave nothing to pick from.
    if (candidates.size() >= 2 && last && !last->empty())
        std::erase_if(candidates, [&](const SpeciesPtr& s) { return s->id == *last; });
    SpeciesPtr chosen =
        candidates[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(candidates.size())))];
    _playerInventory->SetLastRandomlySummonedSpecies(chosen->id);
    std::map<std::string, std::vector<std::string>> pools;
    // The live lists are copied into plain vectors, the form in which the inventory takes them, so
    // that spent entries and refills reach the save.
    for (const auto& [key, list] : _currSummonPools) pools[key] = *list;
    _playerInventory->SetSummonPools(pools);
    return chosen;
}

// Widens the search until something qualifies. An empty list first steps the rarity down, keeping
// the type, until Common. Common new species then become Common duplicates, and Common duplicates
// are tried once more with `force`. An empty forced list is returned as it is, and the caller uses
// the fallback species. The recursion ends only because `Downgrade` leads to Common and the type
// is Duplicate or NewSpecies.
SummoningPool::SpeciesList SummoningPool::GetPossibleSpeciesListForNewRandomSummon(Rarity rarity, SummonType summonType,
                                                                                   bool force) const {
    SpeciesList out;
    const int dupeScore = _miscManager->GetMiscValue<int>("dupeEggsMxUnlckScr");
    for (const auto& species : _reference->SpeciesData) {
        const std::string id = Padded(species->id);
        // Summoned and laid eggs both count as owning the species: a total of 0 makes it new,
        // anything else a duplicate.
        const int total = _playerInventory->GetSpeciesSummonCount(id) + _playerInventory->GetSpeciesLayCount(id);
        if (!_collectionManager->IsSetValidForRandomSummon(species->region) || !species->canAccess) continue;
        if (summonType == SummonType::Duplicate && total == 0) continue;
        if (summonType == SummonType::NewSpecies && total != 0) continue;
        if (!RarityIs(species->rarity, rarity)) continue;
        if (!_collectionManager->IsSpeciesUnlocked(*species)) continue;
        // Below the unlock score, a species whose total has reached the maximum level is no longer
        // offered as a duplicate. `force` lifts only this limit; the set, access, rarity and
        // unlock tests still hold.
        if (summonType == SummonType::Duplicate &&
            !(_playerInventory->Score() >= dupeScore ||
              total < Constants::VerrinConstants::butterflyMaxLevel || force))
            continue;
        out.push_back(species);
    }
    if (!out.empty()) return out;
    if (rarity == Rarity::Common && summonType == SummonType::Duplicate) {
        return force ? out : GetPossibleSpeciesListForNewRandomSummon(Rarity::Common, SummonType::Duplicate, true);
    }
    if (rarity == Rarity::Common && summonType == SummonType::NewSpecies)
        return GetPossibleSpeciesListForNewRandomSummon(Rarity::Common, SummonType::Duplicate, false);
    return GetPossibleSpeciesListForNewRandomSummon(RarityOperations::Downgrade(rarity), summonType, false);
}

// ---- Placed flowers ----

std::shared_ptr<const Data::SetDetailsItem> SummoningPool::SetOfFlower(const Data::SummonFlowerItem& flower) const {
    // A flower names its set by the set's trait index, not by the record's id.
    if (auto set = _reference->FindSetByTraitIndex(flower.traitIndex)) return set;
    eng::logError("SummoningPool: no set has the trait index of the flower " + flower.flowerID);
    return nullptr;
}

// The result holds only the roll of the special flower, so asking it for Set, Rarity or Size
// throws unless `HasFlowerRoll` is checked first. A failed roll takes a random summon that spends
// its pool entries at once, which leaves nothing for `RemoveLastSummon`.
SummonResult SummoningPool::SpecialSummon(const FlowerPtr& flowerPtr) {
    SummonResult result;
    const Data::SummonFlowerItem& flower = *flowerPtr;
    if (flower.traitType == "setEgg") {
        auto& roll = result.AddFlowerRoll(SummonTrait::SetEgg, flowerPtr);
        const auto set = SetOfFlower(flower);
        SpeciesPtr special;
        // An unknown set or a set type without a special species leaves `special` null, and the
        // roll then fails whatever value is drawn.
        if (set)
            special = _summonManager->GetCurrentSpecialSummonForSetType(
                static_cast<Enumerations::SetType>(_reference->GetSetType(set->setID)));
        const float v = eng::Rng::shared().value();
        if (special && v < flower.percentage) {
            roll.Status = RollStatus::Success;
            result.RolledSpecies = special;
        } else {
            roll.Status = RollStatus::Failure;
            result.RolledSpecies = SummonRandomSpecies(SummonType::Duplicate, true);
        }
        return result;
    }
    if (flower.traitType == "egg") {
        auto& roll = result.AddFlowerRoll(SummonTrait::Egg, flowerPtr);
        const float v = eng::Rng::shared().value();
        // For an egg flower the trait index is a species id. The chance is tested again below to
        // tell a lost roll, which is normal, from a won roll whose id is unknown, which is logged.
        // Both count as a failure.
        SpeciesPtr species = v <= flower.percentage ? _reference->GetSpecies(flower.traitIndex) : nullptr;
        if (v <= flower.percentage && !species)
            eng::logError("SummoningPool: the egg flower " + flower.flowerID + " names no species");
        if (species) {
            roll.Status = RollStatus::Success;
            result.RolledSpecies = species;
        } else {
            roll.Status = RollStatus::Failure;
            result.RolledSpecies = SummonRandomSpecies(SummonType::None, true);
        }
        return result;
    }
    throw eng::InvalidOperationException("unhandled special flower type: " + flower.traitType);
}

SummonResult SummoningPool::GetSummonForPlacedFlowers(const FlowerPtr& specialFlower, const FlowerPtr& regionFlower,
                                                      const FlowerPtr& rarityFlower, const FlowerPtr& sizeFlower) {
    // Clears the draw of an earlier summon, so that a success by flower, which draws from no pool,
    // cannot make `RemoveLastSummon` spend an old entry.
    ForgetLastSummon();
    eng::logInfo("SummoningPool: GetSummonForPlacedFlowers()");
    std::string placed = "SummoningPool: Placed flowers: ";
    const std::pair<const char*, const FlowerPtr*> labelled[] = {
        {"special:", &specialFlower}, {"region:", &regionFlower}, {"rarity:", &rarityFlower}, {"size:", &sizeFlower}};
    for (const auto& [label, flower] : labelled)
        if (*flower) placed += std::string(label) + (*flower)->flowerID + " ";
    eng::logInfo(placed);

    // A special flower decides alone: the trait flowers are ignored and the first-flower mark
    // below is not reached.
    if (specialFlower) return SpecialSummon(specialFlower);

    SummonResult result;
    // All three traits get a roll, even with an empty slot, because each of them narrows the
    // candidates. Adding them before the loop also keeps the references taken there valid.
    result.AddFlowerRoll(SummonTrait::Set, regionFlower);
    result.AddFlowerRoll(SummonTrait::Rarity, rarityFlower);
    result.AddFlowerRoll(SummonTrait::Size, sizeFlower);
    _potentialSpecies = _collectionManager->GetPossibleSpeciesListForNewBasicFlowerSummon();
    // The highest percentage goes first, while the candidate list is still widest. Later flowers
    // can only choose among what earlier ones left.
    for (SummonTrait trait : result.GetPlacedFlowerResolveOrder()) {
        auto& roll = result.GetFlowerRoll(trait);
        if (roll.SummonFlowerPlaced()) {
            const TraitResult rolled = RollForSummonTrait(*roll.SummonFlower());
            if (rolled.Success) {
                roll.Status = RollStatus::Success;
                roll.RolledTrait = roll.SummonFlower()->traitString;
            } else {
                // The failed attempt may already have narrowed the list, and this roll works on
                // what is left. After a missed set flower that is typically one region, from which
                // a set is now rolled.
                roll.RolledTrait = DoSummonTraitRollTraitType(trait);
                roll.Status = RollStatus::Failure;
            }
        } else {
            // The status stays Empty, so a trait without a flower narrows the list but does not
            // count as a success.
            roll.RolledTrait = DoSummonTraitRollTraitType(trait);
        }
    }
    // One successful flower is enough, but a candidate must remain. Once a trim has emptied the
    // list, later steps cannot refill it, so even an earlier success ends in a random summon.
    if (result.GetSuccessfulRollCount() > 0 && !_potentialSpecies.empty()) {
        result.RolledSpecies = _potentialSpecies[static_cast<std::size_t>(
            eng::Rng::shared().range(0, static_cast<int>(_potentialSpecies.size())))];
    } else if (_playerInventory->GetNumberSummons() == 0) {
        eng::logWarning("SummoningPool: avoiding an infinite loop by not summoning a duplicate!");
        result.RolledSpecies = SummonRandomSpecies(SummonType::None, true);
    } else {
        result.RolledSpecies = SummonRandomSpecies(SummonType::Duplicate, true);
    }
    // Replaces the rolled traits with those of the species itself. After a random summon the rolls
    // would otherwise describe a species that was not summoned. The statuses are left alone.
    if (result.RolledSpecies) FillTraitsForRolledSpecies(result);
    if (!_playerInventory->HasFirstFlowerBeenUsed() && _playerInventory->Score() >= kFirstFlowerScore)
        _playerInventory->SetHasFirstFlowerBeenUsed(true);
    return result;
}

void SummoningPool::FillTraitsForRolledSpecies(SummonResult& summonResult) const {
    if (!summonResult.RolledSpecies)
        throw eng::InvalidOperationException(
            "SummonResult.RolledSpecies is null! Roll a species before calling this method.");
    const Data::SpeciesItem& species = *summonResult.RolledSpecies;
    const std::pair<SummonTrait, const std::string*> traits[] = {
        {SummonTrait::Set, &species.region}, {SummonTrait::Rarity, &species.rarity}, {SummonTrait::Size, &species.size}};
    for (const auto& [trait, value] : traits) {
        // A missing trait gets a roll without a flower, since `GetFlowerRoll` would throw for it.
        if (!summonResult.HasFlowerRoll(trait)) summonResult.AddFlowerRoll(trait, nullptr);
        summonResult.GetFlowerRoll(trait).RolledTrait = *value;
    }
}

// A set flower wins outright with its percentage as the chance; a miss rolls a region instead.
// Rarity and size flowers only improve the odds of their value in a weighted roll. Each path can
// narrow `_potentialSpecies`, also when the flower fails.
SummoningPool::TraitResult SummoningPool::RollForSummonTrait(const Data::SummonFlowerItem& flower) {
    const SummonTrait trait = Enumerations::SummonTraitOperations::StringToTrait(flower.traitType);
    SummonTrait rollTrait = trait;
    std::string target = flower.traitString;
    const auto trimmed = [this, &flower] {
        TrimSpeciesListForFlower(flower);
        return TraitResult{!_potentialSpecies.empty(), ""};
    };
    if (trait == SummonTrait::Set) {
        if (eng::Rng::shared().value() <= flower.percentage) return trimmed();
        rollTrait = SummonTrait::Region;
    }
    WeightTable weights = _reference->GetTraitWeightTableForSummon(rollTrait);
    RecalculateWeightsForPossibleSummons(weights, rollTrait);
    // Only a target that still has weight is raised, by 25 for a percentage of 0.25. Raising one
    // that the recalculation took out could let the roll land on a value no candidate has.
    if ((trait == SummonTrait::Rarity || trait == SummonTrait::Size) && weights.contains(target) &&
        weights.at(target) > 0)
        WeightTable::ModifyWeights(weights, target, flower.percentage * 100.0f);
    const std::string rolled = WeightTable::RollOnWeightArray(weights);
    // No value could be rolled, so the flower is applied directly and succeeds if any candidate
    // matches it.
    if (rolled.empty()) return trimmed();
    ClearSpeciesAfterTraitRoll(rollTrait, rolled);
    return TraitResult{rolled == target, target};
}

std::string SummoningPool::DoSummonTraitRollTraitType(SummonTrait traitType) {
    WeightTable weights = _reference->GetTraitWeightTableForSummon(traitType);
    RecalculateWeightsForPossibleSummons(weights, traitType);
    const std::string rolled = WeightTable::RollOnWeightArray(weights);
    ClearSpeciesAfterTraitRoll(traitType, rolled);
    return rolled;
}

// Takes away the weight of values that no candidate has. With weights A 60, B 30 and C 10 and no
// candidate of value C, C is changed by -10. An empty candidate list does this to every positive
// weight.
void SummoningPool::RecalculateWeightsForPossibleSummons(WeightTable& weights, SummonTrait traitType) const {
    const std::vector<std::string> present = GetTraitsOfSpecies(traitType);
    for (const auto& entry : WeightTable::BuildOrderedWeightTable(weights)) {
        const float weight = weights.at(entry.Trait);
        if (weight > 0 && std::find(present.begin(), present.end(), entry.Trait) == present.end())
            WeightTable::ModifyWeights(weights, entry.Trait, -weight);
    }
}

// The `region` field of a species holds its set id, which `TrimSpeciesListForFlower` compares with
// `setID`. The actual region has to be looked up from it, so Set and Region must not be swapped
// here.
std::string SummoningPool::TraitOfSpecies(const Data::SpeciesItem& species, SummonTrait summonTrait) const {
    switch (summonTrait) {
        case SummonTrait::Set:
            return species.region;
        case SummonTrait::Region:
            return _reference->GetRegion(species.region);
        case SummonTrait::Rarity:
            return species.rarity;
        case SummonTrait::Size:
            return species.size;
        default:
            throw eng::InvalidOperationException("unimplemented summon trait: " + TraitName(summonTrait));
    }
}

std::vector<std::string> SummoningPool::GetTraitsOfSpecies(SummonTrait summonTrait) const {
    std::vector<std::string> traits;
    for (const auto& species : _potentialSpecies) {
        std::string value = TraitOfSpecies(*species, summonTrait);
        if (std::find(traits.begin(), traits.end(), value) == traits.end()) traits.push_back(std::move(value));
    }
    return traits;
}

// Compares the text exactly, so the weight table and the species must spell a value with the same
// case.
void SummoningPool::ClearSpeciesAfterTraitRoll(SummonTrait traitType, const std::string& rolledTrait) {
    SpeciesList kept;
    for (const auto& species : _potentialSpecies)
        if (TraitOfSpecies(*species, traitType) == rolledTrait) kept.push_back(species);
    // A value that no candidate has leaves the candidates as they are.
    if (!kept.empty()) _potentialSpecies = std::move(kept);
}

// Unlike `ClearSpeciesAfterTraitRoll`, this stores an empty list too. `RollForSummonTrait` reads
// that emptiness as the flower's failure, and an unknown set ends the same way.
void SummoningPool::TrimSpeciesListForFlower(const Data::SummonFlowerItem& flower) {
    SpeciesList kept;
    if (flower.traitType == "set") {
        const auto set = SetOfFlower(flower);
        if (set)
            for (const auto& species : _potentialSpecies)
                if (species->region == set->setID) kept.push_back(species);
    } else if (flower.traitType == "size" || flower.traitType == "rarity") {
        const SummonTrait trait = flower.traitType == "size" ? SummonTrait::Size : SummonTrait::Rarity;
        for (const auto& species : _potentialSpecies)
            if (WordMatchesIndex(TraitOfSpecies(*species, trait), flower.traitIndex, trait)) kept.push_back(species);
    } else {
        throw eng::InvalidOperationException("unimplemented flower trait: " + flower.traitType);
    }
    _potentialSpecies = std::move(kept);
}

}  // namespace VerrinGamePlatform::Managers
