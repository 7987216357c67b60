/*
 * Runs the ring marker's two looks as routines advanced once a frame. SetVisible picks the look by
 * mode, so AddReticleToGameObject, which sets the mode and hides the rings, has to come first. In
 * attention mode one loop starts a shrink each cycle, and the shrink starts its own fades;
 * keepRunning asks that loop to go on and currentlyRunning keeps a second loop from starting.
 */
#include "platform/UI/ReticleUITemplate.h"

#include <utility>

#include "engine/Maths/Quaternion.h"
#include "engine/Runtime/Engine.h"
#include "engine/UI/UiRect.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "platform/UI/WorldWidgets.h"

namespace VerrinGamePlatform::UI {

namespace {

void Enable(const eng::Ref<eng::Image>& image, bool enabled) {
    if (eng::Image* shown = image.get()) shown->setEnabled(enabled);
}

void Alpha(const eng::Ref<eng::Image>& image, float alpha) {
    if (eng::Image* shown = image.get()) GraphicExtensions::SetAlpha(*shown, alpha);
}

float FrameTime() {
    return eng::engine().time().delta;
}

}  // namespace

void ReticleUITemplate::AddReticleToGameObject(eng::SceneObject& parent, eng::Vector3 offset,
                                               ReticleMode reticleMode) {
    mode = reticleMode;
    for (const auto* circle : {&innerCircle, &outerCircle, &targetCircle}) Enable(*circle, false);
    eng::SceneObject& root = WorldWidgets::Attach(sceneObject(), parent);
    // The offset goes to the root that Attach returns and the template itself is centred on it;
    // the offset's z is not used.
    if (auto* rect = root.getComponent<eng::UiRect>()) rect->setAnchoredPosition({offset.x, offset.y});
    if (auto* own = sceneObject().getComponent<eng::UiRect>()) own->setAnchoredPosition({0.0f, 0.0f});
}

void ReticleUITemplate::SetVisible(bool visible, bool instant) {
    if (!sceneObject().activeInHierarchy()) return;
    if (mode == ReticleMode::Select) {
        SetSelectVisible(visible, instant);
    } else {
        SetAttentionVisible(visible, instant);
    }
}

void ReticleUITemplate::OnReticlePressed() {
    // Runs before the destroy, while the reticle still exists.
    if (onPressedAction) onPressedAction();
    sceneObject().destroy();
}

void ReticleUITemplate::Stop() {
    Enable(targetCircle, false);
    currentlyRunning = false;
    // Ends the shrink and fades as well as the pulse loop, so nothing goes on changing the hidden
    // ring.
    stopAllRoutines();
}

void ReticleUITemplate::SetAttentionVisible(bool visible, bool instant) {
    if (!visible && instant) {
        Stop();
        return;
    }
    // A gradual hide only clears this flag; the loop sees it at the end of its cycle and stops
    // itself. A show before then sets it again and the same loop carries on.
    keepRunning = visible;
    if (!visible || currentlyRunning) return;
    Enable(targetCircle, true);
    // Made transparent before the first shrink step, so the ring does not appear at full strength
    // for a frame.
    Alpha(targetCircle, 0.0f);
    startRoutine(PulseLoop());
    currentlyRunning = true;
}

// One cycle lasts 1.4 s: the shrink takes the first 0.7 s and the ring stays faded for the rest.
// keepRunning is looked at only at the end of a cycle, so a pulse is not cut short.
eng::Routine ReticleUITemplate::PulseLoop() {
    float elapsed = 0.0f;
    bool begun = false;
    for (;;) {
        elapsed += FrameTime();
        if (!begun) {
            startRoutine(Shrink(false));
            begun = true;
        } else if (elapsed >= CycleTime) {
            if (!keepRunning) {
                Stop();
                co_return;
            }
            begun = false;
            elapsed = 0.0f;
        }
        co_yield nullptr;
    }
}

eng::Routine ReticleUITemplate::Shrink(bool scaleIn) {
    startRoutine(FadeObject(targetCircle, TargetFadeTime, true, {}));
    float elapsed = 0.0f;
    bool fadingOut = false;
    for (;;) {
        elapsed += FrameTime();
        const float p = elapsed / ShrinkTime;
        // Without scaleIn the scale falls from 2.0 at p = 0 to 1.5 at p = 1, passing 1.75 halfway;
        // with it, the scale rises from 1.5 to 2.0.
        const float s = scaleIn ? 0.5f * p + 1.5f : 0.5f * (1.0f - p) + 1.5f;
        if (eng::Image* target = targetCircle.get()) target->sceneObject().transform().setLocalScale({s, s, 0.0f});
        if (elapsed >= ShrinkTime) co_return;
        // The fade-out starts at 0.7 - 0.175 = 0.525 s, so that it ends together with the shrink.
        // The flag starts it once.
        if (!fadingOut && elapsed >= ShrinkTime - TargetFadeTime) {
            startRoutine(FadeObject(targetCircle, TargetFadeTime, false, {}));
            fadingOut = true;
        }
        co_yield nullptr;
    }
}

eng::Routine ReticleUITemplate::FadeObject(eng::Ref<eng::Image> image, float fadeDuration, bool fadeIn,
                                           Action onComplete) {
    float elapsed = 0.0f;
    for (;;) {
        elapsed += FrameTime();
        const float p = elapsed / fadeDuration;
        Alpha(image, fadeIn ? p : 1.0f - p);
        if (elapsed >= fadeDuration) break;
        co_yield nullptr;
    }
    // Runs after the last alpha has been written, so a callback that disables the image has the
    // final say.
    if (onComplete) onComplete();
}

// Has no end of its own: the time wraps after each full turn and the routine runs until it is
// stopped. With a duration of 10 s the object turns 36 degrees a second; a negative direction
// turns it the other way.
eng::Routine ReticleUITemplate::Rotate(eng::Ref<eng::SceneObject> transform, float direction, float duration) {
    float elapsed = 0.0f;
    for (;;) {
        elapsed += FrameTime();
        if (eng::SceneObject* turned = transform.get())
            turned->transform().setLocalRotation(
                eng::Quaternion::euler(0.0f, 0.0f, direction * 360.0f * elapsed / duration));
        if (elapsed >= duration) elapsed = 0.0f;
        co_yield nullptr;
    }
}

void ReticleUITemplate::SetSelectVisible(bool visible, bool instant) {
    if (!visible && instant) {
        Enable(innerCircle, false);
        Enable(outerCircle, false);
        currentlyRunning = false;
        return;
    }
    if (!visible || currentlyRunning) {
        // Only the inner ring's fade carries the callback, which disables both rings; the two
        // fades start together and last equally long.
        startRoutine(FadeObject(innerCircle, SelectFadeTime, false, [this] {
            currentlyRunning = false;
            Enable(innerCircle, false);
            Enable(outerCircle, false);
        }));
        startRoutine(FadeObject(outerCircle, SelectFadeTime, false, {}));
        return;
    }
    // Showing does not mark the rings as running, so each show adds another pair of turns.
    for (const auto* circle : {&innerCircle, &outerCircle}) {
        Enable(*circle, true);
        Alpha(*circle, 0.0f);
        startRoutine(FadeObject(*circle, SelectFadeTime, true, {}));
    }
    const auto objectOf = [](const eng::Ref<eng::Image>& image) {
        eng::Image* shown = image.get();
        // A missing image gives an empty reference, which Rotate skips on each frame.
        return eng::Ref<eng::SceneObject>(shown != nullptr ? &shown->sceneObject() : nullptr);
    };
    startRoutine(Rotate(objectOf(innerCircle), -1.0f, TurnTime));
    startRoutine(Rotate(objectOf(outerCircle), 1.0f, TurnTime));
}

}  // namespace VerrinGamePlatform::UI
