/*
 * The work starts when the menu is ready: OnMenuReady adds two listeners and calls both handlers
 * once by hand. RefreshState follows planting, moving the pointer to the next seed and empty spot
 * or ending the step, while SetTasksAccordingtoPage follows the page and swaps the task list.
 * TutorialStart is not overridden, so the task lists come from the menu handling alone. The base
 * listens for page changes as well, for the banner, and the two listeners are removed separately.
 */
#include "game/Tutorial/TutorialEventPlantingSeed.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/UiRect.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventPlantViewData.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MiniEventGardenPage.h"
#include "platform/UI/MiniEventPlantSpot.h"
#include "platform/UI/MiniEventSeedItem.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;
using VerrinGamePlatform::UI::MiniEventGardenPage;

bool TutorialEventPlantingSeed::ExtraPrerequisitsMet() const {
    const auto* garden = Managers()._gardenEventManager;
    // Planting needs a free spot and a seed at once; the base looks at this before asking for the
    // grant.
    return garden != nullptr && garden->IsThereAnEmptyPlantSpot() && garden->GetOwnedSeedNum() >= 1;
}

void TutorialEventPlantingSeed::OnMenuReady(MenuMiniEventView&) {
    _listening = true;
    MessagePost<>::Instance().Listen(MessageIDs::OnSeedPlanted,
                                     eng::bind(this, &TutorialEventPlantingSeed::RefreshState));
    MessagePost<>::Instance().Listen(MessageIDs::OnMiniEventPageChanged,
                                     eng::bind(this, &TutorialEventPlantingSeed::SetTasksAccordingtoPage));
    // Neither message need come after the menu opens, so the present state is read directly;
    // otherwise there would be no pointer or tasks until the first planting or page change.
    RefreshState();
    SetTasksAccordingtoPage();
}

void TutorialEventPlantingSeed::onDestroy() {
    StopListening();
    TutorialEventNode::onDestroy();
}

void TutorialEventPlantingSeed::StopListening() {
    // Called from RefreshState at the end and again from onDestroy; the flag lets the second call
    // through without effect.
    if (!_listening) return;
    _listening = false;
    MessagePost<>::Instance().Unlisten(MessageIDs::OnSeedPlanted,
                                       eng::bind(this, &TutorialEventPlantingSeed::RefreshState));
    MessagePost<>::Instance().Unlisten(MessageIDs::OnMiniEventPageChanged,
                                       eng::bind(this, &TutorialEventPlantingSeed::SetTasksAccordingtoPage));
}

// A spot counts as planted when its time stamp is not zero. Two planted spots and no seed left
// give true by the second test; with one seed left the answer is false unless PlantSpotCount has
// been reached. A missing garden manager gives true, which ends the step instead of leaving it
// waiting.
bool TutorialEventPlantingSeed::AllPlantedOrNoSeed() const {
    auto* garden = Managers()._gardenEventManager;
    if (garden == nullptr) return true;
    int planted = 0;
    for (const auto& view : garden->PlantViewDataList()) planted += view.PlantTimeStamp() != 0 ? 1 : 0;
    return planted >= PlantSpotCount || garden->GetOwnedSeedNum() < 1;
}

void TutorialEventPlantingSeed::RefreshState() {
    if (Ended()) return;
    MenuMiniEventView* menu = GetMiniEventMenu();
    auto* page = menu != nullptr ? dynamic_cast<MiniEventGardenPage*>(menu->GardenPage.get()) : nullptr;
    auto* panel = Managers().guidancePanel;
    // Tested before the page is required, so the step can end while the menu or its garden page is
    // gone.
    if (AllPlantedOrNoSeed()) {
        if (page != nullptr)
            if (eng::Button* fertiliser = page->ButtonUseFertiliser.get())
                fertiliser->sceneObject().setActive(true);
        // Both listeners of this class go before FinishEventStep, which knows only the base's.
        StopListening();
        // Takes the place of the 0 set further down while the step was pointing at a seed.
        if (panel != nullptr) panel->SetGuidanceRoutineMinimumRatio(0.8f);
        FinishEventStep();
        return;
    }
    if (page == nullptr) return;
    VerrinGamePlatform::UI::MiniEventSeedItem* seed = nullptr;
    VerrinGamePlatform::UI::MiniEventPlantSpot* spot = nullptr;
    // The pointer needs both ends. If seed or spot is not found, the earlier target is left alone
    // until the next planting.
    if (!page->GetFirstOwnedSeedItem(seed, true) || !page->GetFirstEmptyPlantSpot(spot, true)) return;
    auto* rect = seed->sceneObject().getComponent<eng::UiRect>();
    if (rect == nullptr) return;
    // The target sits on the seed and looks at the spot, so the pointer runs from one to the
    // other. Each planting comes through here again and picks the first seed and spot that remain.
    if (auto* target = AddTargetToUI(*rect, GuidanceTargetNames::MiniEventSeedBlock, {0.0f, 10.0f}))
        target->LookTarget(spot->sceneObject());
    if (panel != nullptr) panel->SetGuidanceRoutineMinimumRatio(0.0f);
}

void TutorialEventPlantingSeed::SetTasksAccordingtoPage() {
    if (Ended()) return;
    // The seed target lies on the garden page, so the routine is listed only while that page
    // shows. On another page, or with the menu closed, the list leads with the garden page's
    // button instead.
    if (PageShowing(static_cast<int>(MenuMiniEventView::MiniEventPageTypes::Garden))) {
        if (auto* panel = Managers().guidancePanel) panel->SetAlternateGuidanceRoutineObject();
        SetTasks(Managers(), {{GuidanceTargetNames::MiniEventSeedBlock, GuidanceActions::Routine},
                              {GuidanceTargetNames::MiniEventRewardPageButton, GuidanceActions::Tap},
                              {GuidanceTargetNames::MiniEventEntityStatusGardenButton, GuidanceActions::Tap},
                              {GuidanceTargetNames::MiniEventEntity, GuidanceActions::Tap}});
    } else {
        SetTasks(Managers(), {{GuidanceTargetNames::MiniEventGardenPageButton, GuidanceActions::Tap},
                              {GuidanceTargetNames::MiniEventEntityStatusGardenButton, GuidanceActions::Tap},
                              {GuidanceTargetNames::MiniEventEntity, GuidanceActions::Tap}});
    }
}

}  // namespace Glissom::Tutorial
