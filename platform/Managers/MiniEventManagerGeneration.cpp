// The gifts of a new mini event: the pools it draws from (the species the player may still be given,
// the sets later calendar events have reserved and their decorations, one node's gift from its reward
// row) and this game's generator, which fills the 16 gift lists once and saves them with the event.
// Every draw runs inside one seeded scope, so a player's gifts repeat and the shared generator is handed
// back however the generation ends.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/CustomItemValue.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Data/MiniEventRewardItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/IStoredEntities.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/SeededDrawScope.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;
using Enumerations::QuorrelGame;

namespace {

// Insertion order is kept, and ChooseRewardSpecies relies on that: the first candidate added is
// the one taken when no sort follows.
void AddOnce(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The sets in display order, equal orders in table order.
Data::Reference::List<Data::SetDetailsItem> SetsByDisplayOrder(const Data::Reference& reference) {
    Data::Reference::List<Data::SetDetailsItem> sets;
    // Empty table entries are dropped here, so the comparison below and the loops of the callers
    // can dereference each set without a test.
    for (const auto& set : reference.SetData)
        if (set) sets.push_back(set);
    std::stable_sort(sets.begin(), sets.end(),
                     [](const auto& a, const auto& b) { return a->displayOrder < b->displayOrder; });
    return sets;
}

// The quantity suffix: none below 2, else "_" and the count.
std::string GiftQuantitySuffix(int quantity) {
    // A quantity of 3 gives "_3", while 1 leaves the item name bare.
    return quantity < 2 ? std::string() : "_" + std::to_string(quantity);
}

}  // namespace

// ---- Pools ----

std::vector<std::string> MiniEventManager::GetFutureLockedEventSets() const {
    std::vector<std::string> sets;
    // The clock is read once, so all calendar items are judged against the same moment. An event
    // starting exactly now is no longer in the future and its set is not locked. Two later events
    // with the same set list it twice, which does no harm to callers that erase or look up by id.
    const std::int64_t now = Now();
    for (const CalendarItem& item : _calendarManager->GetAllMiniEvents())
        if (!item.preferredRewardSet.empty() && _reference->GetSetDetails(item.preferredRewardSet) &&
            now < item.startTime)
            sets.push_back(item.preferredRewardSet);
    return sets;
}

std::vector<std::string> MiniEventManager::GetFutureLockedPreferredSetDecorationsList() const {
    const bool specialReward = VerrinConstants::GAME_TYPE == QuorrelGame::Glissom ||
                               VerrinConstants::GAME_TYPE == QuorrelGame::Nocterra;
    std::vector<std::string> decorations;
    for (const std::string& set : GetFutureLockedEventSets()) {
        // The game type decides which of a set's two reward fields is read. A set without a reward
        // adds nothing, so positions in this list do not line up with those of the set list.
        const std::optional<std::string> reward =
            specialReward ? _reference->GetSetSpecialReward(set) : _reference->GetSetMiniEventReward(set);
        if (reward && !reward->empty()) decorations.push_back(*reward);
    }
    return decorations;
}

// Starts from the species the player has not matured, keeps those whose set suits this game's
// events, then takes away the ones already growing and the ones held back for later events. The
// order of the collection's list survives all three steps, and ChooseRewardSpecies uses it to
// break ties.
std::vector<std::string> MiniEventManager::GetValidEventSpeciesIDList() const {
    // Without a collection nothing can be offered, and the generator then goes on with no reward
    // eggs.
    if (_collectionManager == nullptr) return {};
    const bool eventSets = VerrinConstants::GAME_TYPE == QuorrelGame::Glissom ||
                           VerrinConstants::GAME_TYPE == QuorrelGame::Nocterra;
    std::vector<std::string> valid;
    for (const std::string& id : _collectionManager->GetUnMaturedSpeciesIDList()) {
        const std::string set = _reference->GetSetIDForSpeciesID(id);
        if (eventSets ? _reference->GetIsEventSet(set) : _reference->GetIsMiniEventSet(set))
            valid.push_back(id);
    }

    // A species already on its way through the life cycle is not offered.
    const auto& types = VerrinConstants::entityTypes();
    const std::vector<std::string> young = {types.at("TYPE_EGG"), types.at("TYPE_CATERPILLAR"),
                                            types.at("TYPE_PUPA")};
    std::vector<std::string> growing;
    // Only undiscovered species count as growing. A species the player has discovered stays on
    // offer even while another egg, caterpillar or pupa of it exists.
    const auto collect = [&](const std::optional<std::string>& species) {
        if (species && !_collectionManager->IsSpeciesDiscovered(*species)) AddOnce(growing, *species);
    };
    for (const Entities::GameEntity* entity : _entityManager->GetEntitiesOfTypesList(young, false))
        if (entity != nullptr) collect(entity->data.speciesIdentifier);
    if (_storedEntities != nullptr) {
        // Entities in storage are not among those the entity manager lists above, so their records
        // are searched as well. The list is fetched once, before the loop over the three young
        // types.
        const std::vector<Data::EntityDataItem> stored = _storedEntities->GetAllStoredEntities();
        for (const std::string& type : young)
            for (const Data::EntityDataItem& record : stored)
                if (record.entityType == type) collect(record.speciesIdentifier);
    }
    std::erase_if(valid, [&](const std::string& id) { return Holds(growing, id); });

    // Species of a set that a later event prefers are withheld, so that event can still give them
    // as new. A set with no species list is passed over.
    for (const std::string& set : GetFutureLockedEventSets()) {
        const Data::Reference::List<Data::SpeciesItem>* reserved = _reference->GetSpeciesInSet(set);
        if (reserved == nullptr) continue;
        for (const auto& species : *reserved)
            if (species) std::erase(valid, species->id);
    }
    return valid;
}

// Turns one keyword of a reward row into an item string sized to the budget. An empty result means
// the keyword yields nothing, and GetRandomElementsFromList then leaves it out, so a gift can hold
// fewer items than its row asks for.
std::optional<std::string> MiniEventManager::GiftItem(const std::string& keyword, int hcValuePerGift) const {
    // A unit value missing from the misc values is a data fault: the item is left out, logged.
    const auto unit = [&](const char* key) -> const Data::CustomItemValue* {
        const Data::CustomItemValue* record = _miscManager->GetCustomItemValue(key);
        if (record == nullptr)
            eng::logError(std::string("[MiniEventManager] The misc values have no unit value \"") + key +
                          "\": the gift's \"" + keyword + "\" item is left out");
        return record;
    };
    // Whole units that fit the budget, but at least one: a budget of 100 with a unit value of 30
    // gives 3, and with a unit value of 250 it still gives 1. The test for 0 avoids a division by
    // zero and also ends at 1.
    const auto quantity = [&](const Data::CustomItemValue& record) {
        return std::max(1, record.value == 0 ? 0 : hcValuePerGift / record.value);
    };
    // The item name and the key of its unit value are passed apart because they differ in
    // spelling, as with "WispHurryItem" and "WISPHURRYITEM".
    const auto sized = [&](const std::string& name, const char* key) -> std::optional<std::string> {
        const Data::CustomItemValue* record = unit(key);
        if (record == nullptr) return std::nullopt;
        return name + GiftQuantitySuffix(quantity(*record));
    };

    if (keyword == "wispHurryItem") return sized("WispHurryItem", "WISPHURRYITEM");
    if (keyword == "wispNet") return sized("WispNets", "WISPNETS");
    // The amount is written out even when it is 1, so this does not go through GiftQuantitySuffix,
    // which would drop it.
    if (keyword == "hc") return "HC_" + std::to_string(hcValuePerGift);
    if (keyword == "expdresc") {
        static const char* const resources[] = {"EXPDRESC_A", "EXPDRESC_B", "EXPDRESC_C"};
        // The clamp keeps the index inside the three names even if the draw returns its upper
        // bound. The three resources share one unit value, so the pick changes the name but not
        // the quantity.
        const int pick = std::clamp(eng::Rng::shared().range(0, 3), 0, 2);
        return sized(resources[pick], "EXPAND_RESOURCE_TWIG");
    }
    if (keyword == "seedPack") {
        // Both records are fetched before either is tested, so if both are missing both are
        // logged.
        const Data::CustomItemValue* a = unit("SEEDPACK_A");
        const Data::CustomItemValue* b = unit("SEEDPACK_B");
        if (a == nullptr || b == nullptr) return std::nullopt;
        // Widened to 64 bits so the subtraction cannot overflow. With values of 50 and 200 and a
        // budget of 120 the distances are 70 and 80, so pack A wins and 120 / 50 gives
        // "seedPackA_2". A tie also goes to A, while B is given as a single pack.
        const auto distance = [&](const Data::CustomItemValue& r) {
            return std::abs(static_cast<std::int64_t>(r.value) - hcValuePerGift);
        };
        if (distance(*a) <= distance(*b)) return "seedPackA" + GiftQuantitySuffix(quantity(*a));
        return std::string("seedPackB");
    }
    if (keyword == "frog") {
        const Data::CustomItemValue* a = unit("FROGFOOD_A");
        const Data::CustomItemValue* b = unit("FROGFOOD_B");
        if (a == nullptr || b == nullptr) return std::nullopt;
        // The midpoint of the two values decides. With values of 20 and 60 it is 40: a budget of
        // 41 takes the first food, twice, and a budget of 40 takes the second, once.
        const std::int64_t mean = (static_cast<std::int64_t>(a->value) + b->value) / 2;
        if (mean < hcValuePerGift) return a->name + GiftQuantitySuffix(quantity(*a));
        return b->name + GiftQuantitySuffix(quantity(*b));
    }
    if (keyword == "flower") {
        if (_collectionManager == nullptr) return std::nullopt;
        // The range runs from half the budget, rounded up, to the whole of it: a budget of 25 asks
        // for a flower worth 13 to 25.
        std::string flower = _collectionManager->GetRandomFrogDropFlowerInHCRange(
            hcValuePerGift - hcValuePerGift / 2, hcValuePerGift);
        // No flower worth the budget: dropped like a keyword the recipe does not know.
        if (flower.empty()) return std::nullopt;
        return flower;
    }
    if (keyword == "fertiliser") return sized("fertiliserA", "FERTILISER_A");
    return std::nullopt;
}

// Draws without replacement, by position and not by text, so a keyword that the row lists twice
// can be picked twice. All positions are drawn before the first GiftItem call, which may draw
// again; mixing the two would change what a given seed produces.
std::vector<std::string> MiniEventManager::GetRandomElementsFromList(
    const std::vector<std::string>& originalList, int num, int hcValuePerGift) const {
    std::vector<std::size_t> pool(originalList.size());
    for (std::size_t i = 0; i < pool.size(); ++i) pool[i] = i;
    // A count above the list takes the whole list rather than failing half way.
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(num, 0)), pool.size());
    std::vector<std::size_t> picked;
    picked.reserve(count);
    for (std::size_t n = 0; n < count; ++n) {
        // The pool cannot be empty here, because the count was limited to its size, so the upper
        // end of the clamp is 0 or more.
        const int drawn = eng::Rng::shared().range(0, static_cast<int>(pool.size()));
        const auto at = static_cast<std::size_t>(std::clamp(drawn, 0, static_cast<int>(pool.size()) - 1));
        picked.push_back(pool[at]);
        // Erasing keeps the remaining positions in order, so the same rolls lead to the same
        // picks. Swapping with the last entry would be quicker but would change the gifts of a
        // seed.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    std::vector<std::string> gift;
    for (const std::size_t position : picked)
        if (std::optional<std::string> item = GiftItem(originalList[position], hcValuePerGift))
            gift.push_back(std::move(*item));
    return gift;
}

