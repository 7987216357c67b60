/*
 * Tests weighted and uniform random choice by controlling the draws instead of relying on luck.
 * Functions that roll on the engine's generator get scripted values through its queues, or a seed
 * found by probing a twin; those that take a generator as an argument are given a seeded
 * SysRandom. Scripted rolls pin down the boundary between neighbouring entries, and seeded ones
 * show which rolls the real generator can reach. The families differ in how they treat a roll
 * equal to a cumulative weight, so a rule seen in one test can't be carried over to another.
 */
#include "extensions/Extensions/RandomExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Extensions::RandomExtensions;
using Action = RandomExtensions::WeightedAction<std::string>;
using PercentAction = RandomExtensions::PercentWeightedAction<std::string>;
using Coroutine = RandomExtensions::WeightedCoroutine;

// The text is captured by copy, so the returned function doesn't depend on the argument's
// lifetime.
std::function<std::string()> says(std::string text) {
    return [text] { return text; };
}

float justAbove(float v) {
    // The very next float up, for any v below 2; it shows that a boundary is inclusive to the last
    // bit.
    return std::nextafter(v, 2.0f);
}

// Seeds found by probing a twin generator, so tests can put the real generators on a known first roll.
int rngSeedForFirstRoll(int a, int b, int value) {
    // The bounds must equal those used by the code under test, as the same seed gives other
    // results over another range. The upper bound is exclusive.
    for (int seed = 0; seed < 100000; ++seed) {
        eng::Rng probe(seed);
        if (probe.range(a, b) == value) return seed;
    }
    ADD_FAILURE() << "no seed rolls " << value;
    return 0;
}
int rngSeedForFirstUnit(const std::function<bool(float)>& wanted) {
    for (int seed = 0; seed < 100000; ++seed) {
        eng::Rng probe(seed);
        if (wanted(probe.value())) return seed;
    }
    ADD_FAILURE() << "no seed gives the wanted unit draw";
    return 0;
}
// A seed whose generator gives these results of next(0, bound) in turn: (bound, result) pairs.
int sysSeedForRolls(const std::vector<std::pair<int, int>>& rolls) {
    // Each seed gets a fresh probe, because the rolls have to match from the generator's first
    // draw onwards. The bounds belong to the sequence and must follow those of the code under
    // test.
    for (int seed = 0; seed < 100000; ++seed) {
        eng::SysRandom probe(seed);
        if (std::all_of(rolls.begin(), rolls.end(),
                        [&](const auto& roll) { return probe.next(0, roll.first) == roll.second; }))
            return seed;
    }
    ADD_FAILURE() << "no seed gives the wanted rolls";
    return 0;
}

class RandomExtensionsTest : public test::EngineTest {
protected:
    // The functions without a generator parameter draw from this one, so scripting or seeding it
    // steers them.
    eng::Rng& rng() { return engine.random(); }
};

TEST_F(RandomExtensionsTest, ChanceAndCoinCompareTheDrawInclusively) {
    struct Case {
        float chance, draw;
        bool expected;
    };
    // The rule is draw <= chance, so a chance of 0 still succeeds on a draw of exactly 0, and a
    // chance of 1 accepts the top value 1.
    const Case cases[] = {
        {0.0f, 0.0f, true},   {0.0f, justAbove(0.0f), false},   {1.0f, 1.0f, true},
        {0.25f, 0.25f, true}, {0.25f, justAbove(0.25f), false},
    };
    for (const auto& c : cases) {
        rng().queueFloat(c.draw);
        EXPECT_EQ(RandomExtensions::RandomChance(c.chance), c.expected) << c.chance << " vs " << c.draw;
    }
    rng().queueFloats({0.5f, justAbove(0.5f)});
    EXPECT_TRUE(RandomExtensions::FlipCoin());
    EXPECT_FALSE(RandomExtensions::FlipCoin());
}

