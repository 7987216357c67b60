/*
 * Plays a burst of sparkle images that fly out from the centre, grow, sway and fade. Initialise
 * stores the ranges and the delay; enabling the object then waits for the delay, draws random
 * values for each sparkle and starts its routines. A last timer ends the burst by destroying or
 * deactivating the object. Disabling stops the routines and resets the sparkles, ready for another
 * enable.
 */
#include "platform/Particles/UIParticles.h"

#include "engine/Random/Rng.h"
#include "engine/Scene/Routine.h"
#include "engine/UI/Image.h"
#include "extensions/Extensions/Easing.h"
#include "extensions/Extensions/MathExtensions.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::Particles {

using Utilities::CoroutineUtils;

namespace {

float OrDefault(float value, float fallback) {
    // Exactly zero means not given: 0 takes the fallback and 0.3 stays 0.3, so a caller cannot ask
    // for a real zero.
    return value == 0.0f ? fallback : value;
}

float SineInOut(float k) {
    return Easing::Sinusoidal::InOut(k);
}

}  // namespace

// Has to run before the object is enabled, since onEnable reads the delay at once. The delay is
// stored as passed, while a zero in the six range values takes its default.
void UIParticles::Initialise(eng::Vector3 position, bool destroyAfterLifeTime, float delay, float lifeTimeMin,
                             float lifeTimeMax, float scaleMin, float scaleMax, float lengthMin,
                             float lengthMax) {
    for (const auto& handle : sparkles) {
        eng::SceneObject* sparkle = handle.get();
        if (sparkle == nullptr) continue;
        if (auto* image = sparkle->getComponent<eng::Image>()) image->sprite = sprite;
        sparkle->setActive(false);
    }
    _destroyAfterLifeTime = destroyAfterLifeTime;
    sceneObject().transform().setLocalPosition(position);
    _delay = delay;
    Initialised = true;
    _lifeTimeMin = OrDefault(lifeTimeMin, DefaultLifeTimeMin);
    _lifeTimeMax = OrDefault(lifeTimeMax, DefaultLifeTimeMax);
    _scaleMin = OrDefault(scaleMin, DefaultScaleMin);
    _scaleMax = OrDefault(scaleMax, DefaultScaleMax);
    _lengthMin = OrDefault(lengthMin, DefaultLengthMin);
    _lengthMax = OrDefault(lengthMax, DefaultLengthMax);
}

void UIParticles::onEnable() {
    startRoutine(CoroutineUtils::DelayAction(_delay, [this] { StartSparkles(); }));
}

void UIParticles::StartSparkles() {
    // Sized before the loop, because AnimateSparkle fills the entries through references.
    _draws.assign(sparkles.size(), SparkleDraw{});
    for (std::size_t i = 0; i < sparkles.size(); ++i)
        if (eng::SceneObject* sparkle = sparkles[i].get()) AnimateSparkle(*sparkle, _draws[i]);
    // No sparkle draws a time above _lifeTimeMax, so the longest one has had its full time when
    // the burst ends.
    startRoutine(CoroutineUtils::DelayAction(_lifeTimeMax, [this] { EndBurst(); }));
}

void UIParticles::AnimateSparkle(eng::SceneObject& sparkle, SparkleDraw& draw) {
    eng::Rng& random = eng::Rng::shared();
    draw.degree = random.range(180.0f, 360.0f);
    draw.length = random.range(_lengthMin, _lengthMax);
    const eng::Vector2 target =
        Quorrel::Extensions::MathExtensions::GetPointInDirection(draw.length, draw.degree);
    // One draw serves both x and y, so the sparkle keeps its proportions.
    const float s = random.range(_scaleMin, _scaleMax);
    draw.startScale = {s, s, 1.0f};
    draw.time = random.range(_lifeTimeMin, _lifeTimeMax);
    // The sign mirrors the target through the centre, so the half circle of drawn angles covers
    // the full circle; it also sets which way the sway starts.
    draw.direction = random.value() > 0.5f ? 1.0f : -1.0f;

    eng::Image* image = sparkle.getComponent<eng::Image>();
    // Made transparent and moved to the centre before activation, so the last burst's pose does
    // not show.
    if (image != nullptr) image->color.a = 0.0f;
    eng::Transform& transform = sparkle.transform();
    transform.setLocalPosition({0.0f, 0.0f, 0.0f});
    transform.setLocalRotation(eng::Quaternion::euler(0.0f, 0.0f, draw.degree));
    transform.setLocalScale(draw.startScale);
    sparkle.setActive(true);

    const eng::Ref<eng::SceneObject> object(sparkle);
    // Copied out of the draw because the callbacks run later, when _draws may have been refilled.
    const float time = draw.time;
    const float direction = draw.direction;
    const eng::Vector3 startScale = draw.startScale;
    startRoutine(CoroutineUtils::MoveToPosition(object, time, {0.0f, 0.0f},
                                                {target.x * direction, target.y * direction}, {}, SineInOut));
    // Growing takes a tenth of the time and shrinking the rest: with a time of 2 seconds, 0.2 and
    // then 1.8. The fade below keeps the same split.
    startRoutine(CoroutineUtils::ScaleTransform(
        object, time * 0.1f, {0.0f, 0.0f, 0.0f}, startScale,
        [this, object, time, startScale] {
            startRoutine(CoroutineUtils::ScaleTransform(object, time * 0.9f, startScale, {0.0f, 0.0f, 0.0f},
                                                        {}, SineInOut));
        },
        SineInOut));
    // A sparkle without an image still moves and scales; only the fade is left out.
    if (image != nullptr) {
        const eng::Ref<eng::Graphic> graphic(*image);
        startRoutine(CoroutineUtils::FadeGraphic(
            graphic, time * 0.1f, 1.0f,
            [this, graphic, time] {
                startRoutine(CoroutineUtils::FadeGraphic(graphic, time * 0.9f, 0.0f, {}, SineInOut));
            },
            SineInOut));
    }
    // With direction 1 the three steps are 50, -100 and 50, which add up to 0, so the sway leaves
    // no lasting offset. They take three quarters of the sparkle's time.
    const float sway = 50.0f * direction;
    startRoutine(CoroutineUtils::MoveBy(
        object, time * 0.25f, {0.0f, sway},
        [this, object, time, sway] {
            startRoutine(CoroutineUtils::MoveBy(
                object, time * 0.25f, {0.0f, -2.0f * sway},
                [this, object, time, sway] {
                    startRoutine(CoroutineUtils::MoveBy(object, time * 0.25f, {0.0f, sway}, {}, SineInOut));
                },
                SineInOut));
        },
        SineInOut));
}

void UIParticles::EndBurst() {
    if (_destroyAfterLifeTime)
        sceneObject().destroy();
    else
        sceneObject().setActive(false);
}

void UIParticles::onDisable() {
    // Stopped first, so that no routine moves or fades a sparkle after the reset below.
    stopAllRoutines();
    for (const auto& handle : sparkles) {
        eng::SceneObject* sparkle = handle.get();
        if (sparkle == nullptr) continue;
        sparkle->setActive(false);
        if (auto* image = sparkle->getComponent<eng::Image>()) image->color.a = 0.0f;
        eng::Transform& transform = sparkle->transform();
        transform.setLocalPosition({0.0f, 0.0f, 0.0f});
        transform.setLocalRotation(eng::Quaternion::identity());
        transform.setLocalScale({1.0f, 1.0f, 1.0f});
    }
    Initialised = false;
}

}  // namespace VerrinGamePlatform::Particles
