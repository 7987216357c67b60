#include "engine/Maths/KeyCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(KeyCurve, DefaultIsOneAndKeysInterpolateAndHoldAtTheEnds) {
    const eng::KeyCurve one;
    for (float t : {-5.0f, 0.0f, 0.3f, 1.0f, 7.0f}) EXPECT_EQ(one.evaluate(t), 1.0f);

    const eng::KeyCurve line = eng::KeyCurve::linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(line.evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.evaluate(1.0f), 2.0f);
    EXPECT_EQ(line.evaluate(-1.0f), 0.0f);
    EXPECT_EQ(line.evaluate(3.0f), 4.0f);

    // Flat tangents ease in and out: halfway is half, a quarter is below a quarter.
    const eng::KeyCurve eased({{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}});  // sorted on creation
    EXPECT_FLOAT_EQ(eased.evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(eased.evaluate(0.25f), 0.15625f);
    EXPECT_EQ(eng::KeyCurve(std::vector<eng::KeyCurve::Key>{}).evaluate(1.0f), 0.0f);
    EXPECT_EQ(one.evaluate(std::nanf("")), 1.0f);
}

}  // namespace
