#pragma once
// Where a goal stands; saved as the integer.
#include <cstdint>

namespace VerrinGamePlatform::Enumerations {

enum class GoalStatuses : std::int32_t {
    Processing = 0,
    CompletedUnannounced = 1,
    CompletedUnclaimed = 2,
    Claimed = 3,
};

}  // namespace VerrinGamePlatform::Enumerations
