/*
 * Builds the fertiliser lesson from the base step's hooks. The prerequisite check asks the garden
 * manager, the menu hook registers the page's use button as a pointer target, and the start hook
 * makes the one-time grant, sets the tasks and listens for the first use. That message ends the
 * step, and the listening flag tells onDestroy whether a listener is still there to remove.
 */
#include "game/Tutorial/TutorialEventUsingFertiliser.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/UiRect.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MiniEventGardenPage.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

// Without a garden manager the answer is no, so the step does not count as ready rather than
// failing.
bool TutorialEventUsingFertiliser::ExtraPrerequisitsMet() const {
    const auto* garden = Managers()._gardenEventManager;
    return garden != nullptr && garden->GetNumGrowingPlants() >= 1;
}

void TutorialEventUsingFertiliser::OnMenuReady(MenuMiniEventView& menu) {
    auto* page = dynamic_cast<VerrinGamePlatform::UI::MiniEventGardenPage*>(menu.GardenPage.get());
    // A page of another type makes the cast give null, and a page without the button is handled
    // the same way: no target is added.
    eng::Button* use = page != nullptr ? page->ButtonUseFertiliser.get() : nullptr;
    if (use == nullptr) return;
    if (auto* rect = use->sceneObject().getComponent<eng::UiRect>())
        AddTargetToUI(*rect, GuidanceTargetNames::MiniEventFertiliserButton);
}

void TutorialEventUsingFertiliser::TutorialStart() {
    TutorialEventNode::TutorialStart();
    // One fertiliser to learn with, only for a player who holds none and never was given it.
    if (auto* garden = Managers()._gardenEventManager;
        garden != nullptr && garden->GetOwnedFertiliserNum() < 1 && !GrantGiven()) {
        // Recorded before it is given, so a stop between the two calls cannot lead to a second
        // gift. The amount lifts the count to one: with 0 owned it is 1 - 0 = 1.
        RecordGrantGiven();
        garden->GiveFertiliser(1 - garden->GetOwnedFertiliserNum());
    }
    SetTasks(Managers(), {{GuidanceTargetNames::MiniEventFertiliserButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventRewardPageButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventEntityStatusGardenButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventEntity, GuidanceActions::Tap}});
    _listening = true;
    MessagePost<>::Instance().Listen(MessageIDs::OnFertiliserUsed,
                                     eng::bind(this, &TutorialEventUsingFertiliser::OnFertiliserUsed), true);
}

void TutorialEventUsingFertiliser::onDestroy() {
    if (_listening)
        MessagePost<>::Instance().Unlisten(MessageIDs::OnFertiliserUsed,
                                           eng::bind(this, &TutorialEventUsingFertiliser::OnFertiliserUsed));
    _listening = false;
    TutorialEventNode::onDestroy();
}

void TutorialEventUsingFertiliser::OnFertiliserUsed() {
    _listening = false;
    // The message can still arrive once the step has ended, and the step must not be finished
    // twice.
    if (!Ended()) FinishEventStep();
}

}  // namespace Glissom::Tutorial
