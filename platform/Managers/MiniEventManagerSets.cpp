// The set queries of the mini-event manager: whether a set the calendar names can still be offered to
// this player, the running event's set and the set the next event will most likely reward. The
// collection rules ask them to keep those sets closed for other uses.
#include <algorithm>

#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/MiniEventManager.h"

namespace VerrinGamePlatform::Managers {

// An unknown set gives an empty list. Null entries are dropped before the sort, whose comparison
// dereferences both sides, and the sort works on a separate list so the reference data keeps its
// own order. Species with equal displayOrder stay in data order.
std::vector<std::string> MiniEventManager::SpeciesIDsByDisplayOrder(const std::string& setID) const {
    std::vector<std::string> ids;
    const Data::Reference::List<Data::SpeciesItem>* species = _reference->GetSpeciesInSet(setID);
    if (species == nullptr) return ids;
    Data::Reference::List<Data::SpeciesItem> ordered;
    for (const auto& item : *species)
        if (item) ordered.push_back(item);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->displayOrder < b->displayOrder; });
    for (const auto& item : ordered) ids.push_back(item->id);
    return ids;
}

// Shared test behind both reward kinds; the callers differ only in which decoration they look up.
// A set passes when it has exactly two species, the second is neither discovered nor in forest or
// storage, and its decoration is not yet owned. Without either manager the answer is no.
bool MiniEventManager::CanClaimSetReward(const std::string& setID,
                                         const std::optional<std::string>& decoration) const {
    if (_collectionManager == nullptr || _decorationManager == nullptr) return false;
    const std::vector<std::string> species = SpeciesIDsByDisplayOrder(setID);
    // This check also guards the index below: a set with one species, or none, has no second entry
    // to read.
    if (species.size() != 2) return false;
    // Only the second species is tested: the first may already be the player's.
    const std::string& second = species[1];
    if (_collectionManager->IsSpeciesDiscovered(second) ||
        _collectionManager->DoesSpeciesExistInForestOrStorage(second))
        return false;
    // A set with no decoration named for this reward can't be claimed, whatever the state of its
    // species.
    if (!decoration || decoration->empty()) return false;
    return !_decorationManager->GetIsDecorOwned(*decoration);
}

bool MiniEventManager::CanClaimSetMiniEventReward(const std::string& setID) const {
    return CanClaimSetReward(setID, _reference->GetSetMiniEventReward(setID));
}

bool MiniEventManager::CanClaimSetSpecialEventReward(const std::string& setID) const {
    return CanClaimSetReward(setID, _reference->GetSetSpecialReward(setID));
}

bool MiniEventManager::IsValidPreferredRewardSet(const std::string& setID) const {
    // The order matters for cost and input: an empty id stops here before any lookup, and the
    // claim test runs last.
    return !setID.empty() && _reference->GetIsMiniEventSet(setID) && CanClaimSetMiniEventReward(setID);
}

bool MiniEventManager::IsValidPreferredRewardSetGlissom(const std::string& setID) const {
    return !setID.empty() && _reference->GetIsEventSet(setID) && CanClaimSetSpecialEventReward(setID);
}

bool MiniEventManager::ValidActivePreferredRewardSet() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    // A record without a preferred set becomes an empty id, which the validity test rejects, so
    // missing and empty are treated alike.
    return record != nullptr && IsValidPreferredRewardSet(record->preferredRewardSet.value_or(""));
}

bool MiniEventManager::ValidActivePreferredRewardSetGlissom() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    return record != nullptr && IsValidPreferredRewardSetGlissom(record->preferredRewardSet.value_or(""));
}

bool MiniEventManager::ValidNextPreferredRewardSet() const {
    return _nextMiniEvent && IsValidPreferredRewardSet(_nextMiniEvent->preferredRewardSet);
}

std::optional<std::string> MiniEventManager::TryGetPreferredRewardSetForCurrentEvent() const {
    if (!ValidActivePreferredRewardSet()) return std::nullopt;
    // The check above has already established that there is an active record and that its set is
    // named and claimable.
    return ActiveMiniEvent()->preferredRewardSet;
}

