/*
 * Keeps up to four placed flowers, one per slot, and turns them into a summoned species. Placing
 * and removing change the slot map and the player inventory's saved copy together, while
 * ManualStart refills the map from that copy and creates the summoning pool that rolls need.
 * RollForSummon reads the slots, lets the pool choose a species, and only on success broadcasts
 * goals, takes one of each placed flower from the inventory and logs the event. Separate queries
 * tell whether a flower still leaves a possible species and pick a species for a special set by
 * rarity weight. The end holds debug helpers.
 */
#include "platform/Managers/SummonManager.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "engine/Files/ResourceFolder.h"
#include "engine/Logging/Log.h"
#include "engine/Maths/FloatCompare.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Text/Format.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/LunarPhaseItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Data/ZodiacPhaseItem.h"
#include "platform/Enumerations/SummonTrait.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SocialPointsManager.h"

namespace VerrinGamePlatform::Managers {

using Enumerations::SetType;
using FlowerType = SummonManager::FlowerType;

namespace {

// Slots in the order they are restored, consumed and logged.
constexpr FlowerType kSlotOrder[] = {FlowerType::Special, FlowerType::Region, FlowerType::Rarity, FlowerType::Size};

// Only the log line of a failed roll uses these prefixes; Size is the default branch, so a new
// slot type would print as size until it gets its own case.
const char* Label(FlowerType type) {
    switch (type) {
        case FlowerType::Special:
            return "special:";
        case FlowerType::Region:
            return "region:";
        case FlowerType::Rarity:
            return "rarity:";
        default:
            return "size:";
    }
}

// Percentages are floats, so full strength is tested with a tolerance instead of ==.
bool ApproximatelyOne(float p) {
    return eng::approxEqual(p, 1.0f);
}

}  // namespace

// Stores addresses only, so the referenced objects must outlive this manager. The social manager
// stays lazy: it is looked up with get() at each use, and the callers handle null.
void SummonManager::Init(Data::Reference& speciesReference, PlayerInventory& playerInventory,
                         SummoningPool::Factory& summoningPoolFactory, CollectionManager& collectionManager,
                         AnalyticsManager& analyticsManager, eng::LazyRef<SocialPointsManager> socialPointsManager) {
    _reference = &speciesReference;
    _playerInventory = &playerInventory;
    _summoningPoolFactory = &summoningPoolFactory;
    _collectionManager = &collectionManager;
    _analyticsManager = &analyticsManager;
    _socialPointsManager = std::move(socialPointsManager);
}

// Runs after Init and before the first RollForSummon, which uses the pool created here without a
// null check.
void SummonManager::ManualStart() {
    // Restoring applies no slot rule and writes nothing back.
    for (FlowerType type : kSlotOrder) {
        const std::optional<std::string> saved = _playerInventory->GetPlacedFlowerData(type);
        // A slot that already holds a flower wins over its saved record.
        if (!saved || saved->empty() || IsFlowerPlaced(type)) continue;
        const FlowerPtr flower = ReadSavedFlower(*_reference, *saved);
        // An unreadable record leaves its slot empty but is not deleted from the save here.
        if (!flower) continue;
        _placedFlowers[type] = flower;
        OnAttractionFlowerPlaced(type, flower);
    }
    _summoningPool = &_summoningPoolFactory->Create();
    _summoningPool->ManualStart();
}

// A lookup that throws and one that returns null end the same way, logged and null, so one bad
// record cannot stop the other slots from being restored.
SummonManager::FlowerPtr SummonManager::ReadSavedFlower(Data::Reference& reference, const std::string& flowerID) {
    try {
        if (auto flower = reference.GetFlowerDataItemForFlowerID(flowerID)) return flower;
    } catch (const std::exception& error) {
        eng::logError("SummonManager: the saved flower " + flowerID + " does not read: " + error.what());
        return nullptr;
    }
    eng::logError("SummonManager: the saved flower " + flowerID + " does not read");
    return nullptr;
}

// Each trait type without a slot of its own, such as "egg" or "setEgg", falls through to Special.
// Note that "set" means the Region slot.
SummonManager::FlowerType SummonManager::SlotOfTraitType(const std::string& traitType) {
    if (traitType == "set") return FlowerType::Region;
    if (traitType == "rarity") return FlowerType::Rarity;
    if (traitType == "size") return FlowerType::Size;
    return FlowerType::Special;
}

// The flower must not be null, since its trait type is read to find the slot.
void SummonManager::PlaceFlower(const FlowerPtr& flower) {
    PlaceFlower(SlotOfTraitType(flower->traitType), flower);
}

// Special and the three basic slots exclude each other: a special flower empties everything, and a
// basic one evicts the special flower and whatever held its own slot. For example, with region and
// size placed, a new size flower replaces only the old one, while an egg flower removes both.
// Removal comes first because RemoveFlower also drops the slot's saved record, which would
// otherwise take the new flower's record with it.
void SummonManager::PlaceFlower(FlowerType flowerType, const FlowerPtr& flowerItem) {
    if (flowerType == FlowerType::Special) {
        RemoveAllFlowers();
    } else {
        if (IsFlowerPlaced(FlowerType::Special)) RemoveFlower(FlowerType::Special);
        if (IsFlowerPlaced(flowerType)) RemoveFlower(flowerType);
    }
    _placedFlowers[flowerType] = flowerItem;
    _playerInventory->AddPlacedFlowerData(flowerType, *flowerItem);
    OnAttractionFlowerPlaced(flowerType, flowerItem);
}

// Does not check that the slot is filled: for an empty slot the saved record is still removed and
// the removal hook still runs. RemoveAllFlowers relies on this and calls it for all four slots.
void SummonManager::RemoveFlower(FlowerType flowerType) {
    _placedFlowers.erase(flowerType);
    _playerInventory->RemovePlacedFlowerData(flowerType);
    OnAttractionFlowerRemoved(flowerType);
}

void SummonManager::RemoveAllFlowers() {
    for (FlowerType type : kSlotOrder) RemoveFlower(type);
}

bool SummonManager::IsFlowerPlaced(FlowerType type) const {
    return _placedFlowers.contains(type);
}

// The out parameter is overwritten in either case, becoming null when the slot is empty.
bool SummonManager::TryGetPlacedFlower(FlowerType type, FlowerPtr& flower) const {
    flower = GetSummonFlowerItem(type);
    return flower != nullptr;
}

SummonManager::FlowerPtr SummonManager::GetSummonFlowerItem(FlowerType type) const {
    const auto found = _placedFlowers.find(type);
    return found == _placedFlowers.end() ? nullptr : found->second;
}

// Returns the species id, or nullopt when the pool gives none. The slots themselves are not
// cleared here; only the inventory counts go down, so a caller that wants empty slots must remove
// the flowers.
std::optional<std::string> SummonManager::RollForSummon(bool removeOnComplete) {
    const FlowerPtr special = GetSummonFlowerItem(FlowerType::Special);
    const FlowerPtr region = GetSummonFlowerItem(FlowerType::Region);
    const FlowerPtr rarity = GetSummonFlowerItem(FlowerType::Rarity);
    const FlowerPtr size = GetSummonFlowerItem(FlowerType::Size);
    // Taken once before the inventory changes, so the choice of pool call, the random summon count
    // and the event name all agree.
    const bool anyFlower = !_placedFlowers.empty();
    SummonResult result;
    if (anyFlower) {
        result = _summoningPool->GetSummonForPlacedFlowers(special, region, rarity, size);
    } else {
        // removeOnComplete reaches the pool only on this path; with flowers placed it has no
        // effect.
        result.RolledSpecies = _summoningPool->SummonRandomSpecies(Enumerations::SummonType::None, removeOnComplete);
    }
    // Leaving here means no flower is spent, no goal is broadcast and no event is logged.
    if (!result.RolledSpecies) {
        std::string text = "SummoningPool: Invalid summon for flowers: ";
        for (FlowerType type : kSlotOrder)
            if (const FlowerPtr flower = GetSummonFlowerItem(type)) text += std::string(Label(type)) + flower->flowerID + " ";
        eng::logError(text);
        return std::nullopt;
    }
    const auto goal = [](bool max) {
        MessagePost<>::Instance().Broadcast(max ? MessageIDs::Goal_AttractWithMax : MessageIDs::Goal_AttractWithNonMax);
    };
    // A basic goal needs all three basic slots filled; with one or two, nothing is broadcast.
    // Percentages of 1, 1 and 0.5 count as non-max, because each of the three must be at full
    // strength.
    if (region && rarity && size) {
        goal(ApproximatelyOne(region->percentage) && ApproximatelyOne(rarity->percentage) &&
             ApproximatelyOne(size->percentage));
    } else if (special) {
        goal(ApproximatelyOne(special->percentage));
    }
    // Flowers are spent whenever a species came back, even if the result reports a failed roll.
    for (FlowerType type : kSlotOrder)
        if (const FlowerPtr flower = GetSummonFlowerItem(type)) _playerInventory->ModifyFlowerInventory(*flower, -1);
    const std::string speciesID = result.RolledSpecies->id;
    eng::logInfo("SummonManager: species " + speciesID + " summoned!");
    if (!anyFlower) _playerInventory->ModifyNumRandomSummons(1);
    const char* event = !anyFlower ? "RandomSummon" : result.HasFailedRoll() ? "ItemSummonFail" : "ItemSummonSuccess";
    _analyticsManager->LogEvent(event, {{"SpeciesID", speciesID}});
    return speciesID;
}

// May be called before ManualStart, when there is no pool yet; it then does nothing.
void SummonManager::RemoveLastSummon() {
    if (_summoningPool != nullptr) _summoningPool->RemoveLastSummon();
}

// Tells whether the flower could still lead to a species if it were placed now. Egg flowers depend
// only on their set; other flowers narrow the list of possible species together with the flowers
// already placed.
bool SummonManager::CheckFlowerValidForCurrentSummon(const Data::SummonFlowerItem& testFlower) const {
    if (testFlower.traitType == "egg" || testFlower.traitType == "setEgg") {
        // A flower names its set by the set's trait index, not by the record's id.
        const auto set = _reference->FindSetByTraitIndex(testFlower.traitIndex);
        if (!set) {
            eng::logError("SummonManager: no set has the trait index of the flower " + testFlower.flowerID);
            return false;
        }
        // Only locked social sets need a further check; flowers of any other set type pass as soon
        // as their set is found.
        if (set->setType != static_cast<int>(SetType::LOCKED_SOCIAL)) return true;
        const SocialPointsManager* social = _socialPointsManager.get();
        return social != nullptr && social->AreAnySpeciesRewardsUnlocked();
    }
    // Leaves out the flowers that placing testFlower would evict: the special one and one with the
    // same trait. With region and size placed, testing another size flower filters by the placed
    // region and the new size.
    std::vector<FlowerPtr> flowers;
    for (const auto& [type, flower] : _placedFlowers)
        if (type != FlowerType::Special && flower->traitType != testFlower.traitType) flowers.push_back(flower);
    auto species = _collectionManager->GetPossibleSpeciesListForNewBasicFlowerSummon();
    // Each call shrinks the shared species list, so a species must match every flower to remain.
    // The predicate runs once per species, so with an empty list it neither parses the trait index
    // nor throws for an unknown trait.
    const auto keepMatching = [&](const Data::SummonFlowerItem& flower) {
        std::erase_if(species, [&](const SpeciesPtr& s) {
            if (flower.traitType == "set") {
                const auto set = _reference->FindSetByTraitIndex(flower.traitIndex);
                // An unknown set matches no species, which empties the list and makes the answer
                // false.
                return !set || s->region != set->setID;
            }
            // The trait index is text and must start with a number here and in the size case, or
            // std::stoi throws.
            if (flower.traitType == "rarity") return _reference->GetTraitIndexFromRarity(s->rarity) != std::stoi(flower.traitIndex);
            if (flower.traitType == "size") return _reference->GetTraitIndexFromSize(s->size) != std::stoi(flower.traitIndex);
            throw eng::InvalidOperationException("unimplemented flower trait: " + flower.traitType);
        });
    };
    for (const auto& flower : flowers) keepMatching(*flower);
    keepMatching(testFlower);
    return !species.empty();
}

// Null means that nothing can be summoned for the set type at present. Lunar and zodiac sets take
// the species of the current phase without a roll; the social, frog and beefly sets roll by
// rarity.
SummonManager::SpeciesPtr SummonManager::GetCurrentSpecialSummonForSetType(SetType setType) const {
    switch (setType) {
        case SetType::UNLOCKED_SOCIAL:
        case SetType::FROG:
        case SetType::BEEFLY: {
            auto species = _reference->GetAllSpeciesForSetType(setType);
            // Must return before the roll, which throws on an empty list.
            if (species.empty()) return nullptr;
            std::stable_sort(species.begin(), species.end(),
                             [](const SpeciesPtr& a, const SpeciesPtr& b) { return a->displayOrder < b->displayOrder; });
            // Species not yet fully collected are preferred; once none is left, the roll goes over
            // the whole list again.
            const auto under = _collectionManager->GetUndercollectedSpeciesInList(species);
            return DoRarityRollOnSpeciesList(under.empty() ? species : under);
        }
        case SetType::LUNAR:
            if (const auto phase = _reference->GetCurrentLunarPhaseItem()) return _reference->GetSpecies(phase->SpeciesID);
            return nullptr;
        case SetType::ZODIAC:
            if (const auto phase = _reference->GetCurrentZodiacPhaseItem()) return _reference->GetSpecies(phase->SpeciesID);
            return nullptr;
        case SetType::LOCKED_SOCIAL: {
            const SocialPointsManager* social = _socialPointsManager.get();
            // Without a social manager there is no way to tell which species are open, so none is
            // offered.
            if (social == nullptr) return nullptr;
            auto species = _reference->GetAllSpeciesForSetType(setType);
            std::stable_sort(species.begin(), species.end(),
                             [](const SpeciesPtr& a, const SpeciesPtr& b) { return a->displayOrder < b->displayOrder; });
            const auto unlocked = social->GetAvailableLockedSocialSpeciesInList(species);
            if (unlocked.empty()) {
                // A flower the placement check let through names a set with nothing open: no summon
                // rather than a failed roll.
                eng::logWarning("SummonManager: no species of the locked social sets is open at social level " +
                                std::to_string(social->GetSocialScore()));
                return nullptr;
            }
            const auto under = _collectionManager->GetUndercollectedSpeciesInList(unlocked);
            return DoRarityRollOnSpeciesList(under.empty() ? unlocked : under);
        }
        default:
            return nullptr;
    }
}

// Rolls a rarity first, then a species evenly within it, so the number of species in a rarity does
// not change that rarity's weight: ten Common species share the same 45 that a single one would
// have. Throws on an empty list or an unknown rarity word.
SummonManager::SpeciesPtr SummonManager::DoRarityRollOnSpeciesList(const std::vector<SpeciesPtr>& list) const {
    if (list.empty()) throw eng::InvalidOperationException("Couldn't generate species.");
    static const std::pair<const char*, int> weights[] = {
        {"Common", 45}, {"Uncommon", 35}, {"Rare", 12}, {"Epic", 5}, {"Legendary", 3}};
    const auto weightOf = [](const std::string& rarity) {
        for (const auto& [word, weight] : weights)
            if (rarity == word) return weight;
        throw std::out_of_range("The given key '" + rarity + "' was not present in the dictionary.");
    };
    // Groups in order of first appearance.
    std::vector<std::pair<std::string, std::vector<SpeciesPtr>>> groups;
    for (const auto& species : list) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == species->rarity; });
        if (group == groups.end()) {
            // Called only for its exception: an unknown rarity stops here, before anything is
            // drawn.
            weightOf(species->rarity);
            groups.emplace_back(species->rarity, std::vector<SpeciesPtr>{});
            group = groups.end() - 1;
        }
        group->second.push_back(species);
    }
    // Only rarities present in the list count. With Common and Rare the total is 45 + 12 = 57 and
    // r lies between 0 and 56; r = 50 passes Common, since 45 < 50, and stops at Rare, since 57 >=
    // 50.
    int total = 0;
    for (const auto& group : groups) total += weightOf(group.first);
    const int r = eng::Rng::shared().range(0, total);
    int running = 0;
    const std::vector<SpeciesPtr>* chosen = &groups.back().second;
    for (const auto& group : groups) {
        running += weightOf(group.first);
        if (running >= r) {
            chosen = &group.second;
            break;
        }
    }
    return (*chosen)[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(chosen->size())))];
}

