/*
 * Waits for a blocker press, plays a closing scene and finishes after a delay, while the event's
 * end finishes the step without the scene. The press comes through a signal connection and the
 * event's end through the listener group, so each is released separately.
 */
#include "game/Tutorial/TutorialWispFinish.h"

#include "game/Tutorial/MiniEventStepWords.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;

void TutorialWispFinish::onStart() {
    if (!WispEventRunning(Managers())) {
        TutorialFinish();
        return;
    }
    _pressed = VerrinGamePlatform::UI::StaticInterfaceLayer::OnBlockerPressed().connect(
        [this] { OnBlockerPressed(); });
    _listeners.Listen<>(MessageIDs::OnMiniEventEnded, eng::bind(this, &TutorialWispFinish::OnMiniEventEnded));
}

void TutorialWispFinish::OnBlockerPressed() {
    // _ending lets only the first press start the scene and its timer.
    if (Ended() || _ending) return;
    _ending = true;
    _pressed.disconnect();
    // Without a stand the scene is left out, but the delayed finish still runs.
    if (auto* stand = WispStand(Managers())) {
        MotherSpeaks(*this, *stand, "_SPEECH", false, SpeechSeconds);
        MotherEmotes(*stand);
        stand->UnlockSpeech();
        PanToStand(*this, *stand);
    }
    startRoutine(VerrinGamePlatform::Utilities::CoroutineUtils::DelayAction(EndDelay, [this] {
        _listeners.Clear();
        TutorialFinish();
    }));
}

void TutorialWispFinish::OnMiniEventEnded() {
    if (Ended()) return;
    _pressed.disconnect();
    _listeners.Clear();
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
