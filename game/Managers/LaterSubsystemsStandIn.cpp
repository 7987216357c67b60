/*
 * Answers both calendar-event queries with an empty optional, whatever set id is asked, and
 * touches no state.
 */
#include "game/Managers/LaterSubsystemsStandIn.h"

namespace Glissom::Managers {

std::optional<std::vector<std::string>> LaterSubsystemsStandIn::GetEventSetFlowerIDs() const {
    return std::nullopt;
}

std::optional<std::string> LaterSubsystemsStandIn::GetEventTypeForSetID(const std::string&) const {
    return std::nullopt;
}

}  // namespace Glissom::Managers
