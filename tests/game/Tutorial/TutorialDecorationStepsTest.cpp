// The decoration steps' start: both begin once a decoration is held and none is placed, at once or on
// the next decoration got; one placed keeps them waiting.
#include <gtest/gtest.h>

#include "game/Tutorial/TutorialClearingDecorSpot.h"
#include "game/Tutorial/TutorialPlacingDecor.h"
#include "platform/Data/DecorData.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/game/Tutorial/GardenStepFixture.h"

namespace {

using Glissom::Tutorial::TutorialClearingDecorSpot;
using Glissom::Tutorial::TutorialPlacingDecor;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// Checks when the two decoration steps begin by changing the inventory's stored and placed
// decorations and broadcasting the messages the steps listen for. The table test runs both steps
// together, while the other follows the clearing step through to its end. The inventory outlives
// each table case, so its lists are emptied before the steps are started again.
class TutorialDecorationStepsTest : public test::tutorial::GardenStepFixture {
protected:
    static VerrinGamePlatform::Data::DecorData Decor(const std::string& id) {
        VerrinGamePlatform::Data::DecorData decor;
        decor.id = id;
        return decor;
    }
    // False covers both a step that is not live and a live one still waiting, so the table test
    // first asserts that the clearing step is live.
    template <class Step>
    bool Begun(const std::string& id) const {
        const auto* step = rig.Live<Step>(id);
        return step != nullptr && step->Begun();
    }
};

TEST_F(TutorialDecorationStepsTest, BothBeginWithADecorationHeldAndNonePlaced) {
    struct Case {
        bool heldAtStart, placed;
        bool begunAtStart, begunOnGot;
    };
    int run = 0;
    // With one held, both steps begin at the start. With none held, they wait until DECOR_001
    // arrives. With one held and DECOR_002 placed, neither the start nor the message begins them.
    for (const Case c :
         {Case{true, false, true, true}, Case{false, false, false, true}, Case{true, true, false, false}}) {
        ++run;
        SCOPED_TRACE(run);
        inventory->GetDecorationStorage().clear();
        inventory->GetDecorationPlaced().clear();
        if (c.heldAtStart) inventory->GetDecorationStorage().push_back(Decor("DECOR_001"));
        if (c.placed) inventory->GetDecorationPlaced()["g133"] = Decor("DECOR_002");
        // Numbered ids such as clearingSpot1 and placeDecor1 keep a case clear of anything
        // recorded under an earlier one.
        const std::string clearing = "clearingSpot" + std::to_string(run),
                          placing = "placeDecor" + std::to_string(run);
        rig.selector->TutorialNodes = {
            test::tutorial::TutorialRig::Step("TutorialWaitingFlower", "done", ""),
            test::tutorial::TutorialRig::Step("TutorialClearingDecorSpot", clearing),
            test::tutorial::TutorialRig::Step("TutorialPlacingDecor", placing)};
        // The first node is recorded complete before the selector starts, which leaves the two
        // decoration steps as the ones to run.
        inventory->CompleteTutorial("done");
        rig.selector->ManualStart();
        Seconds(0.6);
        ASSERT_NE(rig.Live<TutorialClearingDecorSpot>(clearing), nullptr);
        EXPECT_EQ(Begun<TutorialClearingDecorSpot>(clearing), c.begunAtStart);
        EXPECT_EQ(Begun<TutorialPlacingDecor>(placing), c.begunAtStart);
        // The decoration goes into storage before the message is sent, because the steps begin
        // only if one is held when they test again.
        if (!c.heldAtStart) inventory->GetDecorationStorage().push_back(Decor("DECOR_001"));
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnDecorGot, std::string("DECOR_001"));
        EXPECT_EQ(Begun<TutorialClearingDecorSpot>(clearing), c.begunOnGot);
        EXPECT_EQ(Begun<TutorialPlacingDecor>(placing), c.begunOnGot);
        rig.Kill();
        Seconds(1.2);
    }
}

TEST_F(TutorialDecorationStepsTest, TheClearingStepWaitsForASlotToPointAtAndEndsWhenASpotIsUnlocked) {
    inventory->GetDecorationStorage().push_back(Decor("DECOR_001"));
    rig.Start(test::tutorial::TutorialRig::Step("TutorialClearingDecorSpot", "clearingSpot"));
    Seconds(0.6);
    ASSERT_TRUE(Begun<TutorialClearingDecorSpot>("clearingSpot"));
    // With no slot in the garden the step has begun but has nothing to point at, and it goes on
    // looking: the slot added below becomes the target within 1.1 seconds.
    Seconds(2.0);
    EXPECT_EQ(rig.targets.TryGetGuidanceTarget(VerrinGamePlatform::Tutorials::GuidanceTargetNames::DecorSlot),
              nullptr);
    Entity("decorationSlot", 2.0f, 2.0f);
    Seconds(1.1);
    EXPECT_NE(rig.targets.TryGetGuidanceTarget(VerrinGamePlatform::Tutorials::GuidanceTargetNames::DecorSlot),
              nullptr);
    // Pointing at the slot does not finish the step. Only the unlocking message does, and at once,
    // with no frame in between.
    EXPECT_FALSE(rig.Complete("clearingSpot"));
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnDecorSpotUnlocked, std::string("t1"));
    EXPECT_TRUE(rig.Complete("clearingSpot"));
}

}  // namespace
