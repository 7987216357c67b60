// The event entity's points bar as the entity carries it: made with the entity's template on its points
// canvas, given its services by the entity, following the event's points and the taps on the stand.
#include <gtest/gtest.h>

#include "engine/UI/Group.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/MiniEventPointsProgressBar.h"
#include "tests/support/MiniEventEntityFixture.h"

namespace {

using VerrinGamePlatform::UI::MiniEventPointsProgressBar;

class MiniEventEntityPointsBarTest : public test::MiniEventEntityFixture {};

TEST_F(MiniEventEntityPointsBarTest, TheEntitysBarFollowsThePointsAndTheTapsOnTheStand) {
    StartEvent();
    VerrinGamePlatform::Entities::MiniEventEntity& entity = MakeEntity();
    eng::SceneObject* points = entity.GetPointsCanvas();
    ASSERT_NE(points, nullptr);
    auto* bar = points->getComponentInChildren<MiniEventPointsProgressBar>(true);
    ASSERT_NE(bar, nullptr) << "the template puts the bar on the points canvas";
    ASSERT_TRUE(bar->sceneObject().activeInHierarchy()) << "a garden event shows the points canvas";
    manager->GivePoints(5, 0);
    Seconds(4.3);
    EXPECT_EQ(bar->CurrentPoints(), 5);
    EXPECT_EQ(bar->_progressText.get()->text, "5 / 10");
    // Faded after its time; the stand's tap reaches it, which brings it back only in a wisp event.
    Seconds(6.0);
    ASSERT_FLOAT_EQ(bar->_progressGroup.get()->alpha, 0.0f);
    EXPECT_EQ(entity.OnEntityTapped.count(), 1u);
    entity.OnEntityTapped();
    EXPECT_FLOAT_EQ(bar->_progressGroup.get()->alpha, 0.0f);
}

}  // namespace
