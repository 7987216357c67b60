// The target reticle's three modes, stepped through the frame loop: Attention's shrinking cycles and how
// a hide ends them, Select's fades and turns, Bounce's swing; the off-screen panel told of each show and
// hide; the debug switch that hides every HUD element.
#include "platform/Effects/ReticleTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/HUD/IOffScreenIndicatorPanel.h"
#include "tests/support/EngineTest.h"

namespace {
namespace reticle_test {

using VerrinGamePlatform::Effects::ReticleTemplate;
using Mode = ReticleTemplate::ReticleMode;

class RecordingPanel : public VerrinGamePlatform::HUD::IOffScreenIndicatorPanel {
public:
    // Shows and hides go into one list, so a test checks their order as well as their number.
    std::vector<std::string> calls;
    void RegisterIndicatorTarget(eng::SceneObject& target) override { calls.push_back("+" + target.name()); }
    void DeregisterIndicatorTarget(eng::SceneObject& target) override { calls.push_back("-" + target.name()); }
};

class ReticleTest : public test::EngineTest {
protected:
    static constexpr double dt = 0.02;

    ReticleTest() {
        reticle.innerCircle = reticleObject.createChild("inner").addComponent<eng::SpriteRenderer>();
        reticle.outerCircle = reticleObject.createChild("outer").addComponent<eng::SpriteRenderer>();
        reticle.targetCircle = reticleObject.createChild("target").addComponent<eng::SpriteRenderer>();
        reticle.Init(&panel);
        engine.tick(dt);
    }
    // The panel goes before the engine takes the reticle down.
    ~ReticleTest() override { reticle.Init(nullptr); }

    // The game's show and hide: delay 1, shrink over 1, fades of 0.25, alpha 0 to 1, scale 1.5 to 1.
    void Set(bool visible, bool instant = false) {
        // The shown alpha is passed before the hidden one, and the smallest scale before the
        // largest. All seven numbers are floats, so a swapped pair would still compile and turn
        // the fade or the shrink round.
        reticle.SetVisible(visible, instant, 1.0f, 1.0f, 0.25f, 1.0f, 0.0f, 1.0f, 1.5f);
    }
    void Attach(Mode mode) { reticle.AddReticleToGameObject(entity, {0, 1, 0}, mode); }
    eng::SpriteRenderer& Ring(const eng::Ref<eng::SpriteRenderer>& ring) { return *ring.get(); }
    float Scale(const eng::Ref<eng::SpriteRenderer>& ring) {
        return ring->sceneObject().transform().localScale().x;
    }
    // The turn of a ring turned about z alone.
    static float ZDegrees(const eng::Ref<eng::SpriteRenderer>& ring) {
        const eng::Quaternion q = ring->sceneObject().transform().localRotation();
        // A turn by t about z has z = sin(t/2) and w = cos(t/2), so atan2 gives half the angle.
        // For z = -0.7071 and w = 0.7071 that is -0.7854 radians, doubled and converted -90
        // degrees. The same turn with both signs flipped would read 270.
        return 2.0f * std::atan2(q.z, q.w) * 57.29578f;
    }
    void Seconds(double seconds) {
        // Adding 0.5 before the cut to int rounds to the nearest frame: 1.1 / 0.02 makes 55 frames
        // even if the quotient falls a hair below 55.
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5); ++i) engine.tick(dt);
    }

    eng::SceneObject& entity = engine.createObject("entity");
    eng::SceneObject& reticleObject = engine.createObject("Reticle");
    ReticleTemplate& reticle = reticleObject.addComponent<ReticleTemplate>();
    RecordingPanel panel;
};

TEST_F(ReticleTest, AttachingPutsTheReticleOnTheEntityWithEveryRingOff) {
    Attach(Mode::Select);
    EXPECT_EQ(reticleObject.parent(), &entity);
    EXPECT_EQ(reticleObject.transform().localPosition(), (eng::Vector3{0, 1, 0}));
    EXPECT_EQ(reticle.Mode(), Mode::Select);
    for (const auto* ring : {&reticle.innerCircle, &reticle.outerCircle, &reticle.targetCircle})
        EXPECT_FALSE(Ring(*ring).enabled());
}

TEST_F(ReticleTest, AnAttentionCycleWaitsThenShrinksFromTheLargestToTheSmallestScale) {
    Attach(Mode::Attention);
    Set(true);
    EXPECT_TRUE(Ring(reticle.targetCircle).enabled());
    EXPECT_EQ(Ring(reticle.targetCircle).color.a, 0.0f) << "starts at the hidden alpha";
    EXPECT_TRUE(reticle.currentlyRunning);
    Seconds(1.1);
    EXPECT_GT(Scale(reticle.targetCircle), 1.4f) << "shrinking has just begun";
    EXPECT_GT(Ring(reticle.targetCircle).color.a, 0.0f) << "fading in";
    Seconds(0.5);
    EXPECT_NEAR(Scale(reticle.targetCircle), 1.2f, 0.05f);
    EXPECT_NEAR(Ring(reticle.targetCircle).color.a, 1.0f, 1e-5f);
    Seconds(0.6);
    EXPECT_TRUE(Ring(reticle.targetCircle).enabled()) << "shown, so the next cycle starts";
    EXPECT_TRUE(reticle.currentlyRunning);
}

