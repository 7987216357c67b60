// The first expansion step: what it gives for the chops still to do, and when it ends.
#include "game/Tutorial/TutorialExpansion.h"

#include <gtest/gtest.h>

#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/game/Tutorial/GardenStepFixture.h"

namespace {

using Glissom::Tutorial::TutorialExpansion;

class TutorialExpansionTest : public test::tutorial::GardenStepFixture {
protected:
    TutorialExpansionTest() { Expansions("[100, 150, 200, 250, 300, 350, 400, 450, 500, 550]"); }
    void SetSC(std::int64_t amount) { save.playerBucket.Inventory.hd = amount; }
    void StartStep(const std::string& id = "exp3") {
        rig.Start(test::tutorial::TutorialRig::Step("TutorialExpansion", id));
        Seconds(0.6);
    }
    TutorialExpansion* Step(const std::string& id = "exp3") const { return rig.Live<TutorialExpansion>(id); }
};

TEST_F(TutorialExpansionTest, APlayerShortOfTheRemainingChopsIsGivenTheirWholeCost) {
    struct Case {
        int chopsDone;
        std::int64_t held, given;
    };
    // The first chop priced once although a new save's chop total reads -1: 100 + 150 + ... + 300.
    const Case cases[] = {
        {0, 0, 1000},
        {0, 999, 1000},
        {0, 1000, 0},
        // Two done: the three left cost 200 + 250 + 300; the whole of it, not the shortfall.
        {2, 10, 750},
        {2, 750, 0}};
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chopsDone) + " chops, " + std::to_string(c.held) + " SC");
        save.expansionBucket = {};
        for (int i = 0; i < c.chopsDone; ++i) expansions.IncrementNumChops(Room(0), 1);
        SetSC(c.held);
        const std::string id = "exp3_" + std::to_string(++run);
        StartStep(id);
        ASSERT_NE(Step(id), nullptr);
        EXPECT_EQ(Step(id)->Room(), Room(0));
        EXPECT_EQ(sc(), c.held + c.given);
        EXPECT_EQ(rig.selector->ProcessingTutorialID(), id);
        EXPECT_FALSE(rig.Complete(id)) << "it waits for the expansion to open";
        rig.Kill();
        Seconds(1.2);
    }
}

TEST_F(TutorialExpansionTest, ARunAgainAfterAKillGivesNothingTwiceAndTheChopsAllGetPaid) {
    SetSC(0);
    StartStep();
    ASSERT_EQ(sc(), 1000);
    rig.Restart();
    Seconds(0.6);
    ASSERT_NE(Step(), nullptr);
    EXPECT_EQ(sc(), 1000) << "the coins are held: nothing more";
    EXPECT_EQ(Step()->Given(), 0);
    // The player chops as the block charges: every chop is paid and the balance never goes below 0.
    for (int chop = 0; chop < 5; ++chop) {
        const int price = expansions.GetCurrentChopCost(0, true);
        ASSERT_GE(sc(), price) << "chop " << chop;
        inventory->ModifySC(-price, {}, true);
        expansions.IncrementNumChops(Room(0), 1);
    }
    EXPECT_EQ(sc(), 0);
    EXPECT_FALSE(expansions.GetIsExpansionClosed(Room(0)));
    EXPECT_TRUE(rig.Complete("exp3")) << "the room's opening ends the step";
}

TEST_F(TutorialExpansionTest, AnOpenExpansionEndsTheStepAtOnceUnasked) {
    for (int i = 0; i < 5; ++i) expansions.IncrementNumChops(Room(0), 1);
    ASSERT_FALSE(expansions.GetIsExpansionClosed(Room(0)));
    SetSC(0);
    StartStep();
    EXPECT_TRUE(rig.Complete("exp3"));
    EXPECT_EQ(sc(), 0);
    EXPECT_TRUE(rig.selector->ProcessingTutorialID().empty());
}

}  // namespace
