#pragma once
// The five seed rarities of the garden mini event; a seed type travels as this number everywhere, also
// as an index into the saved per-rarity lists.
#include <cstdint>

namespace VerrinGamePlatform::Enumerations {

enum class MiniEventSeedTypes : std::int32_t {
    common = 0,
    uncommon = 1,
    rare = 2,
    epic = 3,
    legendary = 4,
};

}  // namespace VerrinGamePlatform::Enumerations
