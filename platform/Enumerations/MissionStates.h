#pragma once
// Where the current mission stands, as the mission manager reports it.
#include <cstdint>

namespace VerrinGamePlatform::Enumerations {

enum class MissionStates : std::int32_t {
    None = 0,
    NotStarted = 1,
    Started = 2,
    ReadyToFinish = 3,
};

}  // namespace VerrinGamePlatform::Enumerations
