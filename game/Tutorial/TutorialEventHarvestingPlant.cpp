/*
 * OnMenuReady finds the ripe plants by their active stage objects and gives each spot its own
 * numbered guidance target; TutorialStart then lists those targets among the tasks and starts
 * listening for harvests. Each harvest asks the garden how many plants are still ready, and the
 * one that leaves zero ends the step. The harvest listener belongs to this class, not to the base,
 * so it is removed here, either at that last harvest or in onDestroy.
 */
#include "game/Tutorial/TutorialEventHarvestingPlant.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiRect.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MiniEventGardenPage.h"
#include "platform/UI/MiniEventPlantSpot.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialEventHarvestingPlant::OnMenuReady(MenuMiniEventView& menu) {
    auto* page = dynamic_cast<VerrinGamePlatform::UI::MiniEventGardenPage*>(menu.GardenPage.get());
    if (page == nullptr) return;
    // Capped at five because the target names used below run from MiniEventPlantSpot1 to
    // MiniEventPlantSpot5; a sixth spot would step past them.
    const std::size_t spots = std::min<std::size_t>(page->PlantSpots.size(), 5);
    for (std::size_t i = 0; i < spots; ++i) {
        auto* spot = page->PlantSpots[i].get();
        if (spot == nullptr) continue;
        // The name is worked out from the index, so the five enumerators must stay consecutive:
        // index 2 gives MiniEventPlantSpot1 + 2, which is MiniEventPlantSpot3.
        const auto name = static_cast<GuidanceTargetNames>(
            static_cast<int>(GuidanceTargetNames::MiniEventPlantSpot1) + static_cast<int>(i));
        for (const auto& stage : spot->HerbStages) {
            // A stage object counts as ripe only when it is active in the scene and has
            // RipeStageName somewhere in its name. The active test matters, since a spot holds
            // objects for its other stages too.
            eng::SceneObject* object = stage.get();
            if (object == nullptr || !object->activeInHierarchy() ||
                object->name().find(RipeStageName) == std::string::npos)
                continue;
            if (auto* rect = object->getComponent<eng::UiRect>()) AddTargetToUI(*rect, name, {0.0f, 100.0f});
        }
    }
}

void TutorialEventHarvestingPlant::TutorialStart() {
    TutorialEventNode::TutorialStart();
    // Up to five spots are named whether ripe or not; OnMenuReady gives targets just to those
    // showing the ripe stage.
    SetTasks(Managers(), {{GuidanceTargetNames::MiniEventPlantSpot5, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventPlantSpot4, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventPlantSpot3, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventPlantSpot2, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventPlantSpot1, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventRewardPageButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventEntityStatusGardenButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventEntity, GuidanceActions::Tap}});
    _listening = true;
    MessagePost<>::Instance().Listen(MessageIDs::OnPlantHarvested,
                                     eng::bind(this, &TutorialEventHarvestingPlant::OnPlantHarvested));
}

void TutorialEventHarvestingPlant::onDestroy() {
    // False when the step never started or has already ended by the last harvest, and then there
    // is nothing to remove.
    if (_listening)
        MessagePost<>::Instance().Unlisten(MessageIDs::OnPlantHarvested,
                                           eng::bind(this, &TutorialEventHarvestingPlant::OnPlantHarvested));
    _listening = false;
    TutorialEventNode::onDestroy();
}

void TutorialEventHarvestingPlant::OnPlantHarvested() {
    if (Ended()) return;
    const auto* garden = Managers()._gardenEventManager;
    // With three ripe plants, the first two harvests leave 2 and 1 and return here; the third
    // leaves 0 and goes on. Without a garden manager the first harvest ends the step.
    if (garden != nullptr && garden->GetNumReadyPlants() != 0) return;
    // FinishEventStep removes the base's listeners only, so this one goes first, and the cleared
    // flag keeps onDestroy from removing it again.
    MessagePost<>::Instance().Unlisten(MessageIDs::OnPlantHarvested,
                                       eng::bind(this, &TutorialEventHarvestingPlant::OnPlantHarvested));
    _listening = false;
    FinishEventStep();
}

}  // namespace Glissom::Tutorial
