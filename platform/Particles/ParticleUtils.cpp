/*
 * Writes settings into a particle emitter's modules and builds the curve values that those modules
 * hold. Setters that need a curve from plain numbers or keyframes get it from the MinMax builders
 * further down, so a change to one builder reaches each setter that uses it. Nothing is remembered
 * between calls: a setter overwrites the fields it names and leaves the emitter's other fields as
 * they were, so when two setters share a field the later call wins.
 */
#include "platform/Particles/ParticleUtils.h"

#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::Particles {

eng::Ref<eng::ParticleSystem> ParticleUtils::EmitterOfChild(const eng::SceneObject& object,
                                                            std::size_t index) {
    // Tested before child(index) is called: on an object with two children, index 2 returns an
    // empty handle here.
    if (index >= object.childCount()) return {};
    eng::ParticleSystem* system = object.child(index)->getComponent<eng::ParticleSystem>();
    return system != nullptr ? eng::Ref<eng::ParticleSystem>(*system) : eng::Ref<eng::ParticleSystem>{};
}

using eng::ParticleCurve;
using eng::ParticleCurveMode;

// min and max bound the start lifetime; the size and the colour are single values.
void ParticleUtils::SetMain(eng::ParticleSystem& ps, float startSize, eng::Color startColor, float min,
                            float max, float startDelay) {
    ps.main.startSize = MinMaxConstant(startSize);
    ps.main.startColor = eng::ParticleGradient(startColor);
    // A delay of zero, the default argument, or below leaves the emitter's present delay in place,
    // so this call cannot clear a delay set earlier.
    if (startDelay > 0.0f) ps.main.startDelay = MinMaxConstant(startDelay);
    ps.main.startLifetime = MinMaxTwoConstants(min, max);
}

// Writes the same field as SetMain and SetColor, so a gradient has to be set after them to last.
void ParticleUtils::SetStartColor(eng::ParticleSystem& ps, const eng::Gradient& startGradient) {
    ps.main.startColor = eng::ParticleGradient(startGradient);
}

void ParticleUtils::SetColor(eng::ParticleSystem& ps, eng::Color startColor) {
    ps.main.startColor = eng::ParticleGradient(startColor);
}

// The scale is written even when the shape is disabled, so it is in place if the shape is enabled
// later.
void ParticleUtils::SetShape(eng::ParticleSystem& ps, eng::Vector3 scale, bool enabled) {
    ps.shape.enabled = enabled;
    ps.shape.scale = scale;
}

void ParticleUtils::SetShapeType(eng::ParticleSystem& ps, eng::ParticleShapeType type, float radius,
                                 float radiusThickness) {
    ps.shape.shapeType = type;
    // Other shapes keep the radius and thickness already on the emitter, and the two arguments are
    // ignored.
    if (type == eng::ParticleShapeType::Hemisphere || type == eng::ParticleShapeType::Circle) {
        ps.shape.radius = radius;
        ps.shape.radiusThickness = radiusThickness;
    }
}

void ParticleUtils::SetShapeArc(eng::ParticleSystem& ps, eng::ParticleArcMode arcMode,
                                const ParticleCurve& arcSpeed, float arcSpread) {
    ps.shape.arcMode = arcMode;
    ps.shape.arcSpread = arcSpread;
    // In the other modes the argument is ignored and the emitter keeps its former arc speed.
    if (arcMode == eng::ParticleArcMode::Loop || arcMode == eng::ParticleArcMode::PingPong)
        ps.shape.arcSpeed = arcSpeed;
}

void ParticleUtils::SetMaterial(eng::ParticleSystem& ps, const std::string& material) {
    ps.materialName = material;
}

// The Y count comes before the X count: (ps, true, 2, 4) gives numTilesX 4 and numTilesY 2.
void ParticleUtils::SetTextureSheetAnimation(eng::ParticleSystem& ps, bool enabled, int numTilesY,
                                             int numTilesX) {
    ps.textureSheetAnimation.enabled = enabled;
    ps.textureSheetAnimation.numTilesX = numTilesX;
    ps.textureSheetAnimation.numTilesY = numTilesY;
}

void ParticleUtils::SetEmission(eng::ParticleSystem& ps, EmissionType type, float min, float max,
                                bool enabled) {
    ps.emission.enabled = enabled;
    switch (type) {
        case EmissionType::Time:
            // The rate of the other kind is zeroed, so that a rate left by an earlier call does
            // not go on emitting beside the new one.
            ps.emission.rateOverDistance = MinMaxConstant(0.0f);
            ps.emission.rateOverTime = MinMaxTwoConstants(min, max);
            break;
        case EmissionType::Distance:
            ps.emission.rateOverDistance = MinMaxTwoConstants(min, max);
            ps.emission.rateOverTime = MinMaxConstant(0.0f);
            break;
        // Only the enabled flag changes: both rates stay as they were, and min and max are
        // ignored.
        case EmissionType::None:
            break;
    }
}

void ParticleUtils::SetColorOverLifetime(eng::ParticleSystem& ps, const eng::Gradient& gradient,
                                         bool enabled) {
    ps.colorOverLifetime.enabled = enabled;
    ps.colorOverLifetime.color = eng::ParticleGradient(gradient);
}

void ParticleUtils::SetSizeOverLifetime(eng::ParticleSystem& ps, bool enabled, float valueStart,
                                        float valueEnd, float timeStart, float timeEnd) {
    ps.sizeOverLifetime.enabled = enabled;
    // Shrinking from 1 to 0 over times 0 to 1 gives the keys (0, 1) and (1, 0).
    ps.sizeOverLifetime.size = MinMaxCurveEaseInOut(valueStart, valueEnd, timeStart, timeEnd);
}

