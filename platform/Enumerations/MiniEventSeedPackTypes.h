#pragma once
// The garden mini event's seed packs: the basic pack and the premium one. The save and the seed table
// name a pack by its member name ("seedPackA", "seedPackB").
#include <cstdint>

namespace VerrinGamePlatform::Enumerations {

enum class MiniEventSeedPackTypes : std::int32_t {
    seedPackA = 0,
    seedPackB = 1,
};

// "seedPackA" or "seedPackB".
inline const char* MiniEventSeedPackTypeName(MiniEventSeedPackTypes packType) {
    return packType == MiniEventSeedPackTypes::seedPackB ? "seedPackB" : "seedPackA";
}

}  // namespace VerrinGamePlatform::Enumerations