// ---- The generator ----

std::string MiniEventManager::ChooseGrandPrize(const std::vector<std::string>& chosen) const {
    // Without a decoration manager ownership is unknown and each decoration counts as unowned. The
    // tier 3 lookup below then finds nothing, so the choice falls to the event shop.
    const auto unowned = [this](const std::shared_ptr<Data::DecorationItem>& decoration) {
        return decoration &&
               (_decorationManager == nullptr || !_decorationManager->GetIsDecorOwned(decoration->id));
    };
    const auto tier3 = [this](const std::string& setID) {
        return _decorationManager != nullptr ? _decorationManager->GetTier3DecorForSetID(setID) : nullptr;
    };
    const Data::Reference::List<Data::SetDetailsItem> sets = SetsByDisplayOrder(*_reference);
    const int eventType = VerrinConstants::setTypes().at("EVENT");
    // The prize is sought in a fixed order: the tier 3 decoration of a completed event set, then
    // that of a chosen species' set, then the event shop. The first unowned one ends the search.
    if (_collectionManager != nullptr)
        for (const auto& set : sets)
            if (set->setType == eventType && _collectionManager->IsSetCompleted(set->setID))
                if (const auto decoration = tier3(set->setID); unowned(decoration)) return decoration->id;
    for (const std::string& species : chosen)
        if (const auto decoration = tier3(_reference->GetSetIDForSpeciesID(species)); unowned(decoration))
            return decoration->id;

    const int shopType = VerrinConstants::decorationTypes().at("DECOR_EVENT_SHOP_PURCHASE");
    const std::vector<std::string> reserved = GetFutureLockedPreferredSetDecorationsList();
    // Gathers the shop decorations passed over. If the loop ends without a return, the prize is
    // drawn from all of them, so it may be one the player already owns.
    std::vector<std::string> shop;
    for (const auto& decoration : _reference->DecorData) {
        if (!decoration || decoration->decorType != shopType) continue;
        if (unowned(decoration) && !Holds(reserved, decoration->id)) return decoration->id;
        shop.push_back(decoration->id);
    }
    if (shop.empty()) {
        // A game may ship no event-shop decoration: its events then have no grand prize.
        eng::logWarning(
            "[MiniEventManager] No decoration of the event shop to fall back on: the event has no "
            "grand prize");
        return {};
    }
    const int drawn = eng::Rng::shared().range(0, static_cast<int>(shop.size()));
    return shop[static_cast<std::size_t>(std::clamp(drawn, 0, static_cast<int>(shop.size()) - 1))];
}

