// The nectar step in the pollen flower's small garden with a butterfly: the flower's six clumps, the
// pointers moved on once after a burst of eaten clumps, and its end by the last clump or a level.
#include "game/Tutorial/TutorialCollectingNectar.h"

#include <gtest/gtest.h>

#include "tests/game/Tutorial/PollenGardenStepFixture.h"

namespace {

using Glissom::Tutorial::TutorialCollectingNectar;

class TutorialCollectingNectarTest : public test::tutorial::PollenGardenStepFixture {
protected:
    void StartStep() { PollenGardenStepFixture::StartStep("TutorialCollectingNectar", "cn1"); }
    TutorialCollectingNectar* Step() const { return rig.Live<TutorialCollectingNectar>("cn1"); }
    // A clump eaten as the butterfly eats it: its death runs and ends with its removal.
    void Eat(PollenEntity& clump, MothEntity& by) { clump.StartDeath(&by, 0); }
};

TEST_F(TutorialCollectingNectarTest, AnEmptyFlowerGetsSixClumpsAndTheStepEndsWithTheLastOneEaten) {
    auto& moth = Butterfly(0);
    ASSERT_TRUE(Clumps().empty());
    StartStep();
    ASSERT_NE(Step(), nullptr);
    ASSERT_EQ(Clumps().size(), 6u);
    EXPECT_EQ(Step()->PollenLeft(), 6);
    EXPECT_EQ(Step()->FoodEntity(), Clumps().front());
    for (auto* clump : Clumps()) {
        EXPECT_FALSE(rig.Complete("cn1"));
        Eat(*clump, moth);
        Seconds(0.5);
    }
    EXPECT_TRUE(rig.Complete("cn1"));
}

TEST_F(TutorialCollectingNectarTest, AFlowerHoldingNectarGetsNoMore) {
    Butterfly(0);
    Flower()->FakeInitialisePollen(2);
    Seconds(0.2);
    ASSERT_EQ(Clumps().size(), 2u);
    StartStep();
    ASSERT_NE(Step(), nullptr);
    EXPECT_EQ(Clumps().size(), 2u);
    EXPECT_EQ(Step()->PollenLeft(), 2);
}

TEST_F(TutorialCollectingNectarTest, TwoClumpsEatenATenthApartRetargetOnceAFifthOfASecondAfterTheSecond) {
    auto& moth = Butterfly(0);
    StartStep();
    ASSERT_NE(Step(), nullptr);
    auto clumps = Clumps();
    ASSERT_GE(clumps.size(), 3u);
    // Their deaths last alike, so they are eaten (gone) 0.1 s apart.
    Eat(*clumps[0], moth);
    Seconds(0.1);
    Eat(*clumps[1], moth);
    for (int frame = 0; frame < 100 && Step()->PollenLeft() > 4; ++frame) engine.tickSeconds(0.01, 0.01);
    ASSERT_EQ(Step()->PollenLeft(), 4);
    EXPECT_EQ(Step()->Retargets(), 0) << "the first one's retarget is replaced by the second's";
    engine.tickSeconds(0.15, 0.01);
    EXPECT_EQ(Step()->Retargets(), 0);
    engine.tickSeconds(0.1, 0.01);
    EXPECT_EQ(Step()->Retargets(), 1);
    EXPECT_EQ(Step()->PollenLeft(), 4);
    EXPECT_EQ(Step()->FoodEntity(), Clumps().front());
    EXPECT_NE(Step()->FoodEntity(), clumps[0]);
    EXPECT_NE(Step()->FoodEntity(), clumps[1]);
    Seconds(1.0);
    EXPECT_EQ(Step()->Retargets(), 1);
}

TEST_F(TutorialCollectingNectarTest, ALevelledButterflyEndsTheStepAtItsStartAfterItsRequest) {
    Butterfly(1);
    StartStep();
    EXPECT_TRUE(rig.Complete("cn1"));
    EXPECT_TRUE(rig.selector->ProcessingTutorialID().empty()) << "asked, granted, then ended";
    EXPECT_TRUE(Clumps().empty());
}

TEST_F(TutorialCollectingNectarTest, ALevelGainedWhileEatingEndsTheStepAndLaterClumpsEndNothing) {
    auto& moth = Butterfly(0);
    StartStep();
    auto clumps = Clumps();
    ASSERT_GE(clumps.size(), 2u);
    moth.data.currLevel = 1;
    Eat(*clumps[0], moth);
    Seconds(0.3);
    EXPECT_TRUE(rig.Complete("cn1"));
    const auto reports = inventory->TutorialBucketData()->completelist;
    Eat(*clumps[1], moth);
    Seconds(0.3);
    EXPECT_EQ(inventory->TutorialBucketData()->completelist, reports);
}

TEST_F(TutorialCollectingNectarTest, ALevelFromNectarTheStepDidNotCountEndsItToo) {
    auto& moth = Butterfly(0);
    StartStep();
    ASSERT_NE(Step(), nullptr);
    ASSERT_EQ(Step()->PollenLeft(), 6);
    // Nectar of another clump (a harvest's burst that landed after the step began) fills the butterfly:
    // it takes no more, so the six would lie there with the incubator held.
    moth.NectarCollected(1, 1);
    ASSERT_EQ(moth.data.currLevel, 1);
    Seconds(0.3);
    EXPECT_TRUE(rig.Complete("cn1"));
    EXPECT_TRUE(rig.selector->ProcessingTutorialID().empty());
}

TEST_F(TutorialCollectingNectarTest, WithoutAButterflyTheStepWaitsAndBeginsWhenOneComes) {
    StartStep();
    ASSERT_NE(Step(), nullptr);
    Seconds(3.0);
    EXPECT_FALSE(rig.Complete("cn1"));
    EXPECT_TRUE(Clumps().empty()) << "no clumps before a butterfly can eat them";
    Butterfly(0);
    Seconds(1.1);
    EXPECT_EQ(Clumps().size(), 6u);
    EXPECT_EQ(Step()->PollenLeft(), 6);
}

}  // namespace
