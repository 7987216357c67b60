/*
 * Points at the first pollen flower and finishes when a harvest is reported. All the setting up
 * happens in onStart, and the message handler only ends the step.
 */
#include "game/Tutorial/TutorialHarvestingFlower.h"

#include "game/Tutorial/GardenStepWords.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialHarvestingFlower::onStart() {
    RequestStart();
    ShowBanner();
    // With no flower in the scene there is no target or camera move, but the task and the listener
    // are still set, so a later harvest ends the step.
    if (auto* flower = FirstOfType(Managers(), "TYPE_POLLENFLOWER")) {
        AddTargetToEntity(*flower, GuidanceTargetNames::PollenFlower);
        PanCameraToEntity(*flower);
    }
    SetTasks(Managers(), {{GuidanceTargetNames::PollenFlower, GuidanceActions::Tap}});
    MessagePost<std::string>::Instance().Listen(
        MessageIDs::OnPollenFlowerHarvested,
        eng::bind(this, &TutorialHarvestingFlower::OnPollenFlowerHarvested), true);
}

// The flower's ID is ignored: harvesting another flower than the marked one counts too.
void TutorialHarvestingFlower::OnPollenFlowerHarvested(std::string) {
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
