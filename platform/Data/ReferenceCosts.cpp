// Waits, yields, nectar, costs and prices of species and flowers, and the abilities and nectar targets of
// entities.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Random/Rng.h"
#include "engine/Text/Format.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/Reference.h"
#include "platform/Data/ReferenceDetail.h"
#include "platform/Data/RewardStageItem.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Managers/IAbilityManager.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/Managers/IEventManager.h"
#include "platform/Managers/MiscManager.h"

namespace VerrinGamePlatform::Data {

using detail::Approximately;
using detail::Rounded;

namespace {

// Costs and targets go through here so that a fraction counts in full: 12.1 gives 13, while an
// exact 12 stays 12.
int RoundedUp(float value) {
    return static_cast<int>(std::ceil(value));
}

// The level is clamped first, so a negative level reads stage 0 and one above butterflyMaxLevel
// reads the stage of that maximum.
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

// Clamps exactly as StageWait does, so the wait and the yield of one level come from the same
// stage.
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

}  // namespace

// For callers to whom an unknown id is an error; the lay and fuse costs use GetSpecies and answer
// 0 instead. The local handle ends with this method, so the returned reference depends on the item
// being held elsewhere.
const SpeciesItem& Reference::RequireSpecies(std::string_view speciesID) const {
    const auto species = GetSpecies(speciesID);
    if (!species) throw std::out_of_range("No species with id " + std::string(speciesID));
    return *species;
}

// Without a manager the answer is 0, and as the callers multiply by it, their result drops to 0 as
// well. A remarkable caterpillar wait is the exception, since its minimum is applied afterwards.
int Reference::MiscInt(const std::string& key) const {
    return _miscManager ? _miscManager->GetMiscValue<int>(key) : 0;
}

int Reference::GetWaitTimeForSpecies(std::string_view speciesID, int level) const {
    // The table value is scaled by 60 before rounding, so a stage wait of 1.5 gives 90 and keeps
    // its fraction.
    return Rounded(StageWait(RequireSpecies(speciesID), level) * 60.0f);
}

int Reference::GetWaitTimeForSpecies(std::string_view speciesID, bool remarkable, int level) const {
    // The level is compared as given, not clamped, so a level above the maximum falls through to
    // the table. This path returns before the species lookup and therefore does not throw for an
    // unknown id.
    if (remarkable && level == Constants::VerrinConstants::butterflyMaxLevel) return 86400;
    return GetWaitTimeForSpecies(speciesID, level);
}

int Reference::GetWaitTimeForCaterpillar(std::string_view speciesID, bool remarkable) const {
    float wait = RequireSpecies(speciesID).stageWait * 60.0f;
    // The minimum is taken after the multiplier. A stageWait of 10 gives 600, a multiplier of 4
    // makes 2400, and the result is raised to 7200; a stageWait of 60 gives 14400 and is kept.
    if (remarkable) wait = std::max(wait * static_cast<float>(MiscInt("remarkableMulti")), 7200.0f);
    return Rounded(wait);
}

int Reference::GetWaitTimeForEgg(std::string_view speciesID, bool includeBuffMulti, bool remarkable) const {
    // Starts from the finished caterpillar wait, so its minimum is multiplied too: 7200 with an
    // eggMulti of 2 is 14400, and an egg buff of 0.5 brings it back to 7200.
    float wait = static_cast<float>(GetWaitTimeForCaterpillar(speciesID, remarkable) * MiscInt("eggMulti"));
    if (includeBuffMulti) wait *= GetCurrentEggBuffMultiplier();
    return Rounded(wait);
}

int Reference::GetTier3Cooldown(std::string_view speciesID) const {
    return RequireSpecies(speciesID).tier3Cooldown;
}

bool Reference::DoesMothHaveAlternateForm(std::string_view speciesID) const {
    // A cooldown of -1 marks a species without an alternate form, so GetTier3Cooldown can return
    // -1 and its result is a duration only when this answers true.
    return RequireSpecies(speciesID).tier3Cooldown != -1;
}

// A missing buff manager gives the neutral factor 1, so callers can multiply without a check of
// their own.
float Reference::GetCurrentEggBuffMultiplier() const {
    return _buffManager ? _buffManager->GetMultiplierTimeEgg() : 1.0f;
}

float Reference::GetCurrentPollenFlowerTimeMultiplier() const {
    return _buffManager ? _buffManager->GetMultiplierPollenTime() : 1.0f;
}

int Reference::GetYieldAmountForSpecies(std::string_view speciesID, int level, bool includeBuff) const {
    const int yield = StageYield(RequireSpecies(speciesID), level);
    if (!includeBuff || !_buffManager) return yield;
    // The cast drops the fraction, unlike the costs, which round up: a yield of 5 with a buff of
    // 1.5 is 7.5 and pays 7.
    return static_cast<int>(static_cast<float>(yield) * _buffManager->GetMultiplierSCHarvest());
}

// Each entry's rarity is translated through rarity() before the comparison, and the first match
// wins. A missing table or rarity gives 1, which leaves the nectar target unscaled.
int Reference::GetNectarMultiplier(std::string_view rarity) const {
    if (_miscManager && _miscManager->miscDict)
        for (const auto& entry : _miscManager->miscDict->nectarRarityMultipliers)
            if (Constants::VerrinConstants::rarity().at(entry.rarity) == rarity) return entry.multiplier;
    return 1;
}

int Reference::GetNectarTargetForIDAndLevel(std::string_view speciesID, int currLevel) const {
    const auto species = GetSpecies(speciesID);
    if (!species) return 0;
    // One is added so that level 0 still has a target. A constant of 2.5 at level 2 with a rarity
    // multiplier of 3 is 2.5 * 3 * 3 = 22.5, rounded up to 23.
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
    // An unknown species costs 0, but a known species whose region has no set is treated as broken
    // data and throws.
    if (!set) throw std::out_of_range("No set with id " + species->region);
    // The buff applies before the single rounding: a rarity cost of 10 and a layMulti of 3 give
    // 30, and a buff of 0.75 makes 22.5, charged as 23.
    float cost = static_cast<float>(GetLayEggRarityCost(species->rarity) * set->layMulti);
    if (includeBuff && _buffManager) cost *= _buffManager->GetMultiplierEggLayPrice();
    return RoundedUp(cost);
}

int Reference::GetFuseCostForID(std::string_view speciesID, bool force) const {
    if constexpr (Constants::VerrinConstants::FREE_FUSE) return 0;
    const auto species = GetSpecies(speciesID);
    if (!species) return 0;
    // With force the table cost is returned without the buff, as it is when there is no buff
    // manager.
    if (force || !_buffManager) return species->fuseCost;
    return RoundedUp(static_cast<float>(species->fuseCost) * _buffManager->GetMultiplierFuseCost());
}

// Used for values only: the 10 and 20 percent tiers count as 12.5 and 25 percent, so a flower
// value of 80 yields 10 and 20 instead of 8 and 16. The comparison is approximate because the
// percentage is a float made by dividing by 100.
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

// Each flower is rounded up on its own before it is added, so two flowers at 12.5 cost 26, not 25.
// A null list or a null entry adds nothing.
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

// The lower limit of 1 keeps a flower whose value is 0 from being worth nothing here.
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
    // The species is looked up first, so an unknown id never reaches the set search. It costs 750,
    // as does a species at the third or a later position in its set.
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
    // The generator's upper bound is exclusive, so one is added to let max itself be drawn; max
    // must stay below the largest int.
    return eng::Rng::shared().range(min, max + 1);
}

