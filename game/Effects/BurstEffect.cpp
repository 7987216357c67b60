/*
 * Runs the growth of the rays and their fade side by side, both timed from `duration`; the end of
 * the fade starts the countdown to the object's removal.
 */
#include "game/Effects/BurstEffect.h"

#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "game/Effects/EffectSteps.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

using VerrinGamePlatform::Utilities::CoroutineUtils;

void BurstEffect::onStart() {
    eng::SpriteRenderer* shown = rays.get();
    if (shown != nullptr) shown->sceneObject().setActive(false);
    EffectSteps::Switch(sparkles, false);
    if (shown != nullptr) {
        shown->sceneObject().transform().setLocalScale(EffectSteps::Uniform(StartScale));
        Reset(*shown, 0.0f);
    }
    EffectSteps::Switch(sparkles, true);
    if (shown != nullptr)
        startRoutine(CoroutineUtils::ScaleTransform(
            eng::Ref<eng::SceneObject>(shown->sceneObject()), duration, EffectSteps::Uniform(StartScale),
            EffectSteps::Uniform(EndScale), {}, Easing::Sinusoidal::InOut));
    // With a duration of 1.5 the times are 0.15 in, 0.3 hold and 0.3 out, so the fade ends at
    // 0.75, halfway through the growth. The object goes at half the duration plus Linger, which
    // leaves the growth time to finish for durations under 4 seconds.
    Fades fades;
    fades.durationIn = 0.1f * duration;
    fades.durationOut = 0.2f * duration;
    fades.delayOut = 0.2f * duration;
    StartFadeSequence(rays, fades, true, [this] {
        EffectSteps::Run(onCompleteOut);
        startRoutine(CoroutineUtils::DelayAction(Linger, [this] { sceneObject().destroy(); }));
    });
}

}  // namespace Glissom::Effects
