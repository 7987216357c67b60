/*
 * Checks that seeding makes the shared generator repeatable and that random shares respect their
 * cap. The seed tests compare draws, since equal seeds must give equal first draws; each
 * comparison therefore reseeds immediately before drawing.
 */
#include "platform/Utilities/RandomUtils.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/Random/Rng.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::Utilities::RandomUtils;

class RandomUtilsTest : public test::EngineTest {};

TEST_F(RandomUtilsTest, TheBaseSeedReseedsWithOffsets) {
    RandomUtils::SetRandomSeed(1234);
    EXPECT_EQ(RandomUtils::RandomSeed(), 1234);
    // A range of 2^30 values makes an accidental match between two different seeds very unlikely.
    const int first = eng::Rng::shared().range(0, 1 << 30);
    RandomUtils::ResetRandomSeed(0);
    EXPECT_EQ(eng::Rng::shared().range(0, 1 << 30), first);

    RandomUtils::ResetRandomSeed(5);
    const int offsetDraw = eng::Rng::shared().range(0, 1 << 30);
    // 1234 + 5 = 1239, so seeding directly with the sum must give the same draw.
    eng::Rng::shared().seed(1239);
    EXPECT_EQ(eng::Rng::shared().range(0, 1 << 30), offsetDraw);

    // The sum wraps around instead of overflowing.
    RandomUtils::SetRandomSeed(std::numeric_limits<std::int32_t>::max());
    RandomUtils::ResetRandomSeed(1);
    const int wrapped = eng::Rng::shared().range(0, 1 << 30);
    // The largest 32-bit value plus 1 wraps to the smallest.
    eng::Rng::shared().seed(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(eng::Rng::shared().range(0, 1 << 30), wrapped);
}

TEST_F(RandomUtilsTest, PortionsAddUpToOneWithinTheirCaps) {
    // The shares are random, so the rules are checked over many runs. Three caps of 0.5 add up to
    // 1.5, enough to hold the whole.
    for (int run = 0; run < 50; ++run) {
        const auto shares = RandomUtils::RandomPortionsWithIndividualLimit(3, 0.5f);
        ASSERT_EQ(shares.size(), 3u);
        for (float share : shares) {
            EXPECT_GE(share, 0.0f);
            EXPECT_LE(share, 0.5f);
        }
        EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0f), 1.0f, 1e-5f);
    }
    // Caps too small for the whole: every share ends at its cap.
    EXPECT_EQ(RandomUtils::RandomPortionsWithIndividualLimit(2, 0.3f), (std::vector<float>{0.3f, 0.3f}));
    EXPECT_TRUE(RandomUtils::RandomPortionsWithIndividualLimit(0, 0.5f).empty());
    EXPECT_TRUE(RandomUtils::RandomPortionsWithIndividualLimit(-2, 0.5f).empty());
}

}  // namespace
