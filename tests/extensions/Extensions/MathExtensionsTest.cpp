/*
 * Checks the math helpers against hand-worked values, calling each static function directly with
 * no engine or shared state. Table-driven tests list inputs beside the expected results, and their
 * loops stream the inputs or the name into the failure message, so a failing row can be told from
 * the others. Exact comparison is used where the result must be a given value, such as an end
 * point or an integer, and a tolerance where rounding is expected.
 */
#include "extensions/Extensions/MathExtensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace {

using Quorrel::Extensions::MathExtensions;

// Angles go through float trigonometry, so a component that is zero on paper may come out as a
// tiny non-zero number; the tolerance of 1e-6 absorbs that.
void expectNear2(eng::Vector2 actual, eng::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f);
    EXPECT_NEAR(actual.y, expected.y, 1e-6f);
}

TEST(MathExtensions, LimitExtremeApproachesTheMaximum) {
    EXPECT_EQ(MathExtensions::LimitExtreme(0.0f, 50.0f), 0.0f);
    EXPECT_FLOAT_EQ(MathExtensions::LimitExtreme(2.0f, 50.0f), 45.0f);
    // The gap to the maximum shrinks tenfold for every two units here: 50 - 45 = 5 at 2, and 50 -
    // 49.5 = 0.5 at 4.
    EXPECT_FLOAT_EQ(MathExtensions::LimitExtreme(4.0f, 50.0f), 49.5f);
}

TEST(MathExtensions, VectorsFromAngles) {
    expectNear2(MathExtensions::RadianToVector2(0.0f), {1.0f, 0.0f});
    expectNear2(MathExtensions::RadianToVector2(1.5707964f, 3.0f), {0.0f, 3.0f});
    expectNear2(MathExtensions::DegreeToVector2(90.0f), {0.0f, 1.0f});
    expectNear2(MathExtensions::DegreeToVector2(-90.0f, 2.0f), {0.0f, -2.0f});
    // Length first, then the angle.
    expectNear2(MathExtensions::GetPointInDirection(2.0f, 180.0f), {-2.0f, 0.0f});
}

TEST(MathExtensions, SpringStartsAtFromOvershootsAndSettlesOnTo) {
    EXPECT_EQ(MathExtensions::Spring(3.0f, 7.0f, 0.0f), 3.0f);
    EXPECT_EQ(MathExtensions::Spring(3.0f, 7.0f, -1.0f), 3.0f);
    // Exact equality matters: from time 1 onwards the result must be the target itself, not a
    // value still swinging close to it.
    EXPECT_EQ(MathExtensions::Spring(3.0f, 7.0f, 1.0f), 7.0f);
    EXPECT_EQ(MathExtensions::Spring(0.0f, 1.0f, 2.0f), 1.0f);
    float highest = 0.0f;
    // Samples the curve in steps of 0.01, because the overshoot lies somewhere between the two
    // ends.
    for (int i = 0; i <= 100; ++i)
        highest = std::max(highest, MathExtensions::Spring(0.0f, 1.0f, i / 100.0f));
    EXPECT_GT(highest, 1.0f);
}

TEST(MathExtensions, ShapingCurvesAtTheEndsAndMiddle) {
    struct Case {
        const char* name;
        float (*curve)(float);
        float at0, atHalf, at1;
    };
    const Case cases[] = {
        {"WeightLow", MathExtensions::WeightLow, 0.0f, 0.75f, 1.0f},
        {"WeightHigh", MathExtensions::WeightHigh, 0.0f, 0.25f, 1.0f},
        {"WeightLowTri", MathExtensions::WeightLowTri, 0.0f, 0.5f, 1.0f},
        {"WeightHighTri", MathExtensions::WeightHighTri, 0.0f, 0.5f, 1.0f},
        {"WeightLowInverseTri", MathExtensions::WeightLowInverseTri, 1.0f, 0.5f, 0.0f},
        {"WeightHighInverseTri", MathExtensions::WeightHighInverseTri, 1.0f, 0.5f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.curve(0.0f), c.at0) << c.name;
        // The middle tells the curves apart, since several share their end values: 0.75 fits 1 -
        // (1 - x)^2 and 0.25 fits x^2.
        EXPECT_FLOAT_EQ(c.curve(0.5f), c.atHalf) << c.name;
        EXPECT_FLOAT_EQ(c.curve(1.0f), c.at1) << c.name;
    }
    // The inverse curves mirror the others, and nothing clamps x.
    EXPECT_FLOAT_EQ(MathExtensions::WeightLowInverseTri(0.3f), 1.0f - MathExtensions::WeightHighTri(0.3f));
    EXPECT_FLOAT_EQ(MathExtensions::WeightHighInverseTri(0.3f), 1.0f - MathExtensions::WeightLowTri(0.3f));
    EXPECT_FLOAT_EQ(MathExtensions::WeightHigh(2.0f), 4.0f);
    // The coefficients run from the cube down to the constant, with x last: 1*8 + 2*4 + 3*2 + 4 =
    // 26.
    EXPECT_FLOAT_EQ(MathExtensions::EvaluateTrinomial(1.0f, 2.0f, 3.0f, 4.0f, 2.0f), 26.0f);
}

