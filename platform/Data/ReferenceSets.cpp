// The species and set lookups, the lunar and zodiac records by date, and LockSets, which splits the
// sets and locks the inaccessible ones.
#include <algorithm>
#include <stdexcept>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/LunarPhaseItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummoningDataItem.h"
#include "platform/Data/ZodiacPhaseItem.h"
#include "platform/Enumerations/RarityOperations.h"
#include "platform/Enumerations/TraitOperations.h"
#include "platform/Managers/IAbilityManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Utilities/DateUtils.h"

namespace VerrinGamePlatform::Data {

namespace {

// Uses at(), so a name missing from the constants table throws std::out_of_range instead of adding
// an entry.
int TypeNumber(const char* name) {
    return Constants::VerrinConstants::setTypes().at(name);
}

}  // namespace

// With the flag false, species whose canAccess is off are left out. LockSets rewrites that flag,
// so the result can differ before and after it has run.
std::vector<std::string> Reference::GetAllSpeciesIDs(bool includeInaccessable) const {
    std::vector<std::string> ids;
    for (const auto& species : SpeciesData)
        if (includeInaccessable || species->canAccess) ids.push_back(species->id);
    return ids;
}

// Ascending order, over accessible and inaccessible species alike. Equal lengths are kept, so
// there is one entry per species.
std::vector<float> Reference::GetOrderedBodyLengths() const {
    std::vector<float> lengths;
    for (const auto& species : SpeciesData) lengths.push_back(species->bodyLengthGame);
    std::sort(lengths.begin(), lengths.end());
    return lengths;
}

// The whole string must be consumed, so "12a" is rejected because std::stoi stops after two
// characters. Empty, non-numeric and overflowing input makes std::stoi throw; that is swallowed
// and the one std::invalid_argument below is raised for each of these cases.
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

// A species' region holds the ID of its set. The access test comes first, so the set lookup, which
// throws for an unknown or duplicated set, runs only for accessible species.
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

// Scans the full table even after a match, so that a duplicate ID is reported instead of the first
// row silently winning. Both a missing and a repeated ID throw std::out_of_range; callers needing
// a quiet answer use GetIsSetType.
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

// Goes from set ID to set type to trait to text, so an unknown set throws in GetSetType.
std::string Reference::GetSetTrait(std::string_view setID) const {
    return Enumerations::TraitOperations::TraitToString(
        Enumerations::TraitOperations::GetTrait(static_cast<Enumerations::SetType>(GetSetType(setID))));
}

// Returns the traitID of the first summoning row that lists the set, so row order decides if
// several do.
std::string Reference::GetRegion(std::string_view setID) const {
    for (const auto& row : SummoningData)
        for (const auto& set : row->sets)
            if (set == setID) return row->traitID;
    throw std::out_of_range("No region lists the set " + std::string(setID));
}

// The reward getters return nullopt only when the set is not found. A set whose reward text is
// empty still gives an engaged optional, so test the optional and the text separately.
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

// Unlike the reward getters, an unknown set throws here, so a caller never receives a made-up
// multiplier.
int Reference::GetSetLayCostMultiplier(std::string_view setID) const {
    const auto set = GetSetDetails(setID);
    if (!set) throw std::out_of_range("No set with id " + std::string(setID));
    return set->layMulti;
}

// Returns 0 for an unknown set, which a caller can't tell from a set whose trait index really is
// 0.
int Reference::GetTraitIndexFromSetID(std::string_view setID) const {
    for (const auto& set : SetData)
        if (set->setID == setID) return set->traitIndex;
    return 0;
}

// The reverse of GetTraitIndexFromSetID. Text that is not entirely a number throws, whereas a
// valid number that no set uses gives nullopt. For "7" the first set with trait index 7 wins.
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

// With filterSetType on, an index used only by sets of other types counts as invalid; the search
// continues past them in case a NORMAL set shares the index.
bool Reference::IsSetTraitIndexValid(int traitIndex, bool filterSetType) const {
    for (const auto& set : SetData)
        if (set->traitIndex == traitIndex &&
            (!filterSetType || set->setType == static_cast<int>(Enumerations::SetType::NORMAL)))
            return true;
    return false;
}

// An unknown set is simply not of the type. This is what lets the predicates below return false
// where GetSetType would throw.
bool Reference::GetIsSetType(std::string_view setID, int setType) const {
    const auto set = GetSetDetails(setID);
    return set && set->setType == setType;
}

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

// Tests the numeric range 2 to 9, both ends included, so renumbering the set types changes the
// answer. An unknown set throws here, unlike in the single-type predicates.
bool Reference::GetIsSpecialSet(std::string_view setID) const {
    const int type = GetSetType(setID);
    return type >= 2 && type <= 9;
}

bool Reference::IsSpeciesFromSpecialSet(const SpeciesItem& species) const {
    return GetIsSpecialSet(GetSetIDForSpeciesID(species.id));
}

// Mini event reward sets count as event sets here, although GetIsEventSet alone does not include
// them.
bool Reference::IsSpeciesFromEventSet(std::string_view speciesID) const {
    const std::string setID = GetSetIDForSpeciesID(speciesID);
    return GetIsEventSet(setID) || GetIsMiniEventSet(setID);
}

bool Reference::IsSpeciesFromEventSet(const SpeciesItem& species) const {
    return IsSpeciesFromEventSet(species.id);
}

// Both the species' own flag and its set's flag must be on; an unknown species or set gives false.
bool Reference::GetCanAccessSpecies(std::string_view speciesID) const {
    const auto species = GetSpecies(speciesID);
    if (!species || !species->canAccess) return false;
    return GetCanAccessSet(species->region);
}

// The set's flag is an integer and only exactly 1 grants access.
bool Reference::GetCanAccessSet(std::string_view setID) const {
    const auto set = GetSetDetails(setID);
    return set && set->canAccess == 1;
}

// Both outputs are overwritten even when the species is unknown, so values from an earlier call
// never linger.
void Reference::GetAbilityAndArgForID(std::string_view speciesID, std::string& outAbilityID,
                                      std::vector<int>& outExtraAbilityArg) const {
    const auto species = GetSpecies(speciesID);
    outAbilityID = species ? species->abilityID : std::string();
    outExtraAbilityArg = species ? species->extraAbilityObj : std::vector<int>{};
}

// Adds up to three terms: the rarity value, the ability level times a multiplier, and a bonus if
// the set is nearly complete. A rarity value of 3 with ability level 2 gives 3 plus twice the
// multiplier, before the bonus.
int Reference::GetMiniEventValueForSpeciesID(std::string_view speciesID) const {
    const SpeciesItem& species = RequireSpecies(speciesID);
    int value = Enumerations::RarityOperations::GetValueForRarity(
        Enumerations::RarityOperations::Parse(species.rarity));
    // An ability ID of "-" marks a species with no ability. Without the ability manager this term
    // is skipped, and the completion bonus is likewise skipped without the collection manager.
    if (species.abilityID != "-" && _abilityManager)
        value += _abilityManager->GetLevelForAbility(species.abilityID) *
                 Constants::VerrinConstants::miniEventAbilityValueMultiplier;
    if (_collectionManager && _collectionManager->GetIsSetNearingCompletion(species.region))
        value += Constants::VerrinConstants::miniEventCompletionValueBonus;
    return value;
}

// Gives 0 until both the event set list and the collection manager exist, which keeps the HC
// unlock checks below false until then.
int Reference::GetUnlockedEventSetsCount() const {
    if (!EventSetData || !_collectionManager) return 0;
    int count = 0;
    for (const auto& set : *EventSetData)
        if (_collectionManager->IsSetAvailable(set->setID)) ++count;
    return count;
}

// Each early return rules the species out: already owned or placed, not from an event or mini
// event set, in the current or next mini event, or too few event sets unlocked.
bool Reference::CanUnlockSpeciesWithHC(std::string_view speciesID) const {
    const std::string id(speciesID);
    // Level 0 already counts as owned; only a negative level means no owned copy. The second test
    // catches species that are in the forest or storage.
    if (_collectionManager && (_collectionManager->GetHighestLevelOwnedSpeciesByID(id) >= 0 ||
                               _collectionManager->DoesSpeciesExistInForestOrStorage(id)))
        return false;
    // Throws if the species' set is missing from the table, so the ownership test above can return
    // false before that lookup happens.
    const int type = GetSetTypeFromSpeciesID(speciesID);
    if (type != static_cast<int>(Enumerations::SetType::EVENT) &&
        type != static_cast<int>(Enumerations::SetType::MINI_EVENT_REWARD))
        return false;
    const std::string setID = GetSetIDForSpeciesID(speciesID);
    if (_miniEventManager &&
        (_miniEventManager->IsCurrentMiniEventSet(setID) || _miniEventManager->IsNextMiniEventSet(setID)))
        return false;
    // Three unlocked event sets are too few; the fourth opens the feature.
    if (GetUnlockedEventSetsCount() < 4) return false;
    return Constants::VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Wyrmfell;
}

// Follows the same steps as CanUnlockSpeciesWithHC, but the set comes from the decoration manager.
// Without that manager, or for a decoration with no set, the answer is false.
bool Reference::CanUnlockDecorationWithHC(std::string_view decorationID) const {
    const std::string id(decorationID);
    if (_decorationManager && _decorationManager->GetIsDecorOwned(id)) return false;
    const auto setID = _decorationManager ? _decorationManager->GetDecorSetByID(id) : std::nullopt;
    if (!setID) return false;
    // A decoration's set need not be a set of the table (a mission decoration's is not): that is no event
    // set either.
    if (!GetIsSetType(*setID, static_cast<int>(Enumerations::SetType::EVENT)) &&
        !GetIsSetType(*setID, static_cast<int>(Enumerations::SetType::MINI_EVENT_REWARD)))
        return false;
    if (_miniEventManager &&
        (_miniEventManager->IsCurrentMiniEventSet(*setID) || _miniEventManager->IsNextMiniEventSet(*setID)))
        return false;
    if (GetUnlockedEventSetsCount() < 4) return false;
    return Constants::VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Wyrmfell;
}

// Maps a date to its phase and then to the record of that phase. The table needs a record for each
// phase that can occur, otherwise this throws.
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

// Searches by species, not by date. On failure outPhase is reset to null, so a pointer passed in
// by the caller does not survive.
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

// Current lunar and zodiac records.

eng::DateTime Reference::LocalNow() const {
    // The clock is a dependency that must be set first; the current phase lookups fail with this
    // exception without it.
    if (!_timeManager) throw eng::InvalidOperationException("The game database has no game clock");
    // Phases are worked out from the player's local time, so two players in different time zones
    // can get different records at the same moment.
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

// Folds eight phases into five texts: waxing and waning crescents share one, as do the two
// quarters and the two gibbous phases.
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
    // Reached only if the phase is none of the listed enumerators.
    return std::string();
}

// Locking sets.

eng::Task<> Reference::LockSets(eng::CancelToken) {
    const auto& forced =
        _miscManager ? _miscManager->GetMiscValue<std::vector<std::string>>("forceDisableCanAccessSets")
                     : std::vector<std::string>{};
    // With nothing to disable, or no misc manager, the flags and lists stay exactly as they were.
    if (forced.empty()) co_return;
    List<SetDetailsItem> all, events, others;
    std::vector<std::string> locked;
    for (const auto& set : SetData) {
        bool accessible = true;
        if (std::find(forced.begin(), forced.end(), set->setID) != forced.end()) {
            // A set from which the player owns a species stays open even if it is on the list.
            // Without a collection manager ownership can't be checked, and the set is locked.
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
        // Species follow their set: the flag is off exactly when the region is among the locked
        // IDs. This needs the set loop to have finished, since that fills locked.
        item->canAccess = std::find(locked.begin(), locked.end(), item->region) == locked.end();
        species.push_back(item);
    }
    // The members are replaced only now because the loops above iterate over SetData and
    // SpeciesData; assigning earlier would invalidate those iterators.
    SetData = std::move(all);
    EventSetData = std::move(events);
    NonEventSetData = std::move(others);
    SpeciesData = std::move(species);
    co_return;
}

}  // namespace VerrinGamePlatform::Data
