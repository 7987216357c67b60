#pragma once
// The tap-again-to-confirm notice the standard button shows over itself on the first guarded tap of a
// hard-currency spend: it pops up, rises and fades in one sequence (2.5 s with the defaults), then says
// that the confirmation window is over and resets. Made once per button by its factory and reused.
// Main thread only; the sequence belongs to the engine's tweens, the wait to the popup.
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Sequence.h"
#include "engine/UI/Group.h"
#include "platform/Installers/ObjectTemplate.h"

namespace VerrinGamePlatform::UI {

class TapAgainToConfirmPopup : public eng::Component {
public:
    // Fades the whole popup.
    eng::Ref<eng::Group> _canvasGroup;
    float _duration = 0.5f;
    float _scaleUp = 1.0f, _scaleDown = 0.0f;
    // The group's alpha after a reset.
    float _alpha = 1.0f;
    float _yEnd = 150.0f;
    float _fadeDelay = 2.0f;
    float _movingUpDelay = 0.3f;
    float _yStartingOffset = 105.0f;
    eng::Ease _moveEase = eng::Ease::OutQuad;
    eng::Ease _scaleEase = eng::Ease::OutBack;

    // Raised when the sequence has run to its end.
    eng::Multicast<> OnTapAgainToConfirmClosedEvent;

    // Shows the popup and plays the sequence: scale up from the small size, a rise inserted after a
    // delay, a fade inserted after another; then raises the closed event and resets. Cancelling the
    // token kills the sequence where it stands (no event, no reset).
    eng::Task<> PlayMoveUpAnimation(eng::CancelToken token);
    // A running sequence is killed and the popup reset.
    void StopTapAgainDialogBoxSequence();
    // Hidden, at its first place, scale 1, the group at its alpha.
    void Reset();
    bool SequenceRunning() const { return _tapAgainSequence.valid() && _tapAgainSequence.isActive(); }

    class Factory {
    public:
        Factory() = default;
        explicit Factory(Installers::ObjectTemplate objectTemplate) : _template(std::move(objectTemplate)) {}
        // Makes the popup from its template in the active scene; the caller puts it where it shows.
        TapAgainToConfirmPopup& Create() const;

    private:
        Installers::ObjectTemplate _template;
    };

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    eng::Task<> Play(eng::CancelToken token);

    eng::Sequence _tapAgainSequence;
    eng::Vector3 _initialLocalPosition;
    // Counts the sequences started and stopped, so that a stopped one's wait raises nothing.
    int _run = 0;
};

}  // namespace VerrinGamePlatform::UI
