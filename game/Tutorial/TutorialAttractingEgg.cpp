/*
 * Points the player at the incubator and its button, and finishes the step when the summon message
 * arrives. The camera pan waits in a routine, so the tasks and the listener are set up even while
 * no incubator exists.
 */
#include "game/Tutorial/TutorialAttractingEgg.h"

#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "platform/Entities/GameEntity.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using Names = VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialAttractingEgg::onStart() {
    RequestStart();
    ShowBanner();
    startRoutine(WhenFound(
        *this, "TYPE_INCUBATOR",
        [this](VerrinGamePlatform::Entities::GameEntity& incubator) { PanCameraToEntity(incubator); }));
    SetTasks(*this, {{Names::IncubatorButton, {}}, {Names::Incubator, {}}});
    ListenFor(MessageIDs::OnIncubatorSummon, eng::bind(this, &TutorialAttractingEgg::OnIncubatorSummon),
              true);
}

void TutorialAttractingEgg::OnIncubatorSummon(std::string) {
    // A message reaching a step that has already ended must not finish it again.
    if (!Ended()) TutorialFinish();
}

}  // namespace Glissom::Tutorial
