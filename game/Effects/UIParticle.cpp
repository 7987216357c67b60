/*
 * Scatters the sparkles from the centre while a burst image fades, then destroys the whole object
 * after Lifetime. Each sparkle moves in two layers: its own object flies outward and shrinks,
 * while its image bobs. The random values are drawn per sparkle, so no two need share a path or a
 * pace. Lifetime ends the effect whatever the sparkles are still doing.
 */
#include "game/Effects/UIParticle.h"

#include "engine/Maths/Quaternion.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "extensions/Extensions/MathExtensions.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

constexpr float BobHeight = 50.0f;

}  // namespace

// Prefers a child's image, because the bob moves the image's object while the flight already
// drives the sparkle's own. Null when neither has one.
eng::Image* UIParticle::ImageOf(eng::UiRect& sparkle) {
    for (const auto& child : sparkle.sceneObject().children())
        if (eng::Image* image = child->getComponent<eng::Image>()) return image;
    return sparkle.sceneObject().getComponent<eng::Image>();
}

void UIParticle::onStart() {
    if (eng::Image* flash = burstImage.get()) {
        flash->sceneObject().setActive(true);
        // Starts the flash from full alpha, whatever the image was left at.
        GraphicExtensions::SetAlpha(*flash, 1.0f);
        startRoutine(CoroutineUtils::FadeImage(burstImage, 1.0f, 0.0f));
    }
    for (const eng::Ref<eng::UiRect>& sparkle : sparkles)
        if (eng::UiRect* rect = sparkle.get()) Animate(*rect);
    startRoutine(CoroutineUtils::DelayAction(Lifetime, [this] { sceneObject().destroy(); }));
}

void UIParticle::Animate(eng::UiRect& sparkle) {
    eng::Rng& random = eng::Rng::shared();
    const float distance = random.range(100.0f, 300.0f);
    const float angle = random.range(0.0f, 360.0f);
    const float scale = random.range(0.5f, 1.5f);
    // Shared by the flight, the shrinking and the bob, so the sparkle reaches its end point as its
    // scale reaches 0.
    const float time = random.range(1.0f, 2.0f);
    const float direction = random.value() > 0.5f ? 1.0f : -1.0f;
    eng::Transform& transform = sparkle.sceneObject().transform();
    transform.setLocalRotation(eng::Quaternion::euler(0.0f, 0.0f, angle));
    const eng::Ref<eng::SceneObject> moved(sparkle.sceneObject());
    startRoutine(CoroutineUtils::MoveToPosition(
        moved, time, {0.0f, 0.0f}, Quorrel::Extensions::MathExtensions::GetPointInDirection(distance, angle),
        {}, Easing::Sinusoidal::Out));
    startRoutine(CoroutineUtils::ScaleTransform(moved, time, {scale, scale, 1.0f}, {0.0f, 0.0f, 0.0f}, {},
                                                Easing::Sinusoidal::Out));
    eng::Image* image = ImageOf(sparkle);
    // A sparkle without an image still flies and shrinks; it just does not bob.
    if (image == nullptr) return;
    const eng::Ref<eng::SceneObject> bobbed(image->sceneObject());
    // The bob uses three of the four quarters: for a time of 2 s each move takes 0.5 s and the
    // image rests for the last 0.5 s.
    const float quarter = time / 4.0f;
    // The moves of bob, -2 bob and bob put the image at 50, -50 and 0, back where it began;
    // direction -1 mirrors this.
    const float bob = BobHeight * direction;
    // The values are captured by copy, since these locals are gone by the time a move completes.
    startRoutine(CoroutineUtils::MoveBy(
        bobbed, quarter, {0.0f, bob},
        [this, bobbed, quarter, bob] {
            startRoutine(CoroutineUtils::MoveBy(
                bobbed, quarter, {0.0f, -2.0f * bob},
                [this, bobbed, quarter, bob] {
                    startRoutine(
                        CoroutineUtils::MoveBy(bobbed, quarter, {0.0f, bob}, {}, Easing::Sinusoidal::InOut));
                },
                Easing::Sinusoidal::InOut));
        },
        Easing::Sinusoidal::InOut));
}

// Being switched off ends the effect for good rather than pausing it; the routines, the Lifetime
// wait among them, are stopped first.
void UIParticle::onDisable() {
    stopAllRoutines();
    sceneObject().destroy();
}

}  // namespace Glissom::Effects