// Walks the event sets in display order until two species are found. The outputs are written only
// for species found, so the caller passes empty strings and reads an empty one as none.
void MiniEventManager::ChooseRewardSpecies(std::string& species1, std::string& species2,
                                           std::string& grandPrize) const {
    const std::vector<std::string> valid = GetValidEventSpeciesIDList();
    const Data::Reference::List<Data::SetDetailsItem> sets = SetsByDisplayOrder(*_reference);
    const int eventType = VerrinConstants::setTypes().at("EVENT");
    const auto value = [this](const std::string& id) {
        return _reference->GetMiniEventValueForSpeciesID(id);
    };

    std::vector<std::string> chosen;
    for (const auto& set : sets) {
        if (chosen.size() >= 2) break;
        if (set->setType != eventType) continue;
        std::vector<std::string> candidates;
        for (const std::string& id : valid)
            if (_reference->GetSetIDForSpeciesID(id) == set->setID) AddOnce(candidates, id);
        // The pair comes from a single set only if nothing was chosen before: its lowest and
        // highest valued species. If an earlier set gave one, this set adds just its first
        // candidate, unsorted.
        if (candidates.size() >= 2 && chosen.empty()) {
            std::stable_sort(candidates.begin(), candidates.end(),
                             [&](const std::string& a, const std::string& b) { return value(a) < value(b); });
            chosen.push_back(candidates.front());
            chosen.push_back(candidates.back());
        } else if (!candidates.empty()) {
            chosen.push_back(candidates.front());
        }
    }
    // A lone species takes the second place. The first stays empty, so its milestones get no eggs
    // and are filled from the reward rows like ordinary nodes.
    if (chosen.size() == 1) {
        species2 = chosen[0];
    } else if (chosen.size() == 2) {
        // The lower value lands on the early nodes; on a tie the second chosen does.
        const bool secondFirst = value(chosen[0]) >= value(chosen[1]);
        species1 = secondFirst ? chosen[1] : chosen[0];
        species2 = secondFirst ? chosen[0] : chosen[1];
    }
    grandPrize = ChooseGrandPrize(chosen);
}

