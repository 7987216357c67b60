/*
 * Teaches placing three flowers and summoning with them, by steering both the incubator's button
 * and the flower menu. After the delay the step finishes, starts, or waits for the incubator's
 * ready message. Once it has started, menu messages switch between RefreshState, which sets the
 * tasks at the incubator, and RefreshFlowerMenuTracing, which picks the one target inside the
 * menu. Both ask the summon manager afresh what is placed, so no count kept here can go stale. A
 * summoned egg removes the listeners and undoes, through _view, what was changed in the menu.
 */
#include "game/Tutorial/TutorialPlacingFlower.h"

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/UiRect.h"
#include "game/Entities/IncubatorEntity.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SummonManager.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/Tutorials/GuidanceTargetInUI.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementView.h"
#include "platform/UI/GridMenuButton.h"
#include "platform/UI/InterfaceButton.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::UI::MenuFlowerPlacementView;
using Names = VerrinGamePlatform::Tutorials::GuidanceTargetNames;
using Actions = VerrinGamePlatform::Tutorials::GuidanceActions;
using FlowerType = MenuFlowerPlacementView::FlowerType;

namespace {

// Gives null both for a missing part and for one without a rectangle, so callers need a single
// test.
eng::UiRect* RectOf(eng::Component* part) {
    return part != nullptr ? part->sceneObject().getComponent<eng::UiRect>() : nullptr;
}

// Walks the object itself and then its whole subtree, depth first, and only gathers: the caller
// destroys the targets afterwards, when the tree is no longer being walked.
void CollectUITargets(eng::SceneObject& object,
                      std::vector<VerrinGamePlatform::Tutorials::GuidanceTargetInUI*>& out) {
    for (auto* target : object.getComponents<VerrinGamePlatform::Tutorials::GuidanceTargetInUI>())
        out.push_back(target);
    for (const auto& child : object.children()) CollectUITargets(*child, out);
}

void ShowBarButton(const eng::Ref<VerrinGamePlatform::UI::InterfaceButton>& button, bool shown) {
    if (auto* held = button.get()) held->sceneObject().setActive(shown);
}

}  // namespace

void TutorialPlacingFlower::onStart() {
    AfterSharedDelay(*this, DelaySecondsBeforeStart, [this] { DelayedStart(); });
}

void TutorialPlacingFlower::DelayedStart() {
    // The step may have been ended during the delay.
    if (Ended()) return;
    // The egg of its flowers may still lie in the incubator, which is not ready until it leaves.
    if (FlowersWentIntoASummon()) {
        TutorialFinish();
        return;
    }
    if (IsPrerequisiteMet()) {
        TutorialStart();
        return;
    }
    ListenFor(MessageIDs::OnIncubatorReadyToSummon,
              eng::bind(this, &TutorialPlacingFlower::OnIncubatorReadyToSummon), true);
}

// Besides answering, this renews _incubatorEntity, leaving it empty when there is no incubator;
// that case answers false.
bool TutorialPlacingFlower::IsPrerequisiteMet() {
    auto* incubator = dynamic_cast<Entities::IncubatorEntity*>(FirstOfType(*this, "TYPE_INCUBATOR"));
    _incubatorEntity = incubator != nullptr ? eng::Ref<Entities::IncubatorEntity>(*incubator)
                                            : eng::Ref<Entities::IncubatorEntity>();
    return incubator != nullptr && incubator->IncubatorReadyToSummon();
}

void TutorialPlacingFlower::OnIncubatorReadyToSummon(std::string) {
    if (!Ended()) TutorialStart();
}

