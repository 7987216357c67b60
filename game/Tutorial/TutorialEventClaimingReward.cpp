/*
 * The base class decides when the step starts and when the menu is there; this code adds the
 * reward track's target, the task list and the listener for the claim. The target is placed by
 * OnMenuReady, which may run before or after TutorialStart, so neither relies on the other.
 * OnRewardClaimed undoes what the base set up, the hidden deals button and the tutored flag, and
 * then hands over to FinishEventStep.
 */
#include "game/Tutorial/TutorialEventClaimingReward.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiRect.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MiniEventRewardPage.h"
#include "platform/UI/MiniEventRewardPathBlock.h"
#include "platform/UI/MiniEventRewardPathNode.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

bool TutorialEventClaimingReward::IsShowBanner() {
    return PageShowing(static_cast<int>(MenuMiniEventView::MiniEventPageTypes::Reward));
}

void TutorialEventClaimingReward::OnMenuReady(MenuMiniEventView& menu) {
    auto* page = dynamic_cast<VerrinGamePlatform::UI::MiniEventRewardPage*>(menu.RewardPage.get());
    auto* path = page != nullptr ? page->RewaredPathBlock.get() : nullptr;
    // A page of another type, a missing path or an empty track leaves the step without this
    // target, but it still starts and can still end by a claim.
    if (path == nullptr || path->RewardNodes.empty()) return;
    auto* node = path->RewardNodes.front().get();
    auto* rect = node != nullptr ? node->sceneObject().getComponent<eng::UiRect>() : nullptr;
    if (rect != nullptr) AddTargetToUI(*rect, GuidanceTargetNames::MiniEventRewardPath);
}

void TutorialEventClaimingReward::TutorialStart() {
    // The base runs first: it drops the start messages and sets the tutored flag that
    // OnRewardClaimed later clears.
    TutorialEventNode::TutorialStart();
    SetTasks(Managers(), {{GuidanceTargetNames::MiniEventRewardPath, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventRewardPageButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventEntityStatusGardenButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::MiniEventEntity, GuidanceActions::Tap}});
    _listening = true;
    MessagePost<>::Instance().Listen(MessageIDs::OnRewardClaimed,
                                     eng::bind(this, &TutorialEventClaimingReward::OnRewardClaimed), true);
}

void TutorialEventClaimingReward::onDestroy() {
    if (_listening)
        MessagePost<>::Instance().Unlisten(MessageIDs::OnRewardClaimed,
                                           eng::bind(this, &TutorialEventClaimingReward::OnRewardClaimed));
    _listening = false;
    TutorialEventNode::onDestroy();
}

void TutorialEventClaimingReward::OnRewardClaimed() {
    // Cleared even when the step has already ended, so onDestroy does not go on to remove this
    // listener.
    _listening = false;
    if (Ended()) return;
    // Needed here because the base hides the button on menu handling and again at each page
    // change, and FinishEventStep does not show it.
    HideDealsButton(false);
    if (auto* events = Managers().miniEventManager) events->ToggleTutorialStatus(false);
    FinishEventStep();
}

}  // namespace Glissom::Tutorial
