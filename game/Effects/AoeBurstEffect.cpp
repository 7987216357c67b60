/*
 * Prepares the rays, then runs their growth and their fade side by side; the end of the fade, not
 * of the growth, leads to the object's removal.
 */
#include "game/Effects/AoeBurstEffect.h"

#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "game/Effects/EffectSteps.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

using VerrinGamePlatform::Utilities::CoroutineUtils;

void AoeBurstEffect::onStart() {
    eng::SpriteRenderer* shown = rays.get();
    if (shown != nullptr) shown->sceneObject().setActive(false);
    EffectSteps::Switch(sparkles, false);
    if (shown != nullptr) {
        shown->sceneObject().transform().setLocalScale(EffectSteps::Uniform(defaultRayScale));
        Reset(*shown, alphaMin);
    }
    EffectSteps::Switch(sparkles, true);
    // Setup must have given the radius by now: a radius of 2 grows the rays from 1.3 to 2.6, while
    // the initial 0 would shrink them to nothing.
    if (shown != nullptr)
        startRoutine(CoroutineUtils::ScaleTransform(eng::Ref<eng::SceneObject>(shown->sceneObject()),
                                                    scaleDuration, EffectSteps::Uniform(defaultRayScale),
                                                    EffectSteps::Uniform(defaultRayScale * radiusSize), {},
                                                    Easing::Sinusoidal::InOut));
    Fades fades{alphaMax, alphaMin, durationIn, durationOut, delayIn, delayOut};
    StartFadeSequence(rays, fades, true, [this] {
        // The callbacks run first, while the object still exists for at least `duration`.
        EffectSteps::Run(onCompleteOut);
        startRoutine(CoroutineUtils::DelayAction(duration, [this] { sceneObject().destroy(); }));
    });
}

}  // namespace Glissom::Effects