TEST(MathExtensions, PointOnTheCircleIsNotInIt) {
    const eng::Vector2 origin{1.0f, 1.0f};
    // The offset is (3, 4), so the distance is exactly 5 and equals the radius; the comparison has
    // to be strict.
    EXPECT_FALSE(MathExtensions::IsPointInCircle({4.0f, 5.0f}, origin, 5.0f));
    EXPECT_TRUE(MathExtensions::IsPointInCircle({4.0f, 4.9f}, origin, 5.0f));
    EXPECT_FALSE(MathExtensions::IsPointInCircle({6.1f, 1.0f}, origin, 5.0f));
    // With a strict comparison a circle of radius 0 contains nothing, not even its own centre.
    EXPECT_FALSE(MathExtensions::IsPointInCircle(origin, origin, 0.0f));
}

TEST(MathExtensions, CosAngleBetweenVectors) {
    EXPECT_FLOAT_EQ(MathExtensions::CosAngleBetweenVectors({2.0f, 0.0f}, {5.0f, 0.0f}), 1.0f);
    EXPECT_FLOAT_EQ(MathExtensions::CosAngleBetweenVectors({0.0f, 3.0f}, {4.0f, 0.0f}), 0.0f);
    EXPECT_FLOAT_EQ(MathExtensions::CosAngleBetweenVectors({1.0f, 1.0f}, {-2.0f, -2.0f}), -1.0f);
}

TEST(MathExtensions, RoundIntByStepRoundsHalvesAwayFromZero) {
    struct Case {
        int num, step, expected;
    };
    // The rows 25 and -25 rule out rounding halves to even, which would give 20 and -20. A step of
    // 0 must give 0 instead of dividing.
    const Case cases[] = {
        {14, 10, 10},
        {15, 10, 20},
        {-14, 10, -10},
        {-15, 10, -20},
        {25, 10, 30},
        {-25, 10, -30},
        {0, 10, 0},
        {7, 3, 6},
        {8, 3, 9},
        {7, 0, 0},
        {INT_MAX, 1, INT_MAX},
        {INT_MIN, 1, INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MathExtensions::RoundIntByStep(c.num, c.step), c.expected) << c.num << " by " << c.step;
    // Beyond the int range on the way: no overflow (the sanitiser would stop here), whatever the result.
    MathExtensions::RoundIntByStep(INT_MAX, 10);
    // The quotient 2147483648 is one more than an int can hold.
    MathExtensions::RoundIntByStep(INT_MIN, -1);
}

TEST(MathExtensions, SaturatedSumsHoldToThe64BitRange) {
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t a, b, sum, difference;
    };
    // The row with -1 and top reaches bottom exactly, without clamping, while bottom minus top is
    // far below the range and is held at its end.
    const Case cases[] = {
        {5, 3, 8, 2},
        {top, 1, top, top - 1},
        {bottom, -1, bottom, bottom + 1},
        {top, bottom, -1, top},
        {bottom, top, -1, bottom},
        {-1, top, top - 1, bottom},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathExtensions::SaturatedAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(MathExtensions::SaturatedSubtract(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}

}  // namespace
