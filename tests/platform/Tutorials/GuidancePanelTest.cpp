// The guidance overlay: the registry by name, the panel's priority walk of its task list, the pointers'
// canvas order, and the interface target's first bounds.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Camera/Camera.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/UiRect.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/Tutorials/GuidanceTargetInScene.h"
#include "platform/Tutorials/GuidanceTargetInUI.h"
#include "platform/Tutorials/GuidanceTargetManager.h"
#include "platform/Tutorials/GuidanceWidgetRoutine.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace VerrinGamePlatform::Tutorials;
using Names = GuidanceTargetNames;
using Actions = GuidanceActions;

// Each test gets a fresh camera, interface object and default panel over one target registry. A
// test adds targets through WorldTarget or ButtonTarget, gives the panel a task list, and then
// reads which pointer widgets are active and what they point at.
class GuidancePanelTest : public test::EngineTest {
protected:
    GuidancePanelTest() {
        eng::SceneObject& cameraObject = engine.createObject("Camera");
        cameraObject.addComponent<eng::Camera>().setPosition({0.0f, 0.0f, -10.0f});
        ui = &engine.createObject("Interface");
        ui->addComponent<eng::UiRect>();
        ui->addComponent<eng::Canvas>();
        panel = &GuidancePanel::BuildDefault(*ui);
        // The panel and both factories are given the same registry, so a target made by either
        // factory can be found by the panel under its name.
        panel->Init(targets);
        scene.Init(targets);
        interface.Init(targets);
    }

    // Every call makes a new scene object, so two calls with one name give two rival targets. The
    // registry tells targets apart by the name passed here, not by the object's own name.
    GuidanceTargetInScene& WorldTarget(Names name) {
        eng::SceneObject& entity = engine.createObject("Entity");
        return scene.Create(entity, name);
    }
    GuidanceTargetInUI& ButtonTarget(Names name) {
        eng::SceneObject& button = ui->createChild("Button");
        auto& rect = button.addComponent<eng::UiRect>();
        return interface.Create(rect, name, {});
    }
    // Reads the active flag of the widget's own object and says nothing about where the widget
    // stands. The routine test below checks a position instead, because that widget can be active
    // and still off screen.
    bool Shown(const eng::Ref<GuidanceWidget>& widget) const {
        return widget.get()->sceneObject().activeSelf();
    }
    int WidgetOrder() const { return panel->WidgetCanvas.get()->sortingOrder; }

    // Declared ahead of the two factories initialised with it, so it is destroyed after them.
    GuidanceTargetManager targets;
    GuidanceTargetInScene::Factory scene;
    GuidanceTargetInUI::Factory interface;
    eng::SceneObject* ui = nullptr;
    GuidancePanel* panel = nullptr;
};

TEST_F(GuidancePanelTest, ThePointerMovesToABetterTargetWhenItRegisters) {
    GuidanceTargetInScene& entity = WorldTarget(Names::MiniEventEntity);
    // Earlier entries are preferred. At first only the third name has a target, so the walk passes
    // over two entries and settles on the entity.
    panel->SetTasks({{Names::MiniEventRewardPath, Actions::Tap},
                     {Names::MiniEventRewardPageButton, Actions::Tap},
                     {Names::MiniEventEntity, Actions::Tap}});
    EXPECT_EQ(panel->GuidanceTap.get()->Target(), &entity);
    // The canvas order follows the kind of target: one value while pointing into the scene,
    // another while pointing at the interface.
    EXPECT_EQ(WidgetOrder(), GuidancePanel::DefaultSortOrderInScene);
    // The menu opens: its button is higher in the list, and the pointer goes there without new tasks.
    GuidanceTargetInUI& button = ButtonTarget(Names::MiniEventRewardPageButton);
    EXPECT_EQ(panel->GuidanceTap.get()->Target(), &button);
    EXPECT_EQ(WidgetOrder(), GuidancePanel::DefaultSortOrderInUI);
    // It closes: back to the entity.
    button.sceneObject().setActive(false);
    // Switching the button's object off is enough to drop its target. The panel still holds the
    // three tasks, so it falls back from the second to the third without another SetTasks.
    EXPECT_EQ(panel->GuidanceTap.get()->Target(), &entity);
}

