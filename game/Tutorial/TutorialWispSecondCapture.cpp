/*
 * Points at a free wisp as soon as the step starts, then waits for one of two messages. A catch
 * leads to a delayed closing scene with the wisp mother, while the event's end closes the step at
 * once. The _ending flag covers the time between the catch and that scene, when the step has not
 * ended but must act on no further message.
 */
#include "game/Tutorial/TutorialWispSecondCapture.h"

#include "game/Entities/WispBabyEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "game/Tutorial/MiniEventStepWords.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Tutorial {

const VerrinGamePlatform::Entities::GameEntity* TutorialWispSecondCapture::TargetWisp() const { return _wisp.get(); }

using VerrinGamePlatform::Managers::MessageIDs;

void TutorialWispSecondCapture::onStart() {
    if (!WispEventRunning(Managers())) {
        TutorialFinish();
        return;
    }
    const auto wisps = GardenWisps(Managers());
    if (wisps.empty()) return;
    Entities::WispBabyEntity* highest = nullptr;
    // Wisps in transition are passed over and the strict comparison keeps the first of equal ids:
    // from 4, 7 (in transition), 6 and 6, the first 6 is chosen.
    for (auto* wisp : wisps)
        if (!wisp->InTransition() && (highest == nullptr || SpeciesNumber(*wisp) > SpeciesNumber(*highest)))
            highest = wisp;
    if (highest == nullptr) {
        TutorialFinish();
        return;
    }
    _wisp = eng::Ref<VerrinGamePlatform::Entities::GameEntity>(*highest);
    PointAtWisp(*this, *highest, TapCaptureTasks());
    _listeners.Listen<>(MessageIDs::OnWispCaptureSuccess,
                        eng::bind(this, &TutorialWispSecondCapture::OnCaptured));
    _listeners.Listen<>(MessageIDs::OnMiniEventEnded,
                        eng::bind(this, &TutorialWispSecondCapture::OnMiniEventEnded));
}

void TutorialWispSecondCapture::OnCaptured() {
    if (Ended() || _ending) return;
    _ending = true;
    // This drops the event listener too, so an event ending within the delay does not cut off the
    // speech.
    _listeners.Clear();
    AfterSharedDelay(*this, SpeechDelay, [this] {
        if (auto* stand = WispStand(Managers())) {
            MotherSpeaks(*this, *stand, "_SPEECH", false);
            PanToStand(*this, *stand);
            MotherEmotes(*stand);
        }
        // Outside the stand check, so the step still ends when there is no stand.
        if (auto* layer = Managers().staticInterfaceLayer) layer->OpenBottomButtons();
        TutorialFinish();
    });
}

void TutorialWispSecondCapture::OnMiniEventEnded() {
    if (Ended() || _ending) return;
    _listeners.Clear();
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
