#pragma once
// One player event for the games service: its name and its properties.
#include <string>
#include <utility>
#include <vector>

#include "engine/GamesService/GamesService.h"

namespace Quorrel::Achievements {

struct GoogleGameStatsEvent {
    using Value = eng::GamesServiceEvent::Value;
    std::string eventName;
    std::vector<std::pair<std::string, Value>> properties;
};

}  // namespace Quorrel::Achievements