// Replaces the same size curve as SetSizeOverLifetime; use it where two eased keys are not enough.
void ParticleUtils::SetSizeOverLifetimeCurve(eng::ParticleSystem& ps, bool enabled,
                                             const std::vector<eng::KeyCurve::Key>& keyframes) {
    ps.sizeOverLifetime.enabled = enabled;
    ps.sizeOverLifetime.size = MinMaxCurveKeyFrames(keyframes);
}

// Of the velocity setters only this one writes the module's enabled flag and its space. The
// radial, linear and orbital setters fill in values alone, so they do not switch the module on.
void ParticleUtils::SetVelocityOverLifetime(eng::ParticleSystem& ps, bool enabled,
                                            eng::ParticleSimulationSpace space, float speedModifier) {
    ps.velocityOverLifetime.enabled = enabled;
    ps.velocityOverLifetime.space = space;
    ps.velocityOverLifetime.speedModifier = MinMaxConstant(speedModifier);
}

void ParticleUtils::SetRadialVelocity(eng::ParticleSystem& ps, float radMin, float radMax) {
    ps.velocityOverLifetime.radial = MinMaxTwoConstants(radMin, radMax);
}

// All three axes are overwritten together, so an axis that should not move needs 0 for both of its
// limits.
void ParticleUtils::SetLinearVelocity(eng::ParticleSystem& ps, float xMin, float xMax, float yMin, float yMax,
                                      float zMin, float zMax) {
    ps.velocityOverLifetime.x = MinMaxTwoConstants(xMin, xMax);
    ps.velocityOverLifetime.y = MinMaxTwoConstants(yMin, yMax);
    ps.velocityOverLifetime.z = MinMaxTwoConstants(zMin, zMax);
}

void ParticleUtils::SetOrbitalVelocity(eng::ParticleSystem& ps, float orbXMin, float orbXMax, float orbYMin,
                                       float orbYMax, float orbZMin, float orbZMax) {
    ps.velocityOverLifetime.orbitalX = MinMaxTwoConstants(orbXMin, orbXMax);
    ps.velocityOverLifetime.orbitalY = MinMaxTwoConstants(orbYMin, orbYMax);
    ps.velocityOverLifetime.orbitalZ = MinMaxTwoConstants(orbZMin, orbZMax);
}

void ParticleUtils::SetRotationOverLifetime(eng::ParticleSystem& ps, float min, float max, bool enabled) {
    ps.rotationOverLifetime.enabled = enabled;
    ps.rotationOverLifetime.z = MinMaxTwoConstants(min, max);
}

ParticleCurve ParticleUtils::MinMaxConstant(float constant) {
    return ParticleCurve(constant);
}

// The limits are passed on in the order given; nothing here swaps them when the minimum is the
// larger.
ParticleCurve ParticleUtils::MinMaxTwoConstants(float constantMin, float constantMax) {
    return ParticleCurve::twoConstants(constantMin, constantMax);
}

// The mode has to match the member that is filled: Curve goes with curve, TwoCurves with curveMin
// and curveMax.
ParticleCurve ParticleUtils::MinMaxCurve(float multiplier, const eng::KeyCurve& animCurve) {
    ParticleCurve c;
    c.mode = ParticleCurveMode::Curve;
    c.curveMultiplier = multiplier;
    c.curve = animCurve;
    return c;
}

// curve1 becomes the lower curve and curve2 the upper one; they are not compared, so the caller
// keeps the order.
ParticleCurve ParticleUtils::MinMaxTwoCurves(float multiplier, const eng::KeyCurve& curve1,
                                             const eng::KeyCurve& curve2) {
    ParticleCurve c;
    c.mode = ParticleCurveMode::TwoCurves;
    c.curveMultiplier = multiplier;
    c.curveMin = curve1;
    c.curveMax = curve2;
    return c;
}

ParticleCurve ParticleUtils::MinMaxCurveConstant(float value, float timeStart, float timeEnd) {
    // KeyCurve::constant takes both times first and the value last, the reverse of this method's
    // order.
    return MinMaxCurve(1.0f, eng::KeyCurve::constant(timeStart, timeEnd, value));
}

ParticleCurve ParticleUtils::MinMaxCurveLinear(float valueStart, float valueEnd, float timeStart,
                                               float timeEnd) {
    // The arguments are regrouped into points: values 0 to 5 over times 0 to 1 become (0, 0) and
    // (1, 5).
    return MinMaxCurve(1.0f, eng::KeyCurve::linear(timeStart, valueStart, timeEnd, valueEnd));
}

eng::KeyCurve ParticleUtils::EaseInOutCurve(float valueStart, float valueEnd, float timeStart,
                                            float timeEnd) {
    // Each key is a time, a value and two slopes, and the zero slopes are what make the ends flat.
    return eng::KeyCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

ParticleCurve ParticleUtils::MinMaxCurveEaseInOut(float valueStart, float valueEnd, float timeStart,
                                                  float timeEnd) {
    return MinMaxCurve(1.0f, EaseInOutCurve(valueStart, valueEnd, timeStart, timeEnd));
}

// The keys are handed over in the caller's order, with no sorting or checking here.
ParticleCurve ParticleUtils::MinMaxCurveKeyFrames(const std::vector<eng::KeyCurve::Key>& keyframes) {
    return MinMaxCurve(1.0f, eng::KeyCurve(keyframes));
}

ParticleCurve ParticleUtils::MinMaxTwoCurvesKeyFrames(const std::vector<eng::KeyCurve::Key>& keyframes1,
                                                      const std::vector<eng::KeyCurve::Key>& keyframes2) {
    return MinMaxTwoCurves(1.0f, eng::KeyCurve(keyframes1), eng::KeyCurve(keyframes2));
}

}  // namespace VerrinGamePlatform::Particles
