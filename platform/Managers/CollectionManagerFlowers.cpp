// Which summon flowers exist for the player now: the placement menu's lists, the frog's and bee-fly's
// drop lists, and the random drops among them.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Logging/Log.h"
#include "engine/Maths/FloatCompare.h"
#include "engine/Random/Rng.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Data/SummoningDataItem.h"
#include "platform/Enumerations/SetType.h"
#include "platform/Enumerations/SummonTrait.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Utilities/WeightTable.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;
using Enumerations::SummonTrait;

// How one kind of list collects its sets: which sets a "set" row admits, which a "setEgg" row admits
// (none: the list has no set-egg case), and whether the event flowers end it.
struct CollectionManager::FlowerListRules {
    // A pointer to a member such as IsSetValidForBasicFlowerMenu, called on the manager for each
    // set ID. It is used without a null check, so it must be given.
    SetCheck set;
    // May be null, which FlowerList tests before use; the set-egg trait then yields no indices.
    SetCheck setEgg;
    bool eventFlowers;
};

// The order matters: an unknown set ID stops at the null test, before its type is read. The type
// has to be in the list and the set has to be available as well.
bool CollectionManager::IsSetOfTypeValid(const std::string& setID, std::initializer_list<int> types) const {
    const auto set = Set(setID);
    return set && std::find(types.begin(), types.end(), set->setType) != types.end() && IsSetAvailable(setID);
}

bool CollectionManager::IsSetValidForBasicFlowerMenu(const std::string& setID) const {
    return IsSetOfTypeValid(setID, {1});
}

// Shares no type with the basic menu check, so a set shown through a "set" row of the menu is
// never also admitted by a "setEgg" row.
bool CollectionManager::IsSetValidForSpecialFlowerMenu(const std::string& setID) const {
    return IsSetOfTypeValid(setID, {3, 4, 5, 6, 7, 8});
}

bool CollectionManager::IsSetValidForRandomSummon(const std::string& setID) const {
    return IsSetOfTypeValid(setID, {1});
}

bool CollectionManager::IsSetValidForBasicFlowerSummon(const std::string& setID) const {
    return IsSetOfTypeValid(setID, {1});
}

bool CollectionManager::IsSetValidForForestFlowerDrop(const std::string& setID) const {
    return IsSetOfTypeValid(setID, {1});
}

bool CollectionManager::IsSetValidForBeeFlyDrop(const std::string& setID) const {
    return IsSetOfTypeValid(setID, {1});
}

// Wider than the forest and bee-fly checks, which take type 1 only. The frog's list uses this one
// check for both "set" and "setEgg" rows, so the row type decides which sets are looked at.
bool CollectionManager::IsSetValidForFrogFlowerDrop(const std::string& setID) const {
    return IsSetOfTypeValid(setID, {1, 4, 6});
}

CollectionManager::SpeciesList CollectionManager::GetPossibleSpeciesListForNewBasicFlowerSummon() const {
    SpeciesList out;
    for (const auto& species : GetAvailableSpecies())
        if (IsSetValidForBasicFlowerSummon(species->region)) out.push_back(species);
    return out;
}

namespace {

// Fills up to three digits, so 5 becomes "005" and 50 becomes "050"; 100 and longer numbers stay
// as they are.
std::string Padded(int tier) {
    std::string text = std::to_string(tier);
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    return text;
}

}  // namespace

