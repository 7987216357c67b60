/*
 * Checks the double that flies a mission in a butterfly's place: its dress and route, its flap and
 * turning, the flights out and back, and its single tap, together with the launch pad's open flag.
 * executor() makes a double with the GUID "g700", the key by which the fixture's flights are found
 * and ended. The display tests set the body's angle first, call UpdateMovingInfo directly and read
 * the last motion command.
 */
#include <cmath>
#include <vector>

#include "engine/Animation/Animator.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/LaunchPadEntity.h"
#include "game/Entities/MissionExecutorEntity.h"
#include "platform/Constants/VerrinConstants.h"
#include "tests/game/Entities/MothMovementFixture.h"

namespace {

using Glissom::Entities::LaunchPadEntity;
using Glissom::Entities::MissionExecutorEntity;
using VerrinGamePlatform::Constants::VerrinConstants;

// The body's angle is kept as the heading plus pi, so headings from -pi to pi become 0 to 2 pi.
// Straight up, pi / 2, is kept as 3 pi / 2.
constexpr float kExecutorPi = MissionExecutorEntity::Pi;

class MissionExecutorEntityTest : public test::MothMovementFixture {
protected:
    // A double of a butterfly of the species, initiated at the point as the bird makes it.
    MissionExecutorEntity& executor(const std::string& species = "S2",
                                    eng::Vector3 at = {0.0f, -1.5f, 0.0f}) {
        eng::SceneObject& object = engine.createObject("MissionExecutor");
        MissionExecutorEntity::Template().build(object);
        auto& made = *object.getComponent<MissionExecutorEntity>();
        made.InitOwn(*roomManager);
        injectBase(made);
        // The record is filled before Initiate, which picks the animation from the species and
        // lays the route from the given point.
        made.data.GUID = "g700";
        made.data.entityType = VerrinConstants::entityTypes().at("TYPE_MISSIONEXECUTOR");
        made.data.layerID = "7";
        made.data.speciesIdentifier = species;
        made.Initiate(at);
        frame();
        return made;
    }
    // Needs at least one motion command sent before it is called.
    float lastSpeed() const { return motions.commands.back()._animationSpeed; }
};

TEST_F(MissionExecutorEntityTest, InitiatedItStandsUntappableDressedAsItsSpeciesWithTheRouteFromItsPerch) {
    MissionExecutorEntity& made = executor("S3", {2.0f, 1.0f, 0.0f});
    EXPECT_FALSE(made.manualInteractable);
    EXPECT_EQ(made._animationName, "MothLarge");
    // Asserted rather than expected, since front() below would be undefined on an empty route.
    ASSERT_EQ(made._routePositions.size(), made.RoutePoints.size());
    ASSERT_FALSE(made._routePositions.empty());
    const eng::Vector3 first = made.RoutePoints.front()->transform().localPosition();
    // Route points are offsets from the place of initiation: a point at local x moves to 2 + x,
    // and one at local y to 1 + y.
    EXPECT_FLOAT_EQ(made._routePositions.front().x, 2.0f + first.x);
    EXPECT_FLOAT_EQ(made._routePositions.front().y, 1.0f + first.y);
}

// The flap follows the climb once the body points along the heading, scaled by the variance.
TEST_F(MissionExecutorEntityTest, FlyingUpFlapsAtOnePointFiveFiveTimesTheVarianceAndDownAtZeroPointFourFive) {
    MissionExecutorEntity& made = executor();
    struct Case {
        eng::Vector2 heading;
        float factor;
    };
    // With a variance of 1.2 the speeds come to 1.55 * 1.2 = 1.86 going up and 0.45 * 1.2 = 0.54
    // going down.
    for (const Case& c : {Case{{0.0f, 1.0f}, 1.55f}, Case{{0.0f, -1.0f}, 0.45f}}) {
        SCOPED_TRACE(c.factor);
        made._currentAngle = std::atan2(c.heading.y, c.heading.x) + kExecutorPi;
        made._flapVariance = 1.2f;
        made._changeFlapVariance = true;
        // Early in the flap's cycle, so no new variance is drawn and the 1.2 set above holds.
        motions.progress = 0.2f;
        made.UpdateMovingInfo(c.heading, 6.0f);
        EXPECT_NEAR(lastSpeed(), c.factor * 1.2f, 0.01f);
        EXPECT_EQ(motions.commands.back()._loop, 0);
    }
}

// The short way from 0.1 to 6.2 runs down through 0 and wraps to 2 pi; it never sweeps through pi.
TEST_F(MissionExecutorEntityTest, ATurnFromZeroPointOneToSixPointTwoWrapsThroughZero) {
    MissionExecutorEntity& made = executor();
    // Short frames, so the sharp turn's rate takes several of them to reach 0.
    engine.tick(0.001);
    made._currentAngle = 0.1f;
    made._flapVariance = 1.0f;
    // Takes off the pi that the kept angle adds, so the turn's goal is exactly 6.2. The short way
    // there is 0.1 + (6.283 - 6.2), about 0.18; the long way is 6.1.
    const float heading = 6.2f - kExecutorPi;
    const eng::Vector2 towards{std::cos(heading), std::sin(heading)};
    bool wrapped = false;
    for (int step = 0; step < 40; ++step) {
        made.UpdateMovingInfo(towards, 6.0f);
        const float angle = *made._currentAngle;
        // Checked at every step: an angle between 0.1 and 6.2, such as 3, would mean the turn went
        // the long way.
        ASSERT_TRUE(angle <= 0.1f || angle >= 6.2f - 1e-4f) << "step " << step << " at " << angle;
        if (std::fabs(angle - 2.0f * kExecutorPi) < 1e-5f) wrapped = true;
    }
    EXPECT_TRUE(wrapped);
    // Arrival is not required, only that the angle has passed the wrap and not overshot the goal.
    EXPECT_GE(*made._currentAngle, 6.2f - 1e-4f) << "on its way down to 6.2";
}

TEST_F(MissionExecutorEntityTest, FlyingBackRunsTheRouteReversedThenFacesTheGarden) {
    MissionExecutorEntity& made = executor();
    made.FlyAway({});
    const auto* away = flights.last("g700");
    ASSERT_NE(away, nullptr);
    ASSERT_TRUE(away->routePoints);
    EXPECT_EQ(away->speed, MissionExecutorEntity::FLIGHT_SPEED);
    EXPECT_EQ(away->routePoints->front().y, made._routePositions.front().y);

    int arrived = 0;
    made.FlyBack([&] {
        ++arrived;
        EXPECT_EQ(made.sceneObject().transform().localScale().x, 1.0f) << "the callback comes first";
    });
    // Looked up again, because the flight back is now the last one for this GUID.
    const auto* back = flights.last("g700");
    ASSERT_TRUE(back->routePoints);
    EXPECT_EQ(back->routePoints->front().y, made._routePositions.back().y);
    EXPECT_EQ(back->routePoints->back().y, made._routePositions.front().y);
    // Ends the flight, which runs the callback first and mirrors the body after it: the scale is
    // still 1 inside the callback and -1 here.
    flights.arrive("g700");
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(made.sceneObject().transform().localScale().x, -1.0f);
}

TEST_F(MissionExecutorEntityTest, OnlyTheFirstTapOfATappableDoubleIsHeard) {
    MissionExecutorEntity& made = executor();
    int taps = 0;
    made.OnTap.add([&] { ++taps; });
    EXPECT_FALSE(made.OnTouchDown({0.0f, 0.0f})) << "not tappable yet";
    made.manualInteractable = true;
    EXPECT_TRUE(made.OnTouchDown({0.0f, 0.0f}));
    // The first tap uses up the double's tappable state, so a second one is neither consumed nor
    // passed to the listeners.
    EXPECT_FALSE(made.OnTouchDown({0.0f, 0.0f}));
    EXPECT_EQ(taps, 1);
}

TEST_F(MissionExecutorEntityTest, ThePadOpensAndClosesThroughItsAnimatorsOpenFlag) {
    eng::SceneObject& object = engine.createObject("LaunchPad");
    LaunchPadEntity::Template().build(object);
    auto& pad = *object.getComponent<LaunchPadEntity>();
    EXPECT_FALSE(pad.IsOpen());
    pad.Open();
    // Read from the animator by the hash of the parameter's name, so the test fails if the pad
    // kept its state anywhere else.
    EXPECT_TRUE(pad.animator->getBool(eng::Animator::stringToHash("Open")));
    pad.Close();
    EXPECT_FALSE(pad.IsOpen());
}

}  // namespace
