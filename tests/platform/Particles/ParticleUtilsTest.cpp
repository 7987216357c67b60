// Setting an emitter's modules from code and the value curves they take.
#include <gtest/gtest.h>

#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Particles/ParticleUtils.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::ParticleCurveMode;
using VerrinGamePlatform::Particles::ParticleUtils;

// One emitter with its default modules. Within a test it keeps its values from call to call, and
// several checks depend on what an earlier call left behind.
class ParticleUtilsTest : public test::EngineTest {
protected:
    eng::ParticleSystem& ps = engine.createObject("Ps").addComponent<eng::ParticleSystem>();
};

// A delay of 0 means "leave it", so the 0.7 set beforehand survives the first call and only the
// 0.25 of the second replaces it. The two lifetime values become the ends of a range, 0.5 to 1.5.
TEST_F(ParticleUtilsTest, MainSettingsLeaveTheDelayUnlessItIsPositive) {
    ps.main.startDelay = 0.7f;
    ParticleUtils::SetMain(ps, 2.0f, {1, 0, 0, 1}, 0.5f, 1.5f, 0.0f);
    EXPECT_EQ(ps.main.startSize.constant, 2.0f);
    EXPECT_EQ(ps.main.startColor.color, (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(ps.main.startDelay.constant, 0.7f);
    EXPECT_EQ(ps.main.startLifetime.mode, ParticleCurveMode::TwoConstants);
    EXPECT_EQ(ps.main.startLifetime.constantMax, 1.5f);
    ParticleUtils::SetMain(ps, 2.0f, {1, 0, 0, 1}, 0.5f, 1.5f, 0.25f);
    EXPECT_EQ(ps.main.startDelay.constant, 0.25f);
}

// The chosen rate gets the range 3 to 6 and the other goes back to a constant. The second row
// depends on the first: the rate over time is a range by then and has to be reset.
TEST_F(ParticleUtilsTest, EmissionRatesFollowTheType) {
    struct Case {
        ParticleUtils::EmissionType type;
        ParticleCurveMode overTime;
        ParticleCurveMode overDistance;
    };
    const Case cases[] = {
        {ParticleUtils::EmissionType::Time, ParticleCurveMode::TwoConstants, ParticleCurveMode::Constant},
        {ParticleUtils::EmissionType::Distance, ParticleCurveMode::Constant, ParticleCurveMode::TwoConstants},
    };
    for (const Case& c : cases) {
        ParticleUtils::SetEmission(ps, c.type, 3.0f, 6.0f, false);
        EXPECT_FALSE(ps.emission.enabled);
        EXPECT_EQ(ps.emission.rateOverTime.mode, c.overTime);
        EXPECT_EQ(ps.emission.rateOverDistance.mode, c.overDistance);
    }
    // A value that neither earlier call used, so finding it afterwards shows that None left the
    // rates alone.
    ps.emission.rateOverTime = 9.0f;
    ParticleUtils::SetEmission(ps, ParticleUtils::EmissionType::None, 3.0f, 6.0f, true);
    EXPECT_TRUE(ps.emission.enabled);
    EXPECT_EQ(ps.emission.rateOverTime.constant, 9.0f) << "another type sets only the flag";
}

// A box does not take the radius and random arcs do not take the speed, so both stay at 1 instead
// of the 4 and 3 passed in. The arc spread is set even in random mode.
TEST_F(ParticleUtilsTest, ShapeRadiusAndArcSpeedAreSetOnlyWhereTheyApply) {
    ParticleUtils::SetShapeType(ps, eng::ParticleShapeType::Box, 4.0f, 0.5f);
    EXPECT_EQ(ps.shape.radius, 1.0f);
    ParticleUtils::SetShapeType(ps, eng::ParticleShapeType::Circle, 4.0f, 0.5f);
    EXPECT_EQ(ps.shape.radius, 4.0f);
    EXPECT_EQ(ps.shape.radiusThickness, 0.5f);
    ParticleUtils::SetShapeArc(ps, eng::ParticleArcMode::Random, 3.0f, 0.2f);
    EXPECT_EQ(ps.shape.arcSpeed.constant, 1.0f);
    EXPECT_EQ(ps.shape.arcSpread, 0.2f);
    ParticleUtils::SetShapeArc(ps, eng::ParticleArcMode::PingPong, 3.0f, 0.2f);
    EXPECT_EQ(ps.shape.arcSpeed.constant, 3.0f);
}

// The builders take the values first and then the times: 0 to 10 over 0 to 1 gives 5 at the
// middle. The eased curve meets the line there but lies below its value of 1 at time 0.1.
TEST_F(ParticleUtilsTest, CurveBuildersGiveTheirModesAndShapes) {
    const auto linear = ParticleUtils::MinMaxCurveLinear(0.0f, 10.0f, 0.0f, 1.0f);
    EXPECT_EQ(linear.mode, ParticleCurveMode::Curve);
    EXPECT_FLOAT_EQ(linear.curve.evaluate(0.5f), 5.0f);
    const auto ease = ParticleUtils::MinMaxCurveEaseInOut(0.0f, 10.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(ease.curve.evaluate(0.5f), 5.0f);
    EXPECT_LT(ease.curve.evaluate(0.1f), linear.curve.evaluate(0.1f)) << "eases in";
    EXPECT_FLOAT_EQ(ParticleUtils::MinMaxCurveConstant(3.0f, 0.0f, 1.0f).curve.evaluate(0.3f), 3.0f);
    EXPECT_EQ(ParticleUtils::MinMaxTwoCurvesKeyFrames({{0, 1, 0, 0}}, {{0, 2, 0, 0}}).mode,
              ParticleCurveMode::TwoCurves);
    // The multiplier is kept beside the curve, so it can be checked even with a curve that has no
    // keys.
    EXPECT_EQ(ParticleUtils::MinMaxCurve(4.0f, eng::KeyCurve()).curveMultiplier, 4.0f);
    // Size 1 at the start and 0 at the end of the life, so the value at time 1 is 0.
    ParticleUtils::SetSizeOverLifetime(ps, true, 1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_TRUE(ps.sizeOverLifetime.enabled);
    EXPECT_FLOAT_EQ(ps.sizeOverLifetime.size.curve.evaluate(1.0f), 0.0f);
}

}  // namespace
