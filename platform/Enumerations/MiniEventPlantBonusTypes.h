#pragma once
// The featured rarity of a garden bonus block: the seed rarities under their own numbers, so a bonus
// type compares with a seed type directly, and `none` for a block without a bonus.
#include <cstdint>

namespace VerrinGamePlatform::Enumerations {

enum class MiniEventPlantBonusTypes : std::int32_t {
    common = 0,
    uncommon = 1,
    rare = 2,
    epic = 3,
    legendary = 4,
    none = 5,
};

}  // namespace VerrinGamePlatform::Enumerations
