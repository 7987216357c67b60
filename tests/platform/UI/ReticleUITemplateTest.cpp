/*
 * Runs the reticle built from its template through shows, hides and a tap, judging it by which
 * circles are enabled and how many engine routines are still running. SetVisible takes the wanted
 * state and then whether to change at once, and the effects it starts advance only when the engine
 * ticks. The reticle hangs on a target object, so switching the target off affects it too.
 */
#include "platform/UI/ReticleUITemplate.h"

#include <gtest/gtest.h>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/RoutineRunner.h"
#include "engine/UI/Button.h"
#include "platform/Installers/WidgetTemplates.h"
#include "tests/support/EngineTest.h"

namespace {

using Reticle = VerrinGamePlatform::UI::ReticleUITemplate;

// A power of two, so summed frames carry no rounding error.
constexpr double kReticleFrame = 1.0 / 32;

// A reticle from the shipped template on a menu element.
class ReticleUITemplateTest : public test::EngineTest {
protected:
    eng::SceneObject& target = engine.createObject("target");
    int pressed = 0;
    // Declared after target because make() attaches the reticle to it during initialisation.
    Reticle& reticle = make();

    Reticle& make() {
        eng::SceneObject& copy = engine.createObject("ReticleUI");
        VerrinGamePlatform::Installers::WidgetTemplates::ReticleUI().build(copy);
        // The true lets the search include inactive objects.
        Reticle& made = *copy.getComponentInChildren<Reticle>(true);
        made.Setup([this] { ++pressed; });
        made.AddReticleToGameObject(target, {4, 5, 6}, Reticle::ReticleMode::Attention);
        return made;
    }
    bool targetOn() const { return reticle.targetCircle->enabled(); }
};

TEST_F(ReticleUITemplateTest, AnAnimatedHideLetsTheRunningPulseFinishThenStops) {
    EXPECT_FALSE(targetOn()) << "hidden until shown";
    reticle.SetVisible(true, true);
    EXPECT_TRUE(targetOn());
    engine.tickSeconds(0.3, kReticleFrame);
    reticle.SetVisible(false, false);
    // The pulse under way at the hide is still running at 1.2 s and has ended by 1.5 s, when the
    // circle goes off and no routine is left.
    engine.tickSeconds(0.9, kReticleFrame);  // 1.2 s
    EXPECT_TRUE(targetOn());
    EXPECT_TRUE(reticle.currentlyRunning);
    engine.tickSeconds(0.3, kReticleFrame);
    EXPECT_FALSE(targetOn());
    EXPECT_FALSE(reticle.currentlyRunning);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(ReticleUITemplateTest, ASecondShowInAttentionModeRunsNoSecondPulse) {
    reticle.SetVisible(true, true);
    engine.tick(kReticleFrame);
    // Counted after a tick, as a baseline to compare with the count after the second show.
    const std::size_t one = engine.routines().runningCount();
    reticle.SetVisible(true, true);
    engine.tick(kReticleFrame);
    EXPECT_EQ(engine.routines().runningCount(), one);
    // Ten frames, which puts the scale inside the shrinking part of the pulse.
    engine.tickSeconds(0.3125, kReticleFrame);
    const float scale = reticle.targetCircle->sceneObject().transform().localScale().x;
    EXPECT_LT(scale, 2.0f);
    EXPECT_GE(scale, 1.5f) << "the shrink runs from 2 to 1.5";
    reticle.SetVisible(false, true);
    EXPECT_FALSE(targetOn());
    EXPECT_EQ(engine.routines().runningCount(), 0u) << "an instant hide stops everything";
}

TEST_F(ReticleUITemplateTest, SelectModeAddsARotationPairWithEveryShow) {
    reticle.mode = Reticle::ReticleMode::Select;
    reticle.SetVisible(true, true);
    engine.tickSeconds(0.5, kReticleFrame);
    const std::size_t one = engine.routines().runningCount();  // the turns, once the fades are done
    // Each show adds two endless turns, so a second show leaves four.
    EXPECT_EQ(one, 2u);
    reticle.SetVisible(true, true);
    engine.tickSeconds(0.5, kReticleFrame);
    EXPECT_EQ(engine.routines().runningCount(), 2 * one) << "as the design has it";
    reticle.SetVisible(false, false);
    engine.tickSeconds(0.3, kReticleFrame);
    EXPECT_FALSE(reticle.innerCircle->enabled());
    EXPECT_FALSE(reticle.outerCircle->enabled());
}

TEST_F(ReticleUITemplateTest, ATapRunsTheActionOnceAndRemovesTheReticle) {
    // Taken before the tap, since the plain reference must not be used once the object is gone;
    // the handle can still be asked.
    const eng::Ref<Reticle> handle(reticle);
    reticle.sceneObject().getComponent<eng::Button>()->invoke();
    engine.tick(kReticleFrame);
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(handle.isMissing());
}

TEST_F(ReticleUITemplateTest, AnInactiveReticleIgnoresShows) {
    // The reticle sits below target and becomes inactive with it, so the show must start nothing
    // and leave keepRunning false.
    target.setActive(false);
    reticle.SetVisible(true, true);
    EXPECT_FALSE(targetOn());
    EXPECT_FALSE(reticle.keepRunning);
}

}  // namespace
