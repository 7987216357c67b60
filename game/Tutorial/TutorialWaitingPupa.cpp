#include "game/Tutorial/TutorialWaitingPupa.h"

#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "platform/Entities/GameEntity.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using Names = VerrinGamePlatform::Tutorials::GuidanceTargetNames;
using Actions = VerrinGamePlatform::Tutorials::GuidanceActions;

void TutorialWaitingPupa::onStart() {
    if (const auto* pupa = FirstOfType(*this, "TYPE_PUPA"); pupa != nullptr && pupa->timeLeft < 1) {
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
