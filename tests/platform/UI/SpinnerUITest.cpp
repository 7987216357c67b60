// The waiting spinner: hidden at its start unless it spins on start, turned clockwise by 10 × its speed
// degrees each frame while spinning, one spin however often it is asked, stopped and hidden on request.
#include "platform/UI/SpinnerUI.h"

#include <gtest/gtest.h>

#include "engine/Maths/Quaternion.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {
namespace spinner_test {

using VerrinGamePlatform::UI::SpinnerUI;

class SpinnerUITest : public test::EngineTest {
protected:
    SpinnerUI& Make(bool spinOnStart = false, float speed = 1.0f) {
        auto& spinner = engine.createObject("Spinner").addComponent<SpinnerUI>();
        spinner._spinOnStart = spinOnStart;
        spinner._spinSpeed = speed;
        return spinner;
    }
    // The turn from the identity, signed: negative is clockwise on screen.
    static float Turned(const SpinnerUI& spinner) {
        const eng::Quaternion rotation = spinner.sceneObject().transform().localRotation();
        const eng::Vector3 x = rotation * eng::Vector3{1.0f, 0.0f, 0.0f};
        const float angle = eng::Quaternion::angle(rotation, eng::Quaternion::identity());
        return x.y < 0.0f ? -angle : angle;
    }
};

TEST_F(SpinnerUITest, ItHidesAtItsStartAndTwoRequestsRunOneClockwiseSpin) {
    SpinnerUI& spinner = Make();
    engine.tick(1.0 / 60.0);
    EXPECT_FALSE(spinner.sceneObject().activeSelf());
    spinner.ToggleSpinner(true);
    spinner.ToggleSpinner(true);
    EXPECT_TRUE(spinner.sceneObject().activeSelf());
    EXPECT_TRUE(spinner._isSpinning);
    const float first = Turned(spinner);
    EXPECT_NEAR(first, -10.0f, 1e-3) << "the first turn comes with the start";
    engine.tick(1.0 / 60.0);
    engine.tick(1.0 / 30.0);
    EXPECT_NEAR(Turned(spinner), -30.0f, 1e-3) << "10 degrees a frame whatever the frame's length";

    spinner.ToggleSpinner(false);
    EXPECT_FALSE(spinner.sceneObject().activeSelf());
    EXPECT_FALSE(spinner._isSpinning);
    spinner.ToggleSpinner(false);
    EXPECT_FALSE(spinner.sceneObject().activeSelf());
    engine.tick(1.0 / 60.0);
    EXPECT_NEAR(Turned(spinner), -30.0f, 1e-3);
}

TEST_F(SpinnerUITest, ASpinnerThatSpinsOnStartShowsAtOnceAtItsSpeedAndAStartRestartsTheSpin) {
    SpinnerUI& spinner = Make(true, 2.0f);
    engine.tick(1.0 / 60.0);
    EXPECT_TRUE(spinner.sceneObject().activeSelf());
    EXPECT_NEAR(Turned(spinner), -20.0f, 1e-3);
    spinner.StartSpinner();
    EXPECT_NEAR(Turned(spinner), -40.0f, 1e-3);
    engine.tick(1.0 / 60.0);
    EXPECT_NEAR(Turned(spinner), -60.0f, 1e-3) << "the earlier spin was stopped, so one turn a frame";
}

}  // namespace spinner_test
}  // namespace
