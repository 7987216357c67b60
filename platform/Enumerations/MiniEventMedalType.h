#pragma once
// The medals a mini event awards; they carry over from event to event.
#include <cstdint>

namespace VerrinGamePlatform::Enumerations {

enum class MiniEventMedalType : std::int32_t {
    None = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
    Platinum = 4,
};

}  // namespace VerrinGamePlatform::Enumerations
