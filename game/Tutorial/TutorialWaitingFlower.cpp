/*
 * Keeps the player occupied until a pollen flower is ready. onStart either finishes straight away
 * or sets up the banner, tasks and listener, and the ready message then finishes the step.
 */
#include "game/Tutorial/TutorialWaitingFlower.h"

#include "game/Entities/PollenFlowerEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialWaitingFlower::onStart() {
    // Only the first flower is looked at here: if it is still working while a second is ready, the
    // step waits for the next ready message.
    const auto* flower = FirstAs<Entities::PollenFlowerEntity>(Managers(), "TYPE_POLLENFLOWER");
    if (flower != nullptr && flower->Ready()) {
        TutorialFinish();
        return;
    }
    RequestStart();
    ShowBanner();
    SetTasks(Managers(), {{GuidanceTargetNames::HurryButton, GuidanceActions::DisableInteractive},
                          {GuidanceTargetNames::CaterpillarLeaf, GuidanceActions::Drag}});
    MessagePost<std::string>::Instance().Listen(
        MessageIDs::OnPollenFlowerReady, eng::bind(this, &TutorialWaitingFlower::OnPollenFlowerReady), true);
}

// The flower's id is ignored, so any flower becoming ready ends the step, not just the one tested
// in onStart.
void TutorialWaitingFlower::OnPollenFlowerReady(std::string) {
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
