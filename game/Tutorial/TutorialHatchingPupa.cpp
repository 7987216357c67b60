#include "game/Tutorial/TutorialHatchingPupa.h"

#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "platform/Entities/GameEntity.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using Names = VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialHatchingPupa::onStart() {
    // It follows the pupa's readiness: with no pupa left, it has emerged already (a stop between the
    // emergence and this step's record), and waiting would hold the incubator for good.
    if (FirstOfType(*this, "TYPE_PUPA") == nullptr) {
        TutorialFinish();
        return;
    }
    RequestStart();
    ShowBanner();
    if (auto* pupa = FirstOfType(*this, "TYPE_PUPA")) PanCameraToEntity(*pupa);
    SetTasks(*this, {{Names::Pupa, {}}});
    ListenFor(MessageIDs::OnPupaBecameMoth, eng::bind(this, &TutorialHatchingPupa::OnPupaBecameMoth), true);
}

void TutorialHatchingPupa::OnPupaBecameMoth(std::string) {
    if (!Ended()) TutorialFinish();
}

}  // namespace Glissom::Tutorial