TEST_F(GuidancePanelTest, AnArrowGoesWithThePointAfterItButNotBefore) {
    WorldTarget(Names::Incubator);
    WorldTarget(Names::IncubatorButton);
    struct Case {
        std::vector<GuidanceTask> tasks;
        bool arrow;
    };
    // Both targets are live in both rounds, so only the order of the tasks decides. Arrow before
    // Tap shows both pointers; once Tap comes first, the Arrow after it is left out.
    for (const Case& c :
         {Case{{{Names::Incubator, Actions::Arrow}, {Names::IncubatorButton, Actions::Tap}}, true},
          Case{{{Names::IncubatorButton, Actions::Tap}, {Names::Incubator, Actions::Arrow}}, false}}) {
        // The new list replaces the old one, so the arrow shown in the first round has to be
        // hidden again in the second.
        panel->SetTasks(c.tasks);
        EXPECT_TRUE(Shown(panel->GuidanceTap));
        EXPECT_EQ(Shown(panel->GuidanceArrow), c.arrow);
    }
    // No live target: every pointer hidden, the list kept for a later registration.
    panel->SetTasks({{Names::Frog, Actions::Tap}});
    EXPECT_FALSE(Shown(panel->GuidanceTap));
    EXPECT_FALSE(Shown(panel->GuidanceArrow));
    WorldTarget(Names::Frog);
    EXPECT_TRUE(Shown(panel->GuidanceTap));
}

TEST_F(GuidancePanelTest, OfTwoTargetsWithOneNameTheLaterWinsAndEitherGoingEmptiesTheName) {
    GuidanceTargetInScene& first = WorldTarget(Names::Moth);
    GuidanceTargetInScene& second = WorldTarget(Names::Moth);
    EXPECT_EQ(targets.TryGetGuidanceTarget(Names::Moth), &second);
    // The name already belongs to the second target, yet switching the first one off clears it.
    // The second object is still active, so a null answer does not prove that no such object is
    // live.
    first.sceneObject().setActive(false);
    EXPECT_EQ(targets.TryGetGuidanceTarget(Names::Moth), nullptr);
}

TEST_F(GuidancePanelTest, ANewInterfaceTargetIsOffScreenForItsFirstFiveRequests) {
    GuidanceTargetInUI& target = ButtonTarget(Names::HurryButton);
    target.RectTransformTarget.get()->sceneObject().transform().setPosition({300.0f, 400.0f, 0.0f});
    // Each call counts as a request, so this loop uses up exactly the five off-screen answers. One
    // more call before it, even inside an expectation, would shift the count and fail the last
    // round.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(target.GetScreenBounds().center.x, 10000.0f) << i;
    // The sixth request gives the real place. It is kept in a local so that the checks below read
    // one answer.
    const GuidanceBounds bounds = target.GetScreenBounds();
    EXPECT_EQ(bounds.center.x, 300.0f);
    EXPECT_EQ(bounds.center.y, 400.0f);
    EXPECT_EQ(bounds.extents.x, 125.0f);
}

TEST_F(GuidancePanelTest, TheBannerKeepsItsTextWhileShowingAndNumbersOnlyFromStepOne) {
    panel->ShowBanner("first", 2, 5, OwlIconIndexes::Happy, 3, BannerPositions::MidUp);
    // A banner that is already up ignores new text, so this call must leave "first" in place.
    panel->ShowBanner("second", 2, 5, OwlIconIndexes::Happy, 3, BannerPositions::MidUp);
    EXPECT_EQ(panel->BannerText.get()->text, "first");
    EXPECT_EQ(panel->BannerNumber.get()->text, "2/5");
    // Happy selects entry 2 of the icons, and entry 0 stands for those that must be off.
    EXPECT_TRUE(panel->OwlIcons[2].get()->activeSelf());
    EXPECT_FALSE(panel->OwlIcons[0].get()->activeSelf());
    // Empty text hides the banner, and the next call may then set a new text without a tick in
    // between.
    panel->ShowBanner("", 0, 0, OwlIconIndexes::PointOut, 3, BannerPositions::MidUp);
    EXPECT_FALSE(panel->GetIsBannerShowing());
    // With step 0 the number stays blank although the count is 5; step 2 of 5 above gave "2/5".
    panel->ShowBanner("third", 0, 5, OwlIconIndexes::PointOut, 3, BannerPositions::MidUp);
    EXPECT_EQ(panel->BannerText.get()->text, "third");
    EXPECT_EQ(panel->BannerNumber.get()->text, "");
}

