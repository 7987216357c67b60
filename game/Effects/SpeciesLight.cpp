/*
 * Prepares the glow and the rays while they are hidden, starts their scaling at once, then runs
 * one fade sequence for each with the same times. The scale routines and the fades are
 * independent: only the fades wait for delayIn, and only their completions clean up.
 */
#include "game/Effects/SpeciesLight.h"

#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "game/Effects/EffectSteps.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

void Deactivate(const eng::Ref<eng::SpriteRenderer>& renderer) {
    if (eng::SpriteRenderer* faded = renderer.get()) faded->sceneObject().setActive(false);
}

}  // namespace

void SpeciesLight::onStart() {
    float delayIn = 0.0f;
    switch (mode) {
        case SpeciesMode::New:
            delayIn = VerrinGamePlatform::Constants::VerrinConstants::SEQUENCE_CAMERA_MOVEMENT_DURATION;
            break;
        case SpeciesMode::Event:
        case SpeciesMode::None:
            break;
        // Returns before anything is touched, so the object and its sprites stay as they were.
        default:
            return;
    }
    eng::SpriteRenderer* shownGlow = glow.get();
    eng::SpriteRenderer* shownRays = rays.get();
    if (shownGlow != nullptr) shownGlow->sceneObject().setActive(false);
    if (shownRays != nullptr) shownRays->sceneObject().setActive(false);
    const auto prepare = [this](eng::SpriteRenderer* renderer, eng::Vector3 startScale,
                                eng::Vector3 endScale) {
        if (renderer == nullptr) return;
        renderer->sceneObject().transform().setLocalScale(startScale);
        renderer->sortingOrder = sortingOrder;
        // Switches the object on again, after its scale and order are set; alpha 0 keeps it unseen
        // through delayIn.
        Reset(*renderer, 0.0f);
        // Does not wait for delayIn: with the default times in mode New the growth ends at 1 s,
        // before the fade begins at 1.1 s, so the light appears at full size.
        startRoutine(CoroutineUtils::ScaleTransform(eng::Ref<eng::SceneObject>(renderer->sceneObject()),
                                                    fadeInTime, startScale, endScale, {},
                                                    Easing::Sinusoidal::InOut));
    };
    prepare(shownGlow, initalScale, initalScale * GlowGrowth);
    prepare(shownRays, eng::Vector3{}, initalScale);
    const Fades fades{1.0f, 0.0f, fadeInTime, fadeOutTime, delayIn, fadeHoldTime};
    // Passes false so that the caller's actions run once, from the rays' sequence, and not twice.
    StartFadeSequence(glow, fades, false, [this] {
        Deactivate(glow);
        sceneObject().destroy();
    });
    StartFadeSequence(rays, fades, true, [this] {
        // The base sequence leaves onCompleteOut to this completion.
        EffectSteps::Run(onCompleteOut);
        Deactivate(rays);
    });
}

}  // namespace Glissom::Effects
