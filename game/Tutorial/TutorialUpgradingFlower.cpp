/*
 * Guides the player through one free pollen-flower upgrade. The step begins from onStart when
 * enough flowers stand, or later from OnExpansionOpened, and both ways must have RequestStart
 * granted before TutorialStart runs. TutorialStart prepares the flowers and binds the menu and
 * upgrade listeners. While the step runs, OnMenuEnabled locks the shift buttons in the open menu;
 * the upgrade message unlocks them, drops the listeners and finishes.
 */
#include "game/Tutorial/TutorialUpgradingFlower.h"

#include "engine/Scene/SceneObject.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuPollen/MenuPollenView.h"
#include "platform/UI/PollenShiftButton.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;
using VerrinGamePlatform::UI::MenuPollenView;

void TutorialUpgradingFlower::onStart() {
    if (IsPrerequisiteMet()) {
        TutorialStart();
        return;
    }
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnExpansionOpened,
                                                eng::bind(this, &TutorialUpgradingFlower::OnExpansionOpened));
}

// Covers a step destroyed before any upgrade, when its listeners are still bound to it.
void TutorialUpgradingFlower::onDestroy() {
    StopListening();
    TutorialNode::onDestroy();
}

// More than a test: it also asks for the start. With one flower the && stops before RequestStart;
// with two the start is requested, and a refusal counts as not met.
bool TutorialUpgradingFlower::IsPrerequisiteMet() {
    return AllOfType(Managers(), "TYPE_POLLENFLOWER").size() > 1 && RequestStart();
}

void TutorialUpgradingFlower::OnExpansionOpened(std::string) {
    if (_begun || Ended() || Managers().roomManager == nullptr) return;
    // Slots are counted here, not flowers, so the step can begin before a second flower stands.
    // One slot returns and two go on to RequestStart; after a refusal the listener stays bound, so
    // the next opened expansion asks again.
    if (Managers()
                .roomManager->GetAllSlotsOfType(VerrinGamePlatform::Data::SlotType::pollenFlower, false)
                .size() <= 1 ||
        !RequestStart())
        return;
    MessagePost<std::string>::Instance().Unlisten(
        MessageIDs::OnExpansionOpened, eng::bind(this, &TutorialUpgradingFlower::OnExpansionOpened));
    TutorialStart();
}

// Has no guard of its own against a second run: onStart returns before binding the expansion
// listener, and OnExpansionOpened tests _begun and unbinds itself first.
void TutorialUpgradingFlower::TutorialStart() {
    _begun = true;
    ShowBanner();
    VerrinConstants::freePollenFlowerUpgrades() = 1;
    std::string room;
    if (Managers().expansionManager != nullptr) {
        const auto rooms = Managers().expansionManager->GetRoomIDsForExpansionOrderSet(1, FlowerRoomIndex);
        if (!rooms.empty()) room = rooms.front();
    }
    // Only flowers whose home room is the one looked up are used, and none when no room was found.
    // The tasks and listeners below are set in either case.
    for (auto* entity : AllOfType(Managers(), "TYPE_POLLENFLOWER")) {
        auto* flower = dynamic_cast<Entities::PollenFlowerEntity*>(entity);
        if (flower == nullptr || room.empty() || flower->data.homeRoomID.value_or("") != room) continue;
        if (flower->Working()) flower->OnTimerComplete();
        AddTargetToEntity(*flower, GuidanceTargetNames::PollenFlower);
        PanCameraToEntity(*flower);
    }
    SetTasks(Managers(), {{GuidanceTargetNames::UpdatePollenFlowerButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::PollenFlower, GuidanceActions::Tap}});
    MessagePost<std::string>::Instance().Listen(
        MessageIDs::OnPollenFlowerUpgraded,
        eng::bind(this, &TutorialUpgradingFlower::OnPollenFlowerUpgraded));
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnMenuEnabled,
                                                eng::bind(this, &TutorialUpgradingFlower::OnMenuEnabled));
    // A menu already open has had its message posted before the listener was bound, so the handler
    // is called by hand; otherwise its shift buttons would stay usable.
    if (ShowingMenu<MenuPollenView>(Managers(), POLLEN_MENU_NAME) != nullptr) OnMenuEnabled(POLLEN_MENU_NAME);
}

// The lock is applied to the view showing now, so it has to be set again whenever the pollen menu
// is enabled.
void TutorialUpgradingFlower::OnMenuEnabled(std::string menuName) {
    if (Ended() || menuName != POLLEN_MENU_NAME) return;
    MenuPollenView* view = ShowingMenu<MenuPollenView>(Managers(), POLLEN_MENU_NAME);
    if (view == nullptr) return;
    SetShiftButtons(false);
    if (auto* button = view->upgradePollenFlowerButton.get()) button->sceneObject().setActive(true);
}

void TutorialUpgradingFlower::OnPollenFlowerUpgraded(std::string) {
    if (Ended()) return;
    // The buttons are given back before the step finishes; if the menu is not showing, this
    // changes nothing.
    SetShiftButtons(true);
    StopListening();
    TutorialFinish();
}

void TutorialUpgradingFlower::SetShiftButtons(bool interactable) {
    MenuPollenView* view = ShowingMenu<MenuPollenView>(Managers(), POLLEN_MENU_NAME);
    if (view == nullptr) return;
    for (const auto& button : view->pollenShiftButtons)
        if (auto* shift = button.get()) shift->set_interactable(interactable);
}

// Can run twice, after the upgrade and again from onDestroy, and may name listeners that were not
// bound. Each Unlisten must name the same object and method as its Listen, so a listener added to
// this step belongs here too.
void TutorialUpgradingFlower::StopListening() {
    auto& bus = MessagePost<std::string>::Instance();
    bus.Unlisten(MessageIDs::OnExpansionOpened, eng::bind(this, &TutorialUpgradingFlower::OnExpansionOpened));
    bus.Unlisten(MessageIDs::OnPollenFlowerUpgraded,
                 eng::bind(this, &TutorialUpgradingFlower::OnPollenFlowerUpgraded));
    bus.Unlisten(MessageIDs::OnMenuEnabled, eng::bind(this, &TutorialUpgradingFlower::OnMenuEnabled));
}

}  // namespace Glissom::Tutorial
