#include <cmath>
#include <string>
#include <vector>

#include "engine/Maths/Quaternion.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "tests/game/Entities/MothMovementFixture.h"

namespace {

using Glissom::Entities::MothEntity;
using VerrinGamePlatform::Data::SlotType;

constexpr float kPi = MothEntity::Pi;

float Radians(float degrees) { return degrees * kPi / 180.0f; }
eng::Vector2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

class MothEntityFlightTest : public test::MothMovementFixture {
protected:
    // A butterfly held still: its own frame step off, so only the display steps here change it.
    MothEntity& still() {
        MothEntity& m = moth({0.0f, 0.0f});
        m.disableAI = true;
        m.StopHoverAnimation();
        return m;
    }
    // The body's tilt about the depth axis, in degrees.
    static float Tilt(const MothEntity& m) {
        const eng::Quaternion q = m.animationNode->transform().rotation();
        return 2.0f * std::atan2(q.z, q.w) * 180.0f / kPi;
    }
    float lastSpeed() const { return motions.commands.back()._animationSpeed; }
};

TEST_F(MothEntityFlightTest, TheHeadingPicksItsViewSector) {
    MothEntity& m = still();
    struct Case {
        float angle;
        const char* view;
        int xScale;
    };
    for (const Case& c : {Case{-kPi, "MiddleSideView", 1}, Case{0.0f, "MiddleSideView", -1},
                          Case{kPi / 8.0f, "UpperQuarterView", -1}, Case{kPi / 2.0f, "UpperFrontView", 1},
                          Case{Radians(120.0f), "UpperQuarterView", 1}, Case{Radians(170.0f), "MiddleSideView", 1},
                          Case{-kPi / 2.0f, "LowerFrontView", 1}, Case{Radians(-45.0f), "LowerQuarterView", -1},
                          Case{Radians(-150.0f), "LowerQuarterView", 1},
                          Case{Radians(-160.0f), "MiddleSideView", 1}}) {
        SCOPED_TRACE(c.angle);
        const auto& row = m.ViewForAngle(c.angle);
        EXPECT_EQ(row.view, c.view);
        EXPECT_EQ(row.xScale, c.xScale);
    }
}

// Once the body points along the heading the flap follows the climb; a body still turning flaps fast.
TEST_F(MothEntityFlightTest, TheFlapSpeedFollowsTheClimb) {
    MothEntity& m = still();
    struct Case {
        float heading;
        float body;
        float speed;
    };
    for (const Case& c : {Case{90.0f, 90.0f, 1.55f}, Case{-90.0f, -90.0f, 0.45f}, Case{0.0f, 0.0f, 1.0f},
                          Case{90.0f, 0.0f, 2.0f}}) {
        SCOPED_TRACE(c.heading);
        m._currentAngle = Radians(c.body) + kPi;
        m._flapVariance = 1.0f;
        m._changeFlapVariance = true;
        motions.progress = 0.2f;
        m.UpdateMovingInfo(Heading(c.heading), 4.0f);
        EXPECT_NEAR(lastSpeed(), c.speed, 0.01f);
        EXPECT_EQ(motions.commands.back()._loop, 0);
        EXPECT_FALSE(m._flapFrequency) << "recomputed each step";
    }
}

TEST_F(MothEntityFlightTest, TheFlapVarianceChangesOncePerCycle) {
    MothEntity& m = still();
    m._flapVariance = 1.0f;
    m._changeFlapVariance = true;
    eng::Rng::shared().queueFloats({0.6f, 1.4f});
    m.UpdateFlapVariance(2.7f);
    EXPECT_FLOAT_EQ(*m._flapVariance, 0.6f);
    m.UpdateFlapVariance(2.7f);
    EXPECT_FLOAT_EQ(*m._flapVariance, 0.6f) << "the same cycle";
    m.UpdateFlapVariance(3.1f);
    m.UpdateFlapVariance(3.5f);
    EXPECT_FLOAT_EQ(*m._flapVariance, 1.4f);
}

TEST_F(MothEntityFlightTest, ATurnFrom170To_170GoesTheShortWay) {
    MothEntity& m = still();
    m._currentAngle = Radians(170.0f) + kPi;
    std::vector<float> headings;
    for (int i = 0; i < 20; ++i) {
        m.UpdateMovingInfo(Heading(-170.0f), 4.0f);
        headings.push_back(*m._currentAngle - kPi);
    }
    for (const float h : headings) EXPECT_GT(std::fabs(h), Radians(160.0f)) << "never back through 0";
    EXPECT_NEAR(headings.back(), Radians(-170.0f), 1e-4f);
    EXPECT_EQ(*m._currentAnimName, "MiddleSideView_flap");
}

TEST_F(MothEntityFlightTest, ATurnSlowsWhereTheQuadrantSaysSo) {
    MothEntity& m = still();
    struct Case {
        float t;
        int direction;
        float rps;
    };
    // Below and to the right of the turn's quadrants: 1 turning down, a crawl otherwise; the other two
    // the other way round; the borders leave it as it was.
    for (const Case& c : {Case{4.0f, -1, 1.0f}, Case{4.0f, 1, 0.1f}, Case{0.5f, 0, 0.1f}, Case{2.0f, 1, 1.0f},
                          Case{2.0f, 0, 0.1f}, Case{5.5f, -1, 0.1f}, Case{kPi / 2.0f, 1, 7.0f}}) {
        SCOPED_TRACE(c.t);
        m._rps = 7.0f;
        m.UpdateRPS(c.t, c.direction);
        EXPECT_FLOAT_EQ(*m._rps, c.rps);
    }
}

TEST_F(MothEntityFlightTest, TheBodyMirrorsAndTiltsWithinItsSector) {
    MothEntity& m = still();
    // Heading 30 degrees: the upper quarter view mirrored, tilted 15 degrees below its sector's middle.
    m._currentAngle = Radians(30.0f) + kPi;
    m.UpdateMovingInfo(Heading(30.0f), 4.0f);
    EXPECT_EQ(*m._currentAnimName, "UpperQuarterView_flap");
    EXPECT_LT(m.animationNode->transform().localScale().x, 0.0f);
    EXPECT_NEAR(Tilt(m), -15.0f, 0.01f);
    EXPECT_GT(m._touchBox->offset.y, 0.0f);
    // Heading -100 degrees: the lower front view, unmirrored; the touch box drops below.
    m._currentAngle = Radians(-100.0f) + kPi;
    m.UpdateMovingInfo(Heading(-100.0f), 4.0f);
    EXPECT_EQ(*m._currentAnimName, "LowerFrontView_flap");
    EXPECT_GT(m.animationNode->transform().localScale().x, 0.0f);
    EXPECT_NEAR(Tilt(m), -100.0f - (-112.5f + 22.5f), 0.01f);
    EXPECT_LT(m._touchBox->offset.y, 0.0f);
}

// A perch raises the box above a body that flew with it below: the next flight below drops it again,
// though the flight put it there last.
TEST_F(MothEntityFlightTest, AFlightAfterAPerchPutsTheTouchBoxBackBelow) {
    MothEntity& m = moth({20.0f, 0.0f});
    const auto flyDown = [&] {
        m._currentAngle = Radians(-100.0f) + kPi;
        m.UpdateMovingInfo(Heading(-100.0f), 4.0f);
    };
    flyDown();
    ASSERT_LT(m._touchBox->offset.y, 0.0f);
    m._currentState = "FlyToLocation";
    m._targetPerch = slot(SlotType::moth, "g21");
    frame();
    ASSERT_EQ(m.GetStateString(), "Perching");
    ASSERT_GT(m._touchBox->offset.y, 0.0f);
    flyDown();
    EXPECT_LT(m._touchBox->offset.y, 0.0f);
}

TEST_F(MothEntityFlightTest, NoMovementLeavesTheDisplayAsItWas) {
    MothEntity& m = still();
    m._currentAngle = 1.0f;
    const std::size_t before = motions.commands.size();
    for (const auto& [vector, speed] : {std::pair{eng::Vector2{0.0f, 0.0f}, 4.0f},
                                        std::pair{eng::Vector2{1.0f, 0.0f}, -1.0f},
                                        std::pair{eng::Vector2{1.0f, 0.0f}, 0.0f}}) {
        m.UpdateMovingInfo(vector, speed);
        EXPECT_FLOAT_EQ(*m._currentAngle, 1.0f);
    }
    EXPECT_EQ(motions.commands.size(), before);
}

TEST_F(MothEntityFlightTest, TheSameFlapIsNotSentTwice) {
    MothEntity& m = still();
    m._currentAngle = Radians(0.0f) + kPi;
    m._flapVariance = 1.0f;
    m._changeFlapVariance = true;
    m.UpdateMovingInfo(Heading(0.0f), 4.0f);
    const std::size_t once = motions.commands.size();
    m.UpdateMovingInfo(Heading(0.0f), 4.0f);
    EXPECT_EQ(motions.commands.size(), once);
}

// The bobbing changes the flap's speed every frame: the flap playing takes it, and is played again
// only when the view changes.
TEST_F(MothEntityFlightTest, HoveringChangesTheFlapsSpeedWithoutPlayingItAgain) {
    MothEntity& m = still();
    m._hoverStartPosition = {0.0f, 1.0f};
    m._hoverEndPosition = {0.0f, 1.4f};
    m.sceneObject().transform().setLocalPosition({0.0f, 0.8f, -30.0f});
    m.SwitchDisplayHovering();
    const std::size_t plays = motions.commands.size();
    const int changesBefore = motions.speedChanges;
    ASSERT_GT(plays, 0u);
    for (const float y : {0.9f, 1.0f, 1.1f, 1.1f}) {
        m.sceneObject().transform().setLocalPosition({0.0f, y, -30.0f});
        m.SwitchDisplayHovering();
        EXPECT_FLOAT_EQ(lastSpeed(), *m._flapFrequency);
    }
    EXPECT_EQ(motions.commands.size(), plays);
    EXPECT_EQ(motions.speedChanges - changesBefore, 3) << "the same height twice leaves the speed";
    m._currentAngle = Radians(-100.0f) + kPi;
    m.UpdateMovingInfo(Heading(-100.0f), 4.0f);
    EXPECT_EQ(motions.commands.size(), plays + 1) << "another view is played";
}

// Both ways into the hover's motion (the fly-up that hands over to the bobbing, and the bobbing at once
// after a flight's view) run until the next flying step, which stops them for good.
TEST_F(MothEntityFlightTest, AFlyingStepStopsTheHoversMotion) {
    MothEntity& m = moth({0.0f, 0.0f});
    m.disableAI = true;
    const auto here = [&m] { return m.sceneObject().transform().localPosition(); };
    for (const bool afterAFlight : {false, true}) {
        SCOPED_TRACE(afterAFlight ? "bobbing after a flight" : "fly-up, then bobbing");
        if (afterAFlight) m.PlayHoverAnimation(false);
        const eng::Vector3 start = here();
        run(0.8);  // past the fly-up's half second, into the first bob
        EXPECT_GT((here() - start).magnitude(), 1e-4f) << "the hover moves the body";
        m.UpdateMovingInfo(Heading(0.0f), 4.0f);
        const eng::Vector3 stopped = here();
        run(1.5);
        EXPECT_LT((here() - stopped).magnitude(), 1e-6f) << "the flight took over";
    }
}

TEST_F(MothEntityFlightTest, HoveringFlapsWithTheBobbingAndKeepsItsMirroring) {
    MothEntity& m = still();
    m._hoverStartPosition = {0.0f, 1.0f};
    m._hoverEndPosition = {0.0f, 1.4f};
    m.sceneObject().transform().setLocalPosition({0.0f, 0.8f, -30.0f});
    m.SwitchDisplayHovering();
    EXPECT_EQ(*m._currentAnimName, "UpperQuarterView_flap");
    EXPECT_FLOAT_EQ(*m._flapFrequency, 1.5f) << "below the leg's start";
    EXPECT_NEAR(Tilt(m), 7.5f, 0.01f);
    m.sceneObject().transform().setLocalPosition({0.0f, 1.2f, -30.0f});
    m.FlipScaleX();
    m.SwitchDisplayHovering();
    EXPECT_FLOAT_EQ(*m._flapFrequency, 0.75f);
    EXPECT_LT(m.animationNode->transform().localScale().x, 0.0f);
    EXPECT_NEAR(Tilt(m), -7.5f, 0.01f);
    // Before the first leg: no span, and the flap rests.
    m._hoverStartPosition = m._hoverEndPosition = {0.0f, 1.2f};
    m.SwitchDisplayHovering();
    EXPECT_FLOAT_EQ(*m._flapFrequency, 1.0f);
}

}  // namespace
