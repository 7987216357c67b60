/*
 * Swings an object's scale between a resting value and a multiple of it through a single endless
 * routine. Starting, ending, enabling and disabling all meet in the running flag, and ending puts
 * back startScale, from which the next pulse measures its range.
 */
#include "platform/UI/ScaleUIOscillatorComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"

namespace VerrinGamePlatform::UI {

void ScaleUIOscillatorComponent::onStart() {
    sceneObject().transform().setLocalScale(startScale);
    _started = true;
    if (oscilateOnAwake) StartScaleOscillation();
}

void ScaleUIOscillatorComponent::onEnable() {
    // The first enable comes before the fields are set; the first frame starts that pulse.
    if (_started && oscilateOnAwake) StartScaleOscillation();
}

void ScaleUIOscillatorComponent::onDisable() {
    EndScaleOscillation();
}

void ScaleUIOscillatorComponent::StartScaleOscillation() {
    if (running || !sceneObject().activeInHierarchy()) return;
    stopAllRoutines();
    _elapsed = 0.0f;
    running = true;
    startRoutine(Pulse());
}

eng::Routine ScaleUIOscillatorComponent::Pulse() {
    eng::Transform& transform = sceneObject().transform();
    // Both ends are fixed when the pulse begins, so a later scaleMaximum waits for the next start,
    // while oscillationDuration is read each frame. From 1 with a maximum of 1.2, the halfway
    // point is 1.1 in both directions.
    const eng::Vector3 s = transform.localScale();
    const eng::Vector3 m = s * scaleMaximum;
    const eng::Vector3 d = m - s;
    for (;;) {
        _elapsed += eng::engine().time().delta;
        const float e = Easing::Quadratic::InOut(std::clamp(_elapsed / oscillationDuration, 0.0f, 1.0f));
        transform.setLocalScale(scalingUp ? s + d * e : m - d * e);
        if (_elapsed > oscillationDuration) {
            // Lands exactly on the end value; time beyond the duration is dropped, not carried
            // into the next half.
            transform.setLocalScale(scalingUp ? m : s);
            _elapsed = 0.0f;
            scalingUp = !scalingUp;
        }
        co_yield nullptr;
    }
}

void ScaleUIOscillatorComponent::EndScaleOscillation() {
    stopAllRoutines();
    // A pulse may be cut off while shrinking; the next one must begin by growing.
    scalingUp = true;
    sceneObject().transform().setLocalScale(startScale);
    running = false;
}

void ScaleUIOscillatorComponent::SetCustomOscillationParameters(float duration, float maximum,
                                                              float customStartScale) {
    oscillationDuration = duration;
    scaleMaximum = maximum;
    if (std::fabs(customStartScale + 1.0f) < 0.1f) return;
    startScale = startScale * customStartScale;
    sceneObject().transform().setLocalScale(startScale);
}

}  // namespace VerrinGamePlatform::UI
