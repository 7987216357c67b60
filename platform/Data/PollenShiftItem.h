#pragma once
// One shift offer of a pollen flower, as the menu shows it: the row's price and name, and the nectar and
// duration both before and after the current pollen multipliers.
#include <string>

#include "engine/Time/TimeSpan.h"

namespace VerrinGamePlatform::Data {

struct PollenShiftItem {
    int shiftID = 0;
    std::string shiftName;
    eng::TimeSpan timeSpan;
    eng::TimeSpan buffedTimeSpan;
    int cost = 0;
    int yield = 0;
    int buffedYield = 0;
};

}  // namespace VerrinGamePlatform::Data