std::optional<std::vector<std::string>> Reference::GetAllPossibleEventFlowers() const {
    return _eventManager ? _eventManager->GetEventSetFlowerIDs() : std::nullopt;
}

std::string Reference::Localise(const std::string& key) const {
    // An empty key stands for a missing name: the provider answers nothing for it.
    if (key.empty()) return std::string();
    // Without a provider the key itself is shown, so callers still get readable text.
    return _localisationProvider ? _localisationProvider->GetString(key) : key;
}

// Goes from trait index to set id to set item. Null means that either the index is unknown or no
// loaded set carries the id; GetSellValueForTrait turns that into an exception.
std::shared_ptr<SetDetailsItem> Reference::FindSetByTraitIndex(std::string_view traitIndex) const {
    const auto setID = GetSetIDFromSetIndex(traitIndex);
    if (!setID) return nullptr;
    for (const auto& set : SetData)
        if (set->setID == *setID) return set;
    return nullptr;
}

// Abilities and nectar of entities.

std::optional<std::string> Reference::GetAbilityDescriptionForID(std::string_view speciesID) const {
    std::string abilityID;
    std::vector<int> argument;
    GetAbilityAndArgForID(speciesID, abilityID, argument);
    if (abilityID.empty()) return Localise("MAX_LEVEL");
    // A dash stands for the set bonus instead of an ability of its own, so the text is built from
    // the set's name and the ability manager is not asked.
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
            // Both ends are included: currLevel 1 and fuseLevel 3 give three targets, for levels
            // 1, 2 and 3. At or above the fuse level only the current level's target is returned.
            for (int level = data.currLevel; level <= data.fuseLevel; ++level)
                targets.push_back(GetNectarTargetForIDAndLevel(species, level));
        } else {
            targets.push_back(GetNectarTargetForIDAndLevel(species, data.currLevel));
        }
    } else if (type == Constants::VerrinConstants::entityTypes().at("TYPE_BEEFLY")) {
        // The conditional yields a temporary list, and binding it to a const reference keeps it
        // alive to the end of this branch.
        const auto& stages = _miscManager && _miscManager->miscDict
                                 ? _miscManager->miscDict->beeflyStageDetails
                                 : std::vector<RewardStageItem>{};
        // Stages are counted from 1 and the list from 0. An entity at stage 0, or a missing table,
        // ends in the exception below rather than in a read outside the list.
        const int position = data.currStage - 1;
        if (position < 0 || position >= static_cast<int>(stages.size()))
            throw std::out_of_range("No beefly stage at position " + std::to_string(position));
        targets.push_back(stages[static_cast<std::size_t>(position)].pollenTarget);
    }
    // For an entity type handled by neither branch the list is empty and the caller's stored
    // target keeps its old value.
    if (!targets.empty()) outStoredNectarTarget = targets.front();
    return targets;
}

}  // namespace VerrinGamePlatform::Data
