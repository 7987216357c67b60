#include "game/Managers/GardenCensus.h"

#include "engine/Text/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/Entities/CaterpillarEntity.h"
#include "game/Entities/EggEntity.h"
#include "game/Entities/IncubatorEntity.h"
#include "game/Entities/MothEntity.h"
#include "game/Entities/PupaEntity.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"

namespace Glissom::Managers {

namespace {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Entities::GameEntity;

// The kinds the census lists, in its order.
const std::vector<std::string>& CountedTypes() {
    static const std::vector<std::string> types = [] {
        std::vector<std::string> stored;
        for (const char* key : {"TYPE_INCUBATOR", "TYPE_EGG", "TYPE_CATERPILLAR", "TYPE_PUPA", "TYPE_BUTTERFLY"})
            stored.push_back(VerrinConstants::entityTypes().at(key));
        return stored;
    }();
    return types;
}

std::size_t Rank(const std::string& type) {
    const auto& types = CountedTypes();
    return static_cast<std::size_t>(std::find(types.begin(), types.end(), type) - types.begin());
}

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

std::string GardenCensus::StateOf(const GameEntity& entity) {
    if (const auto* moth = dynamic_cast<const Entities::MothEntity*>(&entity)) return moth->GetStateString();
    if (const auto* incubator = dynamic_cast<const Entities::IncubatorEntity*>(&entity))
        return IncubatorStateName(incubator->state);
    if (const auto* pupa = dynamic_cast<const Entities::PupaEntity*>(&entity))
        return pupa->Emerging() ? "emerging" : pupa->ReadyToHatch() ? "ready" : "waiting";
    if (const auto* egg = dynamic_cast<const Entities::EggEntity*>(&entity))
        return egg->Hatching() ? "hatching" : egg->ReadyToHatch() ? "ready" : "waiting";
    if (const auto* caterpillar = dynamic_cast<const Entities::CaterpillarEntity*>(&entity))
        return caterpillar->changingIntoPupa ? "pupating" : caterpillar->IsHungry() ? "hungry" : "waiting";
    return entity.timeLeft < 1 ? "ready" : "waiting";
}

GardenCensus GardenCensus::Take(double gameSeconds, const VerrinGamePlatform::Managers::EntityManager* entities,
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
    }
    if (entities != nullptr) {
        for (GameEntity* entity : entities->GetEntitiesOfTypesList(CountedTypes(), true)) {
            if (entity == nullptr || entity->sceneObject().isPendingDestroy()) continue;
            Entry entry;
            entry.type = entity->data.entityType.value_or("");
            entry.guid = entity->data.GUID.value_or("");
            entry.state = StateOf(*entity);
            entry.level = entity->data.currLevel;
            entry.slot = rooms != nullptr ? entity->GetSlotDataItem()._slotID : std::string();
            census.entities.push_back(std::move(entry));
        }
        std::sort(census.entities.begin(), census.entities.end(), [](const Entry& a, const Entry& b) {
            if (Rank(a.type) != Rank(b.type)) return Rank(a.type) < Rank(b.type);
            return a.guid < b.guid;
        });
    }
    return census;
}

std::string GardenCensus::FormatGameTime(double seconds) {
    const auto whole = static_cast<long long>(std::floor(std::max(seconds, 0.0)));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

std::vector<std::string> GardenCensus::Lines() const {
    std::string open;
    for (const std::string& room : openRooms) open += (open.empty() ? "" : ", ") + room;
    std::vector<std::string> lines;
    lines.push_back("Census at " + FormatGameTime(gameSeconds) + " game time: rooms open " +
                    std::to_string(openRooms.size()) + (open.empty() ? "" : " (" + open + ")") + ", closed " +
                    std::to_string(closedRooms) + "; population " + std::to_string(population) + " of " +
                    std::to_string(populationCap) + "; SC " + std::to_string(sc) + ", HC " + std::to_string(hc) +
                    "; " + std::to_string(entities.size()) + " entit" + (entities.size() == 1 ? "y" : "ies") +
                    (musicAwakeness ? "; music awakeness " + eng::format("{0:0.00}", *musicAwakeness) +
                                          ", baseSelection " +
                                          (baseSelection ? std::to_string(*baseSelection) : std::string("unset"))
                                    : std::string()));
    for (const Entry& entry : entities)
        lines.push_back("Census   " + entry.type + " " + entry.guid + " " + entry.state + ", level " +
                        std::to_string(entry.level) + ", slot " + (entry.slot.empty() ? "-" : entry.slot));
    return lines;
}

bool GardenCensus::SameGarden(const GardenCensus& other) const {
    if (openRooms != other.openRooms || closedRooms != other.closedRooms || population != other.population ||
        populationCap != other.populationCap || sc != other.sc || hc != other.hc ||
        entities.size() != other.entities.size())
        return false;
    const std::string& butterfly = VerrinConstants::entityTypes().at("TYPE_BUTTERFLY");
    const std::string& incubator = VerrinConstants::entityTypes().at("TYPE_INCUBATOR");
    for (std::size_t i = 0; i < entities.size(); ++i) {
        Entry mine = entities[i];
        Entry theirs = other.entities[i];
        if (mine.type == butterfly) {
            mine.state = theirs.state;
            mine.slot = theirs.slot;
        }
        // The incubator's state is worked out again a moment after each change, never saved.
        if (mine.type == incubator) mine.state = theirs.state;
        if (!(mine == theirs)) return false;
    }
    return true;
}

int GardenCensus::Count(const std::string& type) const {
    return static_cast<int>(std::count_if(entities.begin(), entities.end(),
                                          [&type](const Entry& entry) { return entry.type == type; }));
}

}  // namespace Glissom::Managers
