#pragma once
// The screen's shape as the game reads it.
#include <cstdint>

namespace VerrinGamePlatform::Managers {

enum class Orientation : std::int32_t { portrait = 0, landscape = 1 };

}  // namespace VerrinGamePlatform::Managers
