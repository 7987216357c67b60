#include "game/Tutorial/TutorialWaitingPupa.h"

#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "platform/Entities/GameEntity.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using Names = VerrinGamePlatform::Tutorials::GuidanceTargetNames;
using Actions = VerrinGamePlatform::Tutorials::GuidanceActions;

void TutorialWaitingPupa::onStart() {
    // Nothing to wait for when the pupa is ready, or has emerged already (a stop between its emergence and
    // this step's record): waiting would hold the incubator for a pupa that comes only after a summon.
    const auto* pupa = FirstOfType(*this, "TYPE_PUPA");
    if ((pupa != nullptr && pupa->timeLeft < 1) ||
        (pupa == nullptr && FirstOfType(*this, "TYPE_CATERPILLAR") == nullptr)) {
        TutorialFinish();
        return;
    }
    RequestStart();
    ShowBanner();
    SetTasks(*this, {{Names::HurryButton, Actions::DisableInteractive}});
    ListenFor(MessageIDs::OnPupaReadyToBeHatched,
              eng::bind(this, &TutorialWaitingPupa::OnPupaReadyToBeHatched), true);
}

void TutorialWaitingPupa::OnPupaReadyToBeHatched(std::string) {
    if (!Ended()) TutorialFinish();
}

}  // namespace Glissom::Tutorial
