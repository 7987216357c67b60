/*
 * Checks that a scope object reseeds a random generator for as long as it lives and puts the
 * earlier state back when it ends, by normal exit or by exception. One form seeds the shared
 * generator from the player's id and a named counter; the other seeds a given generator from an
 * event name and block number. The tests record draws inside a scope, compare them with a
 * generator seeded by hand, and compare the state before and after.
 */
#include "platform/Managers/SeededDrawScope.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Random/Rng.h"
#include "platform/Managers/RandomManager.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"

namespace {

using VerrinGamePlatform::Managers::RandomManager;
using VerrinGamePlatform::Managers::SeededDrawScope;

// Draws advance the generator, so each call needs a freshly seeded one to be comparable. Four
// values from a range of 2^30 make a chance match between different seeds very unlikely.
std::vector<int> scopeTestDraws(eng::Rng& rng) {
    std::vector<int> values;
    for (int i = 0; i < 4; ++i) values.push_back(rng.range(0, 1 << 30));
    return values;
}

class SeededDrawScopeTest : public test::PlayerInventoryRecordsFixture {
protected:
    SeededDrawScopeTest() {
        // This id enters the player seed; the expected value in the first test adds the same 1000.
        accounts.userGameID = 1000;
        random.Init(inventory, accounts);
        // The shared generator outlives each test, so it is put in a known state before the
        // snapshot that later checks compare with.
        eng::Rng::shared().seed(4242);
        before = eng::Rng::shared().state();
    }
    test::FakeAccountProvider accounts;
    RandomManager random;
    eng::Rng::State before;
};

TEST_F(SeededDrawScopeTest, PlayerDrawsAreTheSeededRollAndEveryExitResetsTheSeed) {
    std::vector<int> inside;
    {
        SeededDrawScope scope(random, "MiniEventGenerateRewards", true);
        inside = scopeTestDraws(eng::Rng::shared());
    }
    EXPECT_EQ(eng::Rng::shared().state(), before);
    EXPECT_EQ(random.GetCounterValue("MiniEventGenerateRewards"), 1);

    // The sum is taken in unsigned arithmetic, where overflow wraps, and only then turned into the
    // signed seed. The first roll's seed is the id plus the name's hash, with nothing added for
    // the counter.
    const auto hash = static_cast<std::uint32_t>(RandomManager::StringHash("MiniEventGenerateRewards"));
    eng::Rng expected(static_cast<std::int32_t>(1000u + hash));
    EXPECT_EQ(inside, scopeTestDraws(expected));

    // A roll that fails half way still hands the generator back, and the next roll has its own seed.
    EXPECT_THROW(
        {
            SeededDrawScope scope(random, "MiniEventGenerateRewards", true);
            eng::Rng::shared().range(0, 10);
            throw std::runtime_error("bad row");
        },
        std::runtime_error);
    EXPECT_EQ(eng::Rng::shared().state(), before);
    // The roll that threw still used up its count, so the counter goes from 1 to 2.
    EXPECT_EQ(random.GetCounterValue("MiniEventGenerateRewards"), 2);

    // Without the increment the roll repeats.
    std::vector<int> first, second;
    {
        SeededDrawScope scope(random, "MiniEventSeedPackA", false);
        first = scopeTestDraws(eng::Rng::shared());
    }
    {
        SeededDrawScope scope(random, "MiniEventSeedPackA", false);
        second = scopeTestDraws(eng::Rng::shared());
    }
    EXPECT_EQ(first, second);
    EXPECT_EQ(eng::Rng::shared().state(), before);
}

TEST_F(SeededDrawScopeTest, BlockDrawsDependOnlyOnEventAndBlockAndRestoreTheState) {
    EXPECT_EQ(SeededDrawScope::BlockSeed("garden7", 3), RandomManager::StringHash("garden7-3"));
    EXPECT_EQ(SeededDrawScope::BlockSeed("garden7", 20159), RandomManager::StringHash("garden7-20159"));
    // The dash keeps the pairs apart: "garden7-12" and "garden71-2" would both read "garden712"
    // without it.
    EXPECT_NE(SeededDrawScope::BlockSeed("garden7", 12), SeededDrawScope::BlockSeed("garden71", 2));

    std::vector<int> fromShared;
    {
        SeededDrawScope scope(eng::Rng::shared(), "garden7", 3);
        fromShared = scopeTestDraws(eng::Rng::shared());
    }
    EXPECT_EQ(eng::Rng::shared().state(), before);

    // Any generator in any earlier state draws the same for the block.
    eng::Rng other(99);
    // One draw moves this generator off its fresh seed, so the restore must bring back a
    // mid-sequence state and not merely reseed with 99.
    other.range(0, 5);
    const eng::Rng::State otherBefore = other.state();
    EXPECT_THROW(
        {
            SeededDrawScope scope(other, "garden7", 3);
            EXPECT_EQ(scopeTestDraws(other), fromShared);
            throw std::runtime_error("cut short");
        },
        std::runtime_error);
    EXPECT_EQ(other.state(), otherBefore);
    {
        // A seed worked out beforehand gives the same draws as passing the event and block.
        SeededDrawScope scope(other, SeededDrawScope::BlockSeed("garden7", 3));
        EXPECT_EQ(scopeTestDraws(other), fromShared);
    }
    EXPECT_EQ(other.state(), otherBefore);

    // A block draw inside a player roll leaves the player roll where it was.
    SeededDrawScope roll(random, "MiniEventSeedPackB", true);
    // Taken after the roll has opened, so this is the roll's seeded state. The inner scope must
    // return to it and not to the state from before both scopes.
    const eng::Rng::State seeded = eng::Rng::shared().state();
    {
        SeededDrawScope block(eng::Rng::shared(), "garden7", 4);
        eng::Rng::shared().range(0, 5);
    }
    EXPECT_EQ(eng::Rng::shared().state(), seeded);
}

}  // namespace
