#include "game/Tutorial/TutorialHatchingPupa.h"

#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "platform/Entities/GameEntity.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using Names = VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialHatchingPupa::onStart() {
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
