/*
 * Checks the random generator: the bounds of its integer, float and disc draws, sequences fixed by
 * seed or saved state, and scripted results that tests can queue. Integer ranges leave out the
 * upper bound, while float ranges can reach both ends. A draw takes a queued result of its kind
 * first and turns to the generator when none is left. Tests on exact ends set the state directly
 * instead of waiting for a rare draw.
 */
#include "engine/Random/Rng.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <vector>

namespace {

// States that make the next unit draw come out exactly 0 and exactly 1: with x = 0 the next output is
// w ^ (w >> 19), so w = 0 gives 0 and w = 0x7FFFF0 gives all of the low 23 bits set.
const eng::Rng::State kNextIsZero{0, 1, 0, 0};
// Worked through: 0x7FFFF0 >> 19 is 0xF, and 0x7FFFF0 ^ 0xF is 0x7FFFFF, which is 23 set bits.
const eng::Rng::State kNextIsOne{0, 0, 0, 0x7FFFF0};

TEST(Rng, IntegerRangeNeverReturnsTheUpperBound) {
    eng::Rng rng(7);
    std::array<int, 3> seen{};
    for (int i = 0; i < 3000; ++i) {
        const int v = rng.range(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2);
        ++seen[static_cast<std::size_t>(v + 1)];
    }
    // About 1000 of each are expected, so 800 leaves wide room for chance; the fixed seed makes
    // the result repeatable anyway.
    for (int count : seen) EXPECT_GT(count, 800);  // each of -1, 0, 1 about a third of the time

    for (int i = 0; i < 100; ++i) EXPECT_EQ(rng.range(5, 6), 5);
}

TEST(Rng, DegenerateIntegerRangesGiveTheLowerBoundWithoutDrawing) {
    eng::Rng rng(3);
    const auto before = rng.state();
    EXPECT_EQ(rng.range(4, 4), 4);
    EXPECT_EQ(rng.range(9, -9), 9);
    // An unchanged state means that an empty or reversed range doesn't shift the draws that come
    // after it.
    EXPECT_EQ(rng.state(), before);
}

TEST(Rng, TheWidestIntegerRangeStaysInside) {
    eng::Rng rng(11);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The span is 4294967295, more than an int can hold, so computing it as a signed
        // difference would overflow.
        const int v = rng.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Rng, FloatDrawsReachBothEnds) {
    eng::Rng rng;
    rng.setState(kNextIsZero);
    EXPECT_EQ(rng.value(), 0.0f);
    rng.setState(kNextIsOne);
    EXPECT_EQ(rng.value(), 1.0f);

    // Set again because the draw before has moved the state on.
    rng.setState(kNextIsZero);
    EXPECT_EQ(rng.range(-3.5f, 7.25f), -3.5f);
    rng.setState(kNextIsOne);
    EXPECT_EQ(rng.range(-3.5f, 7.25f), 7.25f);
}

TEST(Rng, FloatDrawsStayInsideTheirRange) {
    struct Case {
        float a, b;
    };
    // Bounds may come in either order, as in {5, 1}, unlike the integer range, which then returns
    // its first argument. In the last case b - a overflows to infinity, so a plain a + t * (b - a)
    // would leave the range.
    const Case cases[] = {{0.0f, 1.0f}, {-2.0f, -1.0f}, {5.0f, 1.0f}, {0.1f, 0.1f}, {-FLT_MAX, FLT_MAX}};
    eng::Rng rng(99);
    for (const Case& c : cases) {
        const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        for (int i = 0; i < 2000; ++i) {
            const float v = rng.range(c.a, c.b);
            ASSERT_GE(v, lo) << c.a << ".." << c.b;
            ASSERT_LE(v, hi) << c.a << ".." << c.b;
        }
    }
    for (int i = 0; i < 2000; ++i) {
        const float v = rng.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Rng, DiscPointsLieInsideTheUnitDiscAndFillIt) {
    eng::Rng rng(5);
    int quadrants[4] = {};
    float farthest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const auto p = rng.insideUnitDisc();
        const float r2 = p.x * p.x + p.y * p.y;
        ASSERT_LE(r2, 1.0f);
        farthest = std::max(farthest, r2);
        // The sign of x gives the low bit and the sign of y the high one, so the index runs from 0
        // to 3. Even filling puts about 500 points in each quadrant.
        ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
    }
    for (int q : quadrants) EXPECT_GT(q, 350);
    // This is the squared distance. Even filling puts about one point in a hundred beyond 0.99,
    // some 20 of the 2000.
    EXPECT_GT(farthest, 0.99f);
}

TEST(Rng, ASeedGivesTheSameSequenceEveryTime) {
    // Pinned values: saved seeds and replays depend on them, so a change here breaks stored games.
    eng::Rng rng(42);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(rng.range(0, 1000));
    EXPECT_EQ(ints, (std::vector<int>{683, 962, 395, 347, 394, 932}));
    // Depends on the six integer draws before it, so a change in how far they advance the state
    // shows up here as well.
    EXPECT_EQ(rng.value(), 0.548784196f);

    eng::Rng again(42);
    eng::Rng other(43);
    bool differs = false;
    again.seed(42);
    for (int i = 0; i < 6; ++i) {
        const int v = again.range(0, 1000);
        EXPECT_EQ(v, ints[static_cast<std::size_t>(i)]);
        differs |= other.range(0, 1000) != v;
    }
    EXPECT_TRUE(differs);
}

TEST(Rng, RestoringTheStateReplaysTheDraws) {
    eng::Rng rng(-12345);
    rng.range(0, 10);
    const auto saved = rng.state();
    const int a = rng.range(0, 1 << 30);
    const float b = rng.range(-1.0f, 1.0f);
    // Moves the generator well away from the saved state, so that the replay can only come from
    // setState.
    rng.seed(1);
    rng.range(0, 10);
    rng.setState(saved);
    EXPECT_EQ(rng.range(0, 1 << 30), a);
    EXPECT_EQ(rng.range(-1.0f, 1.0f), b);
}

TEST(Rng, AnAllZeroStateDoesNotStick) {
    eng::Rng rng;
    // Shifts and xors of zeros give zeros, so an all-zero state would repeat forever; setState has
    // to replace it with another.
    rng.setState({});
    EXPECT_NE(rng.state(), eng::Rng::State{});
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(rng.range(0, 1000));
    EXPECT_NE(std::count(draws.begin(), draws.end(), draws[0]), 8);
}

TEST(Rng, ScriptedResultsComeFirstAndLeaveTheGeneratorAlone) {
    eng::Rng rng(8);
    eng::Rng reference(8);
    // The three queues are separate, and each gives its values back in the order they were queued.
    rng.queueInts({3, 1});
    rng.queueFloats({0.25f, 1.0f});
    rng.queuePoint({0.5f, -0.5f});

    EXPECT_EQ(rng.range(7, 7), 7);  // a degenerate range takes no scripted value
    EXPECT_EQ(rng.range(0, 10), 3);
    EXPECT_EQ(rng.value(), 0.25f);  // floats serve value() and range(float) alike
    // A scripted float is returned as it stands, neither scaled nor clamped: 1 comes back although
    // the range is 100 to 200.
    EXPECT_EQ(rng.range(100.0f, 200.0f), 1.0f);
    EXPECT_EQ(rng.range(0, 10), 1);
    EXPECT_EQ(rng.insideUnitDisc(), (eng::Rng::Point{0.5f, -0.5f}));
    EXPECT_EQ(rng.scriptedIntsLeft() + rng.scriptedFloatsLeft() + rng.scriptedPointsLeft(), 0u);

    // With the script used up, draws continue exactly where an unscripted generator would be.
    EXPECT_EQ(rng.range(0, 1000), reference.range(0, 1000));
    EXPECT_EQ(rng.value(), reference.value());

    rng.queueInt(5);
    // Drops the queued 5, so the next draw comes from the generator and still matches the
    // reference.
    rng.clearScript();
    EXPECT_EQ(rng.range(0, 1000), reference.range(0, 1000));
}

}  // namespace
