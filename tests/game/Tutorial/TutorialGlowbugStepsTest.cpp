// The glowbug's introduction step: it waits for a glowbug, begins on the next re-test once one lives in
// the garden, points at it once its introduction is over, and ends when its yield is collected.
#include <gtest/gtest.h>

#include "game/Entities/HCEntity.h"
#include "game/Tutorial/TutorialUnlockingGlowbug.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/game/Tutorial/GardenStepFixture.h"

namespace {

using Glissom::Entities::HCEntity;
using Glissom::Tutorial::TutorialUnlockingGlowbug;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

// Follows one step from waiting to completion with a real glowbug entity in the garden. The step
// starts with no glowbug present, one is then added, and a change of player score sets off the
// re-test that lets it begin. After that the test moves time on to see the banner first and the
// pointer later, and a collected yield ends the step.
class TutorialGlowbugStepsTest : public test::tutorial::GardenStepFixture {
protected:
    TutorialGlowbugStepsTest() {
        setMisc({{"glowbugUnlckScr", "0"}});
        // The load sequence is reached through a static call and does not belong to the fixture,
        // so it is set anew for each test.
        VerrinConstants::gameLoadSequence() = 1;
    }
    HCEntity& Glowbug() {
        eng::SceneObject& object = engine.createObject("Glowbug");
        HCEntity::Template().build(object);
        auto& glowbug = *object.getComponent<HCEntity>();
        // The shared GameEntity set-up is called by its qualified name, and InitOwn follows with
        // what the glowbug alone takes.
        glowbug.GameEntity::Init(*map, registry, time, rooms, *runner, localisation, toasts, bubbles,
                                 *touches, *interfaceLayer, animator, movement, reticles, rewardIcons,
                                 *inventory, expansion, misc, dialogs, pollen, summons, reference, miniEvents,
                                 events, decorations, abilities, effects, collection, remarkables, audio,
                                 analytics, theming);
        glowbug.InitOwn(nullptr, nullptr, &creatures, nullptr, nullptr, nullptr);
        glowbug.data.GUID = "g950";
        glowbug.data.entityType = VerrinConstants::entityTypes().at("TYPE_GLOWBUG");
        glowbug.data.speciesIdentifier = "glowbug";
        glowbug.data.lastTimeStamp = now();
        // The record is filled in before this call, which is handed the data, and before the
        // entity is registered.
        inventory->AddToCreatures(glowbug.data);
        glowbug.RegisterEntityWithEntityManager();
        Seconds(0.1);
        return glowbug;
    }
    TutorialUnlockingGlowbug* Step() const { return rig.Live<TutorialUnlockingGlowbug>("unlockGlowbug"); }
    // Tells whether the step has put its pointer on the glowbug: the target is null until then.
    bool Targeted() const {
        return rig.targets.TryGetGuidanceTarget(GuidanceTargetNames::GlowBug) != nullptr;
    }
};

TEST_F(TutorialGlowbugStepsTest, TheIntroductionWaitsForAGlowbugPointsAtItAfterwardsAndEndsWithItsYield) {
    rig.Start(test::tutorial::TutorialRig::Step("TutorialUnlockingGlowbug", "unlockGlowbug"));
    Seconds(0.6);
    ASSERT_NE(Step(), nullptr);
    EXPECT_FALSE(Step()->Begun());
    auto& glowbug = Glowbug();
    ASSERT_TRUE(glowbug.Initialsed());
    EXPECT_FALSE(Step()->Begun()) << "nothing re-tested yet";
    // The score matters here only as a trigger. The glowbug alone changed nothing, yet the step
    // has begun as soon as this call returns.
    inventory->SetPlayerScore(1);
    ASSERT_TRUE(Step()->Begun());
    EXPECT_EQ(rig.selector->ProcessingTutorialID(), "unlockGlowbug");
    Seconds(1.0);
    EXPECT_TRUE(rig.panel->GetIsBannerShowing()) << "the banner shows as the introduction begins";
    EXPECT_FALSE(Targeted()) << "not during the introduction";
    // One second in, the introduction is still running. Five more bring it to about six, by which
    // time it is over and the pointer is out.
    Seconds(5.0);
    EXPECT_TRUE(Targeted());
    EXPECT_FALSE(rig.Complete("unlockGlowbug"));
    // The message carries the GUID given to the glowbug above, and the step completes before any
    // frame runs.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnGlowbugCollectYield, std::string("g950"));
    EXPECT_TRUE(rig.Complete("unlockGlowbug"));
    // A later re-test trigger begins nothing again.
    inventory->SetPlayerScore(2);
    EXPECT_TRUE(rig.selector->ProcessingTutorialID().empty());
}

}  // namespace