// The banner comes to rest where its position says, so that a banner above the middle leaves free the
// thing a step pans to the middle of the screen (its touches would otherwise land on the banner).
TEST_F(GuidancePanelTest, TheBannerRestsAboveOrBelowTheMiddleAsItsPositionSays) {
    const struct {
        BannerPositions pos;
        float y;
    } cases[] = {{BannerPositions::MidUp, GuidancePanel::BannerOffset},
                 {BannerPositions::Mid, 0.0f},
                 {BannerPositions::MidBottom, -GuidancePanel::BannerOffset}};
    for (const auto& c : cases) {
        panel->ShowBanner("text", 0, 0, OwlIconIndexes::PointOut, 3, c.pos);
        // Read without a tick, so the anchored position must already be the resting one when
        // ShowBanner returns.
        EXPECT_EQ(panel->BannerObject.get()->getComponent<eng::UiRect>()->anchoredPosition().y, c.y);
        // The banner is hidden and a second of engine time passes before the next case, because a
        // banner still showing would not take the next call's text.
        panel->ShowBanner("", 0, 0, OwlIconIndexes::PointOut, 3, c.pos);
        engine.tickSeconds(1.0);
    }
}

TEST_F(GuidancePanelTest, SwitchingAStatusPanelButtonOffHidesItAndLaysThePanelOut) {
    eng::SceneObject& panelObject = ui->createChild("EntityStatus");
    auto& panelRect = panelObject.addComponent<eng::UiRect>();
    auto& status = panelObject.addComponent<VerrinGamePlatform::UI::EntityStatusLayerTemplate>();
    eng::SceneObject& row = panelObject.createChild("Buttons");
    status.buttonContainer = row;
    eng::SceneObject& buttonObject = row.createChild("Hurry");
    buttonObject.addComponent<eng::UiRect>();
    auto& button = buttonObject.addComponent<eng::Button>();
    status.interfaceButtons.push_back(buttonObject.addComponent<VerrinGamePlatform::UI::InterfaceButton>());
    // On the panel, not on the button it switches, so that hiding the button keeps the target.
    GuidanceTargetInUI& target = interface.Create(panelRect, Names::HurryEggButton, {});
    // The target's rect is the panel's, while the button is what its interactive tasks switch.
    target.InteractableTarget = button;
    WorldTarget(Names::HatchingEgg);
    // The switching task does its work without ending the walk: the Tap on the egg after it must
    // still show its pointer.
    panel->SetTasks(
        {{Names::HurryEggButton, Actions::DisableInteractive}, {Names::HatchingEgg, Actions::Tap}});
    EXPECT_FALSE(buttonObject.activeSelf());
    // The row's single button is hidden, so the row goes with it; enabling the button below must
    // bring both back.
    EXPECT_FALSE(row.activeSelf());
    EXPECT_TRUE(Shown(panel->GuidanceTap));
    panel->SetTasks(
        {{Names::HurryEggButton, Actions::EnableInteractive}, {Names::HatchingEgg, Actions::Tap}});
    EXPECT_TRUE(buttonObject.activeSelf());
    EXPECT_TRUE(row.activeSelf());
}

TEST_F(GuidancePanelTest, ARoutinePathTooShortForItsThicknessStaysOffScreen) {
    GuidanceTargetInScene& seed = WorldTarget(Names::MiniEventSeedBlock);
    eng::SceneObject& spot = engine.createObject("Spot");
    // The spot is the other end of the path, so moving it along x sets the path's length.
    seed.LookTarget(spot);
    panel->SetTasks({{Names::MiniEventSeedBlock, Actions::Routine}});
    GuidanceWidgetRoutine& routine = *panel->GuidanceRoutine.get();
    ASSERT_EQ(routine.Target(), &seed);
    struct Case {
        float distance;
        bool onScreen;
    };
    for (const Case& c : {Case{0.01f, false}, Case{4.0f, true}}) {
        spot.transform().setPosition({c.distance, 0.0f, 0.0f});
        // The widget is placed during a tick, so the spot has to move before it.
        engine.tick(0.02);
        // A path too short is parked at the off-screen position rather than switched off, so the x
        // coordinate tells the cases apart: at 0.01 it is not below the parking x, at 4 it is.
        EXPECT_EQ(routine.sceneObject().transform().position().x < GuidanceWidget::OUT_SCREEN_POS.x,
                  c.onScreen)
            << c.distance;
    }
}

}  // namespace
