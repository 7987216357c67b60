/*
 * Answers each query with a fixed value and keeps no state, so calls may come in any order and
 * every ID gets the same reply.
 */
#include "game/Managers/EntityServicesStandIn.h"

namespace Glissom::Managers {

void EntityServicesStandIn::CheckPickupWithEntity(VerrinGamePlatform::Entities::GameEntity&) {}
bool EntityServicesStandIn::IsCurrentMiniEventSet(const std::string&) const { return false; }
bool EntityServicesStandIn::IsNextMiniEventSet(const std::string&) const { return false; }
// No value is not an empty list: a caller has to test the optional before reading IDs.
std::optional<std::vector<std::string>> EntityServicesStandIn::GetEventSetFlowerIDs() const { return std::nullopt; }
std::optional<std::string> EntityServicesStandIn::GetEventTypeForSetID(const std::string&) const {
    return std::nullopt;
}
std::optional<std::string> EntityServicesStandIn::GetDecorSetByID(const std::string&) const { return std::nullopt; }
bool EntityServicesStandIn::GetIsDecorOwned(const std::string&) const { return false; }

}  // namespace Glissom::Managers
