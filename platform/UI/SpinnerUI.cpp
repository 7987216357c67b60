/*
 * Turns its object by a fixed angle per frame in an endless routine, and shows it meanwhile.
 * _isSpinning and _spinRoutine change together: StartSpinner sets both and ToggleSpinner(false)
 * clears both.
 */
#include "platform/UI/SpinnerUI.h"

#include "engine/Maths/Quaternion.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

void SpinnerUI::onStart() {
    sceneObject().setActive(false);
    if (_spinOnStart) StartSpinner();
}

void SpinnerUI::StartSpinner() {
    sceneObject().setActive(true);
    // A direct call may come while it is spinning; a second routine beside the first would double
    // the speed.
    if (_spinRoutine.valid()) stopRoutine(_spinRoutine);
    _spinRoutine = startRoutine(Spin());
    _isSpinning = true;
}

void SpinnerUI::ToggleSpinner(bool spin) {
    if (spin) {
        if (!_isSpinning) StartSpinner();
        return;
    }
    if (!_isSpinning) return;
    stopAllRoutines();
    _spinRoutine = {};
    sceneObject().setActive(false);
    _isSpinning = false;
}

eng::Routine SpinnerUI::Spin() {
    // A routine of this component: it runs only while the component lives.
    for (;;) {
        eng::Transform& transform = sceneObject().transform();
        // At a speed of 1 this is -10 degrees a frame, a full turn in 36 frames.
        transform.setLocalRotation(transform.localRotation() *
                                   eng::Quaternion::angleAxis(-DegreesPerFrame * _spinSpeed, {0.0f, 0.0f, 1.0f}));
        co_yield nullptr;
    }
}

}  // namespace VerrinGamePlatform::UI