void TutorialPlacingFlower::TutorialStart() {
    // Keeps a repeated call from showing the step and adding its listeners a second time.
    if (_begun) return;
    if (FlowersWentIntoASummon()) {
        // Cut by a kill between the summon and its egg's landing: the lesson was had, nothing is given.
        TutorialFinish();
        return;
    }
    _begun = true;
    RequestStart();
    ShowBanner();
    GiveFlowers();
    auto* incubator = dynamic_cast<Entities::IncubatorEntity*>(FirstOfType(*this, "TYPE_INCUBATOR"));
    if (incubator != nullptr) {
        _incubatorEntity = eng::Ref<Entities::IncubatorEntity>(*incubator);
        AddTargetToEntity(*incubator, Names::Incubator);
        PanCameraToEntity(*incubator);
    }
    // Sets the first tasks by hand, as the menu messages listened for below come only with a later
    // change.
    RefreshState();
    ListenFor(MessageIDs::OnMenuEnabled, eng::bind(this, &TutorialPlacingFlower::OnMenuEnabled), false);
    ListenFor(MessageIDs::OnMenuDisabled, eng::bind(this, &TutorialPlacingFlower::OnMenuDisabled), false);
    ListenFor(MessageIDs::OnEggSummoned, eng::bind(this, &TutorialPlacingFlower::OnEggSummoned), false);
}

void TutorialPlacingFlower::GiveFlowers() {
    // Only a flower the player holds none of, and only once: the record goes into the save with them, so
    // a step made again after a kill gives nothing twice, whatever became of the first ones.
    auto* inventory = Managers().playerInventory;
    if (inventory == nullptr || GrantGiven()) return;
    // A player holding two rarity flowers and neither of the others gets one region and one size
    // flower and keeps the two.
    for (const std::string& id : FLOWERS_TO_PLACE)
        if (inventory->GetFlowerCountInInventory(id) == 0) inventory->ModifyFlowerInventory(id, 1);
    // Recorded even if every flower was already held. Without an inventory the method has returned
    // above, so the grant stays open for a later start.
    RecordGrantGiven();
}

// Works by elimination: the flowers were granted, none of the three is held and no slot is filled,
// so a summon must have used them. One flower still held, or one slot still filled, means the
// lesson is unfinished and gives false, as does a missing manager.
bool TutorialPlacingFlower::FlowersWentIntoASummon() const {
    const auto* inventory = Managers().playerInventory;
    const auto* summons = Managers().summonManager;
    if (inventory == nullptr || summons == nullptr || !GrantGiven()) return false;
    for (const std::string& id : FLOWERS_TO_PLACE)
        if (inventory->GetFlowerCountInInventory(id) > 0) return false;
    return !summons->IsFlowerPlaced(FlowerType::Region) && !summons->IsFlowerPlaced(FlowerType::Rarity) &&
           !summons->IsFlowerPlaced(FlowerType::Size);
}

// The first task switches the incubator's button on or off and the rest point the way. Two flowers
// placed out of three still leave it off; a missing summon manager counts as not all placed.
void TutorialPlacingFlower::RefreshState() {
    const auto* summons = Managers().summonManager;
    const bool allPlaced = summons != nullptr && summons->IsFlowerPlaced(FlowerType::Region) &&
                           summons->IsFlowerPlaced(FlowerType::Rarity) &&
                           summons->IsFlowerPlaced(FlowerType::Size);
    if (allPlaced)
        SetTasks(*this, {{Names::IncubatorButton, Actions::EnableInteractive},
                         {Names::IncubatorButton, {}},
                         {Names::Incubator, {}}});
    else
        SetTasks(*this, {{Names::IncubatorButton, Actions::DisableInteractive},
                         {Names::PlaceFlowerButton, {}},
                         {Names::Incubator, {}}});
}

// Falls back to a search of the scene, because RefreshFlowerMenuTracing is public and may be
// called before OnMenuEnabled has stored the view.
MenuFlowerPlacementView* TutorialPlacingFlower::View() const {
    if (auto* held = _view.get()) return held;
    return eng::engine().sceneDirector().findFirstActiveComponent<MenuFlowerPlacementView>();
}

