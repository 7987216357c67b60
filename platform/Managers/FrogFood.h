#pragma once
// Four counts of frog food, fat and thin, ordinary and event; a plain value.
#include <cstdint>
#include <optional>
#include <string>

namespace VerrinGamePlatform::Managers {

class FrogFood {
public:
    std::int32_t FlyFat = 0;
    std::int32_t FlyFatEvent = 0;
    std::int32_t FlyThinEvent = 0;
    std::int32_t FlyThin = 0;

    FrogFood() = default;
    FrogFood(std::int32_t flyFat, std::int32_t flyFatEvent, std::int32_t flyThinEvent, std::int32_t flyThin)
        : FlyFat(flyFat), FlyFatEvent(flyFatEvent), FlyThinEvent(flyThinEvent), FlyThin(flyThin) {}

    void ClearFrogFood();
    // The sum of the four, in 64 bits so large counts cannot overflow.
    std::int64_t GetFrogFoodCount() const;
    // The food at a place, counted from 1, of the stack "FROGFOOD_A" x FlyFat, "FROGFOOD_B" x FlyThin,
    // "FROGFOOD_EVENT_A" x FlyFatEvent, "FROGFOOD_EVENT_B" x FlyThinEvent; none outside the stack
    // (also for an index below 1).
    std::optional<std::string> GetStackedFrogFoodIDFromIndex(int index) const;
};

}  // namespace VerrinGamePlatform::Managers
