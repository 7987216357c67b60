// The pollen flower's harvest, wait and upgrade steps in its small garden: when each begins, what it
// changes and what ends it.
#include <gtest/gtest.h>

#include "game/Tutorial/TutorialUpgradingFlower.h"
#include "game/Tutorial/TutorialWaitingFlower.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/game/Tutorial/PollenGardenStepFixture.h"

namespace {

using Glissom::Tutorial::TutorialUpgradingFlower;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// Drives single flower steps of the tutorial chain through the rig: a test starts a step, lets
// game time run, broadcasts a pollen-flower message and reads the save to see whether the step is
// complete. The ids reported by the manager's begin signal are gathered in begins, which tells a
// step that began from one that ended without beginning. The free-upgrade count lives outside the
// fixture, in Constants, so teardown sets it back to 0 for the next test.
class TutorialPollenFlowerStepsTest : public test::tutorial::PollenGardenStepFixture {
protected:
    TutorialPollenFlowerStepsTest() {
        begun = rig.manager.OnTutorialBegin.connect([this](const std::string& id) { begins.push_back(id); });
    }
    ~TutorialPollenFlowerStepsTest() override { Constants::freePollenFlowerUpgrades() = 0; }
    void Broadcast(MessageIDs id) { MessagePost<std::string>::Instance().Broadcast(id, std::string("g20")); }

    std::vector<std::string> begins;
    eng::Connection begun;
};

TEST_F(TutorialPollenFlowerStepsTest, TheWaitEndsAtOnceUnreportedForAReadyFlowerElseWhenAFlowerIsReady) {
    ASSERT_NE(Flower(), nullptr);
    struct Case {
        bool ready;
        const char* id;
    };
    for (const Case c : {Case{true, "flw1"}, Case{false, "flw2"}}) {
        SCOPED_TRACE(c.id);
        Flower()->SetState(c.ready ? FlowerState::READY : FlowerState::WORKING);
        // Drops what was recorded before this case, so the size below counts this step alone: 0
        // for flw1, 1 for flw2.
        begins.clear();
        StartStep("TutorialWaitingFlower", c.id);
        EXPECT_EQ(rig.Complete(c.id), c.ready);
        EXPECT_EQ(begins.size(), c.ready ? 0u : 1u) << "a step ended unasked reports no begin";
        if (!c.ready) {
            Broadcast(MessageIDs::OnPollenFlowerReady);
            EXPECT_TRUE(rig.Complete(c.id));
        }
        // Kill leaves a new selector but the same save, and a finished id stays complete there.
        // That is why each case has an id of its own.
        rig.Kill();
        Seconds(1.2);
    }
}

TEST_F(TutorialPollenFlowerStepsTest, TheUpgradeWaitsForASecondFlowerAndThenGivesOneFreeUpgrade) {
    StartStep("TutorialUpgradingFlower", "upfl1");
    auto* step = rig.Live<TutorialUpgradingFlower>("upfl1");
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(step->Begun());
    // An expansion opening with fewer than two pollen-flower slots leaves it waiting.
    Broadcast(MessageIDs::OnExpansionOpened);
    EXPECT_FALSE(step->Begun());
    EXPECT_EQ(Constants::freePollenFlowerUpgrades(), 0);
    // With a second flower, the next start of the scene begins it.
    markers.CreateNewPollenFlower({8.0f, 2.0f, 5.0f}, "FlowerSpot", 0.0f, std::string("7"),
                                  std::string("g21"));
    Seconds(0.5);
    rig.Restart();
    Seconds(0.6);
    // Restart destroyed the selector together with its steps, so the pointer taken before it is
    // dead and the step must be looked up again.
    step = rig.Live<TutorialUpgradingFlower>("upfl1");
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->Begun());
    EXPECT_EQ(rig.selector->ProcessingTutorialID(), "upfl1");
    EXPECT_EQ(Constants::freePollenFlowerUpgrades(), 1);
    Broadcast(MessageIDs::OnPollenFlowerUpgraded);
    EXPECT_TRUE(rig.Complete("upfl1"));
}

TEST_F(TutorialPollenFlowerStepsTest, TheHarvestStepEndsWithAHarvestOnly) {
    StartStep("TutorialHarvestingFlower", "hrvfl1");
    ASSERT_NE(rig.selector->ActiveStep("hrvfl1"), nullptr);
    EXPECT_EQ(rig.selector->ProcessingTutorialID(), "hrvfl1");
    // The ready message carries the same payload as the harvest one, so a step that ended on
    // either would fail here.
    Broadcast(MessageIDs::OnPollenFlowerReady);
    EXPECT_FALSE(rig.Complete("hrvfl1"));
    Broadcast(MessageIDs::OnPollenFlowerHarvested);
    EXPECT_TRUE(rig.Complete("hrvfl1"));
}

}  // namespace
