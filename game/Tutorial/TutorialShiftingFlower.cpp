/*
 * Points the player at the first pollen flower and its menu until a pollen shift starts, holding
 * back parts of that menu meanwhile. Each opening of the menu hides the upgrade button and locks
 * all shift buttons but the first, along with scrolling. The started shift unlocks these,
 * schedules the button's return and finishes the step. The front of entities is both the flower
 * pointed at and the one the menu is set up for.
 */
#include "game/Tutorial/TutorialShiftingFlower.h"

#include "engine/Scene/SceneObject.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuPollen/MenuPollenView.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;
using VerrinGamePlatform::UI::MenuPollenView;

void TutorialShiftingFlower::onStart() {
    RequestStart();
    ShowBanner();
    entities.clear();
    for (auto* flower : AllOfType(Managers(), "TYPE_POLLENFLOWER")) entities.emplace_back(*flower);
    if (!entities.empty()) {
        AddTargetToEntity(*entities.front(), GuidanceTargetNames::PollenFlower);
        PanCameraToEntity(*entities.front());
    }
    SetTasks(Managers(), {{GuidanceTargetNames::MakePollenButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::PollenFlower, GuidanceActions::Tap}});
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnMenuEnabled,
                                                eng::bind(this, &TutorialShiftingFlower::OnMenuEnabled));
    MessagePost<std::string>::Instance().Listen(
        MessageIDs::OnPollenFlowerShiftStarted,
        eng::bind(this, &TutorialShiftingFlower::OnPollenFlowerShiftStarted), true);
    // The menu may already be open when the step begins.
    if (ShowingMenu<MenuPollenView>(Managers(), POLLEN_MENU_NAME) != nullptr) OnMenuEnabled(POLLEN_MENU_NAME);
}

void TutorialShiftingFlower::onDestroy() {
    // The handler is bound to this object and must not stay on the bus after it. A shift may
    // already have removed it, but a step destroyed earlier has only this.
    MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnMenuEnabled,
                                                  eng::bind(this, &TutorialShiftingFlower::OnMenuEnabled));
    TutorialNode::onDestroy();
}

void TutorialShiftingFlower::OnMenuEnabled(std::string menuName) {
    if (Ended() || menuName != POLLEN_MENU_NAME) return;
    SetUpUpgradeButton(false);
    LockMenuItems(false);
}

void TutorialShiftingFlower::OnPollenFlowerShiftStarted(std::string) {
    if (Ended()) return;
    MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnMenuEnabled,
                                                  eng::bind(this, &TutorialShiftingFlower::OnMenuEnabled));
    LockMenuItems(true);
    // The step finishes right after this, so the delayed call finds it already ended;
    // SetUpUpgradeButton therefore must not test Ended, or the button would stay hidden.
    startRoutine(VerrinGamePlatform::Utilities::CoroutineUtils::DelayAction(
        UpgradeButtonBackSeconds, [this] { SetUpUpgradeButton(true); }));
    TutorialFinish();
}

void TutorialShiftingFlower::SetUpUpgradeButton(bool show) {
    MenuPollenView* view = ShowingMenu<MenuPollenView>(Managers(), POLLEN_MENU_NAME);
    // With the menu closed there is nothing to hide or show; the next opening comes through
    // OnMenuEnabled while the step listens.
    if (view == nullptr) return;
    auto* flower =
        entities.empty() ? nullptr : dynamic_cast<Entities::PollenFlowerEntity*>(entities.front().get());
    if (flower != nullptr) {
        // The view holds on to this callback, and the flower may be gone by the time it is used.
        const eng::Ref<Entities::PollenFlowerEntity> held(*flower);
        view->SetUp(
            flower->UseTutorialCallback(),
            [held](int buyValue) {
                if (auto* still = held.get()) still->UpgradeFlowerLevel(buyValue);
            },
            flower->data.currLevel, 1);
    }
    // After the set-up, which lays the upgrade button out again.
    if (auto* button = view->upgradePollenFlowerButton.get()) button->sceneObject().setActive(show);
}

// The argument is the state wanted, true for usable, and not a request to lock.
void TutorialShiftingFlower::LockMenuItems(bool unlocked) {
    MenuPollenView* view = ShowingMenu<MenuPollenView>(Managers(), POLLEN_MENU_NAME);
    if (view == nullptr) return;
    // Starts at 1 to leave the first shift button usable, as the step ends only with a shift. Of
    // four buttons, 1, 2 and 3 are switched; with one or none the loop does nothing.
    for (int index = 1; index < view->GetNumberOfShiftButtons(); ++index)
        view->ToggleShiftButtonInteractivity(index, unlocked);
    view->ToggleScrolling(unlocked);
}

}  // namespace Glissom::Tutorial
