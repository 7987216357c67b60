/*
 * Waits until a wisp event is active with a claimable reward, then sets up the speech, camera,
 * pointer tasks and banner in one go. Two listener groups split the phases: _waiting retries
 * TryStart until the conditions hold, and _listeners then follows the menu, the claim and the
 * event's end. _begun marks the switch between them and is never reset. Opening the menu swaps the
 * banner's text and place, and closing it brings the first text back.
 */
#include "game/Tutorial/TutorialWispClaimReward.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiRect.h"
#include "game/Tutorial/GardenStepWords.h"
#include "game/Tutorial/MiniEventStepWords.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MiniEventCustomerPage.h"
#include "platform/UI/MiniEventRewardPage.h"
#include "platform/UI/MiniEventRewardPathBlock.h"
#include "platform/UI/MiniEventRewardPathNode.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Tutorials::BannerPositions;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialWispClaimReward::onStart() {
    // The conditions may already hold, so they are tried before any listening; _waiting is filled
    // only when this attempt did not begin the lesson.
    TryStart();
    if (_begun) return;
    _waiting.Listen<>(MessageIDs::OnMiniEventStarted, eng::bind(this, &TutorialWispClaimReward::TryStart));
    _waiting.Listen<>(MessageIDs::OnMiniEventRewardClaimable,
                      eng::bind(this, &TutorialWispClaimReward::TryStart));
}

void TutorialWispClaimReward::TryStart() {
    if (_begun || Ended()) return;
    const auto* events = Managers().miniEventManager;
    // Either message can come while another condition is unmet, so all are tested each time. An
    // event that has started but has no claimable reward yet leaves the lesson waiting.
    if (events == nullptr || !events->AnyEventActive() || !events->IsThereAClaimableReward() ||
        !WispEventRunning(Managers()))
        return;
    _begun = true;
    _waiting.Clear();
    // The stand is optional: without it the speech and camera move are left out, while the tasks,
    // banner and listeners are still set up.
    if (auto* stand = WispStand(Managers())) {
        MotherSpeaks(*this, *stand, "_SPEECH", true);
        MotherEmotes(*stand);
        PanToStand(*this, *stand);
        if (EventRunning(Managers(), MiniEventType::Customer))
            if (auto* page = stand->CustomerPage()) page->HidePage();
    }
    SetTasks(Managers(), {{GuidanceTargetNames::WispStatusPanelButton, GuidanceActions::EnableInteractive},
                          {GuidanceTargetNames::WispRewardClaimButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::WispStatusMenuOpen, GuidanceActions::Tap},
                          {GuidanceTargetNames::WispRewardMenuOpen, GuidanceActions::Tap}});
    ShowBanner();
    _listeners.Listen<std::string>(MessageIDs::OnMenuEnabled,
                                   eng::bind(this, &TutorialWispClaimReward::OnMenuEnabled));
    _listeners.Listen<std::string>(MessageIDs::OnMenuDisabled,
                                   eng::bind(this, &TutorialWispClaimReward::OnMenuDisabled));
    _listeners.Listen<>(MessageIDs::OnRewardClaimed,
                        eng::bind(this, &TutorialWispClaimReward::OnRewardClaimed));
    _listeners.Listen<>(MessageIDs::OnMiniEventEnded,
                        eng::bind(this, &TutorialWispClaimReward::OnMiniEventEnded));
}

void TutorialWispClaimReward::OnMenuEnabled(std::string menuName) {
    if (Ended() || menuName != MENU_NAME) return;
    // The menu is looked up until it is found and then kept. If the lookup finds nothing, the
    // method returns before it touches the banner, and the next opening tries again.
    if (_menuMiniEvent.get() == nullptr)
        if (auto* open = MiniEventMenu(Managers()))
            _menuMiniEvent = eng::Ref<VerrinGamePlatform::UI::MenuMiniEventView>(*open);
    VerrinGamePlatform::UI::MenuMiniEventView* menu = _menuMiniEvent.get();
    if (menu == nullptr) return;
    BannerPos = BannerPositions::Mid;
    HideBanner();
    ShowBanner(StepText(*this, "_MENU"));
    if (OnEnableInitilised) return;
    OnEnableInitilised = true;
    // The page, its path block and the first node can each be missing; the chain then ends in null
    // and no target is added.
    auto* page = dynamic_cast<VerrinGamePlatform::UI::MiniEventRewardPage*>(menu->RewardPage.get());
    auto* path = page != nullptr ? page->RewaredPathBlock.get() : nullptr;
    auto* node = path != nullptr && !path->RewardNodes.empty() ? path->RewardNodes.front().get() : nullptr;
    if (auto* rect = node != nullptr ? node->sceneObject().getComponent<eng::UiRect>() : nullptr)
        AddTargetToUI(*rect, GuidanceTargetNames::WispRewardClaimButton);
    SetTasks(Managers(), {{GuidanceTargetNames::WispRewardClaimButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::WispStatusMenuOpen, GuidanceActions::Tap},
                          {GuidanceTargetNames::WispRewardMenuOpen, GuidanceActions::Tap}});
}

// Undoes only the banner change; the task list set at the menu's first opening stays in force.
void TutorialWispClaimReward::OnMenuDisabled(std::string menuName) {
    if (Ended() || menuName != MENU_NAME) return;
    BannerPos = BannerPositions::MidUp;
    HideBanner();
    ShowBanner();
}

void TutorialWispClaimReward::OnRewardClaimed() {
    if (Ended()) return;
    // With the listeners gone, an event that ends after the claim cannot also cancel the step.
    _listeners.Clear();
    TutorialFinish();
}

void TutorialWispClaimReward::OnMiniEventEnded() {
    if (Ended()) return;
    _listeners.Clear();
    TutorialCancel();
}

}  // namespace Glissom::Tutorial
