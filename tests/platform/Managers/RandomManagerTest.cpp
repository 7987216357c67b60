/*
 * Checks that seeded rolls can be repeated: the seed is the player's game id plus a hash of the
 * roll's name plus 100000 times that name's counter, in 32-bit arithmetic that wraps. SetSeed puts
 * this seed into the shared generator, and ResetSeed gives the generator back the state it had
 * before. The counters live in the save, so a roll depends on the player and on how often that
 * kind was rolled before. The tests compare draws from the shared generator with draws from a
 * private one given the expected seed.
 */
#include "platform/Managers/RandomManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Random/Rng.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"

namespace {

using VerrinGamePlatform::Managers::RandomManager;

// Takes its values from the shared generator and so moves it on. Count and range must match
// drawsWithSeed, or equal seeds would still give different lists.
std::vector<int> draws(int count = 4) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(eng::Rng::shared().range(0, 1 << 30));
    return values;
}

// Uses a generator of its own, leaving the shared one and any state held for ResetSeed untouched.
std::vector<int> drawsWithSeed(std::uint32_t seed) {
    eng::Rng rng(static_cast<std::int32_t>(seed));
    std::vector<int> values;
    for (int i = 0; i < 4; ++i) values.push_back(rng.range(0, 1 << 30));
    return values;
}

class RandomManagerTest : public test::PlayerInventoryRecordsFixture {
protected:
    RandomManagerTest() {
        // The id is a round number so its part in the expected seeds is easy to see. It is read
        // again at each SetSeed, which lets a test change it after Init.
        accounts.userGameID = 1000;
        random.Init(inventory, accounts);
    }
    test::FakeAccountProvider accounts;
    RandomManager random;
};

TEST_F(RandomManagerTest, TheTextHashIsTheRuntimesStableOne) {
    struct Case {
        std::string text;
        std::int32_t hash;
    };
    const Case cases[] = {
        {"abc", 1099313834},
        {"", 371857150},
        {"a", 372029373},
        // The walk stops at a zero unit.
        {std::string("ab\0cd", 5), RandomManager::StringHash("ab")},
    };
    for (const auto& c : cases) EXPECT_EQ(RandomManager::StringHash(c.text), c.hash) << c.text;
    EXPECT_NE(RandomManager::StringHash("ab"), RandomManager::StringHash("ba"));
    // Over UTF-16 units: a character past U+FFFF is two units, not four bytes.
    EXPECT_NE(RandomManager::StringHash("\xF0\x9F\xA6\x8B"), RandomManager::StringHash("\xF0\x9F"));
}

TEST_F(RandomManagerTest, EachRollOfAKindGetsTheNextRepeatableSeed) {
    const auto hash = static_cast<std::uint32_t>(RandomManager::StringHash("OrderItem"));
    random.SetSeed("OrderItem", true);
    EXPECT_EQ(draws(), drawsWithSeed(1000 + hash));
    random.ResetSeed();
    random.SetSeed("OrderItem", true);
    // The first roll used counter 0 and raised it to 1, so this seed is 1 x 100000 higher.
    EXPECT_EQ(draws(), drawsWithSeed(1000 + hash + 100000));
    random.ResetSeed();
    EXPECT_EQ(random.GetCounterValue("OrderItem"), 2);
    EXPECT_EQ(save.userData.randomCounters.at("OrderItem"), 2);

    // Without the increment the same roll repeats.
    random.SetSeed("OrderItem", false);
    const auto first = draws();
    random.SetSeed("OrderItem", false);
    EXPECT_EQ(draws(), first);
    EXPECT_EQ(random.GetCounterValue("OrderItem"), 2);
    random.ResetSeed();

    // Another player with the same id and counters rolls the same; no user game still seeds.
    accounts.userGameID = 0;
    random.SetSeed("VideoChestGenerateReward", true);
    EXPECT_EQ(
        draws(),
        drawsWithSeed(static_cast<std::uint32_t>(RandomManager::StringHash("VideoChestGenerateReward"))));
    random.ResetSeed();
}

TEST_F(RandomManagerTest, ResetRestoresTheStateFromBeforeTheFirstSeed) {
    eng::Rng::shared().seed(77);
    // Two seeds follow without a reset between them. The state kept must be this one, not the one
    // left by pack A's draws.
    const eng::Rng::State before = eng::Rng::shared().state();
    random.SetSeed("MiniEventSeedPackA", true);
    draws();
    random.SetSeed("MiniEventSeedPackB", true);
    draws();
    random.ResetSeed();
    EXPECT_EQ(eng::Rng::shared().state(), before);
    draws();
    const eng::Rng::State later = eng::Rng::shared().state();
    random.ResetSeed();  // nothing held: nothing changes
    EXPECT_EQ(eng::Rng::shared().state(), later);
}

TEST_F(RandomManagerTest, LargeCountersWrapTheSeedAround) {
    save.userData.randomCounters["MiniEventCaptureGoal3"] = 30000;  // 30000 x 100000 passes 2^31
    const auto hash = static_cast<std::uint32_t>(RandomManager::StringHash("MiniEventCaptureGoal3"));
    random.SetSeed("MiniEventCaptureGoal3", true);
    // 30000 x 100000 is 3,000,000,000, which fits an unsigned 32-bit value but not a signed one.
    // The sum is done unsigned, where wrapping is well defined, and only then turned into the
    // signed seed.
    EXPECT_EQ(draws(), drawsWithSeed(1000u + hash + 30000u * 100000u));
    random.ResetSeed();
    EXPECT_EQ(random.GetCounterValue("MiniEventCaptureGoal3"), 30001);

    // A name never rolled reads 0. Both increment calls below raise that same counter by one,
    // hence 2.
    EXPECT_EQ(random.GetCounterValue("never"), 0);
    random.ManuallyIncrementSeedCounter("never");
    random.IncrementCounterValue("never");
    EXPECT_EQ(random.GetCounters().at("never"), 2);
}

}  // namespace