TEST_F(RandomExtensionsTest, WeightedActionGivesTheFirstEntryTheExtraRollZero) {
    std::vector<Action> args{{1, says("first")}, {1, says("second")}};
    // A total of 2 has three possible rolls, 0 to 2. The first entry takes 0 and 1, the second
    // only 2, so equal weights don't give equal odds.
    const std::pair<int, std::string> cases[] = {{0, "first"}, {1, "first"}, {2, "second"}};
    for (const auto& [roll, expected] : cases) {
        rng().queueInt(roll);
        // The chooser returns a function, and the trailing call runs it.
        EXPECT_EQ(RandomExtensions::RandomWeightedAction(args)(), expected) << roll;
    }
    // The real generator reaches the total itself: the roll's upper bound is total + 1.
    rng().seed(rngSeedForFirstRoll(0, 3, 2));
    EXPECT_EQ(RandomExtensions::RandomWeightedAction(args)(), "second");
}

TEST_F(RandomExtensionsTest, WeightedActionOfZeroWeightOrNoEntries) {
    std::vector<Action> zero{{0, says("only")}};
    // With a total of 0 the only roll is 0, which is not above the cumulative weight 0, so the
    // entry is still chosen.
    EXPECT_EQ(RandomExtensions::RandomWeightedAction(zero)(), "only");
    EXPECT_TRUE(log.entries().empty());

    std::vector<Action> none;
    // With no entries the returned function is empty and must not be called; the error line
    // reports it.
    EXPECT_FALSE(RandomExtensions::RandomWeightedAction(none));
    EXPECT_EQ(log.lines(eng::LogType::Error),
              std::vector<std::string>{"RandomWeightedAction failed to find an action!"});
}

TEST_F(RandomExtensionsTest, WeightFunctionsRunOnceBeforeTheRollAndTheirWeightStays) {
    int calls = 0;
    std::size_t scriptedAtCall = 0;
    std::vector<Action> args{{0, says("fresh"),
                              [&] {
                                  ++calls;
                                  // Records how many scripted rolls are left while the weight
                                  // function runs, which reveals whether the roll came earlier.
                                  scriptedAtCall = rng().scriptedIntsLeft();
                                  return 5;
                              }},
                             {1, says("other")}};
    // Works only with the refreshed weight: a roll of 5 lies within the new 5, but beyond the old
    // 0.
    rng().queueInt(5);
    EXPECT_EQ(RandomExtensions::RandomWeightedAction(args)(), "fresh");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scriptedAtCall, 1u);  // the roll had not been drawn yet
    // The new weight is written back into the caller's own list.
    EXPECT_EQ(args[0].ActionWeight, 5);
    EXPECT_EQ(args[1].UpdateWeight(), 1);  // no function: the weight as it was
}

