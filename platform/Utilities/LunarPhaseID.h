#pragma once
// The eight moon phases, in the order of a lunar month.
#include <cstdint>

namespace VerrinGamePlatform::Utilities {

enum class LunarPhaseID : std::int32_t {
    NewMoon = 0,
    WaxingCrescent = 1,
    FirstQuarter = 2,
    WaxingGibbous = 3,
    FullMoon = 4,
    WaningGibbous = 5,
    LastQuarter = 6,
    WaningCrescent = 7,
};

}  // namespace VerrinGamePlatform::Utilities
