/*
 * Checks a value that moves toward a goal by a share of the distance left, so it starts fast and
 * slows down. A minimum rate sets a floor under the step, and a step that would pass the goal
 * stops on it. The object form keeps its current value and goal between updates, while the static
 * forms hold no state and read and write through callbacks. The looped form does the same on a
 * circle.
 */
#include "extensions/Extensions/Animation/ValueInterpolator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Vector3;
using Quorrel::Extensions::Animation::ValueInterpolator;

TEST(ValueInterpolator, UpdateMovesByTheDistanceLeftAndLandsOnTheGoal) {
    ValueInterpolator interpolator;
    EXPECT_EQ(interpolator.MinRate(), 0.2f);
    EXPECT_EQ(interpolator.RateMult(), 4.0f);
    // The default curve gives 1 even for a negative distance, so it leaves the speed unchanged in
    // both directions.
    EXPECT_EQ(interpolator.EasingCurve().evaluate(-3.0f), 1.0f);
    interpolator.SetGoalValue(10.0f);
    // The share is 4 * 0.1 = 0.4 of the distance left: 10 gives a step of 4, then the remaining 6
    // gives 2.4 and the value is 6.4. The last value is the one held before the latest update.
    EXPECT_FLOAT_EQ(interpolator.Update(0.1f), 4.0f);
    EXPECT_FLOAT_EQ(interpolator.Update(0.1f), 6.4f);
    EXPECT_FLOAT_EQ(interpolator.LastValue(), 4.0f);
    float previous = interpolator.CurrentValue();
    for (int i = 0; i < 100; ++i) {
        const float now = interpolator.Update(0.1f);
        EXPECT_LE(now, 10.0f);
        EXPECT_GE(now, previous);
        previous = now;
    }
    EXPECT_EQ(interpolator.CurrentValue(), 10.0f);  // the floor carries it all the way

    // Downward, and the floor is scaled by the goal: with a goal of 0 the approach is geometric.
    ValueInterpolator down;
    down.SetCurrentValue(10.0f);
    // Here 0.6 of the distance remains after each update: 10 becomes 6, then 3.6.
    EXPECT_FLOAT_EQ(down.Update(0.1f), 6.0f);
    EXPECT_FLOAT_EQ(down.Update(0.1f), 3.6f);

    // The curve scales the speed at the signed distance left.
    ValueInterpolator slow;
    slow.SetEasingCurve(eng::KeyCurve::constant(-100.0f, 100.0f, 0.5f));
    slow.SetGoalValue(10.0f);
    // The plain step of 4 is halved by the constant curve.
    EXPECT_FLOAT_EQ(slow.Update(0.1f), 2.0f);
}

TEST(ValueInterpolator, StaticStepsCallEachCallbackOnce) {
    std::vector<std::string> calls;
    float value = 0.0f;
    const auto step = [&](float intended, float deltaTime, float rateMult, float minRate) {
        ValueInterpolator::Interpolate(
            [&] {
                calls.push_back("intended");
                return intended;
            },
            [&] {
                calls.push_back("current");
                return value;
            },
            [&](float v) {
                calls.push_back("set");
                value = v;
            },
            deltaTime, rateMult, minRate);
    };
    step(10.0f, 0.1f, 4.0f, 0.2f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"intended", "current", "set"}));
    // The share would be only 0.5 * 0.4 = 0.2, so the floor of 10 * 0.1 = 1 takes over and is cut
    // to the 0.5 that is left.
    step(4.5f, 0.1f, 4.0f, 10.0f);  // the floor (1) would pass the goal: stops on it
    EXPECT_FLOAT_EQ(value, 4.5f);
    // With no floor and a share of 0.5 * 1, the value goes half the way from 4.5 to 0.
    step(0.0f, 0.5f, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(value, 2.25f);

    Vector3 position(0, 0, 0);
    // The floor is too small to matter at this distance. The added 0.001 cancels out between
    // length and direction, so the position moves by 0.4 of the way, to about (1.2, 1.6).
    ValueInterpolator::Interpolate([] { return Vector3(3, 4, 0); }, [&] { return position; },
                                   [&](Vector3 v) { position = v; }, 0.1f, 4.0f, 0.2f);
    // The distance plus 0.001, times 0.4, along the direction.
    const float moved = (5.0f + 0.001f) * 0.4f;
    EXPECT_NEAR(position.x, 3.0f / 5.001f * moved, 1e-5f);
    EXPECT_NEAR(position.y, 4.0f / 5.001f * moved, 1e-5f);
}

TEST(ValueInterpolator, LoopedValuesTakeTheShorterWayRound) {
    struct Case {
        float from, to, expected;
    };
    // The first case steps 20 * 0.4 = 8 upward from 350 to 358, and the second steps 8 downward
    // from 10 to 2. In the last case the distance is 1 and its share only 0.4, so the floor of 10
    // * 0.1 = 1 carries the value to 360.5, which wraps to 0.5.
    for (const Case& c : std::vector<Case>{{350, 10, 358},           // up through 360: +20 at 0.4 per unit
                                           {10, 350, 2},             // down through 0
                                           {100, 120, 108},          // no wrap
                                           {359.5f, 0.5f, 0.5f}}) {  // a short way, wraps to 0.5
        float value = c.from;
        ValueInterpolator::InterpolateLooped([&] { return c.to; }, [&] { return value; },
                                             [&](float v) { value = v; }, 360.0f, 0.1f, 4.0f, 10.0f);
        EXPECT_NEAR(value, c.expected, 1e-4f) << c.from << " to " << c.to;
    }
}

}  // namespace
