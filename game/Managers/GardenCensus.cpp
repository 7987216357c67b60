/*
 * Takes a snapshot of the running garden and turns it into text, a drawn map or a comparison. Take
 * reads the managers once and copies what it needs into plain fields, so the methods that work on
 * a finished census no longer touch live entities. StateOf gives each creature a short state
 * string, which Doing and SameGarden later match word for word. Lines writes the terse report,
 * Words the readable one and Plan the map. DescribeMission, DescribeAbilities and DescribeGoals
 * read managers directly and return text for fields that Take leaves unset.
 */
#include "game/Managers/GardenCensus.h"

#include "engine/Text/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/Entities/BeeFlyEntity.h"
#include "game/Entities/CaterpillarEntity.h"
#include "game/Entities/EggEntity.h"
#include "game/Entities/FrogEntity.h"
#include "game/Entities/IncubatorEntity.h"
#include "game/Entities/MothEntity.h"
#include "game/Entities/PollenFlowerBeeEntity.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "game/Entities/PupaEntity.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/DecorationBucket.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/ReceivedGiftItemData.h"
#include "platform/Data/RewardVideoBucket.h"
#include "platform/Data/ShopBucket.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/GoalsManager.h"
#include "platform/Managers/MissionManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"

namespace Glissom::Managers {

namespace {

// "set_1_020 x2, rarity_1_010 x1": each flower held with its count.
std::string FlowersHeldText(const std::vector<std::pair<std::string, int>>& flowers) {
    // An empty list gives an empty string; Lines and Words both test for that first and then leave
    // out the whole line.
    std::string text;
    for (const auto& [flower, count] : flowers)
        text += (text.empty() ? "" : ", ") + flower + " x" + std::to_string(count);
    return text;
}

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Entities::GameEntity;

// The kinds the census lists, in its order.
const std::vector<std::string>& CountedTypes() {
    // Built on the first call and then kept, so the type table is not read before the census is
    // needed. The order here is also the sort order through Rank. A kind added here needs a row in
    // Stages too, or Words and Plan pass over it.
    static const std::vector<std::string> types = [] {
        std::vector<std::string> stored;
        for (const char* key : {"TYPE_INCUBATOR", "TYPE_EGG", "TYPE_CATERPILLAR", "TYPE_PUPA",
                                "TYPE_BUTTERFLY", "TYPE_POLLENFLOWER", "TYPE_BUMBLEBEE", "TYPE_CARPENTERBEE",
                                "TYPE_BEEFLY"})
            stored.push_back(VerrinConstants::entityTypes().at(key));
        return stored;
    }();
    return types;
}

// The position in CountedTypes serves as the sort key. A type outside the list gets the list's
// size, 9, and so sorts after the known kinds.
std::size_t Rank(const std::string& type) {
    const auto& types = CountedTypes();
    return static_cast<std::size_t>(std::find(types.begin(), types.end(), type) - types.begin());
}

// Doing compares these words literally, so a word changed here must change there as well. A "none"
// matches no test there and reads as "settling".
const char* IncubatorStateName(Entities::IncubatorEntity::IncubatorState state) {
    using State = Entities::IncubatorEntity::IncubatorState;
    switch (state) {
        case State::locked:
            return "locked";
        case State::readyToSummon:
            return "readyToSummon";
        case State::playingSummoningSequence:
            return "summoning";
        case State::occupied:
            return "occupied";
        case State::none:
            break;
    }
    return "none";
}

}  // namespace

// The first cast that succeeds decides the text, so a class derived from one tested earlier would
// get the earlier one's wording. The words returned are also keys: Doing picks its sentence by
// them, and SameGarden matches "hatching", "emerging" and "ready" exactly.
std::string GardenCensus::StateOf(const GameEntity& entity) {
    if (const auto* flower = dynamic_cast<const Entities::PollenFlowerEntity*>(&entity)) {
        // The nectar on the ground is what its record holds: clumps in flight included.
        const int nectar = VerrinGamePlatform::Managers::PollenManager::RecordedNectar(
            flower->data.homeRoomID.value_or(""), flower->NectarRecord());
        // Working wins over ready. The result reads like "working shift 2, 20 nectar on the
        // ground", and Doing splits it at the first comma, so nothing before the nectar part may
        // contain one.
        const char* state = flower->Working() ? "working" : flower->Ready() ? "ready" : "idle";
        return std::string(state) + " shift " + std::to_string(flower->data.shift) + ", " +
               std::to_string(nectar) + " nectar on the ground";
    }
    if (const auto* moth = dynamic_cast<const Entities::MothEntity*>(&entity)) return moth->GetStateString();
    if (const auto* incubator = dynamic_cast<const Entities::IncubatorEntity*>(&entity))
        return IncubatorStateName(incubator->state);
    // Emerging is tested before ready, so a pupa already opening is not reported as still waiting
    // for the player. The egg below follows the same order.
    if (const auto* pupa = dynamic_cast<const Entities::PupaEntity*>(&entity))
        return pupa->Emerging() ? "emerging" : pupa->ReadyToHatch() ? "ready" : "waiting";
    if (const auto* egg = dynamic_cast<const Entities::EggEntity*>(&entity))
        return egg->Hatching() ? "hatching" : egg->ReadyToHatch() ? "ready" : "waiting";
    if (const auto* beeFly = dynamic_cast<const Entities::BeeFlyEntity*>(&entity)) {
        // Full is tested before mid, and neither means empty. With stage 1, 5 nectar and a target
        // of 12, a half-filled one reads "stage 1, mid, 5 of 12 nectar". Words prints this text
        // unchanged.
        const char* fullness = beeFly->IsFull() ? "full" : beeFly->IsMid() ? "mid" : "empty";
        return "stage " + std::to_string(entity.data.currStage) + ", " + fullness + ", " +
               std::to_string(entity.data.currNectar) + " of " + std::to_string(beeFly->NectarTarget()) +
               " nectar" + (beeFly->IsFull() ? ", ready to pop" : "");
    }
    // A bee's flight is not saved; what it works on and its ability are.
    if (dynamic_cast<const Entities::PollenFlowerBeeEntity*>(&entity) != nullptr)
        return (entity.data.targetFlower ? "working " + *entity.data.targetFlower
                                         : std::string("wandering")) +
               (entity.data.abilityInUse ? ", recharging" : ", ability ready");
    // "waiting" here means fed: Doing turns it into the time until the caterpillar is hungry
    // again.
    if (const auto* caterpillar = dynamic_cast<const Entities::CaterpillarEntity*>(&entity))
        return caterpillar->changingIntoPupa ? "pupating" : caterpillar->IsHungry() ? "hungry" : "waiting";
    // Anything that matched no cast is judged by its timer alone; less than one second left counts
    // as ready.
    return entity.timeLeft < 1 ? "ready" : "waiting";
}

// Each manager may be null, and the fields that depend on it then keep their defaults. The
// mission, ability, goal, book and exchange fields are not set here; the reports leave out the
// ones that stay empty.
GardenCensus GardenCensus::Take(double gameSeconds,
                                const VerrinGamePlatform::Managers::EntityManager* entities,
                                const VerrinGamePlatform::Managers::RoomManager* rooms,
                                const VerrinGamePlatform::Managers::ForestManager* forest,
                                const VerrinGamePlatform::Managers::PlayerInventory* inventory) {
    GardenCensus census;
    census.gameSeconds = gameSeconds;
    if (rooms != nullptr) {
        for (const auto& room : rooms->GetRoomMap()) {
            if (!room) continue;
            if (room->IsOpen)
                census.openRooms.push_back(room->RoomID);
            else
                ++census.closedRooms;
        }
    }
    if (forest != nullptr) {
        census.population = forest->GetCurrentPopulation();
        census.populationCap = forest->GetCurrentMaxPopulation();
    }
    if (inventory != nullptr) {
        census.sc = inventory->GetSC();
        census.hc = inventory->GetHC();
        census.score = inventory->GetPlayerScore();
        // Rooms without a chop are dropped here, so Words can take an empty list to mean that no
        // expansion has been started.
        for (const auto& [room, chops] : inventory->GetExpansionChops())
            if (chops > 0) census.chops.emplace_back(room, chops);
        // DescribeCage accepts null entities, in which case the text has the cage's food but says
        // nothing of the frog.
        census.cage = DescribeCage(entities, inventory);
        census.storedGifts = static_cast<int>(inventory->GetStoredGifts().size());
        for (const auto& [flower, count] : inventory->GetFlowerInventory()) census.flowersHeld.emplace_back(flower, count);
        // A spot counts as decorated when its piece has an id; a piece that lacks a decorID is
        // still listed, under "?".
        if (const VerrinGamePlatform::Data::DecorationBucket* decorations = inventory->DecorationBucketData())
            for (const auto& [spot, piece] : decorations->decorPlaced)
                if (piece.id) census.decorationsPlaced.emplace_back(spot, piece.decorID.value_or("?"));
        // Records with no purchase are skipped, so a pack that is present in the data but was not
        // bought does not appear.
        if (const VerrinGamePlatform::Data::ShopBucket* shop = inventory->ShopBucketData())
            for (const auto& [pack, record] : shop->itemDataDict)
                if (record.numPurchased > 0) census.shopPurchases.emplace_back(pack, record.numPurchased);
        census.storeDeliveries = static_cast<int>(inventory->DeliveredPurchaseCount());
        if (const VerrinGamePlatform::Data::RewardVideoBucket* videos = inventory->RewardVideoData()) {
            census.videosWatched = videos->totalVideosWatched.value_or(0);
            census.spinOwed = videos->rewardClaimable.value_or(false);
            // The index is what gets stored, so it has to run over empty wedges too. With an
            // active reward, an empty wedge and a spent reward, in that order, wedgesUsedUp holds
            // just 2. Numbering starts at 0.
            for (std::size_t wedge = 0; wedge < videos->playerWheelRewards.size(); ++wedge) {
                const VerrinGamePlatform::Data::PlayerWheelReward& reward = videos->playerWheelRewards[wedge];
                // An isActive that was not set counts as active, so a wedge is used up just when
                // it has an item and is explicitly marked inactive.
                if (reward.item && !reward.item->empty() && !reward.isActive.value_or(true))
                    census.wedgesUsedUp.push_back(static_cast<int>(wedge));
            }
        }
    }
    if (rooms != nullptr) {
        using VerrinGamePlatform::Data::SlotType;
        // Marks for the plan's background. They avoid the capital letters of Stages, so a spot
        // cannot be mistaken for a creature, and the legend at the end of Plan has to name the
        // same four.
        constexpr std::pair<SlotType, char> kinds[] = {
            {SlotType::egg, 'o'}, {SlotType::moth, '.'}, {SlotType::pupa, ':'}, {SlotType::leaf, '%'}};
        for (const auto& room : rooms->GetRoomMap()) {
            // Closed rooms give no spots, since Plan draws open rooms alone.
            if (!room || !room->IsOpen) continue;
            for (const auto& [type, kind] : kinds)
                if (const auto* slots = room->GetSlotsOfType(type))
                    for (const auto& slot : *slots)
                        census.spots.push_back({room->RoomID, kind, slot._position.x, slot._position.y});
        }
    }
    if (entities != nullptr) {
        for (GameEntity* entity : entities->GetEntitiesOfTypesList(CountedTypes(), true)) {
            // An entity waiting to be destroyed can still be in the manager's list; counting it
            // would show a creature that is already gone from play.
            if (entity == nullptr || entity->sceneObject().isPendingDestroy()) continue;
            Entry entry;
            entry.type = entity->data.entityType.value_or("");
            entry.guid = entity->data.GUID.value_or("");
            entry.state = StateOf(*entity);
            entry.level = entity->data.currLevel;
            entry.species = entity->data.speciesIdentifier.value_or("");
            entry.creature = entity->data.uniqueCreatureID;
            // An overdue timer is negative and is stored as 0, so later code can print the wait as
            // it is and test for less than 1.
            entry.secondsLeft = std::max<std::int64_t>(entity->timeLeft, 0);
            const eng::Vector3 at = entity->sceneObject().transform().position();
            entry.x = at.x;
            entry.y = at.y;
            if (rooms != nullptr) {
                // A creature's own slot decides its room. One without a slot room, such as a
                // butterfly in the air, is given the room nearest to its position, so that Plan
                // still has a frame to draw it in.
                const auto slot = entity->GetSlotDataItem();
                entry.slot = slot._slotID;
                entry.room = !slot._roomID.empty() ? slot._roomID : rooms->GetNearestRoomToPoint(at);
            }
            census.entities.push_back(std::move(entry));
        }
        const auto& types = VerrinConstants::entityTypes();
        // The condition adds 1 or 0 per box. Gift boxes and the glowbugs below are not in
        // CountedTypes, so they stay out of the entity list, its total and the plan.
        for (GameEntity* gift : entities->GetEntitiesOfTypeList(types.at("TYPE_GIFT"), true))
            census.giftBoxes += gift != nullptr && !gift->sceneObject().isPendingDestroy();
        for (GameEntity* glowbug : entities->GetEntitiesOfTypeList(types.at("TYPE_GLOWBUG"), true))
            if (glowbug != nullptr && !glowbug->sceneObject().isPendingDestroy())
                census.glowbugs.emplace_back(glowbug->data.GUID.value_or(""),
                                             std::max<std::int64_t>(glowbug->timeLeft, 0));
        // Sorts by kind, then by GUID, so the order does not hang on how the manager stores its
        // entities. SameGarden depends on this, since it compares two lists index by index.
        std::sort(census.entities.begin(), census.entities.end(), [](const Entry& a, const Entry& b) {
            if (Rank(a.type) != Rank(b.type)) return Rank(a.type) < Rank(b.type);
            return a.guid < b.guid;
        });
    }
    return census;
}

// Gives hours, minutes and seconds, with negative times shown as zero and fractions dropped:
// 3725.9 becomes 3725 and prints as 1:02:05. Hours are not wrapped into days.
std::string GardenCensus::FormatGameTime(double seconds) {
    const auto whole = static_cast<long long>(std::floor(std::max(seconds, 0.0)));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

// The header line is written for every census; the sections after it appear just when they have
// something to tell. Each line starts with "Census", which lets the report be picked out of a
// mixed log.
std::vector<std::string> GardenCensus::Lines() const {
    std::string open;
    for (const std::string& room : openRooms) open += (open.empty() ? "" : ", ") + room;
    std::vector<std::string> lines;
    // The music part depends on musicAwakeness alone: without it baseSelection is not printed, and
    // with it a missing baseSelection reads "unset".
    lines.push_back(
        "Census at " + FormatGameTime(gameSeconds) + " game time: rooms open " +
        std::to_string(openRooms.size()) + (open.empty() ? "" : " (" + open + ")") + ", closed " +
        std::to_string(closedRooms) + "; population " + std::to_string(population) + " of " +
        std::to_string(populationCap) + "; SC " + std::to_string(sc) + ", HC " + std::to_string(hc) + "; " +
        std::to_string(entities.size()) + " entit" + (entities.size() == 1 ? "y" : "ies") +
        (musicAwakeness
             ? "; music awakeness " + eng::format("{0:0.00}", *musicAwakeness) + ", baseSelection " +
                   (baseSelection ? std::to_string(*baseSelection) : std::string("unset"))
             : std::string()));
    if (!mission.empty()) lines.push_back("Census   mission " + mission);
    if (!cage.empty()) lines.push_back("Census   cage " + cage);
    for (const Entry& entry : entities)
        lines.push_back("Census   " + entry.type + " " + entry.guid + " " + entry.state + ", level " +
                        std::to_string(entry.level) + ", slot " + (entry.slot.empty() ? "-" : entry.slot));
    if (giftBoxes > 0 || storedGifts > 0)
        lines.push_back("Census   gifts " + std::to_string(giftBoxes) + " in the garden, " +
                        std::to_string(storedGifts) + " stored");
    if (!flowersHeld.empty()) lines.push_back("Census   flowers " + FlowersHeldText(flowersHeld));
    for (const auto& [guid, left] : glowbugs)
        lines.push_back("Census   glowbug " + guid +
                        (left < 1 ? " full" : " filling, " + std::to_string(left) + " s left"));
    for (const std::string& ability : abilities) lines.push_back("Census   ability " + ability);
    for (const auto& [spot, decorID] : decorationsPlaced)
        lines.push_back("Census   decoration " + decorID + " placed on " + spot);
    // Deliveries alone are enough for this line. With no pack bought and two deliveries it reads
    // "Census   shop, store deliveries 2".
    if (!shopPurchases.empty() || storeDeliveries > 0) {
        std::string line = "Census   shop";
        for (const auto& [pack, count] : shopPurchases) line += " " + pack + " x" + std::to_string(count);
        lines.push_back(line + ", store deliveries " + std::to_string(storeDeliveries));
    }
    for (const auto& [gems, coins] : exchanges)
        lines.push_back("Census   exchange HC " + std::to_string(gems) + " -> SC " + std::to_string(coins));
    // The condition is the list of moves, not the number stored, so a storage that holds creatures
    // but was not used through the menu gets no line here.
    if (!storageMoves.empty())
        lines.push_back("Census   storage " + std::to_string(stored) + " of " + std::to_string(storageSlots) +
                        " slots, " + std::to_string(storageMoves.size()) + " move(s) through the menu");
    if (!goals.empty()) {
        std::string line = "Census   goals";
        for (const auto& [goal, state] : goals) line += " " + goal + ":" + state;
        lines.push_back(line);
    }
    // Badges share the line of the pages. Pages A 3 and B 1 with badges A 2 give "Census   book A
    // 3 B 1, badges A 2".
    if (!bookPages.empty()) {
        std::string line = "Census   book";
        for (const auto& [chapter, pages] : bookPages) line += " " + chapter + " " + std::to_string(pages);
        if (!bookBadges.empty()) line += ", badges";
        for (const auto& [chapter, count] : bookBadges) line += " " + chapter + " " + std::to_string(count);
        lines.push_back(line);
    }
    // Shown once a video was watched or a spin is owed. Two spent wedges, 0 and 4, end the line
    // with "used up 0 4"; with none spent it ends with "used up none".
    if (videosWatched > 0 || spinOwed) {
        std::string line = "Census   wheel videos " + std::to_string(videosWatched) +
                           (spinOwed ? ", spin owed" : ", no spin owed") + ", used up";
        for (const int wedge : wedgesUsedUp) line += " " + std::to_string(wedge);
        if (wedgesUsedUp.empty()) line += " none";
        lines.push_back(line);
    }
    return lines;
}

// Lists first the creatures' active effects, then the decorations that have an ability. Null
// managers shorten the list instead of failing. The value of now must be in seconds on the same
// clock as the start times stored with the effects, because the two are subtracted.
std::vector<std::string> GardenCensus::DescribeAbilities(
    const VerrinGamePlatform::Managers::EntityManager* entities,
    const VerrinGamePlatform::Managers::PlayerInventory* inventory,
    const VerrinGamePlatform::Managers::DecorationManager* decorations, std::int64_t now) {
    std::vector<std::string> lines;
    if (entities != nullptr) {
        for (GameEntity* entity : entities->GetEntitiesOfTypesList(CountedTypes(), true)) {
            if (entity == nullptr || !entity->data.effectFlag || entity->data.effectFlag->empty()) continue;
            std::string flags;
            for (const auto& [id, timing] : *entity->data.effectFlag) {
                // The pair holds a duration and a start time, and an effect is timed just when
                // both are at least 1. With duration 300, start 1000 and now 1100, 200 seconds
                // remain, shown as "3 min 20 s". An effect past its end shows "0 s", and an
                // untimed one lasts "until used".
                const bool timed = timing.first >= 1 && timing.second >= 1;
                flags +=
                    (flags.empty() ? "" : ", ") + id +
                    (timed
                         ? " for " + FormatWait(std::max<std::int64_t>(timing.second + timing.first - now, 0))
                         : std::string(" until used"));
            }
            lines.push_back("the " + entity->data.entityType.value_or("entity") + " " +
                            entity->data.GUID.value_or("?") + ": " + flags);
        }
    }
    const auto* bucket = inventory != nullptr ? inventory->DecorationBucketData() : nullptr;
    if (bucket != nullptr && decorations != nullptr) {
        for (const auto& [spot, decor] : bucket->decorPlaced) {
            // Decorations with no decorID, or whose decorID has no ability, are left out, so the
            // list names just those a player can use.
            const auto ability = decor.decorID ? decorations->GetDecorAbilityByID(*decor.decorID) : nullptr;
            if (!ability) continue;
            // The address is that of the record inside the bucket, not of a copy, because the loop
            // binds by reference.
            const std::int64_t left = decorations->GetDecorAbilityTimeLeft(&decor);
            // A cooldown is reported just while the ability is marked in use and time remains; a
            // mark that outlasts its timer reads as ready.
            lines.push_back("the decoration " + decor.decorID.value_or("?") + " on spot " + spot + ": " +
                            ability->id +
                            (decor.abilityInUse && left > 0 ? " cooling down, ready in " + FormatWait(left)
                                                            : std::string(" ready")));
        }
    }
    return lines;
}

// Pairs each goal's id with a one-word status, in the order of GoalsDetails. Null goals give an
// empty list, and a status outside the four named ones becomes "unknown" so that the goal still
// shows.
std::vector<std::pair<std::string, std::string>> GardenCensus::DescribeGoals(
    const VerrinGamePlatform::Managers::GoalsManager* goals) {
    using VerrinGamePlatform::Enumerations::GoalStatuses;
    std::vector<std::pair<std::string, std::string>> states;
    if (goals == nullptr) return states;
    for (const auto& goal : goals->GoalsDetails()) {
        const GoalStatuses status = goals->GetGoalStatus(goal.id);
        states.emplace_back(goal.id, status == GoalStatuses::Processing             ? "counting"
                                     : status == GoalStatuses::CompletedUnannounced ? "unannounced"
                                     : status == GoalStatuses::CompletedUnclaimed   ? "claimable"
                                     : status == GoalStatuses::Claimed              ? "claimed"
                                                                                    : "unknown");
    }
    return states;
}

// Joins the food counts from the inventory with the state of the frog among the entities. A null
// inventory gives an empty string, which makes both reports drop the cage line; a cage without
// food says "empty" instead.
std::string GardenCensus::DescribeCage(const VerrinGamePlatform::Managers::EntityManager* entities,
                                       const VerrinGamePlatform::Managers::PlayerInventory* inventory) {
    if (inventory == nullptr) return {};
    auto* counts =
        const_cast<VerrinGamePlatform::Managers::PlayerInventory*>(inventory)->GetFlowersInWorldOrInCage(
            VerrinGamePlatform::Managers::SpawnsListType::InCage);
    std::string held;
    // Walking the fixed list of food ids, not the counts, keeps the order steady between censuses
    // and leaves out other flowers. An id with no entry counts as 0 and is not shown.
    for (const std::string& id : VerrinConstants::FrogFoodIdentifiers()) {
        int count = 0;
        if (counts != nullptr)
            if (const auto found = counts->find(id); found != counts->end()) count = found->second;
        if (count > 0) held += (held.empty() ? "" : ", ") + id + " " + std::to_string(count);
    }
    std::string line = held.empty() ? "empty" : held;
    if (entities == nullptr) return line;
    for (auto* entity :
         entities->GetEntitiesOfTypeList(VerrinConstants::entityTypes().at("TYPE_FLOWERFROG"), true))
        if (const auto* frog = dynamic_cast<const Entities::FrogEntity*>(entity)) {
            static const char* const states[] = {"IDLE", "WORKING", "READY"};
            // The number of the state picks its word, so the three words must stay in the order of
            // the frog's states. A value outside 0 to 2 prints "?" and does not index past the
            // array.
            const int state = static_cast<int>(frog->GetState());
            // The count "shown" comes from the frog entity and the amounts before it from the
            // inventory, so the two can be compared in one line, as in "; the frog WORKING,
            // locked, 1 shown".
            line += std::string("; the frog ") + (state >= 0 && state < 3 ? states[state] : "?") +
                    (frog->IsUnlocked() ? "" : ", locked") + ", " + std::to_string(frog->CagedFood().size()) +
                    " shown";
            // One frog is described; further ones in the list are ignored.
            break;
        }
    return line;
}

// The early returns go from the broadest case to the narrowest: no manager, missions still locked,
// none selected, and just then the state of the selected one. Null missions give an empty string,
// which hides the line in both reports.
std::string GardenCensus::DescribeMission(const VerrinGamePlatform::Managers::MissionManager* missions,
                                          VerrinGamePlatform::Managers::RoomManager* rooms) {
    using VerrinGamePlatform::Enumerations::MissionStates;
    if (missions == nullptr) return {};
    if (!missions->IsMissionUnlocked())
        return "locked until score " + std::to_string(missions->MissionUnlockScore());
    const auto id = missions->CurrentMissionID();
    if (!id) return "none selected";
    std::string line = "\"" + *id + "\" ";
    const VerrinGamePlatform::Data::EntityDataItem* away = missions->CurrentMissionExecutor();
    const std::string butterfly = away != nullptr ? "the butterfly " + away->GUID.value_or("?") : "";
    switch (missions->CurrentMissionState()) {
        case MissionStates::NotStarted: {
            // Null rooms read the same as a perch with nobody on it.
            const auto* perch = rooms != nullptr ? rooms->GetMissionSlot().GetOccupier() : nullptr;
            return line + "not started, " +
                   (perch != nullptr ? "the butterfly " + perch->data.GUID.value_or("?") + " on the perch"
                                     : std::string("the perch empty"));
        }
        case MissionStates::Started:
            return line + "running, " + FormatWait(missions->CurrentMissionLeftSeconds()) + " left, " +
                   butterfly + " away on it";
        case MissionStates::ReadyToFinish:
            return line + (missions->CurrentMissionWinFlag() ? "won" : "failed") + ", " + butterfly +
                   " back by the pad to be claimed";
        // A mission that is still selected but has no state falls through to the last return and
        // reads as claimed.
        case MissionStates::None:
            break;
    }
    return line + "claimed";
}

// Shows at most two units and rounds down: 59 gives "59 s", 125 gives "2 min 5 s", and 7260 gives
// "2 h 1 min". A zero second part is left out, so 3600 is "1 h", and from an hour upward the
// seconds are dropped, so 3659 is "1 h" as well. Negative waits become "0 s".
std::string GardenCensus::FormatWait(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    if (seconds < 60) return std::to_string(seconds) + " s";
    if (seconds < 3600) {
        const std::int64_t rest = seconds % 60;
        return std::to_string(seconds / 60) + " min" + (rest != 0 ? " " + std::to_string(rest) + " s" : "");
    }
    const std::int64_t minutes = seconds / 60 % 60;
    return std::to_string(seconds / 3600) + " h" +
           (minutes != 0 ? " " + std::to_string(minutes) + " min" : "");
}

namespace {

// The stage's letter on the plan, and its name in words.
struct Stage {
    // Looked up in entityTypes() to get the string that an Entry holds as its type; the key itself
    // is not compared with an Entry.
    const char* key;
    // More than a mark on the map: Doing and Words branch on it, and Plan's legend spells it out,
    // so a changed letter has to change in all of them.
    char letter;
    const char* name;
};
constexpr Stage Stages[] = {
    {"TYPE_INCUBATOR", 'I', "the incubator"}, {"TYPE_EGG", 'E', "egg"},
    {"TYPE_CATERPILLAR", 'C', "caterpillar"}, {"TYPE_PUPA", 'P', "pupa"},
    {"TYPE_BUTTERFLY", 'B', "butterfly"},     {"TYPE_POLLENFLOWER", 'F', "pollen flower"},
    {"TYPE_BUMBLEBEE", 'U', "bumblebee"},     {"TYPE_CARPENTERBEE", 'W', "carpenter bee"},
    {"TYPE_BEEFLY", 'Y', "bee-fly"}};

// Returns a pointer into the static table, valid for the whole run, or null for a type without a
// row. Callers skip a null stage.
const Stage* StageOf(const std::string& type) {
    for (const Stage& stage : Stages)
        if (VerrinConstants::entityTypes().at(stage.key) == type) return &stage;
    return nullptr;
}

// A butterfly's flight state as a player sees it.
std::string Flight(const std::string& state) {
    // These are names given by the moth's GetStateString. A state that is not listed here falls
    // through to "flying", so a new resting state would need its own line.
    if (state == "Perching") return "perching";
    if (state == "Hover" || state == "PreHover") return "hovering";
    if (state.empty()) return "settling";
    return "flying";
}

// Turns the state string and the remaining seconds into a phrase. Words calls it for the
// incubator, egg, caterpillar, pupa, pollen flower and butterfly; bees and bee-flies are printed
// from their state directly, so the default branch serves the butterfly.
std::string Doing(const GardenCensus::Entry& e, const Stage& stage) {
    const std::string wait = GardenCensus::FormatWait(e.secondsLeft);
    switch (stage.letter) {
        case 'I':
            if (e.state == "readyToSummon") return "ready to summon";
            if (e.state == "locked") return "closed: the garden is full";
            if (e.state == "summoning") return "summoning";
            if (e.state == "occupied") return "holding a creature";
            return "settling";
        case 'E':
            // Whatever is neither hatching nor ready is taken as waiting and shows the timer.
            return e.state == "hatching" ? "hatching"
                   : e.state == "ready"  ? "ready to hatch"
                                         : "hatches in " + wait;
        case 'C':
            return e.state == "pupating" ? "turning into a pupa"
                   : e.state == "hungry" ? "hungry"
                                         : "fed, hungry again in " + wait;
        case 'F': {
            // "working shift 2, 20 nectar on the ground": the wait goes in after the shift.
            const auto comma = e.state.find(',');
            // Without a comma, find gives npos, so the head is the whole state and the ground part
            // stays empty.
            const std::string head = e.state.substr(0, comma);
            const std::string ground = comma == std::string::npos ? std::string() : e.state.substr(comma);
            // A match at position 0 is a prefix test, needed because the shift number follows the
            // word. With 180 seconds left, "working shift 2, 20 nectar on the ground" becomes
            // "working shift 2, ready in 3 min, 20 nectar on the ground".
            if (head.rfind("working", 0) == 0) return head + ", ready in " + wait + ground;
            if (head.rfind("ready", 0) == 0) return head + ", ready to harvest" + ground;
            return "idle" + ground;
        }
        case 'P':
            return e.state == "emerging" ? "emerging"
                   : e.state == "ready"  ? "ready to emerge"
                                         : "emerges in " + wait;
        default:
            // A butterfly in state "PreHover" at level 3 with 90 seconds left reads "hovering,
            // level 3, yield ready in 1 min 30 s".
            return Flight(e.state) + ", level " + std::to_string(e.level) + ", " +
                   (e.secondsLeft < 1 ? std::string("yield ready") : "yield ready in " + wait);
    }
}

}  // namespace

// The species lookup is optional: with an empty function the raw species identifier is printed. It
// is used just for eggs, caterpillars, pupae and butterflies.
std::vector<std::string> GardenCensus::Words(
    const std::function<std::string(const std::string&)>& speciesName) const {
    std::string open;
    for (const std::string& room : openRooms) open += (open.empty() ? "" : ", ") + room;
    // The total is the sum of open and closed, so 3 open and 9 closed rooms read "3 of 12 rooms
    // open".
    const int rooms = static_cast<int>(openRooms.size()) + closedRooms;
    std::vector<std::string> lines;
    lines.push_back("Census at " + FormatGameTime(gameSeconds) +
                    " game time: " + std::to_string(openRooms.size()) + " of " + std::to_string(rooms) +
                    " rooms open" + (open.empty() ? "" : " (" + open + ")") + ", " +
                    std::to_string(population) + " of " + std::to_string(populationCap) + " places taken, " +
                    std::to_string(stored) + " in storage; " + std::to_string(sc) + " SC, " +
                    std::to_string(hc) + " HC, score " + std::to_string(score));
    if (!mission.empty()) lines.push_back("  the mission: " + mission);
    if (!chops.empty()) {
        std::string rooms;
        int total = 0;
        for (const auto& [room, count] : chops) {
            rooms += (rooms.empty() ? "" : ", ") + room + " " + std::to_string(count) + " of 5";
            total += count;
        }
        lines.push_back("  the expansions' chops: " + rooms + " (" + std::to_string(total) + " in all)");
    }
    if (!cage.empty()) lines.push_back("  the frog's cage: " + cage);
    for (const Entry& e : entities) {
        const Stage* stage = StageOf(e.type);
        if (stage == nullptr) continue;
        if (stage->letter == 'I') {
            lines.push_back("  the incubator: " + Doing(e, *stage));
            continue;
        }
        if (stage->letter == 'F') {
            lines.push_back("  a pollen flower, level " + std::to_string(e.level) + ", " + Doing(e, *stage));
            continue;
        }
        // StateOf already words these three kinds for reading, so their state goes out as it is,
        // without a species or a level.
        if (stage->letter == 'U' || stage->letter == 'W' || stage->letter == 'Y') {
            lines.push_back(std::string("  a ") + stage->name + ", " + e.state);
            continue;
        }
        const std::string name = speciesName ? speciesName(e.species) : e.species;
        std::string line = std::string("  ") + (stage->letter == 'E' ? "an " : "a ") + stage->name + " of " +
                           name + ", " + Doing(e, *stage);
        // The butterfly's level is already in the text from Doing; the caterpillar's is added
        // here, and eggs and pupae show none.
        if (stage->letter == 'C') line += ", level " + std::to_string(e.level);
        lines.push_back(line);
    }
    if (giftBoxes > 0 || storedGifts > 0)
        lines.push_back("  gifts: " + std::to_string(giftBoxes) + (giftBoxes == 1 ? " box" : " boxes") +
                        " in the garden, " + std::to_string(storedGifts) + " stored for a free gift slot");
    if (!flowersHeld.empty()) lines.push_back("  flowers held: " + FlowersHeldText(flowersHeld));
    for (const auto& glowbug : glowbugs)
        lines.push_back(glowbug.second < 1
                            ? std::string("  a glowbug, full: its hard currency waits to be collected")
                            : "  a glowbug, filling: full in " + FormatWait(glowbug.second));
    for (const std::string& ability : abilities) lines.push_back("  " + ability);
    if (!decorationsPlaced.empty()) {
        std::string line = "  decorations placed:";
        for (std::size_t i = 0; i < decorationsPlaced.size(); ++i)
            line += std::string(i == 0 ? " " : ", ") + decorationsPlaced[i].second + " on spot " +
                    decorationsPlaced[i].first;
        lines.push_back(line);
    }
    if (!shopPurchases.empty() || storeDeliveries > 0) {
        std::string line = "  bought in the shop:";
        for (std::size_t i = 0; i < shopPurchases.size(); ++i)
            line += std::string(i == 0 ? " " : ", ") + shopPurchases[i].first + " " +
                    (shopPurchases[i].second == 1 ? "once" : std::to_string(shopPurchases[i].second) + " times");
        // Reached when there are deliveries but no packs, which gives "bought in the shop:
        // nothing; 2 store purchases delivered".
        if (shopPurchases.empty()) line += " nothing";
        lines.push_back(line + "; " + std::to_string(storeDeliveries) +
                        (storeDeliveries == 1 ? " store purchase" : " store purchases") + " delivered");
    }
    for (const auto& [gems, coins] : exchanges)
        lines.push_back("  exchanged in the shop this run: " + std::to_string(gems) + (gems == 1 ? " gem" : " gems") +
                        " for " + std::to_string(coins) + " coins");
    // As in Lines, this depends on moves having been made; the number in storage is in the header
    // line either way.
    if (!storageMoves.empty()) {
        lines.push_back("  storage: " + std::to_string(stored) + " of " + std::to_string(storageSlots) +
                        " slots used; through its menu this run:");
        for (const std::string& move : storageMoves) lines.push_back("    " + move);
    }
    if (!goals.empty()) {
        std::string line = "  the goals:";
        for (std::size_t i = 0; i < goals.size(); ++i)
            line += std::string(i == 0 ? " " : ", ") + goals[i].first + " " + goals[i].second;
        lines.push_back(line);
    }
    if (!bookPages.empty()) {
        std::string line = "  the collection book:";
        for (std::size_t i = 0; i < bookPages.size(); ++i)
            line += std::string(i == 0 ? " " : ", ") + bookPages[i].first + " " + std::to_string(bookPages[i].second) +
                    (bookPages[i].second == 1 ? " page" : " pages");
        // The first badge opens the second half of the line and the rest follow with commas: "A 3
        // pages, B 1 page; waiting to be claimed: A 2".
        for (std::size_t i = 0; i < bookBadges.size(); ++i)
            line += std::string(i == 0 ? "; waiting to be claimed: " : ", ") + bookBadges[i].first + " " +
                    std::to_string(bookBadges[i].second);
        lines.push_back(line);
    }
    if (videosWatched > 0 || spinOwed) {
        std::string line = "  the prize wheel: " + std::to_string(videosWatched) +
                           (videosWatched == 1 ? " video" : " videos") + " watched, " +
                           (spinOwed ? "a spin owed" : "no spin owed") + "; ";
        if (wedgesUsedUp.empty()) {
            line += "every wedge still to win";
        } else {
            line += wedgesUsedUp.size() == 1 ? "wedge" : "wedges";
            // The first number is tested before the last, so a single wedge gets a plain space and
            // no "and". Wedges 0, 3 and 5 give "wedges 0, 3 and 5 won until the renewal".
            for (std::size_t i = 0; i < wedgesUsedUp.size(); ++i)
                line += std::string(i == 0                         ? " "
                                    : i + 1 == wedgesUsedUp.size() ? " and "
                                                                   : ", ") +
                        std::to_string(wedgesUsedUp[i]);
            line += " won until the renewal";
        }
        lines.push_back(line);
    }
    return lines;
}

// Draws one framed box per open room, 40 characters wide and 8 high inside the frame, and then a
// single legend. Positions are scaled to each room's own extent, so distances in two boxes cannot
// be compared.
std::vector<std::string> GardenCensus::Plan() const {
    constexpr int Width = 40;
    constexpr int Height = 8;
    std::vector<std::string> lines;
    for (const std::string& room : openRooms) {
        // The room's extent is that of its spots, so the plan keeps its layout from census to census; a
        // creature beyond them (a butterfly in flight) is drawn at the nearest edge.
        float minX = 0, maxX = 0, minY = 0, maxY = 0;
        // Tells whether the bounds hold a real point yet. Without it the starting zeros would
        // count as a corner and stretch rooms that lie away from the origin.
        bool any = false;
        auto widen = [&](float x, float y) {
            if (!any) {
                minX = maxX = x;
                minY = maxY = y;
                any = true;
            }
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        };
        for (const Spot& spot : spots)
            if (spot.room == room) widen(spot.x, spot.y);
        // A room without spots takes its extent from the creatures in it. With neither, nothing is
        // drawn and the box stays blank.
        if (!any)
            for (const Entry& e : entities)
                if (e.room == room) widen(e.x, e.y);
        std::vector<std::string> grid(Height, std::string(Width, ' '));
        auto put = [&](float x, float y, char c) {
            // The lower limit on the span avoids a division by zero when a room has one spot or
            // its spots lie in a straight line.
            const float spanX = std::max(maxX - minX, 1e-3f), spanY = std::max(maxY - minY, 1e-3f);
            // Scales to columns 0 to 39. In a room from x -4 to 4, a spot at 0 gives 4 / 8 * 39 =
            // 19.5, which rounds to column 20. The clamp is what brings a creature outside the
            // extent to the edge.
            const int col =
                std::clamp(static_cast<int>(std::lround((x - minX) / spanX * (Width - 1))), 0, Width - 1);
            // Measured down from maxY, because row 0 is printed first while y grows upward.
            const int row =
                std::clamp(static_cast<int>(std::lround((maxY - y) / spanY * (Height - 1))), 0, Height - 1);
            grid[row][col] = c;
        };
        // Spots go in before the creatures, because a later mark overwrites an earlier one in the
        // same cell: a creature hides its nest or perch. Among creatures in one cell, the last in
        // census order shows.
        for (const Spot& spot : spots)
            if (spot.room == room) put(spot.x, spot.y, spot.kind);
        for (const Entry& e : entities)
            if (e.room == room)
                if (const Stage* stage = StageOf(e.type)) put(e.x, e.y, stage->letter);
        std::string top = "+-- " + room + " ";
        top += std::string(Width + 2 - top.size() - 1, '-') + "+";
        lines.push_back(top);
        for (const std::string& row : grid) lines.push_back("|" + row + "|");
        lines.push_back("+" + std::string(Width, '-') + "+");
    }
    // Written even when no room is open. It is plain text, not built from Stages or the spot
    // marks, so it has to be kept in step with them by hand.
    lines.push_back(
        "I incubator, E egg, C caterpillar, P pupa, B butterfly, F pollen flower, U bumblebee, "
        "W carpenter bee, Y bee-fly; spots: o nest, . perch, : pupa, % leaf");
    return lines;
}

// Compares what should survive a save and a reload, and tolerates what moves on by itself. Timers,
// positions and species take no part. Both censuses need the entity order that Take gives, since
// entries are paired by index.
bool GardenCensus::SameGarden(const GardenCensus& other) const {
    // Equal entity counts are checked here first, which keeps the index into the other list within
    // range below.
    if (openRooms != other.openRooms || closedRooms != other.closedRooms || population != other.population ||
        populationCap != other.populationCap || sc != other.sc || hc != other.hc || stored != other.stored ||
        entities.size() != other.entities.size())
        return false;
    const std::string& butterfly = VerrinConstants::entityTypes().at("TYPE_BUTTERFLY");
    const std::string& incubator = VerrinConstants::entityTypes().at("TYPE_INCUBATOR");
    for (std::size_t i = 0; i < entities.size(); ++i) {
        // A copy, so that the allowances below can adjust it without changing this census.
        Entry mine = entities[i];
        const Entry& theirs = other.entities[i];
        // A butterfly keeps flying between two censuses, so its state and slot are taken over from
        // the other side; its GUID and level must still agree.
        if (mine.type == butterfly) {
            mine.state = theirs.state;
            mine.slot = theirs.slot;
        }
        // The incubator's state is worked out again a moment after each change, never saved.
        if (mine.type == incubator) mine.state = theirs.state;
        // A hatch or an emergence under way when the game went is played again from the ready egg or pupa.
        if ((mine.state == "hatching" || mine.state == "emerging") && theirs.state == "ready")
            mine.state = "ready";
        // The same allowance in the other direction, so the result does not depend on which census
        // is asked to compare.
        if (mine.state == "ready" && (theirs.state == "hatching" || theirs.state == "emerging"))
            mine.state = theirs.state;
        if (mine.type != theirs.type || mine.guid != theirs.guid || mine.state != theirs.state ||
            mine.level != theirs.level || mine.slot != theirs.slot)
            return false;
    }
    return true;
}

// Expects the type string as found among the values of entityTypes(), not its "TYPE_" key. Gift
// boxes and glowbugs are kept outside the entity list, so asking for them gives 0.
int GardenCensus::Count(const std::string& type) const {
    return static_cast<int>(std::count_if(entities.begin(), entities.end(),
                                          [&type](const Entry& entry) { return entry.type == type; }));
}

}  // namespace Glissom::Managers