void TutorialPlacingFlower::OnMenuEnabled(std::string menuName) {
    if (Ended() || menuName != FLOWER_MENU_NAME) return;
    auto* view = eng::engine().sceneDirector().findFirstActiveComponent<MenuFlowerPlacementView>();
    if (view == nullptr) return;
    _view = eng::Ref<MenuFlowerPlacementView>(*view);
    // These two fields limit the menu to the tutorial's flowers and outlast the step unless
    // ResetFlowerPlacementPanel clears them; anything further changed on the view has to be undone
    // there too.
    view->IsTutorialActive = true;
    view->validTutorialFlowers = FLOWERS_TO_PLACE;
    if (auto* panel = Managers().guidancePanel) panel->ResetPanel();
    // Marks come before the tracing, which then names one of them as its task.
    AddMenuTargets(*view);
    RefreshFlowerMenuTracing();
}

void TutorialPlacingFlower::OnMenuDisabled(std::string menuName) {
    if (Ended() || menuName != FLOWER_MENU_NAME) return;
    RefreshState();
}

void TutorialPlacingFlower::AddMenuTargets(MenuFlowerPlacementView& view) {
    ShowBarButton(view.buyButton, false);
    ShowBarButton(view.fuseButton, false);
    ShowBarButton(view.sellButton, false);
    const auto mark = [this](eng::Component* part, Names name) {
        if (eng::UiRect* rect = RectOf(part)) AddTargetToUI(*rect, name, {0.0f, 0.0f});
    };
    mark(view.RegionTabButton.get(), Names::FlowerMenuRegionTab);
    mark(view.RarityTabButton.get(), Names::FlowerMenuRarityTab);
    mark(view.SizeTabButton.get(), Names::FlowerMenuSizeTab);
    mark(view.placeButton.get(), Names::FlowerMenuPlaceButton);
    mark(view.closeButton.get(), Names::FlowerMenuCloseButton);
    // The tracing follows the selection and each press of a tab or of place; held once, as connections.
    view.OnFlowerSelectedAction = [self = eng::Ref<TutorialPlacingFlower>(*this)] {
        if (TutorialPlacingFlower* step = self.get()) step->RefreshFlowerMenuTracing();
    };
    // The menu can open several times in one step; without this, every reopening would add another
    // call of the tracing to each press.
    _clickListeners.clear();
    const auto trace = [this](eng::Button* button) {
        if (button == nullptr) return;
        _clickListeners.push_back(
            button->onClick.connect(eng::bind(this, &TutorialPlacingFlower::RefreshFlowerMenuTracing)));
    };
    trace(view.RegionTabButton.get());
    trace(view.RarityTabButton.get());
    trace(view.SizeTabButton.get());
    // Clicks come from the button inside the interface button, so the outer one is tested before
    // it is asked for the inner.
    trace(view.placeButton.get() != nullptr ? view.placeButton->Button() : nullptr);
}

// Decides from the open tab first. While its flower is not placed, the target is that flower or
// the place button; once it is, the target is the first tab, in the order region, rarity, size,
// whose flower is missing, and with none missing the close button.
void TutorialPlacingFlower::RefreshFlowerMenuTracing() {
    if (Ended()) return;
    MenuFlowerPlacementView* view = View();
    const auto* summons = Managers().summonManager;
    if (view == nullptr) return;
    const auto placed = [summons](FlowerType type) {
        return summons != nullptr && summons->IsFlowerPlaced(type);
    };
    struct TabRow {
        FlowerType type;
        std::size_t flower;
        Names flowerName;
    };
    // The number is an index into FLOWERS_TO_PLACE, so reordering that list without these rows
    // would point at the wrong flower.
    static constexpr TabRow Rows[] = {{FlowerType::Region, 0, Names::ReginFlower},
                                      {FlowerType::Rarity, 1, Names::RarityFlower},
                                      {FlowerType::Size, 2, Names::SizeFlower}};
    const FlowerType tab = view->SelectedTab();
    const TabRow* row = nullptr;
    for (const TabRow& candidate : Rows)
        if (candidate.type == tab) row = &candidate;
    // A tab without a row, or a list too short for it, leaves the pointer where it was: with two
    // flowers listed, the size tab's index 2 stops here.
    if (row == nullptr || row->flower >= FLOWERS_TO_PLACE.size()) return;
    Names target;
    if (!placed(tab)) {
        const std::string& flower = FLOWERS_TO_PLACE[row->flower];
        // On the rarity tab with nothing or some other flower selected, the target is the rarity
        // flower; with "rarity_1_100" selected, it is the place button.
        target = view->SelectedFlowerID(tab) == flower ? Names::FlowerMenuPlaceButton : row->flowerName;
        MarkFlowerButton(flower, row->flowerName);
    } else if (tab != FlowerType::Region && !placed(FlowerType::Region)) {
        target = Names::FlowerMenuRegionTab;
    } else if (tab != FlowerType::Rarity && !placed(FlowerType::Rarity)) {
        // Reached on the size tab, for example, when the region and size flowers are placed and
        // the rarity flower is not.
        target = Names::FlowerMenuRarityTab;
    } else if (tab != FlowerType::Size && !placed(FlowerType::Size)) {
        target = Names::FlowerMenuSizeTab;
    } else {
        // Closing the menu leads to RefreshState, which now finds all three placed and switches
        // the incubator's button on.
        target = Names::FlowerMenuCloseButton;
    }
    _traced = target;
    SetTasks(*this, {{target, {}}});
}

