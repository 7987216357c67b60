/*
 * Checks how FrogFood turns an index counted from 1 into the id at that place in its stack, and
 * how it totals and clears its counts.
 */
#include "platform/Managers/FrogFood.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using VerrinGamePlatform::Managers::FrogFood;

TEST(FrogFoodTest, TheStackRunsFatThinThenTheEventKinds) {
    // FlyFat, FlyFatEvent, FlyThinEvent, FlyThin.
    const FrogFood food(2, 1, 1, 1);
    struct Case {
        int index;
        std::optional<std::string> id;
    };
    // Two fat ones fill places 1 and 2, so the thin one, though the last argument, comes at 3.
    const Case cases[] = {
        {1, "FROGFOOD_A"},       {2, "FROGFOOD_A"}, {3, "FROGFOOD_B"}, {4, "FROGFOOD_EVENT_A"},
        {5, "FROGFOOD_EVENT_B"}, {6, std::nullopt}, {0, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(food.GetStackedFrogFoodIDFromIndex(c.index), c.id) << c.index;

    const FrogFood thinOnly(0, 0, 0, 1);
    EXPECT_EQ(thinOnly.GetStackedFrogFoodIDFromIndex(1), "FROGFOOD_B");
    // A negative count adds nothing to the stack.
    const FrogFood negative(-3, 0, 0, 1);
    EXPECT_EQ(negative.GetStackedFrogFoodIDFromIndex(1), "FROGFOOD_B");
}

TEST(FrogFoodTest, CountAndClear) {
    FrogFood food(2147483647, 1, 2, 3);
    // 2147483647 + 1 + 2 + 3 passes the 32-bit range, so the sum needs a wider type.
    EXPECT_EQ(food.GetFrogFoodCount(), 2147483653LL);
    food.ClearFrogFood();
    EXPECT_EQ(food.GetFrogFoodCount(), 0);
    EXPECT_EQ(food.GetStackedFrogFoodIDFromIndex(1), std::nullopt);
}

}  // namespace