// Expects the nodes already built and their gift lists empty, since eggs and the prize are
// appended. Eggs and prize go in first, and the remaining nodes are drawn afterwards.
void MiniEventManager::GenerateMiniEventRewardsGlissom() {
    _testIterations = 0;
    Data::MiniEventRewardData* reward = RewardData();
    const Data::MiniEventData* record = ActiveMiniEvent();
    if (reward == nullptr || record == nullptr) return;

    std::string species1, species2, grandPrize;
    if (ValidActivePreferredRewardSetGlissom()) {
        const std::string set = record->preferredRewardSet.value_or("");
        // The first two species are read below without a size test, so the check above has to
        // ensure that the set has two.
        const std::vector<std::string> species = SpeciesIDsByDisplayOrder(set);
        species1 = species[0];
        species2 = species[1];
        grandPrize = _reference->GetSetSpecialReward(set).value_or("");
        // This game writes a set's special reward as "DECOR_" and the decoration id.
        if (grandPrize.find("DECOR") != std::string::npos) {
            const std::size_t cut = grandPrize.find('_');
            // "DECOR_lamp" becomes "lamp". The cut also ends at a second underscore, so
            // "DECOR_lamp_2" becomes "lamp" too.
            if (cut != std::string::npos)
                grandPrize = grandPrize.substr(cut + 1, grandPrize.find('_', cut + 1) - cut - 1);
        }
    } else {
        ChooseRewardSpecies(species1, species2, grandPrize);
    }

    const auto addEggs = [this](const std::array<int, 5>& milestones, const std::string& species) {
        if (species.empty()) return;
        for (const int index : milestones)
            if (index >= 0 && static_cast<std::size_t>(index) < _rewardNodeList.size())
                _rewardNodeList[static_cast<std::size_t>(index)].giftContents.push_back("egg_" + species);
    };
    addEggs(VerrinConstants::EventSpecies1Milestones(), species1);
    addEggs(VerrinConstants::EventSpecies2Milestones(), species2);
    // GetRewardDecor recognises the prize only while it is the sole gift of this node, so nothing
    // else may be added here.
    if (!grandPrize.empty() && _rewardNodeList.size() > DECOR_INDEX)
        _rewardNodeList[DECOR_INDEX].giftContents.push_back(grandPrize);

    // Position i draws from the row with the i-th smallest id, whatever order the path itself has.
    std::vector<int> ids;
    for (const RewardNode& node : _rewardNodeList) ids.push_back(node.id);
    std::sort(ids.begin(), ids.end());
    for (std::size_t i = 0; i < PATH_LENGTH && i < ids.size(); ++i) {
        RewardNode& node = _rewardNodeList[i];
        // Nodes holding an egg or the prize keep it, and no roll is spent on them.
        if (!node.giftContents.empty()) continue;
        if (i == 0 && record->type == MiniEventType::Garden) {
            node.giftContents = {"seedPackB"};
            continue;
        }
        const auto& rows = _reference->MiniEventRewardData;
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r && r->id == ids[i]; });
        if (row == rows.end()) continue;
        // A row giving fewer than one item gives none.
        if ((*row)->giftSize < 1) continue;
        // The row's value is shared out and rounded up: 100 over 3 gifts gives a budget of 34
        // each. The casts matter, as an integer division would already have dropped the fraction.
        const int budget = static_cast<int>(
            std::ceil(static_cast<float>((*row)->hcValue) / static_cast<float>((*row)->giftSize)));
        node.giftContents = GetRandomElementsFromList((*row)->giftContents, (*row)->giftSize, budget);
    }

    // The path's 16 lists: a path built from more rows (all of a table without the event's kind) draws
    // nothing past them.
    std::vector<std::vector<std::string>> contents;
    const std::size_t saved = std::min<std::size_t>(_rewardNodeList.size(), PATH_LENGTH);
    contents.reserve(saved);
    for (std::size_t i = 0; i < saved; ++i) contents.push_back(_rewardNodeList[i].giftContents);
    // Once this is set, InitRewards loads the saved lists and does not draw again, even if some of
    // them are empty.
    reward->rewardContents = std::move(contents);
}

}  // namespace VerrinGamePlatform::Managers
