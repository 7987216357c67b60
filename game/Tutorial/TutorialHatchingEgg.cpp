#include "game/Tutorial/TutorialHatchingEgg.h"

#include "game/Entities/IncubatorEntity.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;

void TutorialHatchingEgg::onStart() {
    startRoutine(WaitForOccupied());
}

eng::Routine TutorialHatchingEgg::WaitForOccupied() {
    for (;;) {
        const auto* incubator =
            dynamic_cast<Entities::IncubatorEntity*>(FirstOfType(*this, "TYPE_INCUBATOR"));
        if (incubator != nullptr && incubator->state == Entities::IncubatorEntity::IncubatorState::occupied)
            break;
        co_yield eng::WaitForSeconds{0.5f};
    }
    RequestStart();
    ShowBanner();
    ListenFor(MessageIDs::OnEggHatched, eng::bind(this, &TutorialHatchingEgg::OnEggHatched), true);
}

void TutorialHatchingEgg::OnEggHatched(std::string) {
    if (Ended() || _hatched) return;
    _hatched = true;
    // The step's own delay: it stops with the step.
    startRoutine(VerrinGamePlatform::Utilities::CoroutineUtils::DelayAction(3.0f, [this] {
        if (!Ended()) TutorialFinish();
    }));
}

}  // namespace Glissom::Tutorial