std::optional<std::string> MiniEventManager::TryGetPreferredRewardSetForNextEvent() const {
    if (!ValidNextPreferredRewardSet()) return std::nullopt;
    return _nextMiniEvent->preferredRewardSet;
}

bool MiniEventManager::AreNextEventRewardsPersonalised() const {
    // Not the plain opposite of ValidNextPreferredRewardSet: with no next event both return false.
    return _nextMiniEvent && !IsValidPreferredRewardSet(_nextMiniEvent->preferredRewardSet);
}

bool MiniEventManager::IsNextEventRewardSetInData() const {
    // Asks only whether the set has details in the reference data; a set the player can no longer
    // claim still counts.
    return _nextMiniEvent && _reference->GetSetDetails(_nextMiniEvent->preferredRewardSet) != nullptr;
}

bool MiniEventManager::IsCurrentMiniEventSet(const std::string& setID) const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    // A deactivated record has no current set, even while it is still the active one.
    if (record == nullptr || record->deactivated || !_reference->GetIsMiniEventSet(setID)) return false;
    const std::string species1 = GetRewardSpecies1();
    const std::string species2 = GetRewardSpecies2();
    // Both reward species must belong to the set. The empty checks come first so that a missing
    // reward is not looked up.
    return !species1.empty() && !species2.empty() && _reference->GetSetIDForSpeciesID(species1) == setID &&
           _reference->GetSetIDForSpeciesID(species2) == setID;
}

bool MiniEventManager::IsNextMiniEventSet(const std::string& setID) const {
    // There is a next set only while no event is running.
    if (!_managerActivated || AnyEventActive() || !_nextMiniEvent || !_reference->GetIsMiniEventSet(setID))
        return false;
    // A valid calendar choice settles the answer for every set id, so the prediction below runs
    // only when that choice is absent or no longer claimable.
    if (IsValidPreferredRewardSet(_nextMiniEvent->preferredRewardSet))
        return setID == _nextMiniEvent->preferredRewardSet;
    if (_collectionManager == nullptr) return false;

    // Predicted: the first reward set of which exactly two species are still to come to the player.
    std::vector<std::string> unmatured = _collectionManager->GetUnMaturedSpeciesIDList();
    // A species already standing in the forest or in storage no longer counts as still to come.
    std::erase_if(unmatured, [this](const std::string& id) {
        return _collectionManager->DoesSpeciesExistInForestOrStorage(id);
    });
    const int rewardSetType = Constants::VerrinConstants::setTypes().at("MINI_EVENT_REWARD");
    std::vector<std::pair<std::string, std::size_t>> kept;  // set id, species still to come
    for (const auto& set : _reference->SetData) {
        if (!set || set->setType != rewardSetType) continue;
        std::vector<std::string> members;
        for (const auto& species : _reference->SpeciesData)
            if (species && species->region == set->setID) members.push_back(species->id);
        std::vector<std::string> toCome;
        // The second search keeps a repeated id from counting twice: for members A, B, C and
        // unmatured A, A, B the count is 2, not 3.
        for (const std::string& id : unmatured)
            if (std::find(members.begin(), members.end(), id) != members.end() &&
                std::find(toCome.begin(), toCome.end(), id) == toCome.end())
                toCome.push_back(id);
        // A set id met twice keeps its last count, at the place it was first met.
        auto found =
            std::find_if(kept.begin(), kept.end(), [&](const auto& e) { return e.first == set->setID; });
        if (found != kept.end())
            found->second = toCome.size();
        else
            kept.emplace_back(set->setID, toCome.size());
    }
    // Only the first match in data order wins: with counts 1, 2, 2 the second set is the predicted
    // one, and asking about the third returns false.
    const auto first = std::find_if(kept.begin(), kept.end(), [](const auto& e) { return e.second == 2; });
    return first != kept.end() && first->first == setID;
}

}  // namespace VerrinGamePlatform::Managers