void TutorialPlacingFlower::MarkFlowerButton(const std::string& flowerID, Names name) {
    // One search at a time: after a quick change of tab, the search for the former tab's flower
    // would otherwise go on polling.
    if (_marking.valid()) stopRoutine(_marking);
    _marking = startRoutine(MarkWhenShown(flowerID, name));
}

// The ID is taken by value because the routine runs on after its caller has returned, when a
// reference might no longer be valid.
eng::Routine TutorialPlacingFlower::MarkWhenShown(std::string flowerID, Names name) {
    // The button shows once its tab's rows are built.
    for (;;) {
        // Looked up on every pass, since the view may go away between two of them.
        MenuFlowerPlacementView* view = View();
        if (auto* button = view != nullptr ? view->ButtonOf(flowerID) : nullptr) {
            if (eng::UiRect* rect = RectOf(button)) AddTargetToUI(*rect, name, {0.0f, 0.0f});
            co_return;
        }
        co_yield eng::WaitForSeconds{0.1f};
    }
}

void TutorialPlacingFlower::OnEggSummoned(std::string) {
    if (Ended()) return;
    StopListening(MessageIDs::OnMenuEnabled, eng::bind(this, &TutorialPlacingFlower::OnMenuEnabled));
    StopListening(MessageIDs::OnMenuDisabled, eng::bind(this, &TutorialPlacingFlower::OnMenuDisabled));
    StopListening(MessageIDs::OnEggSummoned, eng::bind(this, &TutorialPlacingFlower::OnEggSummoned));
    // Comes after the listeners are removed, so that menu messages raised while the panel is
    // switched on and off cannot set new tasks.
    ResetFlowerPlacementPanel();
    TutorialFinish();
}

void TutorialPlacingFlower::ResetFlowerPlacementPanel() {
    // A search still running could add a new target after the old ones are destroyed.
    if (_marking.valid()) stopRoutine(_marking);
    _marking = {};
    _clickListeners.clear();
    MenuFlowerPlacementView* view = _view.get();
    // Without a view there is nothing to give back: the menu was never opened during the step, or
    // it is gone.
    if (view == nullptr) return;
    eng::SceneObject& object = view->sceneObject();
    // Remembers the object's own flag, so that a closed menu is closed again after the work below.
    const bool wasActive = object.activeSelf();
    object.setActive(true);
    ShowBarButton(view->buyButton, true);
    ShowBarButton(view->fuseButton, true);
    ShowBarButton(view->sellButton, true);
    std::vector<VerrinGamePlatform::Tutorials::GuidanceTargetInUI*> targets;
    CollectUITargets(object, targets);
    // Destroys the whole object that carries the target, not just the component, so a target must
    // sit on an object of its own and never directly on a menu button.
    for (auto* target : targets) target->sceneObject().destroy();
    view->OnFlowerSelectedAction = {};
    view->IsTutorialActive = false;
    view->validTutorialFlowers = {};
    object.setActive(wasActive);
}

}  // namespace Glissom::Tutorial
