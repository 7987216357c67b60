/*
 * Plays the popup's timed sequence, and ends it by completion, by a stop or by cancellation. Play
 * starts the tweens and waits for them; the run counter tells it afterwards whether it is still
 * the current run, and only then does it raise the closed event and reset.
 */
#include "platform/UI/TapAgainToConfirmPopup.h"

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/TaskCancelAwaiter.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tween/Tween.h"

namespace VerrinGamePlatform::UI {

// A template may already bring the popup component; one is added only when it did not, so the
// object never gets a second from here.
TapAgainToConfirmPopup& TapAgainToConfirmPopup::Factory::Create() const {
    eng::SceneObject& copy = eng::engine().createObject(_template.name.empty() ? "TapAgainToConfirmPopup" : _template.name);
    if (_template) _template.build(copy);
    TapAgainToConfirmPopup* popup = copy.getComponent<TapAgainToConfirmPopup>();
    if (popup == nullptr) popup = &copy.addComponent<TapAgainToConfirmPopup>();
    return *popup;
}

// Play measures its heights from this place and Reset returns to it.
void TapAgainToConfirmPopup::onCreate() {
    _initialLocalPosition = sceneObject().transform().localPosition();
}

void TapAgainToConfirmPopup::onDestroy() {
    if (_tapAgainSequence.valid()) _tapAgainSequence.kill();
}

eng::Task<> TapAgainToConfirmPopup::PlayMoveUpAnimation(eng::CancelToken token) {
    // Bound to the popup: the wait touches it when it ends.
    return startTask(Play(std::move(token)));
}

eng::Task<> TapAgainToConfirmPopup::Play(eng::CancelToken token) {
    // Counted first: the wait of a sequence killed here must not close the popup.
    const int run = ++_run;
    if (_tapAgainSequence.valid()) _tapAgainSequence.kill();
    eng::SceneObject& object = sceneObject();
    object.setActive(true);
    const eng::Ref<eng::SceneObject> self(object);
    const float y0 = _initialLocalPosition.y;
    object.transform().setLocalScale({_scaleDown, _scaleDown, _scaleDown});
    // Only the height is set anew; x and z stay as they are.
    eng::Vector3 at = object.transform().localPosition();
    at.y = y0 + _yStartingOffset;
    object.transform().setLocalPosition(at);
    eng::Sequence sequence = eng::Sequence::create();
    sequence.insert(0.0f, eng::Tween::scale(self, _scaleUp, _duration).setEase(_scaleEase));
    // With the defaults the popup starts 105 above its first place and rises to 255 above it
    // between 0.3 s and 0.8 s; the fade runs from 2.0 s to 2.5 s.
    sequence.insert(_movingUpDelay,
                    eng::Tween::localMoveY(self, y0 + _yStartingOffset + _yEnd, _duration).setEase(_moveEase));
    if (_canvasGroup) sequence.insert(_fadeDelay, eng::Tween::fade(_canvasGroup, 0.0f, _duration));
    // The confirmation window lasts to the end of the fade, with or without a group to fade.
    sequence.insertCallback(_fadeDelay + _duration, [] {});
    _tapAgainSequence = sequence;
    try {
        co_await eng::withCancel(sequence.completion(), token);
    } catch (const eng::OperationCanceledException&) {
        sequence.kill();
        throw;
    }
    if (run != _run) co_return;
    // Cleared before the event, so a handler that asks SequenceRunning gets false.
    _tapAgainSequence = {};
    OnTapAgainToConfirmClosedEvent();
    Reset();
}

// Raises no closed event, and leaves the popup untouched when nothing is running.
void TapAgainToConfirmPopup::StopTapAgainDialogBoxSequence() {
    if (!SequenceRunning()) return;
    ++_run;
    _tapAgainSequence.kill();
    _tapAgainSequence = {};
    Reset();
}

void TapAgainToConfirmPopup::Reset() {
    eng::SceneObject& object = sceneObject();
    object.setActive(false);
    object.transform().setLocalPosition(_initialLocalPosition);
    object.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (eng::Group* group = _canvasGroup.get()) group->alpha = _alpha;
}

}  // namespace VerrinGamePlatform::UI
