/*
 * Both grant calls end in Dropped, which counts calls and not creatures: a grant of 5 logs one
 * warning and raises the count by 1.
 */
#include "game/Managers/WorldStandIn.h"

#include "engine/Logging/Log.h"

namespace Glissom::Managers {

void WorldStandIn::AddCreatures(const std::string& creatureID, int quantity, std::int64_t) {
    Dropped(std::to_string(quantity) + " creature(s) " + creatureID);
}

void WorldStandIn::AddCreature(const std::string& creatureID, std::int64_t) {
    Dropped("creature " + creatureID);
}

void WorldStandIn::Dropped(const std::string& what) {
    ++_droppedGrants;
    eng::logWarning("[WorldStandIn] The garden is not built: dropped the grant of " + what);
}

}  // namespace Glissom::Managers
