#pragma once
// The soft-guidance hints, as the soft guidance and the entities that suppress some of them name them.
#include <cstdint>

namespace VerrinGamePlatform::Tutorials {

enum class SoftGuidanceKeys : std::int32_t {
    BUTTERFLY_READY_TO_FUSE = 0,
    CATERPILLAR_READY_TO_MOVE = 1,
    PUPA_READY_TO_HATCH = 2,
    CATERPILLAR_READY_TO_FEED = 3,
    INCUBATOR_READFY_TO_SUMMON = 4,
    FROG_CAGE_FULL = 5,
    EGG_READY_TO_HATCH = 6,
    FLOWER_READY_TO_POP = 7,
    FLOWER_READY_TO_MAKE_POLLEN = 8,
    BUTTERFLY_READY_TO_COLLECT = 9,
    FYBER_CREATURE_VIDEO_AVAILABLE = 10,
    GLOWBUG_READY_TO_HARVEST = 11,
    EXPANSION_READY_TO_CHOP = 12,
};

}  // namespace VerrinGamePlatform::Tutorials