// Works in two steps: the trait picks a prefix and a list of indices, then each index is joined
// with each percentage tier. Index 4 under "set" with tiers 10 and 50 gives "set_4_010" and
// "set_4_050". A trait that matches no branch has no indices and adds nothing of its own. The
// trait name must be a key of the summonTrait table, because at() throws otherwise.
std::vector<std::string> CollectionManager::FlowerList(const std::string& traitName,
                                                       const FlowerListRules& rules) const {
    const std::string traitType = VerrinConstants::summonTrait().at(traitName);
    std::string prefix;
    std::vector<std::string> indices;
    // Only sets passing the check are kept, and the flower name carries the set's trait index, not
    // its ID.
    const auto collectSets = [&](const char* rowType, SetCheck valid) {
        for (const auto& row : _reference->GetSummoningDataItemsOfType(rowType))
            for (const std::string& setID : row->sets)
                if ((this->*valid)(setID)) indices.push_back(std::to_string(_reference->GetTraitIndexFromSetID(setID)));
    };
    // Rarity and size rows are not tied to sets, so their own index is used and no availability
    // check applies.
    const auto collectRows = [&](const char* rowType) {
        for (const auto& row : _reference->GetSummoningDataItemsOfType(rowType))
            indices.push_back(std::to_string(row->index));
    };
    // Region and set are two names for the same list: both read the "set" rows and give "set"
    // flowers.
    if (traitType == "region" || traitType == "set") {
        prefix = "set";
        collectSets("set", rules.set);
    } else if (traitType == "rarity" || traitType == "size") {
        prefix = traitType;
        collectRows(traitType.c_str());
    } else if (traitType == "setEgg" && rules.setEgg != nullptr) {
        prefix = "setEgg";
        collectSets("setEgg", rules.setEgg);
    }
    const std::vector<int> tiers = _reference->GetAllFlowerPercentTiers();
    std::vector<std::string> flowers;
    for (const std::string& index : indices)
        for (int tier : tiers) flowers.push_back(prefix + "_" + index + "_" + Padded(tier));
    // Event flowers already carry their full name, so only the tier is added. They do not depend
    // on the trait and are appended even when it gave no indices.
    if (rules.eventFlowers) {
        if (const auto events = _reference->GetAllPossibleEventFlowers())
            for (const std::string& event : *events)
                for (int tier : tiers) flowers.push_back(event + "_" + Padded(tier));
    }
    return flowers;
}

// The event flowers end the list of every trait, so joining the lists of several traits repeats
// them.
std::vector<std::string> CollectionManager::GetAllPossbileMenuFlowersForTrait(const std::string& traitName) const {
    return FlowerList(traitName, {&CollectionManager::IsSetValidForBasicFlowerMenu,
                                  &CollectionManager::IsSetValidForSpecialFlowerMenu, true});
}

std::vector<std::string> CollectionManager::GetAllPossbileMenuSpecialFlowers() const {
    return GetAllPossbileMenuFlowersForTrait("SETEGG");
}

std::vector<std::string> CollectionManager::GetAllPossbileFrogDropFlowersForTrait(const std::string& traitName) const {
    return FlowerList(traitName, {&CollectionManager::IsSetValidForFrogFlowerDrop,
                                  &CollectionManager::IsSetValidForFrogFlowerDrop, false});
}

// The null set-egg check means this list never holds set-egg flowers, whatever trait is asked for.
std::vector<std::string> CollectionManager::GetAllPossbileBeeFlyRewardFlowersForTrait(
    const std::string& traitName) const {
    return FlowerList(traitName, {&CollectionManager::IsSetValidForBeeFlyDrop, nullptr, false});
}

// Takes the weight away from sets that fail the check, so that a roll cannot land on them while
// others still have weight. Only the Set trait is keyed by set ID; tables of other traits are left
// as they are.
void CollectionManager::RecalculateSetWeights(int trait, Utilities::WeightTable& weights, SetCheck valid) const {
    if (trait != static_cast<int>(SummonTrait::Set)) return;
    // Over a snapshot of the keys in roll order, since each move changes the other weights.
    for (const auto& entry : Utilities::WeightTable::BuildOrderedWeightTable(weights)) {
        // Read from the live table and not from the snapshot entry, because earlier moves may have
        // changed it. Taking off exactly this amount is what brings the set down to 0.
        const float weight = weights.at(entry.Trait);
        if (weight > 0 && !(this->*valid)(entry.Trait))
            Utilities::WeightTable::ModifyWeights(weights, entry.Trait, -weight);
    }
}

void CollectionManager::RecalculateWeightsForFrogFlowerDrops(int trait, Utilities::WeightTable& weights) const {
    RecalculateSetWeights(trait, weights, &CollectionManager::IsSetValidForFrogFlowerDrop);
}

void CollectionManager::RecalculateWeightsForForestFlowerDrops(int trait, Utilities::WeightTable& weights) const {
    RecalculateSetWeights(trait, weights, &CollectionManager::IsSetValidForForestFlowerDrop);
}

