/*
 * Checks the easing curves as plain functions of one float. A table drives each listed curve
 * through the same five inputs with a small tolerance, which absorbs float rounding. A second test
 * compares constants and end values exactly, because there a curve has to hit 0 or 1 precisely
 * rather than come close.
 */
#include "extensions/Extensions/Easing.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// One row of the table. The name only labels failures, and the values in at pair up by index with
// the inputs in ks, so both arrays must keep the same order.
struct EasingCase {
    const char* name;
    Easing::Function function;
    std::array<float, 5> at;  // values at 0, 0.25, 0.5, 0.75 and 1, worked out from the formulas in double
};

TEST(Easing, SampleValuesOfAllThirtyOne) {
    // The rows can be cross-checked by hand. An Out curve mirrors its In curve as Out(k) = 1 -
    // In(1 - k): Quadratic::Out at 0.25 is 1 - 0.5625 = 0.4375. For k = 0.25 an InOut curve is
    // half of In(0.5), as in Cubic::InOut with 0.125 / 2 = 0.0625. Back::InOut differs because it
    // uses the larger constant s2.
    const std::vector<EasingCase> cases = {
        {"Linear", &Easing::Linear, {0, 0.25, 0.5, 0.75, 1}},
        {"Quadratic::In", &Easing::Quadratic::In, {0, 0.0625, 0.25, 0.5625, 1}},
        {"Quadratic::Out", &Easing::Quadratic::Out, {0, 0.4375, 0.75, 0.9375, 1}},
        {"Quadratic::InOut", &Easing::Quadratic::InOut, {0, 0.125, 0.5, 0.875, 1}},
        {"Cubic::In", &Easing::Cubic::In, {0, 0.015625, 0.125, 0.421875, 1}},
        {"Cubic::Out", &Easing::Cubic::Out, {0, 0.578125, 0.875, 0.984375, 1}},
        {"Cubic::InOut", &Easing::Cubic::InOut, {0, 0.0625, 0.5, 0.9375, 1}},
        {"Quartic::In", &Easing::Quartic::In, {0, 0.00390625, 0.0625, 0.3164062, 1}},
        {"Quartic::Out", &Easing::Quartic::Out, {0, 0.6835938, 0.9375, 0.9960938, 1}},
        {"Quartic::InOut", &Easing::Quartic::InOut, {0, 0.03125, 0.5, 0.96875, 1}},
        {"Quintic::In", &Easing::Quintic::In, {0, 0.0009765625, 0.03125, 0.2373047, 1}},
        {"Quintic::Out", &Easing::Quintic::Out, {0, 0.7626953, 0.96875, 0.9990234, 1}},
        {"Quintic::InOut", &Easing::Quintic::InOut, {0, 0.015625, 0.5, 0.984375, 1}},
        {"Sinusoidal::In", &Easing::Sinusoidal::In, {0, 0.07612047, 0.2928932, 0.6173166, 1}},
        {"Sinusoidal::Out", &Easing::Sinusoidal::Out, {0, 0.3826834, 0.7071068, 0.9238795, 1}},
        {"Sinusoidal::InOut", &Easing::Sinusoidal::InOut, {0, 0.1464466, 0.5, 0.8535534, 1}},
        {"Exponential::In", &Easing::Exponential::In, {0, 0.005524272, 0.03125, 0.1767767, 1}},
        {"Exponential::Out", &Easing::Exponential::Out, {0, 0.8232233, 0.96875, 0.9944757, 1}},
        {"Exponential::InOut", &Easing::Exponential::InOut, {0, 0.015625, 0.5, 0.984375, 1}},
        {"Circular::In", &Easing::Circular::In, {0, 0.03175416, 0.1339746, 0.3385622, 1}},
        {"Circular::Out", &Easing::Circular::Out, {0, 0.6614378, 0.8660254, 0.9682458, 1}},
        {"Circular::InOut", &Easing::Circular::InOut, {0, 0.0669873, 0.5, 0.9330127, 1}},
        {"Elastic::In", &Easing::Elastic::In, {0, 0.00390625, 0, -0.125, 1}},
        {"Elastic::Out", &Easing::Elastic::Out, {0, 1.125, 1, 0.9960938, 1}},
        // No end cases: the ends miss 0 and 1 by 2^-11.
        {"Elastic::InOut", &Easing::Elastic::InOut, {-0.0004882812, 0, 0.5, 1, 1.000488}},
        {"Back::In", &Easing::Back::In, {0, -0.06413656, -0.0876975, 0.1825903, 1}},
        {"Back::Out", &Easing::Back::Out, {0, 0.8174097, 1.087697, 1.064137, 1}},
        {"Back::InOut", &Easing::Back::InOut, {0, -0.09968184, 0.5, 1.099682, 1}},
        {"Bounce::In", &Easing::Bounce::In, {0, 0.02734375, 0.234375, 0.5273438, 1}},
        {"Bounce::Out", &Easing::Bounce::Out, {0, 0.4726562, 0.765625, 0.9726562, 1}},
        {"Bounce::InOut", &Easing::Bounce::InOut, {0, 0.1171875, 0.5, 0.8828125, 1}},
    };
    // The loop below would pass silently if a row went missing, so the number of rows is pinned
    // first.
    ASSERT_EQ(cases.size(), 31u);
    const std::array<float, 5> ks = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const EasingCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < ks.size(); ++i) {
            EXPECT_NEAR(c.function(ks[i]), c.at[i], 2e-6) << "at " << ks[i];
        }
    }
}

TEST(Easing, ConstantsAndExactEnds) {
    EXPECT_EQ(Easing::Back::s, 1.70158f);
    EXPECT_EQ(Easing::Back::s2, 2.5949094f);
    // The sampled values follow 2^(10(k - 1)), which at k = 0 would give 2^-10, about 0.00098.
    // Exactly 0 therefore needs its own case.
    EXPECT_EQ(Easing::Exponential::In(0.0f), 0.0f);
    EXPECT_EQ(Easing::Exponential::Out(1.0f), 1.0f);
    EXPECT_EQ(Easing::Exponential::Out(0.9999995f), 1.0f);  // near enough to 1
    // At 0.999 the curve itself still applies: 1 - 2^-9.99 is about 0.99902. The margin within
    // which k counts as 1 must stay narrower than 0.001.
    EXPECT_LT(Easing::Exponential::Out(0.999f), 1.0f);
    EXPECT_EQ(Easing::Exponential::InOut(0.0f), 0.0f);
    EXPECT_EQ(Easing::Exponential::InOut(1.0f), 1.0f);
    EXPECT_EQ(Easing::Elastic::In(1.0f), 1.0f);
    EXPECT_EQ(Easing::Elastic::Out(0.0f), 0.0f);
    EXPECT_EQ(Easing::Bounce::Out(1.0f), 1.0f);
    EXPECT_EQ(Easing::Bounce::In(0.0f), 0.0f);
    // Nothing clamps k.
    EXPECT_EQ(Easing::Quadratic::In(2.0f), 4.0f);
    EXPECT_EQ(Easing::Linear(-1.5f), -1.5f);
}

}  // namespace
