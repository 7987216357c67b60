// The soft-guidance arrow: it stands at its target's screen point kept inside the edge band, turned
// from where it stood towards the target; tracking fades it in one step a frame; its text flashes.
#include "platform/UI/SoftGuidanceArrowTemplate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera/Camera.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::UI::SoftGuidanceArrowTemplate;

// The scene is wired by hand. The tests move the engine on frame by frame and read back where the
// arrow stands, which way it is turned and how opaque its image is.
class SoftGuidanceArrowTemplateTest : public test::EngineTest {
protected:
    SoftGuidanceArrowTemplateTest() {
        eng::display().setSize(1000, 500);
        eng::SceneObject& eye = engine.createObject("Camera");
        camera = &eye.addComponent<eng::Camera>();
        // The camera stands 100 behind the plane z = 0, which is why TargetAtScreen asks for depth
        // 100: -100 + 100 puts the target at z 0.
        eye.transform().setPosition({0, 0, -100});
        eng::SceneObject& object = engine.createObject("SoftGuidanceArrow");
        arrow = &object.addComponent<SoftGuidanceArrowTemplate>();
        arrow->_rectTransform = object.addComponent<eng::UiRect>();
        arrow->ArrowImage = object.createChild("Arrow").addComponent<eng::Image>();
        // The image starts clear, so the alpha read later is simply the number of fade steps times
        // 0.01.
        arrow->ArrowImage->color.a = 0.0f;
    }
    // A world object at depth 0 that the camera shows at the screen point.
    eng::SceneObject& TargetAtScreen(float x, float y) {
        eng::SceneObject& object = engine.createObject("Target");
        object.transform().setPosition(camera->screenToWorldPoint({x, y, 100}));
        return object;
    }
    eng::Vector3 At() const { return arrow->sceneObject().transform().position(); }
    // Rotates the unit x axis by the arrow's rotation and takes its angle: 0 points right,
    // positive is anticlockwise, and the range is -180 to 180. The factor is 180 / pi.
    float PointingDegrees() const {
        const eng::Vector3 right = arrow->sceneObject().transform().rotation() * eng::Vector3{1, 0, 0};
        return std::atan2(right.y, right.x) * 57.29578f;
    }
    float Alpha() const { return arrow->ArrowImage->color.a; }

    eng::Camera* camera = nullptr;
    SoftGuidanceArrowTemplate* arrow = nullptr;
};

TEST_F(SoftGuidanceArrowTemplateTest, TheArrowStandsOnAnOnScreenTargetAndAtTheEdgeBandForOneOffScreen) {
    // From (100, 100) to (300, 300) the way is (200, 200), hence the 45 degrees expected below.
    arrow->sceneObject().transform().setPosition({100, 100, 0});
    arrow->TrackGuidanceObject(&TargetAtScreen(300, 300));
    engine.tick(1.0 / 60);
    EXPECT_NEAR(At().x, 300.0f, 0.05f);
    EXPECT_NEAR(At().y, 300.0f, 0.05f);
    EXPECT_EQ(arrow->sceneObject().transform().localPosition().z, 0.0f);
    EXPECT_NEAR(PointingDegrees(), 45.0f, 0.01f) << "turned from where it stood";

    // The band is 50 wide, so x stops at 1000 - 50 = 950. The turn still uses the target's real
    // point: from (300, 300) to (3000, 200) is (2700, -100), about -2 degrees.
    arrow->TrackGuidanceObject(&TargetAtScreen(3000, 200));
    engine.tick(1.0 / 60);
    EXPECT_NEAR(At().x, 950.0f, 0.05f);
    EXPECT_NEAR(At().y, 200.0f, 0.05f);
    EXPECT_NEAR(PointingDegrees(), std::atan2(-100.0f, 2700.0f) * 57.29578f, 0.01f);
    // The arrow now starts from (950, 200), level with the target, so the same target gives
    // another angle one frame later.
    engine.tick(1.0 / 60);
    EXPECT_NEAR(PointingDegrees(), 0.0f, 0.01f) << "from the edge, straight at it";

    arrow->TrackGuidanceObject(&TargetAtScreen(-500, -500));
    engine.tick(1.0 / 60);
    EXPECT_NEAR(At().x, 50.0f, 0.05f);
    EXPECT_NEAR(At().y, 50.0f, 0.05f);
}

