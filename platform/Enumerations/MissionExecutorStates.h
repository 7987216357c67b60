#pragma once
// Whether the butterfly on the mission perch can fly the current mission: none on the perch, one that
// lacks a flag the mission asks for, or one that carries them all.
#include <cstdint>

namespace VerrinGamePlatform::Enumerations {

enum class MissionExecutorStates : std::int32_t {
    Unqualified = -1,
    None = 0,
    Qualified = 1,
};

}  // namespace VerrinGamePlatform::Enumerations