TEST_F(ReticleTest, AnAttentionHideWithoutInstantFinishesItsShrinkAndWithInstantEndsAtOnce) {
    Attach(Mode::Attention);
    Set(true);
    Seconds(1.5);
    Set(false);
    EXPECT_TRUE(Ring(reticle.targetCircle).enabled()) << "the running shrink goes on";
    float smallest = Scale(reticle.targetCircle);
    // The frame bound keeps a ring that never goes off from hanging the test. The scale is read
    // before each tick, so only a ring that is still on counts towards the smallest.
    while (Ring(reticle.targetCircle).enabled() && engine.time().frameCount < 1000) {
        smallest = std::min(smallest, Scale(reticle.targetCircle));
        engine.tick(dt);
    }
    EXPECT_NEAR(smallest, 1.0f, 0.02f) << "shrunk to the smallest scale before it went";
    EXPECT_FALSE(reticle.currentlyRunning);

    Set(true);
    Seconds(1.5);
    Set(false, true);
    EXPECT_FALSE(Ring(reticle.targetCircle).enabled()) << "gone at once";
    EXPECT_FALSE(reticle.currentlyRunning);
    // Compared exactly below: a shrink still running during the next second would move it.
    const float scale = Scale(reticle.targetCircle);
    Seconds(1);
    EXPECT_EQ(Scale(reticle.targetCircle), scale) << "nothing runs on";
}

TEST_F(ReticleTest, ABounceSwingsItsScaleBetweenPointSixAndOneAndItsAlphaAlongWithIt) {
    Attach(Mode::Bounce);
    Set(true);
    // The start values lie outside both ranges, so the first frame replaces all four.
    float low = 10, high = -10, lowAlpha = 10, highAlpha = -10;
    for (int i = 0; i < 300; ++i) {
        engine.tick(dt);
        low = std::min(low, Scale(reticle.targetCircle));
        high = std::max(high, Scale(reticle.targetCircle));
        lowAlpha = std::min(lowAlpha, Ring(reticle.targetCircle).color.a);
        highAlpha = std::max(highAlpha, Ring(reticle.targetCircle).color.a);
    }
    // The swing has its own range: the scales 1 and 1.5 given to Set do not bound it, and the
    // alpha rises past 1. The 1e-5 bounds catch an overshoot, while the wider ones below allow for
    // frames that fall just beside a turning point.
    EXPECT_GE(low, 0.6f - 1e-5f);
    EXPECT_LE(high, 1.0f + 1e-5f);
    EXPECT_NEAR(low, 0.6f, 0.01f) << "reaches both ends";
    EXPECT_NEAR(high, 1.0f, 0.01f);
    EXPECT_NEAR(lowAlpha, 0.25f, 0.05f);
    EXPECT_NEAR(highAlpha, 1.75f, 0.05f);
    Set(false);
    EXPECT_TRUE(reticle.currentlyRunning) << "only an instant hide ends the swing";
    Set(false, true);
    EXPECT_FALSE(Ring(reticle.targetCircle).enabled());
}

TEST_F(ReticleTest, SelectFadesBothRingsInAndTurnsThemOppositeWaysUntilItsFadeOutEnds) {
    Attach(Mode::Select);
    Set(true);
    EXPECT_TRUE(Ring(reticle.innerCircle).enabled());
    EXPECT_TRUE(Ring(reticle.outerCircle).enabled());
    Seconds(2.5);
    EXPECT_NEAR(Ring(reticle.innerCircle).color.a, 1.0f, 1e-5f);
    // A quarter turn in 2.5 s: the inner ring clockwise, the outer the other way.
    EXPECT_NEAR(ZDegrees(reticle.innerCircle), -90.0f, 1.0f);
    // 90 degrees in 2.5 s is 0.72 a frame, so the tolerance of 1 degree lets the turn be one frame
    // early or late.
    EXPECT_NEAR(ZDegrees(reticle.outerCircle), 90.0f, 1.0f);
    Set(false);
    EXPECT_TRUE(Ring(reticle.innerCircle).enabled()) << "fading out";
    // The 0.25 s fade needs 13 frames of 0.02 s, and this runs 15.
    Seconds(0.3);
    EXPECT_FALSE(Ring(reticle.innerCircle).enabled());
    EXPECT_FALSE(Ring(reticle.outerCircle).enabled());
}

TEST_F(ReticleTest, ThePanelHearsEachShowAndHideAndTheReticlesDisabling) {
    Attach(Mode::Attention);
    Set(true);
    Set(false, true);
    Set(true);
    // The last entry comes from switching the object off, with no hide called before it. Attaching
    // adds no entry of its own.
    reticleObject.setActive(false);
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"+Reticle", "-Reticle", "+Reticle", "-Reticle"}));
    EXPECT_FALSE(reticle.currentlyRunning) << "its routines stopped with it";
}

TEST_F(ReticleTest, NothingHappensWhileEveryHudElementIsHidden) {
    // Set before the attach, so the attach is refused too and the reticle stays without a parent.
    VerrinGamePlatform::Constants::VerrinConstants::DisableAllHudElements() = true;
    Attach(Mode::Bounce);
    Set(true);
    EXPECT_EQ(reticleObject.parent(), nullptr);
    EXPECT_FALSE(reticle.currentlyRunning);
    EXPECT_TRUE(panel.calls.empty());
}

}  // namespace reticle_test
}  // namespace
