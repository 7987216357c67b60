/*
 * Opens with a speech, then after a delay points at the wisp with the lowest species number. A
 * successful capture or the event's end closes the step after a second delay. _ending marks the
 * time between that message and the finish, when neither a late start nor another message may act.
 */
#include "game/Tutorial/TutorialWispFirstCapture.h"

#include "game/Entities/WispBabyEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "game/Tutorial/MiniEventStepWords.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Tutorial {

const VerrinGamePlatform::Entities::GameEntity* TutorialWispFirstCapture::TargetWisp() const { return _wisp.get(); }

using VerrinGamePlatform::Managers::MessageIDs;

void TutorialWispFirstCapture::onStart() {
    if (!WispEventRunning(Managers())) {
        TutorialFinish();
        return;
    }
    if (auto* stand = WispStand(Managers())) {
        _wispMother = eng::Ref<VerrinGamePlatform::Entities::MiniEventEntity>(*stand);
        MotherSpeaks(*this, *stand, "_SPEECH", false);
        MotherEmotes(*stand);
    }
    // Attached before the start delay, so a capture made before the pointer appears still counts,
    // and TutorialStart then does nothing.
    _listeners.Listen<>(MessageIDs::OnWispCaptureSuccess,
                        eng::bind(this, &TutorialWispFirstCapture::OnCaptured));
    _listeners.Listen<>(MessageIDs::OnMiniEventEnded, eng::bind(this, &TutorialWispFirstCapture::OnCaptured));
    AfterSharedDelay(*this, StartDelay, [this] { TutorialStart(); });
}

void TutorialWispFirstCapture::TutorialStart() {
    if (Ended() || _ending) return;
    // Only a strictly smaller number replaces the choice, so a tie keeps the earlier wisp: species
    // numbers 4, 2, 2 give the second one.
    Entities::WispBabyEntity* lowest = nullptr;
    for (auto* wisp : GardenWisps(Managers()))
        if (lowest == nullptr || SpeciesNumber(*wisp) < SpeciesNumber(*lowest)) lowest = wisp;
    if (lowest == nullptr) return;
    _wisp = eng::Ref<VerrinGamePlatform::Entities::GameEntity>(*lowest);
    PointAtWisp(*this, *lowest, TapCaptureTasks());
}

void TutorialWispFirstCapture::OnCaptured() {
    if (Ended() || _ending) return;
    // TutorialFinish waits for EndDelay, so this flag has to mark the step as closing until then.
    _ending = true;
    _listeners.Clear();
    AfterSharedDelay(*this, EndDelay, [this] {
        if (auto* layer = Managers().staticInterfaceLayer) layer->OpenBottomButtons();
        if (auto* stand = _wispMother.get()) stand->UnlockSpeech();
        TutorialFinish();
    });
}

}  // namespace Glissom::Tutorial
