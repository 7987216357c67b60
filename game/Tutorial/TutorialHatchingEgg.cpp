/*
 * Runs in three stages, each set off by the one before: waiting for the incubator, listening with
 * the banner up, and a closing delay. Since the listener is added only in the second stage, a
 * hatching before that is not heard.
 */
#include "game/Tutorial/TutorialHatchingEgg.h"

#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;

void TutorialHatchingEgg::onStart() {
    startRoutine(WhenIncubatorOccupied(*this, [this] { Begin(); }));
}

void TutorialHatchingEgg::Begin() {
    RequestStart();
    ShowBanner();
    ListenFor(MessageIDs::OnEggHatched, eng::bind(this, &TutorialHatchingEgg::OnEggHatched), true);
}

void TutorialHatchingEgg::OnEggHatched(std::string) {
    // Once an egg has hatched, a further message must not start a second delay.
    if (Ended() || _hatched) return;
    _hatched = true;
    // The step's own delay: it stops with the step.
    startRoutine(VerrinGamePlatform::Utilities::CoroutineUtils::DelayAction(3.0f, [this] {
        if (!Ended()) TutorialFinish();
    }));
}

}  // namespace Glissom::Tutorial
