// The summoning pool: draws from the saved pools, the trait rolls of placed flowers and their fallbacks.
#include <gtest/gtest.h>

#include "tests/support/SummonFixture.h"

namespace {

using VerrinGamePlatform::Enumerations::SummonTrait;
using VerrinGamePlatform::Enumerations::SummonType;
using VerrinGamePlatform::Managers::SummonResult;
using Status = SummonResult::RollStatus;

class SummoningPoolTest : public test::SummonFixture {};

TEST_F(SummoningPoolTest, FlowersResolveByPercentageWithTiesKeptByTheSwaps) {
    using Order = std::vector<SummonTrait>;
    struct Case {
        float set, rarity, size;  // -1: no flower
        Order order;
    };
    // The highest share resolves first. In the second case Size moves to the front by trading
    // places with Set, which gives Size, Rarity, Set. A stable sort would give Size, Set, Rarity,
    // so replacing the swaps with one would change the order of ties.
    const Case cases[] = {
        {0.1f, 0.1f, 0.1f, Order{SummonTrait::Set, SummonTrait::Rarity, SummonTrait::Size}},
        {0.1f, 0.1f, 0.2f, Order{SummonTrait::Size, SummonTrait::Rarity, SummonTrait::Set}},
        {-1, 0.5f, -1, Order{SummonTrait::Rarity, SummonTrait::Set, SummonTrait::Size}},
        {0.2f, 1.0f, 0.5f, Order{SummonTrait::Rarity, SummonTrait::Size, SummonTrait::Set}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector<float>{c.set, c.rarity, c.size}));
        SummonResult result;
        // A negative share is passed on as a null flower. The trait is still entered, which is why
        // the order lists all three traits even when only one flower was placed.
        for (const auto& [trait, p] : {std::pair{SummonTrait::Set, c.set}, std::pair{SummonTrait::Rarity, c.rarity},
                                       std::pair{SummonTrait::Size, c.size}})
            result.AddFlowerRoll(trait, p < 0 ? nullptr : Flower("x", "1", "x", p));
        EXPECT_EQ(result.GetPlacedFlowerResolveOrder(), c.order);
    }
}

// Weights Common 50, Uncommon 30, Rare 20; a 10 % Rare flower moves 10 points to Rare from the others
// in proportion: Common 43.75, Rare 30, Uncommon 26.25, rolled in that (key) order.
TEST_F(SummoningPoolTest, ARarityFlowerBoostsItsRarityTakingFromTheOthersInProportion) {
    SummonedBefore("001");
    struct Case {
        float r;
        Status rare;
    };
    // Common and Uncommon together weigh 80 and give up 10 × 50/80 = 6.25 and 10 × 30/80 = 3.75.
    // Rare then spans 43.75 to 43.75 + 30 = 73.75, and the four rolls lie 0.05 to either side of
    // these two bounds.
    for (const Case c : {Case{43.70f, Status::Failure}, Case{43.80f, Status::Success}, Case{73.70f, Status::Success},
                         Case{73.80f, Status::Failure}}) {
        SCOPED_TRACE(c.r);
        rng.queueFloat(c.r);
        const auto result = pool->GetSummonForPlacedFlowers(nullptr, nullptr, Flower("rarity", "3", "Rare", 0.1f), nullptr);
        EXPECT_EQ(result.GetFlowerRollStatus(SummonTrait::Rarity), c.rare);
        // After a miss the species comes from one of the other rarities, so the id is fixed only
        // for a hit.
        if (c.rare == Status::Success) {
            EXPECT_EQ(result.RolledSpecies->id, "003");
        }
    }
}