// The draw starts at index 1, so the first record is never returned; with fewer than two records
// the result is an empty string.
std::string SummonManager::GetRandomSpeciesID() const {
    const auto& species = _reference->SpeciesData;
    if (species.size() < 2) return {};
    return species[static_cast<std::size_t>(eng::Rng::shared().range(1, static_cast<int>(species.size())))]->id;
}

// ---- Debug ----

void SummonManager::SummonTest() {
    Quorrel::Awaiting::Forget(SummonTestAsync());
}

// The coroutine works through this manager between its pauses, so the run is tied to the manager's
// lifetime token.
eng::Task<> SummonManager::SummonTestAsync() {
    eng::Task<> run = RunSummonTest();
    run.endWith(_lifetime.token());
    return run;
}

// Uses the ordinary placing and rolling paths, so a run changes the player's real flower counts,
// saved slots, random summon count and analytics.
eng::Task<> SummonManager::RunSummonTest() {
    using Enumerations::SummonTrait;
    constexpr double kPause = 0.05;
    constexpr int kPasses = 1000;
    // A roll without a species has logged its error already.
    if (const auto first = RollForSummon(true))
        eng::logInfo("SummonManager: test species summoned " + *first + ", first fully random test");
    co_await eng::delay(kPause);
    const std::pair<FlowerType, SummonTrait> traits[] = {{FlowerType::Region, SummonTrait::Region},
                                                         {FlowerType::Rarity, SummonTrait::Rarity},
                                                         {FlowerType::Size, SummonTrait::Size}};
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const auto& [slot, trait] : traits) {
            // A draw of 0.3 or less skips the slot, which mixes passes with three, two, one or no
            // new flowers.
            if (eng::Rng::shared().value() <= 0.3f) continue;
            if (const FlowerPtr flower = _reference->GetRandomSummonFlower(trait)) PlaceFlower(slot, flower);
        }
        if (const auto species = RollForSummon(true))
            eng::logInfo(eng::format("SummonManager: test species summoned {0}, test count {1}", *species, pass));
        co_await eng::delay(kPause);
        // Empties the basic slots so that the next pass starts without flowers left from this one.
        for (const auto& [slot, trait] : traits)
            if (IsFlowerPlaced(slot)) RemoveFlower(slot);
    }
}

// Takes the subfolder names of the pupa animation folder as species ids; plain files are ignored.
// When there are none, the ids "001" to "009" stand in, so the final draw always has something to
// index.
std::string SummonManager::GetRandomDebugSpecies() const {
    const eng::ResourceFolder& content = eng::engine().resources();
    const std::string pupae = Constants::VerrinConstants::addresses().at("animationAssetPath") + "/Pupa";
    std::vector<std::string> species;
    for (const std::string& name : content.list(pupae)) {
        std::error_code error;
        // The error_code overload makes an entry that cannot be examined count as no directory
        // instead of throwing.
        if (std::filesystem::is_directory(content.root() / pupae / name, error)) species.push_back(name);
    }
    if (species.empty())
        for (int number = 1; number <= 9; ++number) species.push_back("00" + std::to_string(number));
    return species[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(species.size())))];
}

}  // namespace VerrinGamePlatform::Managers
