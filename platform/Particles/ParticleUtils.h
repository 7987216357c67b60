#pragma once
// Sets a particle emitter's modules from code and builds the value curves those modules take. A
// two-constant value picks a random value between a minimum and a maximum. Stateless; main thread only.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Maths/KeyCurve.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Particles/ParticleCurve.h"
#include "engine/Particles/ParticleSystem.h"

namespace eng {
class SceneObject;
}

namespace VerrinGamePlatform::Particles {

class ParticleUtils {
public:
    // The emitter on the object's child at index, held by handle; empty when there is no such child or
    // the child has no emitter.
    static eng::Ref<eng::ParticleSystem> EmitterOfChild(const eng::SceneObject& object, std::size_t index);
    // How an emitter's rate is given.
    enum class EmissionType { Time, Distance, None };

    static void SetMain(eng::ParticleSystem& ps, float startSize, eng::Color startColor, float min, float max,
                        float startDelay = 0.0f);
    static void SetStartColor(eng::ParticleSystem& ps, const eng::Gradient& startGradient);
    static void SetColor(eng::ParticleSystem& ps, eng::Color startColor);
    static void SetShape(eng::ParticleSystem& ps, eng::Vector3 scale, bool enabled = true);
    // Radius and thickness only for the hemisphere and circle shapes.
    static void SetShapeType(eng::ParticleSystem& ps, eng::ParticleShapeType type, float radius = 1.0f,
                             float radiusThickness = 1.0f);
    // The arc speed only for the loop and ping-pong modes.
    static void SetShapeArc(eng::ParticleSystem& ps, eng::ParticleArcMode arcMode,
                            const eng::ParticleCurve& arcSpeed, float arcSpread);
    static void SetMaterial(eng::ParticleSystem& ps, const std::string& material);
    static void SetTextureSheetAnimation(eng::ParticleSystem& ps, bool enabled, int numTilesY, int numTilesX);
    static void SetEmission(eng::ParticleSystem& ps, EmissionType type, float min, float max,
                            bool enabled = true);
    static void SetColorOverLifetime(eng::ParticleSystem& ps, const eng::Gradient& gradient,
                                     bool enabled = true);
    static void SetSizeOverLifetime(eng::ParticleSystem& ps, bool enabled, float valueStart, float valueEnd,
                                    float timeStart, float timeEnd);
    static void SetSizeOverLifetimeCurve(eng::ParticleSystem& ps, bool enabled,
                                         const std::vector<eng::KeyCurve::Key>& keyframes);
    static void SetVelocityOverLifetime(eng::ParticleSystem& ps, bool enabled,
                                        eng::ParticleSimulationSpace space, float speedModifier);
    static void SetRadialVelocity(eng::ParticleSystem& ps, float radMin, float radMax);
    static void SetLinearVelocity(eng::ParticleSystem& ps, float xMin, float xMax, float yMin, float yMax,
                                  float zMin, float zMax);
    static void SetOrbitalVelocity(eng::ParticleSystem& ps, float orbXMin, float orbXMax, float orbYMin,
                                   float orbYMax, float orbZMin, float orbZMax);
    static void SetRotationOverLifetime(eng::ParticleSystem& ps, float min, float max, bool enabled = true);

    static eng::ParticleCurve MinMaxConstant(float constant);
    static eng::ParticleCurve MinMaxTwoConstants(float constantMin, float constantMax);
    static eng::ParticleCurve MinMaxCurve(float multiplier, const eng::KeyCurve& animCurve);
    static eng::ParticleCurve MinMaxTwoCurves(float multiplier, const eng::KeyCurve& curve1,
                                              const eng::KeyCurve& curve2);
    static eng::ParticleCurve MinMaxCurveConstant(float value, float timeStart, float timeEnd);
    static eng::ParticleCurve MinMaxCurveLinear(float valueStart, float valueEnd, float timeStart,
                                                float timeEnd);
    static eng::ParticleCurve MinMaxCurveEaseInOut(float valueStart, float valueEnd, float timeStart,
                                                   float timeEnd);
    static eng::ParticleCurve MinMaxCurveKeyFrames(const std::vector<eng::KeyCurve::Key>& keyframes);
    static eng::ParticleCurve MinMaxTwoCurvesKeyFrames(const std::vector<eng::KeyCurve::Key>& keyframes1,
                                                       const std::vector<eng::KeyCurve::Key>& keyframes2);
    // A curve from (timeStart, valueStart) to (timeEnd, valueEnd) with flat ends.
    static eng::KeyCurve EaseInOutCurve(float valueStart, float valueEnd, float timeStart, float timeEnd);
};

}  // namespace VerrinGamePlatform::Particles