// Draws in two stages: a trait with equal chance among those that can drop, then an entry of that
// trait by weight. Unavailable sets are handled only after the trait is drawn, so they do not
// change how often the Set trait comes up. An empty string means nothing could drop, and callers
// have to allow for it.
std::string CollectionManager::RandomFlowerDrop(int percentage, SetCheck valid) const {
    // A trait's table holds only what drops with a chance above 0; an empty one names no flower, so the
    // trait is drawn among those with something to drop (all three in the shipped data).
    std::vector<std::pair<SummonTrait, Utilities::WeightTable>> droppable;
    for (const SummonTrait trait : {SummonTrait::Set, SummonTrait::Rarity, SummonTrait::Size}) {
        Utilities::WeightTable weights = _reference->GetTraitWeightTableForFlowerDrop(trait);
        if (!weights.empty()) droppable.emplace_back(trait, std::move(weights));
    }
    // Without this return the draw below would index into an empty vector.
    if (droppable.empty()) {
        eng::logError("No flower can drop: no set, rarity or size has a flower chance above 0");
        return {};
    }
    // Bound by reference, so the adjustment that follows changes the same table that is then
    // rolled on. That table is a local one, which leaves later drops unaffected.
    auto& [trait, weights] =
        droppable[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(droppable.size())))];
    RecalculateSetWeights(static_cast<int>(trait), weights, valid);
    return _reference->BuildFlowerID(trait, Utilities::WeightTable::RollOnWeightArray(weights), percentage);
}

std::string CollectionManager::CalculateRandomFlowerForFrogTreat(int percentage) const {
    return RandomFlowerDrop(percentage, &CollectionManager::IsSetValidForFrogFlowerDrop);
}

// The percentage is fixed at 10, and the forest check admits only sets of type 1, where the frog's
// treat also accepts types 4 and 6.
std::string CollectionManager::CalculateRandomFlowerForAttractionPickUpEntity() const {
    return RandomFlowerDrop(10, &CollectionManager::IsSetValidForForestFlowerDrop);
}

namespace {

std::string PickUniform(const std::vector<std::string>& candidates) {
    // Stops before a draw from an empty range; the empty string tells the caller that nothing
    // matched. An ID listed twice is twice as likely to be picked, as each position has the same
    // chance.
    if (candidates.empty()) return {};
    return candidates[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(candidates.size())))];
}


}  // namespace

std::string CollectionManager::GetRandomFlowerByPercentage(float percent) const {
    std::vector<std::string> candidates;
    for (const char* trait : {"REGION", "RARITY", "SIZE"}) {
        // The region list is matched with a tolerance, the rarity and size lists exactly. A
        // percent slightly off through float rounding can thus still find flowers from the region
        // list but none from the other two.
        const bool approximate = std::string_view(trait) == "REGION";
        for (const std::string& id : GetAllPossbileMenuFlowersForTrait(trait)) {
            // Every ID that FlowerList builds is expected to have a flower data item, since its
            // percentage is read directly.
            const float p = _reference->GetFlowerDataItemForFlowerID(id)->percentage;
            if (approximate ? eng::approxEqual(p, percent) : p == percent) candidates.push_back(id);
        }
    }
    return PickUniform(candidates);
}

// The list argument is a pointer to one of the list methods, called once per trait, and the
// candidates of all traits go into one draw. A trait with more matching flowers is therefore
// picked more often.
std::string CollectionManager::RandomFlowerInHCRange(std::initializer_list<const char*> traits, ListForTrait list,
                                                     int minHC, int maxHC) const {
    std::vector<std::string> candidates;
    for (const char* trait : traits)
        for (const std::string& id : (this->*list)(trait)) {
            const int hc = _reference->GetHCValueForFlowerID(id);
            // Both bounds are included: a range of 5 to 10 keeps 5 and 10. If the minimum is above
            // the maximum nothing fits, and the result is an empty string.
            if (hc >= minHC && hc <= maxHC) candidates.push_back(id);
        }
    return PickUniform(candidates);
}

std::string CollectionManager::GetRandomFrogDropFlowerInHCRange(int minHC, int maxHC) const {
    return RandomFlowerInHCRange({"SETEGG", "SET", "RARITY", "SIZE"},
                                 &CollectionManager::GetAllPossbileFrogDropFlowersForTrait, minHC, maxHC);
}

// SETEGG is left out because the bee-fly list gives nothing for it; adding it here alone would
// change nothing without a set-egg check in that list's rules.
std::string CollectionManager::GetRandomBeeFlyRewardFlowerInHCRange(int minHC, int maxHC) const {
    return RandomFlowerInHCRange({"SET", "RARITY", "SIZE"}, &CollectionManager::GetAllPossbileBeeFlyRewardFlowersForTrait,
                                 minHC, maxHC);
}

}  // namespace VerrinGamePlatform::Managers
