// The status panels' shared machinery on the interface root: refilling in place or after a slide-out,
// the button row, the progress label, the blocking of switches during a cancel countdown and the closers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/InterfaceButton.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {

using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::UI::InterfaceButton;

// Drives one panel the way an opener does, wait for it to be out, fill it, queue it, and records
// each fill for the tests.
class StaticInterfaceLayerStatusTest : public test::StaticInterfaceLayerFixture {
protected:
    // The rows are added while the fixture is built, so buttons and labels exist before a test
    // fills the panel.
    StaticInterfaceLayerStatusTest() { test::AddPanelRows(*panelObject, *panel); }

    // Opens the butterfly panel as an awaitable opener does; the fill records whose contents it shows.
    eng::Task<> OpenMoth(GameEntity& owner) {
        // A false answer means this opener must not fill the panel. The owner is held by reference
        // across the wait, so the entity has to outlive the task.
        if (!co_await root->AwaitStatusPanelOut(*panelObject, owner)) co_return;
        // Noted before the panel is queued again, so it tells whether the old contents were still
        // visible at the moment of the fill.
        filledWhileShown.push_back(panelObject->activeSelf());
        root->AttachButtonsToStatusPanelAndQueue(*panelObject, owner, [] {}, {}, {}, {});
        filled.push_back(owner.data.GUID.value_or(""));
    }

    void OpenAndSettle(GameEntity& owner) {
        eng::Task<> open = OpenMoth(owner);
        // A completed task means filled and queued, not shown; the wait therefore also asks for a
        // settled root with this panel as current layer.
        ASSERT_TRUE(FramesUntil([&] { return open.isCompleted() && Settled() && root->CurrentLayer() == panelObject; }));
    }

    bool Shown(int i) { return panel->interfaceButtons[i].get()->sceneObject().activeSelf(); }

    // Grows in step with filledWhileShown: one entry in each per completed fill.
    std::vector<std::string> filled;
    std::vector<bool> filledWhileShown;
};

TEST_F(StaticInterfaceLayerStatusTest, TheSameOwnerIsRefilledInPlaceWithoutASlide) {
    GameEntity& moth = Entity("a");
    OpenAndSettle(moth);
    // Drops the sound of the first opening, so that anything in the log later belongs to the
    // second.
    audio.played.clear();
    eng::Task<> again = OpenMoth(moth);
    // With the same owner there is nothing to wait for, so the task ends within the call.
    EXPECT_TRUE(again.isCompleted());
    Frame(30);
    EXPECT_EQ(filled, (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(root->CurrentLayer(), panelObject);
    EXPECT_TRUE(panelObject->activeSelf());
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(StaticInterfaceLayerStatusTest, ASecondOwnerIsFilledOnlyAfterTheSlideOutAndThenSlidesIn) {
    GameEntity& first = Entity("a");
    GameEntity& second = Entity("b");
    OpenAndSettle(first);
    audio.played.clear();
    eng::Task<> open = OpenMoth(second);
    // The opener is now suspended until the first owner's panel has gone.
    EXPECT_FALSE(open.isCompleted());
    ASSERT_TRUE(FramesUntil([&] { return open.isCompleted(); }));
    // Filled while the panel was off screen, after it had slid out.
    EXPECT_FALSE(filledWhileShown.back());
    EXPECT_EQ(audio.played.front(), "GUI/Panel_SlideOut");
    ASSERT_TRUE(FramesUntil([&] { return Settled() && root->CurrentLayer() == panelObject; }));
    EXPECT_EQ(filled.back(), "b");
    EXPECT_EQ(audio.played, (std::vector<std::string>{"GUI/Panel_SlideOut", "GUI/Panel_SlideIn"}));
    // Ownership moves with the refill, so a check for the first entity must now fail.
    EXPECT_TRUE(root->CheckPanelOwner(second));
    EXPECT_FALSE(root->CheckPanelOwner(first));
}

TEST_F(StaticInterfaceLayerStatusTest, NullActionsHideTheirButtonsAndAnEmptyRowHidesItsContainer) {
    GameEntity& moth = Entity("a");
    std::vector<int> pressed;
    // The first four arguments after the owner are buttons 0 to 3. The nullopt is not a button,
    // and the last two are buttons 4 and 5, so the 5 pushed by the last one matches its index.
    root->AttachButtonsToStatusPanelAndQueue(*panelObject, moth, {}, [&] { pressed.push_back(1); }, {},
                                             [&] { pressed.push_back(3); }, std::nullopt, {},
                                             [&] { pressed.push_back(5); });
    const std::vector<bool> expected{false, true, false, true, false, true};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(i), expected[i]) << i;
    EXPECT_TRUE(panel->buttonContainer.get()->activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return Settled() && root->CurrentLayer() == panelObject; }));
    // Pressed out of order, so the recorded list shows that each button runs its own action.
    for (int i : {5, 1, 3}) panel->interfaceButtons[i].get()->Button()->invoke();
    EXPECT_EQ(pressed, (std::vector<int>{5, 1, 3}));
    EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "GUI/Button_Activate"), 3);

    // With no action at all the container is hidden as well as the buttons.
    root->AttachButtonsToStatusPanelAndQueue(*panelObject, Entity("b"), {}, {}, {}, {});
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Shown(i)) << i;
    EXPECT_FALSE(panel->buttonContainer.get()->activeSelf());
}

