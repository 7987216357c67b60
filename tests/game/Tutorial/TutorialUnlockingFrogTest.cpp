// The frog step: it waits for the frog's unlock score, then points at the score expansion lying within
// 5 units of the frog until the frog is unlocked, or ends a second after its start when none does.
#include "game/Tutorial/TutorialUnlockingFrog.h"

#include <gtest/gtest.h>

#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/game/Tutorial/GardenStepFixture.h"

namespace {

using Glissom::Tutorial::TutorialUnlockingFrog;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

class TutorialUnlockingFrogTest : public test::tutorial::GardenStepFixture {
protected:
    TutorialUnlockingFrogTest() { setMisc({{"frogUnlckScr", "0"}}); }
    void StartStep(const std::string& id = "unlockFrog") {
        rig.Start(test::tutorial::TutorialRig::Step("TutorialUnlockingFrog", id));
        Seconds(0.6);
    }
    TutorialUnlockingFrog* Step(const std::string& id = "unlockFrog") const {
        return rig.Live<TutorialUnlockingFrog>(id);
    }
};

TEST_F(TutorialUnlockingFrogTest, OnlyAnExpansionCloserThanFiveUnitsIsShownElseTheStepEndsASecondLater) {
    struct Case {
        float expansionX;  // the frog stands at (1, 2); no expansion below 0
        bool shown;
    };
    int run = 0;
    for (const Case c : {Case{4.9f, true}, Case{5.0f, false}, Case{-1.0f, false}}) {
        SCOPED_TRACE(c.expansionX);
        // Each case a step of its own in a new garden.
        const std::string id = "unlockFrog" + std::to_string(++run);
        auto& frog = Entity("flowerFrog", 1.0f, 2.0f);
        // Height counts for nothing: only x and y are measured.
        if (c.expansionX >= 0.0f) Entity("scorelabel", 1.0f + c.expansionX, 2.0f);
        StartStep(id);
        ASSERT_NE(Step(id), nullptr);
        EXPECT_TRUE(Step(id)->Begun());
        EXPECT_EQ(rig.selector->ProcessingTutorialID(), id);
        EXPECT_EQ(Step(id)->Expansion() != nullptr, c.shown);
        Seconds(0.8);
        EXPECT_FALSE(rig.Complete(id)) << "no step ends before its second";
        Seconds(0.3);
        EXPECT_EQ(rig.Complete(id), !c.shown);
        if (c.shown) {
            MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnFrogUnlocked,
                                                           frog.data.GUID.value_or(""));
            EXPECT_TRUE(rig.Complete(id));
        }
        registry.CleanupManager();
        rig.Kill();
        Seconds(1.2);
    }
}

TEST_F(TutorialUnlockingFrogTest, BelowTheUnlockScoreItWaitsAndBeginsFiveSecondsAfterTheScoreReachesIt) {
    setMisc({{"frogUnlckScr", "50"}});
    Entity("flowerFrog", 1.0f, 2.0f);
    StartStep();
    ASSERT_NE(Step(), nullptr);
    EXPECT_FALSE(Step()->Begun());
    inventory->SetPlayerScore(49);
    Seconds(6.0);
    EXPECT_FALSE(Step()->Begun());
    inventory->SetPlayerScore(50);
    Seconds(4.9);
    EXPECT_FALSE(Step()->Begun());
    Seconds(0.2);
    EXPECT_TRUE(Step()->Begun());
}

TEST_F(TutorialUnlockingFrogTest, WithoutAFrogTheBegunStepWaitsUntilOneComes) {
    Entity("scorelabel", 3.0f, 2.0f);
    StartStep();
    ASSERT_NE(Step(), nullptr);
    Seconds(3.0);
    EXPECT_FALSE(rig.Complete("unlockFrog"));
    EXPECT_EQ(Step()->Expansion(), nullptr);
    Entity("flowerFrog", 1.0f, 2.0f);
    Seconds(1.1);
    EXPECT_NE(Step()->Expansion(), nullptr);
    EXPECT_FALSE(rig.Complete("unlockFrog"));
}

}  // namespace
