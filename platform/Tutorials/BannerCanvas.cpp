/*
 * Fades the banner by stepping its group's alpha in a routine. FadeCanvasGroup handles a missing
 * group or hidden banner at once, and otherwise hands the completion action to Fade, which calls
 * it after the last step.
 */
#include "platform/Tutorials/BannerCanvas.h"

#include "engine/Runtime/Engine.h"
#include "engine/UI/Group.h"
#include "extensions/Extensions/Easing.h"

namespace VerrinGamePlatform::Tutorials {

void BannerCanvas::FadeCanvasGroup(bool fadeIn, std::function<void()> onCompleteAction) {
    // Stopped first so that two routines never write alpha in turn; the interrupted fade's
    // completion action is not called.
    stopRoutine(_fade);
    _fading = false;
    eng::Group* group = canvasGroup.get();
    if (group == nullptr) {
        if (onCompleteAction) onCompleteAction();
        return;
    }
    group->alpha = fadeIn ? 0.0f : 1.0f;
    if (!sceneObject().activeInHierarchy()) {
        // Nothing steps a routine on a hidden banner: it takes its end state at once.
        group->alpha = fadeIn ? 1.0f : 0.0f;
        if (onCompleteAction) onCompleteAction();
        return;
    }
    _fading = true;
    _fade = startRoutine(Fade(fadeIn, std::move(onCompleteAction)));
}

eng::Routine BannerCanvas::Fade(bool fadeIn, std::function<void()> onCompleteAction) {
    const float duration = fadeIn ? _fadeInDuration : _fadeOutDuration;
    for (float t = 0.0f; t < duration;) {
        co_yield nullptr;
        t += eng::engine().time().delta;
        eng::Group* group = canvasGroup.get();
        if (group == nullptr) co_return;
        // Held at 1 so the last step cannot overshoot: with a duration of 0.5, t = 0.55 would give
        // 1.1.
        const float k = t >= duration ? 1.0f : t / duration;
        group->alpha = fadeIn ? Easing::Exponential::In(k) : 1.0f - Easing::Exponential::Out(k);
    }
    // Cleared before the action runs, so Fading() is already false inside it.
    _fading = false;
    if (onCompleteAction) onCompleteAction();
}

}  // namespace VerrinGamePlatform::Tutorials