// Common 40, Uncommon 30, Rare 20, Epic 7, Legendary 3 without a Legendary candidate: Legendary's share
// goes to the rest, each scaled by 100/97 (Common 41.24, Epic 7.22, Rare 20.62, Uncommon 30.93).
TEST_F(SummoningPoolTest, ARarityNoCandidateHasLosesItsWeightToTheRest) {
    // Set and size have a single row of weight 100 each, so those rolls have one possible outcome
    // and the rarity roll alone decides the result.
    table<SummoningDataItem>().items = {Row("set", "Asia", 1, 100, {"S001"}), Row("rarity", "Common", 1, 40),
                                        Row("rarity", "Uncommon", 2, 30),     Row("rarity", "Rare", 3, 20),
                                        Row("rarity", "Epic", 4, 7),          Row("rarity", "Legendary", 5, 3),
                                        Row("size", "Small", 1, 100)};
    // Epic needs a candidate of its own to keep its weight. Legendary gets none, which is the case
    // under test.
    table<SpeciesItem>().items.push_back(Species("004", "S001", "Epic", "Small"));
    // The size flower narrows the candidates to Small. A species of another size would drop out
    // and take its rarity's weight with it.
    for (auto& species : table<SpeciesItem>().items) species->size = "Small";
    reference.ManualStart();
    struct Case {
        float r;
        const char* rarity;
    };
    // The scaled bounds are 41.24, 48.45 and 69.07. Without the scaling they would be 40, 47 and
    // 67, so 41.20 would already be Epic and 48.40 already Rare.
    for (const Case c : {Case{41.20f, "Common"}, Case{41.30f, "Epic"}, Case{48.40f, "Epic"}, Case{48.50f, "Rare"},
                         Case{69.10f, "Uncommon"}}) {
        SCOPED_TRACE(c.r);
        // The 100 % size flower resolves first, then the empty rarity and set slots roll plainly.
        rng.queueFloats({0.0f, c.r, 0.0f});
        const auto result = pool->GetSummonForPlacedFlowers(nullptr, nullptr, nullptr, Flower("size", "1", "Small", 1.0f));
        ASSERT_TRUE(result.Success());
        EXPECT_EQ(result.RolledSpecies->rarity, c.rarity);
    }
}

TEST_F(SummoningPoolTest, AFlowerSummonWhoseRollsFailFallsBackToANewPlayersRandomSummon) {
    struct Case {
        int summonsBefore;
        const char* species;  // the random pool gives 002, a duplicate draw the summoned 001
        bool warned;
    };
    for (const Case c : {Case{0, "002", true}, Case{3, "001", false}}) {
        SCOPED_TRACE(c.summonsBefore);
        // The first case logs the warning and the second must not, so the old text has to go
        // before each pass.
        capture.clear();
        save.summonBucket.numSummons = c.summonsBefore;
        SummonedBefore("001");
        // The 10 % set flower misses its direct roll; its region roll then never equals the set.
        rng.queueFloats({0.5f});
        // The same 0 serves both cases. It takes the first entry of whichever pool the fallback
        // turns to, so the species tells which pool that was.
        rng.queueInts({0});
        const auto result = pool->GetSummonForPlacedFlowers(nullptr, Flower("set", "1", "S001", 0.1f), nullptr, nullptr);
        // The flower's status stays a failure although the summon as a whole succeeds: Success()
        // speaks of the species found, not of the flower.
        EXPECT_EQ(result.GetFlowerRollStatus(SummonTrait::Set), Status::Failure);
        ASSERT_TRUE(result.Success());
        EXPECT_EQ(result.RolledSpecies->id, c.species);
        EXPECT_EQ(capture.contains("avoiding an infinite loop by not summoning a duplicate!"), c.warned);
    }
}

// Shipped sets carry record ids such as "set_S001"; the set flower finds its set by the trait index.
TEST_F(SummoningPoolTest, ASetFlowerWhoseRollHitsNarrowsTheSummonToItsSet) {
    // A lookup by record id would now miss S001; the absent log text at the end confirms that the
    // set was found.
    for (auto& set : reference.SetData) set->id = "set_" + set->setID;
    SummonedBefore("001");
    rng.queueFloats({0.0f});
    const auto result = pool->GetSummonForPlacedFlowers(nullptr, Flower("set", "1", "S001", 1.0f), nullptr, nullptr);
    EXPECT_EQ(result.GetFlowerRollStatus(SummonTrait::Set), Status::Success);
    ASSERT_TRUE(result.Success());
    EXPECT_EQ(result.RolledSpecies->region, "S001");
    EXPECT_FALSE(capture.contains("no set has the trait index"));
}

TEST_F(SummoningPoolTest, ADuplicateWithNoQualifyingSpeciesGivesTheFirstSpecies) {
    // No species has been marked as summoned in this test, so nothing qualifies as a duplicate.
    // The caller still gets a species and not a null pointer.
    EXPECT_EQ(pool->SummonRandomSpecies(SummonType::Duplicate, true)->id, "001");
}