TEST_F(StaticInterfaceLayerStatusTest, NoPanelSwitchesWhileTheSpendProtectionCatcherShows) {
    GameEntity& first = Entity("a");
    OpenAndSettle(first);
    // While the catcher is active both ways of leaving the panel are held back: the opener for
    // another entity and the panel's own closer.
    catcher->setActive(true);
    eng::Task<> open = OpenMoth(Entity("b"));
    // A second of frames gives an unblocked switch time to show itself.
    Frame(60);
    EXPECT_TRUE(root->CheckPanelOwner(first));
    EXPECT_EQ(root->CurrentLayer(), panelObject);
    root->CloseMothStatus();
    Frame(60);
    EXPECT_EQ(root->CurrentLayer(), panelObject);
}

TEST_F(StaticInterfaceLayerStatusTest, TheProgressLabelNamesPollenOnlyWhenAsked) {
    texts.texts["STORAGE_POLLEN"] = "Pollen";
    struct Case {
        int curr, target;
        bool pollen;
        std::string label;
    };
    // With 3 of 10 and pollen the label is "3/10 Pollen"; without it, 0 of 7 gives "0/7" and no
    // trailing name. The slider runs from 0 to the target in plain units, not as a fraction.
    for (const Case& c : {Case{3, 10, true, "3/10 Pollen"}, Case{0, 7, false, "0/7"}}) {
        root->SetUpProgressbar(*panel, c.curr, c.target, c.pollen);
        EXPECT_EQ(panel->progressLabel.get()->text, c.label);
        EXPECT_EQ(panel->progressbar.get()->minValue(), 0.0f);
        EXPECT_EQ(panel->progressbar.get()->maxValue(), static_cast<float>(c.target));
        EXPECT_EQ(panel->progressbar.get()->value(), static_cast<float>(c.curr));
    }
}

TEST_F(StaticInterfaceLayerStatusTest, ClosersReturnToTheBottomBarOnlyFromTheirOwnPanel) {
    OpenAndSettle(Entity("a"));
    // The egg closer must do nothing here, because the current layer is the moth panel.
    root->CloseEggStatus();
    Frame(60);
    EXPECT_EQ(root->CurrentLayer(), panelObject);
    root->CloseMothStatus();
    EXPECT_TRUE(FramesUntil([&] { return Settled() && root->CurrentLayer() == bar; }));
}

// A panel queued while the bottom bar is on screen and a menu scene loads: a forced close drops it before
// it comes in, and its entity is no longer the panel's owner.
TEST_F(StaticInterfaceLayerStatusTest, AForcedCloseOfAPanelOnlyQueuedKeepsItOut) {
    GameEntity& owner = Entity("a");
    // Keeps the panel in the queue, so the close meets it before it has come in.
    menus.LoadingScene = true;
    root->SetQueuedLayer(panelObject, std::nullopt, &owner);
    ASSERT_EQ(root->QueuedLayer(), panelObject);
    root->ForceCloseEntityStatusIfActive(panelObject);
    Frame(60);
    EXPECT_EQ(root->CurrentLayer(), bar);
    EXPECT_EQ(root->QueuedLayer(), nullptr);
    EXPECT_FALSE(panelObject->activeSelf());
    // Both sides of the link are cleared: the panel's owner and the entity the root listens to.
    EXPECT_EQ(panel->owner(), nullptr);
    EXPECT_EQ(root->CurrentListeningGameEntity(), nullptr);
    EXPECT_TRUE(Settled());
}

// The panel's close is told under the name of its own layer object, not the interface root's.
TEST_F(StaticInterfaceLayerStatusTest, AClosedPanelIsToldUnderItsLayersName) {
    std::vector<std::string> closed;
    const eng::Delegate<const std::string&> heard(
        [&closed](const std::string& name) { closed.push_back(name); });
    // Registered before the panel opens, so the list would also catch a close told too early or
    // twice.
    VerrinGamePlatform::Managers::MessagePost<std::string>::Instance().Listen(
        VerrinGamePlatform::Managers::MessageIDs::OnEntityStatusClosed, heard);
    OpenAndSettle(Entity("a"));
    root->CloseMothStatus();
    ASSERT_TRUE(FramesUntil([&] { return Settled() && root->CurrentLayer() == bar; }));
    EXPECT_EQ(closed, std::vector<std::string>{"EntityStatusMoth"});
}

}  // namespace
