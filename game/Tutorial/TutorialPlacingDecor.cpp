/*
 * Guides the player from holding a decoration to placing one, keeping in step with the decoration
 * menu. onStart begins at once if the condition holds, or else leaves a watch that calls Retest
 * when a decoration is got. From TutorialStart on, the bus messages drive everything: opening the
 * menu marks its parts after a delay, closing it brings back the first tasks, and a placed
 * decoration ends the step. _decorMenuOpen tells the delayed marking whether the menu is still
 * wanted, and _decorMenu lets the end of the step reach the tabs it locked.
 */
#include "game/Tutorial/TutorialPlacingDecor.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiRect.h"
#include "game/Tutorial/GardenStepWords.h"
#include "game/Tutorial/TutorialClearingDecorSpot.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/UI/Decoration/MenuDecorationView.h"
#include "platform/UI/InterfaceButton.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;
using VerrinGamePlatform::UI::MenuDecorationView;

void TutorialPlacingDecor::onStart() {
    if (TutorialClearingDecorSpot::DecorationHeldAndNonePlaced(Managers())) {
        TutorialStart();
        return;
    }
    const eng::Ref<TutorialPlacingDecor> self(*this);
    _watch.SetRetest([self](float delay) {
        if (auto* step = self.get()) step->Retest(delay);
    });
    _watch.Message<std::string>(MessageIDs::OnDecorGot, PrerequisiteWatch::AtOnce);
}

void TutorialPlacingDecor::onDestroy() {
    // The bus handlers are bound to this object, so they have to be off the bus before it goes.
    // This also runs for a step that never began or has already finished.
    StopListening();
    TutorialNode::onDestroy();
}

void TutorialPlacingDecor::Retest(float) {
    // The message says only that a decoration was got, so the full condition is tested again: one
    // may already be placed. _begun keeps a later call from adding the bus listeners twice.
    if (_begun || Ended() || !TutorialClearingDecorSpot::DecorationHeldAndNonePlaced(Managers())) return;
    _watch.Stop();
    TutorialStart();
}

void TutorialPlacingDecor::TutorialStart() {
    _begun = true;
    RequestStart();
    if (auto* slot = FirstOfType(Managers(), "TYPE_DECORATIONSLOT"))
        AddTargetToEntity(*slot, GuidanceTargetNames::DecorSlot);
    TraceMenuOpening();
    auto& bus = MessagePost<std::string>::Instance();
    bus.Listen(MessageIDs::OnMenuEnabled, eng::bind(this, &TutorialPlacingDecor::OnMenuEnabled));
    bus.Listen(MessageIDs::OnMenuDisabled, eng::bind(this, &TutorialPlacingDecor::OnMenuDisabled));
    bus.Listen(MessageIDs::OnDecorPlaced, eng::bind(this, &TutorialPlacingDecor::OnDecorPlaced));
}

void TutorialPlacingDecor::TraceMenuOpening() {
    ShowBanner();
    SetTasks(Managers(), {{GuidanceTargetNames::DecorInventoryButton, GuidanceActions::Tap},
                          {GuidanceTargetNames::DecorSlot, GuidanceActions::Tap}});
}

void TutorialPlacingDecor::OnMenuEnabled(std::string menuName) {
    if (Ended() || menuName != DECOR_MENU_NAME) return;
    _decorMenuOpen = true;
    if (Managers().guidancePanel != nullptr) Managers().guidancePanel->ResetPanel();
    const eng::Ref<TutorialPlacingDecor> self(*this);
    // Half a second is long enough for the menu to close or the step to go, hence the handle here
    // and the fresh checks in AddMenuTargets.
    PrerequisiteWatch::RunAfter(Managers().coroutineManager, MenuTargetsDelay, [self] {
        if (auto* step = self.get()) step->AddMenuTargets();
    });
}

void TutorialPlacingDecor::AddMenuTargets() {
    // A menu opened and closed again after 0.2 s has cleared _decorMenuOpen by the time this runs
    // at 0.5 s, so no tabs are locked.
    if (Ended() || !_decorMenuOpen) return;
    auto* view = ShowingMenu<MenuDecorationView>(Managers(), DECOR_MENU_NAME);
    if (view == nullptr || !view->isActiveAndEnabled()) return;
    _decorMenu = eng::Ref<MenuDecorationView>(*view);
    view->LockTabSwitching(true);
    // Only the first item is marked. With an empty grid there is none, but the lock and the
    // tracing still go ahead.
    if (eng::SceneObject* grid = view->grid.get(); grid != nullptr && !grid->children().empty())
        if (auto* item = grid->children().front()->getComponent<eng::UiRect>())
            AddTargetToUI(*item, GuidanceTargetNames::DecorMenuItem, {0.0f, 0.0f});
    if (auto* place = view->placeDecorButton.get())
        if (auto* rect = place->sceneObject().getComponent<eng::UiRect>())
            AddTargetToUI(*rect, GuidanceTargetNames::DecorMenuPlaceButton, {0.0f, 0.0f});
    const eng::Ref<TutorialPlacingDecor> self(*this);
    view->OnSelectingDecorAction = [self] {
        if (auto* step = self.get()) step->TracePlacing();
    };
    // The hook reports later selections only; this call sets the pointer for what is selected now.
    TracePlacing();
}

void TutorialPlacingDecor::TracePlacing() {
    if (Ended()) return;
    const auto* view = _decorMenu.get();
    // A view that is gone counts as nothing selected, which points at the item.
    const bool selected = view != nullptr && view->SelectingDecor().has_value();
    SetTasks(Managers(),
             {{selected ? GuidanceTargetNames::DecorMenuPlaceButton : GuidanceTargetNames::DecorMenuItem,
               GuidanceActions::Tap}});
}

void TutorialPlacingDecor::OnMenuDisabled(std::string menuName) {
    if (Ended() || menuName != DECOR_MENU_NAME) return;
    _decorMenuOpen = false;
    TraceMenuOpening();
}

void TutorialPlacingDecor::OnDecorPlaced(std::string) {
    if (Ended()) return;
    StopListening();
    // The handle is kept when the menu closes, so the tabs are unlocked whether or not it is open;
    // it is null if the menu was never marked.
    if (auto* view = _decorMenu.get()) view->LockTabSwitching(false);
    TutorialFinish();
}

void TutorialPlacingDecor::StopListening() {
    auto& bus = MessagePost<std::string>::Instance();
    bus.Unlisten(MessageIDs::OnMenuEnabled, eng::bind(this, &TutorialPlacingDecor::OnMenuEnabled));
    bus.Unlisten(MessageIDs::OnMenuDisabled, eng::bind(this, &TutorialPlacingDecor::OnMenuDisabled));
    bus.Unlisten(MessageIDs::OnDecorPlaced, eng::bind(this, &TutorialPlacingDecor::OnDecorPlaced));
}

}  // namespace Glissom::Tutorial
