/*
 * Sums and clears four food counts, and finds which food lies at a given place when they are laid
 * end to end.
 */
#include "platform/Managers/FrogFood.h"

#include <array>
#include <utility>

namespace VerrinGamePlatform::Managers {

void FrogFood::ClearFrogFood() {
    FlyFat = 0;
    FlyFatEvent = 0;
    FlyThinEvent = 0;
    FlyThin = 0;
}

std::int64_t FrogFood::GetFrogFoodCount() const {
    return std::int64_t{FlyFat} + FlyFatEvent + FlyThinEvent + FlyThin;
}

std::optional<std::string> FrogFood::GetStackedFrogFoodIDFromIndex(int index) const {
    if (index < 1) return std::nullopt;
    // Walked without building the stack: a count can be large.
    const std::array<std::pair<const char*, std::int32_t>, 4> stack{{{"FROGFOOD_A", FlyFat},
                                                                     {"FROGFOOD_B", FlyThin},
                                                                     {"FROGFOOD_EVENT_A", FlyFatEvent},
                                                                     {"FROGFOOD_EVENT_B", FlyThinEvent}}};
    std::int64_t left = index;
    for (const auto& [id, count] : stack) {
        // An empty count takes no place, and subtracting a negative one would push the place
        // further along.
        if (count <= 0) continue;
        // With FlyFat 2, FlyThin 0 and FlyFatEvent 3, index 4 leaves 2 after the first food, which
        // falls within the 3: "FROGFOOD_EVENT_A".
        if (left <= count) return std::string(id);
        left -= count;
    }
    return std::nullopt;
}

}  // namespace VerrinGamePlatform::Managers