TEST_F(SummoningPoolTest, AFullEggFlowerAlwaysYieldsItsSpecies) {
    // The ends of the range matter here: at a roll of 1.0 a strict less-than against the share of
    // 1.0 would miss, and a full flower must not.
    for (float v : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(v);
        rng.queueFloat(v);
        const auto result = pool->GetSummonForPlacedFlowers(Flower("egg", "003", "003", 1.0f), nullptr, nullptr, nullptr);
        EXPECT_EQ(result.RolledSpecies->id, "003");
        EXPECT_EQ(result.GetFlowerRollStatus(SummonTrait::Egg), Status::Success);
    }
}

TEST_F(SummoningPoolTest, TheFirstFlowerIsMarkedByATraitFlowerSummonFromAScoreOf200) {
    struct Case {
        int score;
        bool special;
        bool marked;
    };
    // 199 and 200 lie on either side of the bound. The last case has more than enough score but an
    // egg flower, so the score alone does not set the mark.
    for (const Case c : {Case{199, false, false}, Case{200, false, true}, Case{500, true, false}}) {
        SCOPED_TRACE(c.score);
        // The case at 200 sets the mark, which would otherwise still be set when the next case is
        // checked.
        inventory->SetHasFirstFlowerBeenUsed(false);
        inventory->SetPlayerScore(c.score);
        if (c.special) {
            pool->GetSummonForPlacedFlowers(Flower("egg", "003", "003", 1.0f), nullptr, nullptr, nullptr);
        } else {
            pool->GetSummonForPlacedFlowers(nullptr, Flower("set", "1", "S001", 1.0f), nullptr, nullptr);
        }
        EXPECT_EQ(inventory->HasFirstFlowerBeenUsed(), c.marked);
    }
}

// The incubator spends the draw after every egg. A summon that kept no draw of its own must not spend
// the entry a previous one left remembered.
TEST_F(SummoningPoolTest, RemovingTheLastSummonSpendsOnlyThisSummonsKeptDraw) {
    rng.queueInt(1);
    // With false the drawn entry stays in the saved pool and is only remembered, so the pool still
    // has its three entries afterwards.
    EXPECT_EQ(pool->SummonRandomSpecies(SummonType::None, false)->id, "002");
    const std::vector<std::string> full = save.summonBucket.summonPool;
    ASSERT_EQ(full.size(), 3u);
    pool->RemoveLastSummon();
    // The first call spends the remembered entry and forgets it, so this one finds nothing to
    // remove.
    pool->RemoveLastSummon();
    EXPECT_EQ(save.summonBucket.summonPool.size(), 2u) << "two calls after one draw spend one entry";

    const std::vector<std::string> before = save.summonBucket.summonPool;
    rng.queueFloat(0.0f);
    // The egg flower names its species directly, so no entry is drawn from the pool and none is
    // remembered for the next call.
    pool->GetSummonForPlacedFlowers(Flower("egg", "003", "003", 1.0f), nullptr, nullptr, nullptr);
    pool->RemoveLastSummon();
    EXPECT_EQ(save.summonBucket.summonPool, before) << "a summon that drew nothing spends nothing";

    rng.queueInt(0);
    // With true the draw takes its entry out at once. The copy is made after that, so a removal by
    // the next call would show as a second loss.
    pool->SummonRandomSpecies(SummonType::None, true);
    const std::vector<std::string> afterRemoving = save.summonBucket.summonPool;
    pool->RemoveLastSummon();
    EXPECT_EQ(save.summonBucket.summonPool, afterRemoving) << "a draw that removed its own entry leaves none";
}

TEST_F(SummoningPoolTest, ASavedEntryNamingNoSpeciesStaysAndYieldsTheFirstSpecies) {
    // The unknown id is the only entry, so the draw cannot avoid it.
    save.summonBucket.summonPool = {"777"};
    EXPECT_EQ(pool->SummonRandomSpecies(SummonType::None, true)->id, "001");
    // The call asked for removal, yet the entry stays: it is taken out only once it has led to a
    // species.
    EXPECT_EQ(save.summonBucket.summonPool, std::vector<std::string>{"777"});
    EXPECT_TRUE(capture.contains("names no species"));
}

}  // namespace