TEST_F(SoftGuidanceArrowTemplateTest, OnAScreenNarrowerThanTwoPaddingsEveryTargetPutsXAt30) {
    // With a padding of 50 the upper bound is 80 - 50 = 30, below the lower bound of 50. The upper
    // bound wins, even for targets at 40 or 70. The height of 400 leaves y = 200 untouched.
    eng::display().setSize(80, 400);
    for (const float x : {-100.0f, 10.0f, 40.0f, 70.0f, 500.0f}) {
        arrow->TrackGuidanceObject(&TargetAtScreen(x, 200));
        engine.tick(1.0 / 60);
        EXPECT_NEAR(At().x, 30.0f, 1e-3f) << x;
        EXPECT_NEAR(At().y, 200.0f, 0.05f) << x;
    }
}

TEST_F(SoftGuidanceArrowTemplateTest, TrackingFadesTheArrowInOneHundredthAFrameToTheLastStepBelowSixTenths) {
    arrow->TrackGuidanceObject(&TargetAtScreen(300, 300));
    // Tracking alone changes no alpha; the first step comes with the next frame.
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    engine.tick(1.0 / 60);
    EXPECT_FLOAT_EQ(Alpha(), 0.01f);
    engine.tickFrames(29, 0.5);  // long frames: still one step each
    EXPECT_FLOAT_EQ(Alpha(), 0.30f);
    // Seventy steps in all would give 0.70, but the fade ends at 0.59.
    engine.tickFrames(40);
    EXPECT_FLOAT_EQ(Alpha(), 0.59f);

    // On an arrow switched off the target is kept and nothing fades.
    arrow->sceneObject().setActive(false);
    // A value no fade has left here, so one further step would show.
    arrow->ArrowImage->color.a = 0.25f;
    eng::SceneObject& next = TargetAtScreen(500, 250);
    arrow->TrackGuidanceObject(&next);
    EXPECT_EQ(arrow->_targetTransform.get(), &next);
    arrow->sceneObject().setActive(true);
    engine.tickFrames(10);
    EXPECT_FLOAT_EQ(Alpha(), 0.25f);
}

TEST_F(SoftGuidanceArrowTemplateTest, TheTextFlashesBetweenFullAndSevenTenthsForAsLongAsTheArrowLives) {
    // FadeInOut needs the text: without it the call does nothing and can be repeated once the text
    // is set.
    arrow->FadeInOut();
    EXPECT_FALSE(arrow->flashing) << "no text, no flash";
    arrow->_text = arrow->sceneObject().createChild("Text").addComponent<eng::RichLabel>();
    arrow->_text->color.a = 0.0f;
    arrow->FadeInOut();
    EXPECT_TRUE(arrow->flashing);
    // The first leg runs from 0 to 1 in 0.8 s, so 0.4 s is its middle; the next 0.8 s lead down to
    // 0.7.
    engine.tickSeconds(0.4);
    EXPECT_NEAR(arrow->_text->color.a, 0.5f, 0.05f) << "half way, eased";
    engine.tickSeconds(0.4);
    EXPECT_NEAR(arrow->_text->color.a, 1.0f, 0.02f);
    engine.tickSeconds(0.8);
    EXPECT_NEAR(arrow->_text->color.a, 0.7f, 0.02f);
    // Ten seconds on it still swings between the two, never beyond.
    engine.tickSeconds(10.0);
    // Both start at the opposite end, so the first sample replaces them.
    float lowest = 1.0f, highest = 0.0f;
    // Two seconds of frames, enough to meet both ends of the swing.
    for (int frame = 0; frame < 120; ++frame) {
        engine.tick(1.0 / 60);
        lowest = std::fmin(lowest, arrow->_text->color.a);
        highest = std::fmax(highest, arrow->_text->color.a);
    }
    EXPECT_NEAR(lowest, 0.7f, 0.01f);
    EXPECT_NEAR(highest, 1.0f, 0.01f);
}

}  // namespace
