/*
 * Runs a fade as a chain of completions: each stage hands the sprite, the times and the
 * out-completion by value to the next, so the object keeps no record of a running sequence. One
 * effect can therefore run several at once, as long as each has its own sprite. The caller actions
 * are read from the members when their step comes. onCompleteOut is not run here: an effect that
 * wants it calls it from its out-completion.
 */
#include "game/Effects/FadeSequenceEffect.h"

#include <utility>

#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "game/Effects/EffectSteps.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

// A wait of no length runs its step within the call, as the sequence reads: "wait 0" is no wait.
void After(eng::Component& owner, float delay, std::function<void()> step) {
    if (delay <= 0.0f) {
        step();
        return;
    }
    owner.startRoutine(CoroutineUtils::DelayAction(delay, std::move(step)));
}

}  // namespace

// Leaves the object active even if it was inactive before the call.
void FadeSequenceEffect::Reset(eng::SpriteRenderer& sprite, float alpha) {
    sprite.sceneObject().setActive(false);
    GraphicExtensions::SetAlpha(sprite, alpha);
    sprite.sceneObject().setActive(true);
}

void FadeSequenceEffect::StartFadeSequence(eng::Ref<eng::SpriteRenderer> sprite, Fades fades,
                                           bool callerActions, Action outCompletion) {
    // With delayIn 0 the fade starts, and onStartIn runs, before this call returns.
    After(*this, fades.delayIn,
          [this, sprite, fades, callerActions, outCompletion = std::move(outCompletion)] {
              FadeIn(sprite, fades, callerActions, outCompletion);
          });
}

void FadeSequenceEffect::FadeIn(eng::Ref<eng::SpriteRenderer> sprite, Fades fades, bool callerActions,
                                Action outCompletion) {
    if (callerActions) EffectSteps::Run(onStartIn);
    startRoutine(CoroutineUtils::FadeSprite(
        sprite, fades.durationIn, fades.alphaIn,
        [this, sprite, fades, callerActions, outCompletion = std::move(outCompletion)] {
            if (callerActions) EffectSteps::Run(onCompleteIn);
            // delayOut counts from the end of the fade in, after onCompleteIn has run, so it is
            // the time the sprite holds alphaIn.
            After(*this, fades.delayOut, [this, sprite, fades, callerActions, outCompletion] {
                FadeOut(sprite, fades, callerActions, outCompletion);
            });
        },
        Easing::Sinusoidal::InOut));
}

void FadeSequenceEffect::FadeOut(eng::Ref<eng::SpriteRenderer> sprite, Fades fades, bool callerActions,
                                 Action outCompletion) {
    if (callerActions) EffectSteps::Run(onStartOut);
    startRoutine(CoroutineUtils::FadeSprite(
        sprite, fades.durationOut, fades.alphaOut,
        [outCompletion = std::move(outCompletion)] { EffectSteps::Run(outCompletion); },
        Easing::Sinusoidal::InOut));
}

}  // namespace Glissom::Effects