TEST_F(RandomExtensionsTest, WeightedCoroutineGivesEveryEntryExactlyItsWeight) {
    auto& host = engine.createObject("host").addComponent<eng::Component>();
    std::string chosen;
    auto picks = [&](std::string name) {
        // The callable keeps a reference to chosen and a copy of the name; it records which entry
        // ran and returns an empty routine.
        return [&chosen, name](eng::Component&) {
            chosen = name;
            return eng::Routine{};
        };
    };
    std::vector<Coroutine> args{{1, picks("first")}, {1, picks("second")}};
    // These rolls start at 1, not 0, so a total of 2 has exactly two of them and each entry gets
    // its fair share.
    for (const auto& [roll, expected] : {std::pair{1, "first"}, std::pair{2, "second"}}) {
        rng().queueInt(roll);
        RandomExtensions::RandomWeightedCoroutine(args)(host);
        EXPECT_EQ(chosen, expected) << roll;
    }
    // The seed is probed over [1, 3), which is 1 up to and including the total of 2.
    rng().seed(rngSeedForFirstRoll(1, 3, 2));
    RandomExtensions::RandomWeightedCoroutine(args)(host);
    EXPECT_EQ(chosen, "second");

    // A weight function counts before the roll.
    std::vector<Coroutine> refreshed{{0, picks("refreshed"), [] { return 2; }}};
    rng().queueInt(2);
    RandomExtensions::RandomWeightedCoroutine(refreshed)(host);
    EXPECT_EQ(chosen, "refreshed");
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(RandomExtensionsTest, WeightedCoroutineWithNothingToRollLogsTheRollAndTotal) {
    std::vector<Coroutine> zeros{{0, [](eng::Component&) { return eng::Routine{}; }}};
    std::vector<Coroutine> none;
    // Queued as a marker: if either call drew a number, this value would be used up.
    rng().queueInt(7);
    // Unlike the plain weighted action, an entry of weight 0 is not chosen here: the roll is 1 and
    // the total 0, which is what the error line shows as 1/0.
    EXPECT_FALSE(RandomExtensions::RandomWeightedCoroutine(zeros));
    EXPECT_FALSE(RandomExtensions::RandomWeightedCoroutine(none));
    EXPECT_EQ(rng().scriptedIntsLeft(), 1u);  // a roll over [1, 1) draws nothing
    const std::string line = "RandomWeightedCoroutine failed to find an action! Rolled a 1/0";
    EXPECT_EQ(log.lines(eng::LogType::Error), (std::vector<std::string>{line, line}));
}

TEST_F(RandomExtensionsTest, PercentWeightedActionLeavesTheUncoveredUnitToTheDefault) {
    std::vector<PercentAction> quarter{{0.25f, says("quarter")}};
    // A draw equal to the weight still counts as a hit. Anything above it falls to the default,
    // which comes back wrapped in a function like the other results.
    const std::pair<float, std::string> cases[] = {
        {0.0f, "quarter"}, {0.25f, "quarter"}, {justAbove(0.25f), "none"}, {1.0f, "none"}};
    for (const auto& [draw, expected] : cases) {
        rng().queueFloat(draw);
        EXPECT_EQ(RandomExtensions::RandomPercentWeightedAction(std::string("none"), quarter)(), expected)
            << draw;
    }
    // The real roll spans the whole unit, not just the total of 0.25.
    rng().seed(rngSeedForFirstUnit([](float u) { return u > 0.5f; }));
    EXPECT_EQ(RandomExtensions::RandomPercentWeightedAction(std::string("none"), quarter)(), "none");
}

TEST_F(RandomExtensionsTest, PercentWeightsAboveOneShareTheirTotal) {
    // The function raises the second weight from 0.5 to 0.75 before the roll, so the total is 1.5.
    // With the old weight the total would be 1.25 and the draw of 1.5 would lie beyond it.
    std::vector<PercentAction> args{{0.75f, says("first")}, {0.5f, says("second"), [] { return 0.75f; }}};
    const std::pair<float, std::string> cases[] = {
        {0.75f, "first"}, {justAbove(0.75f), "second"}, {1.5f, "second"}};
    // Queued floats are taken as the roll itself and not scaled by the total: 0.75 is the last
    // value of the first entry and 1.5 the last of the second.
    for (const auto& [draw, expected] : cases) {
        rng().queueFloat(draw);
        EXPECT_EQ(RandomExtensions::RandomPercentWeightedAction(std::string("none"), args)(), expected)
            << draw;
    }
    EXPECT_EQ(args[1].ActionWeight, 0.75f);

    std::vector<PercentAction> none;
    EXPECT_EQ(RandomExtensions::RandomPercentWeightedAction(std::string("fallback"), none)(), "fallback");
}

TEST_F(RandomExtensionsTest, WeightedDictionaryWithIntegerWeights) {
    using Dictionary = RandomExtensions::WeightedDictionary<std::string>;
    // The rule here is roll < cumulative weight, so "A" with weight 0 loses even on a roll of 0.
    const std::map<std::string, int> skewed{{"A", 0}, {"B", 3}};
    for (int roll : {0, 1, 2}) {
        rng().queueInt(roll);
        EXPECT_EQ(Dictionary::GetWeightedValue(skewed), "B") << roll;
    }
    // The total of 3 allows the rolls 0, 1 and 2: the first two are below 2 and give "A", the last
    // gives "B".
    const std::map<std::string, int> split{{"A", 2}, {"B", 1}};
    for (const auto& [roll, expected] : {std::pair{0, "A"}, std::pair{1, "A"}, std::pair{2, "B"}}) {
        rng().queueInt(roll);
        EXPECT_EQ(Dictionary::GetWeightedValue(split), expected) << roll;
    }
    rng().seed(rngSeedForFirstRoll(0, 3, 2));  // the last roll below the total
    EXPECT_EQ(Dictionary::GetWeightedValue(split), "B");

    // The walk follows the container's order.
    const std::vector<std::pair<std::string, int>> listed{{"z", 1}, {"a", 1}};
    rng().queueInt(0);
    EXPECT_EQ(Dictionary::GetWeightedValue(listed), "z");

    rng().queueInt(0);
    EXPECT_EQ(Dictionary::GetWeightedValue(std::map<std::string, int>{}), "");
    // The result is a default-constructed value and not the key 4. For such types a miss can look
    // like a real entry.
    EXPECT_EQ(RandomExtensions::WeightedDictionary<int>::GetWeightedValue(std::map<int, int>{{4, 0}}), 0);
    EXPECT_EQ(rng().scriptedIntsLeft(), 1u);  // a total of 0 draws nothing
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(RandomExtensionsTest, WeightedDictionaryWithFloatWeightsMissesOnTheTotalItself) {
    using Dictionary = RandomExtensions::WeightedDictionary<std::string>;
    const std::map<std::string, float> halves{{"A", 0.5f}, {"B", 0.5f}};
    // The comparison is strict but the float roll can equal the total, so a draw of 1.0 is below
    // no cumulative weight and gives the empty default. Likewise 0.5 already belongs to "B".
    const std::pair<float, std::string> cases[] = {
        {0.0f, "A"}, {std::nextafter(0.5f, 0.0f), "A"}, {0.5f, "B"}, {1.0f, ""}};
    for (const auto& [draw, expected] : cases) {
        rng().queueFloat(draw);
        EXPECT_EQ(Dictionary::GetWeightedValue(halves), expected) << draw;
    }
    EXPECT_EQ(Dictionary::GetWeightedValue(std::map<std::string, float>{}), "");
}

TEST_F(RandomExtensionsTest, WeightedRandomIndexOfAnEmptyListWarns) {
    eng::SysRandom random(1);
    // An empty list has no valid index, so callers must check for -1 before using the result.
    // WeightedRandom turns the same case into a default value, with the same warning.
    EXPECT_EQ(RandomExtensions::WeightedRandomIndex(random, std::vector<float>{}), -1);
    EXPECT_EQ(RandomExtensions::WeightedRandom(random, std::vector<std::string>{},
                                               [](const auto&) { return 1.0f; }),
              "");
    EXPECT_EQ(log.lines(eng::LogType::Warning),
              (std::vector<std::string>{"Tried to return result from empty list",
                                        "Tried to return result from empty list"}));
}

TEST_F(RandomExtensionsTest, WeightedRandomIndexNeverChoosesWeightZero) {
    eng::SysRandom random(3);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(RandomExtensions::WeightedRandomIndex(random, {{0.0f, 0.0f, 5.0f}}), 2);
}

TEST_F(RandomExtensionsTest, WeightedRandomIndexChoosesTheFirstCumulativeAboveTheTarget) {
    // Weights 1 and 3: the target is 4r, so index 0 exactly when r < 0.25.
    bool sawFirst = false, sawSecond = false;
    // Twin generators with the same seed give the same first draw, so the probe predicts the
    // choice. At r = 0.25 the target is exactly 1, which is not below the first cumulative weight,
    // and index 1 wins.
    for (int seed = 0; seed < 200; ++seed) {
        eng::SysRandom probe(seed);
        const int expected = probe.nextDouble() < 0.25 ? 0 : 1;
        eng::SysRandom random(seed);
        ASSERT_EQ(RandomExtensions::WeightedRandomIndex(random, {{1.0f, 3.0f}}), expected) << seed;
        (expected == 0 ? sawFirst : sawSecond) = true;
    }
    // Guards against a run of seeds that only ever exercised one side of the boundary.
    EXPECT_TRUE(sawFirst && sawSecond);

    struct Prize {
        std::string name;
        float weight;
    };
    const std::vector<Prize> prizes{{"none", 0.0f}, {"gem", 2.0f}};
    eng::SysRandom random(9);
    EXPECT_EQ(RandomExtensions::WeightedRandom(random, prizes, [](const Prize& p) { return p.weight; }).name,
              "gem");
}

TEST_F(RandomExtensionsTest, WeightedRandomIndexWithoutAPositiveFiniteTotalGivesMinusOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The totals are 0, 0, -3, 0, -1, then NaN twice whichever place it takes, and infinity. None
    // gives a usable range for the target.
    const std::vector<std::vector<float>> lists = {
        {0.0f},        {0.0f, 0.0f}, {-1.0f, -2.0f}, {1.0f, -1.0f},
        {2.0f, -3.0f}, {nan, 1.0f},  {1.0f, nan},    {inf, 1.0f},
    };
    eng::SysRandom random(5);
    for (const auto& weights : lists) {
        // Cleared for each list so that the count below covers one call only.
        log.clear();
        EXPECT_EQ(RandomExtensions::WeightedRandomIndex(random, weights), -1)
            << ::testing::PrintToString(weights);
        EXPECT_EQ(log.lines(eng::LogType::Warning).size(), 1u);
        // Here 0.0f is the default value for a failed choice and not an element picked from the
        // list.
        EXPECT_EQ(RandomExtensions::WeightedRandom(random, weights, [](float w) { return w; }), 0.0f);
    }
    // A positive total still works with a negative weight in the list.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(RandomExtensions::WeightedRandomIndex(random, {{-1.0f, 3.0f}}), 1);
}

TEST_F(RandomExtensionsTest, NextItemPicksUniformlyOrGivesTheDefault) {
    eng::SysRandom random(11);
    // The pointer form accepts null and treats it like an empty list.
    const std::vector<std::string>* absent = nullptr;
    EXPECT_EQ(RandomExtensions::NextItem(random, absent), "");
    EXPECT_EQ(RandomExtensions::NextItem(random, std::vector<std::string>{}), "");

    const std::vector<std::string> list{"a", "b", "c"};
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[RandomExtensions::NextItem(random, &list)];
    EXPECT_EQ(seen.size(), 3u);
    // An even split would be 100 each; the bound of 60 leaves room for chance while still catching
    // a clear bias.
    for (const auto& [item, count] : seen) EXPECT_GT(count, 60) << item;
}

TEST_F(RandomExtensionsTest, NextInRangeTruncatesTowardZero) {
    eng::SysRandom random(2024);
    std::map<int, int> seen;
    // The range is 10 wide and starts at -5. A value in (-5, -4] is cut to -4, and one in [4, 5)
    // to 4.
    for (int i = 0; i < 4000; ++i) ++seen[RandomExtensions::NextInRange(random, -5, 5)];
    EXPECT_EQ(seen.count(5), 0u);
    EXPECT_EQ(seen.count(-5), 0u);  // only a draw of exactly 0 gives -5
    EXPECT_EQ(seen.begin()->first, -4);
    EXPECT_EQ(seen.rbegin()->first, 4);
    // Zero should come up about 800 times and 4 about 400 times, so a factor of one and a half
    // separates them with some margin.
    EXPECT_GT(seen[0], seen[4] * 3 / 2);  // (-1, 1) all truncates to 0: twice the share

    EXPECT_EQ(RandomExtensions::NextInRange(random, 3, 3), 3);
    for (int i = 0; i < 200; ++i) {
        // The float version cuts nothing: the minimum is possible and the maximum is not.
        const float f = RandomExtensions::NextInRange(random, -1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LT(f, 1.0f);
    }
}

TEST_F(RandomExtensionsTest, NextInRangeOfAWrappingDifferenceStaysInTheIntRange) {
    // 2e9 - (-2e9) wraps to a negative 32-bit difference, so every result lies below min; those that
    // fall past the int range are held at its end instead of converting out of range.
    eng::SysRandom random(8);
    bool held = false;
    for (int i = 0; i < 200; ++i) {
        const int v = RandomExtensions::NextInRange(random, -2000000000, 2000000000);
        // The difference 4000000000 wraps to -294967296, so results run from -2000000000 down
        // towards -2294967296. About half of that stretch lies below INT_MIN.
        ASSERT_LE(v, -2000000000);
        held |= v == INT_MIN;
    }
    EXPECT_TRUE(held);
}

TEST_F(RandomExtensionsTest, RandomOrderDrawsWithReplacement) {
    eng::SysRandom random(4);
    // Weights stay the same after each pick, so one index may fill every place: weights 0 and 3
    // give 1 twice. A total of 0 gives index 0 in all places.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> fixed = {
        {{}, {}}, {{0, 0}, {0, 0}}, {{5, 0, 0}, {0, 0, 0}}, {{0, 3}, {1, 1}}};
    for (const auto& [weights, expected] : fixed)
        EXPECT_EQ(RandomExtensions::RandomOrder(random, weights), expected)
            << ::testing::PrintToString(weights);

    // Weights 2 and 1: roll 2 is the second index's only roll, roll 1 the first index's last.
    eng::SysRandom chosen(sysSeedForRolls({{3, 2}, {3, 1}}));
    EXPECT_EQ(RandomExtensions::RandomOrder(chosen, std::vector<int>{2, 1}), (std::vector<int>{1, 0}));
}

TEST_F(RandomExtensionsTest, RandomUniqueOrderDrawsWithoutReplacement) {
    eng::SysRandom random(6);
    // Once the only weighted index is taken, the remaining total is 0 and the other places are
    // filled with index 0. The result is therefore a permutation only if all weights are positive.
    EXPECT_EQ(RandomExtensions::RandomUniqueOrder(random, std::vector<int>{5, 0, 0}),
              (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(RandomExtensions::RandomUniqueOrder(random, std::vector<int>{0, 0, 7}),
              (std::vector<int>{2, 0, 0}));
    EXPECT_TRUE(RandomExtensions::RandomUniqueOrder(random, std::vector<int>{}).empty());

    // Weights 2, 1, 3: roll 5 of 6 takes index 2; then roll 2 of the remaining 3 takes index 1; index 0 last.
    eng::SysRandom chosen(sysSeedForRolls({{6, 5}, {3, 2}, {2, 1}}));
    EXPECT_EQ(RandomExtensions::RandomUniqueOrder(chosen, std::vector<int>{2, 1, 3}),
              (std::vector<int>{2, 1, 0}));

    int heavyFirst = 0;
    for (int i = 0; i < 200; ++i) {
        auto order = RandomExtensions::RandomUniqueOrder(random, std::vector<int>{1, 2, 97});
        auto sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // With positive weights each index has to appear exactly once, which the sorted copy shows
        // whatever the order.
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2}));
        heavyFirst += order[0] == 2;
    }
    // Weight 97 of 100 should come first in about 194 of 200 rounds; 180 allows for chance.
    EXPECT_GT(heavyFirst, 180);
}

}  // namespace
