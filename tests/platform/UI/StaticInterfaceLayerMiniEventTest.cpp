// The mini-event garden character, wisp mother and wisp baby panels on the interface root, pressed
// through the real spend protection and video gates over a real player inventory.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/UI/Slider.h"
#include "platform/Data/MiniEventCaptureGoalData.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/MiniEventWispCaptureBonusPanel.h"
#include "tests/support/StatusPanelsFixture.h"

namespace {
namespace mini_event_test {

using VerrinGamePlatform::Data::MiniEventCaptureGoalData;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::UI::MiniEventWispCaptureBonusPanel;
using Action = std::function<void()>;

// Both numbers stay optional, so a caller can leave either one empty. The reward is a text key
// that may carry a count after an underscore: the goal test expects "seedPack_5" to show as "Seed
// pack" with "x5".
MiniEventCaptureGoalData Goal(std::optional<int> progress, std::optional<int> target, std::string reward) {
    MiniEventCaptureGoalData goal;
    goal.progress = progress;
    goal.target = target;
    goal.reward = std::move(reward);
    return goal;
}

// The tests address buttons by slot number, so the order of a panel's interfaceButtons is part of
// what they check: moving a button to another slot makes them press something else. The panels,
// gate flags and message log belong to the fixture, and a test that opens several panels in a loop
// has to reset what the previous pass left.
class StaticInterfaceLayerMiniEventTest : public test::StatusPanelsFixture {
protected:
    // AddLayer gets the root's own field for each panel, so that the root's Open calls reach the
    // same panels the tests inspect. The gate lambdas capture this and read the flags when called,
    // not when installed. A test can therefore flip a flag before an opening, or while a panel
    // already shows, and the next check sees the new value.
    StaticInterfaceLayerMiniEventTest()
        : garden(AddLayer("EntityStatusMiniEventGarden", root->_entityStatusMiniEventGarden)),
          mother(AddLayer("EntityStatusMiniEventWisp", root->_entityStatusMiniEventWisp)),
          wisp(AddLayer("EntityStatusWispBaby", root->_entityStatusWispBaby)) {
        texts.texts = {{"CAPTURES_TEXT", "captures"}, {"seedPack", "Seed pack"}, {"WISP_CAPTURE", "Watch to catch"}};
        root->MiniEventCanUsePrimaryVideoHurryCheck = [this] { return primaryVideo; };
        root->AreVideosEnabled = [this] { return videosEnabled; };
        // Logs the name carried by each opening message in order of arrival, so comparing the log
        // with a one-element vector proves both the name and that the panel announced itself
        // exactly once.
        opened = eng::Delegate<const std::string&>([this](const std::string& name) { openMessages.push_back(name); });
        MessagePost<std::string>::Instance().Listen(MessageIDs::OnEntityStatusOpen, opened);
    }

    // A hurryCost of -1 stands for a mother that offers no hurry. The hc action belongs to slot 0,
    // items to slot 1 and reward to slot 3; reward is empty by default, since just one test
    // presses it.
    void OpenMother(Entity& owner, int hurryCost, Action hc, Action items, Action reward = {}) {
        root->OpenMiniEventWispStatus(owner, "Wisp mother", "Born soon", hurryCost, std::move(hc), std::move(items),
                                      [] {}, std::move(reward), [] {}, false, true, {});
    }

    // The opening is a task, which the caller keeps in a local and hands to OpenedAndShowing
    // before looking at the panel. Mind the order of the arguments: video comes last here, but
    // goes ahead of videoEligible in the root's call. The fixed texts, the 0.5 scale and the two
    // sprites are values the tests look for again on the panel.
    eng::Task<> OpenWisp(Entity& owner, int captureCost, std::optional<MiniEventCaptureGoalData> goal,
                         Action hc = [] {}, Action net = [] {}, bool videoEligible = false, bool showInfo = false,
                         Action video = [] {}) {
        return root->OpenWispBabyStatus(owner, "Rare wisp", 0.5f, captureCost, [] {}, std::move(hc), std::move(net),
                                        std::move(video), videoEligible, std::move(goal), wispSprite, "Rare", "40%",
                                        "+3", showInfo, pointsSprite, "WISP_CAPTURE");
    }

    Panel& garden;
    Panel& mother;
    Panel& wisp;
    bool primaryVideo = true;
    bool videosEnabled = true;
    // Kept as members so that tests can compare pointers: a panel passes only if it shows this
    // very sprite, not an equal one.
    std::shared_ptr<eng::Sprite> wispSprite = MakeSprite("Wisp");
    std::shared_ptr<eng::Sprite> pointsSprite = MakeSprite("Points");
    eng::Delegate<const std::string&> opened;
    std::vector<std::string> openMessages;
};

// Two summons and two hurry items are in place, the same stock with which the next test gets its
// item button, so the cost of -1 is what has to hide the three hurry slots.
TEST_F(StaticInterfaceLayerMiniEventTest, AReadyWispMotherOffersNoHurryOfAnyKind) {
    HaveRandomSummons(2);
    inventory->MiniEventModifyWispHurryItems(2);
    Entity& owner = Owner("mother");
    OpenMother(owner, -1, [] {}, [] {});
    EXPECT_FALSE(Shown(mother, 0));
    EXPECT_FALSE(Shown(mother, 1));
    EXPECT_FALSE(Shown(mother, 2));
    // The texts are compared right after the call, before any frame runs, so the opening must fill
    // the labels at once; just the slide into view takes frames.
    EXPECT_EQ(mother.title.get()->text, "Wisp mother");
    EXPECT_EQ(mother.description.get()->text, "Born soon");
    EXPECT_TRUE(FramesUntil([&] { return Showing(mother); }));
}

TEST_F(StaticInterfaceLayerMiniEventTest, HurryItemsReplaceTheHCHurryAndTheLastOneHidesItsButton) {
    HaveRandomSummons(2);
    struct Case {
        int items;
        bool shownAfter;
        std::string badgeAfter;
    };
    for (const Case& c : {Case{2, true, "1"}, Case{1, false, "0"}}) {
        // The inventory call takes a difference, not a total, so the count still held is
        // subtracted first. The first pass ends with one item left after its press, which makes
        // the second pass add 1 - 1 = 0.
        inventory->MiniEventModifyWispHurryItems(c.items - inventory->MiniEventGetWispHurryItems());
        int used = 0;
        Entity& owner = Owner("mother" + std::to_string(c.items));
        // Taking the item out of the inventory is the action's job. The panel has to read the
        // count again after running it, which is how the badge goes from "2" to "1".
        OpenMother(owner, 20, [] {}, [this, &used] {
            inventory->MiniEventModifyWispHurryItems(-1);
            ++used;
        });
        // Showing alone is not enough on the second pass, because the panel is still up for the
        // first mother. Checking the owner as well makes the test wait for the new opening.
        ASSERT_TRUE(FramesUntil([&] { return Showing(mother) && mother.owner() == &owner; }));
        EXPECT_FALSE(Shown(mother, 0)) << c.items;
        ASSERT_TRUE(Shown(mother, 1)) << c.items;
        EXPECT_EQ(Badge(mother, 1), std::to_string(c.items));
        EXPECT_TRUE(Shown(mother, 2));
        // One press spends one item and disables the button even when items remain. With 2 items
        // the button stays visible with badge "1"; with 1 item it hides and its badge reads "0".
        At(mother, 1).Button()->invoke();
        EXPECT_EQ(used, 1);
        EXPECT_EQ(Shown(mother, 1), c.shownAfter) << c.items;
        EXPECT_EQ(Badge(mother, 1), c.badgeAfter);
        EXPECT_FALSE(At(mother, 1).Interactable());
        EXPECT_FALSE(Shown(mother, 2));
        // A second press on the disabled button must not reach the action: used stays at 1, so no
        // further item is lost.
        At(mother, 1).Button()->invoke();
        EXPECT_EQ(used, 1);
    }
}

// With no hurry items in the inventory the paid hurry takes slot 0 and the item button in slot 1
// stays hidden, the reverse of the previous test.
TEST_F(StaticInterfaceLayerMiniEventTest, AProtectedHCHurryOfTheMotherIsPaidOnceAndHidesTheHurries) {
    HaveRandomSummons(2);
    int paid = 0;
    Entity& owner = Owner("mother");
    OpenMother(owner, 15, Spend(15, paid), [] {});
    ASSERT_TRUE(FramesUntil([&] { return Showing(mother); }));
    ASSERT_TRUE(Shown(mother, 0));
    EXPECT_FALSE(Shown(mother, 1));
    EXPECT_TRUE(Shown(mother, 2));
    EXPECT_EQ(At(mother, 0).costLabel.get()->text, "15");
    // The spend runs only once the protection step has been waited out, which is why the helper is
    // used here instead of a bare invoke. The balance of 85 is the starting 100 less the cost of
    // 15.
    PressAndWaitOutProtection(mother, 0);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(hc(), 85);
    EXPECT_FALSE(Shown(mother, 0));
    EXPECT_FALSE(Shown(mother, 2));
}

TEST_F(StaticInterfaceLayerMiniEventTest, TheMothersRewardBadgeFollowsClaimableRewardsUntilTheButtonGoes) {
    bool news = false;
    // The callback reads news by reference, so the test can change the answer while the panel is
    // open.
    root->AnyRewardNews = [&news] { return news; };
    int claimed = 0;
    Entity& owner = Owner("mother");
    OpenMother(owner, -1, {}, {}, [&claimed] { ++claimed; });
    ASSERT_TRUE(FramesUntil([&] { return Showing(mother); }));
    EXPECT_FALSE(BadgeShown(mother, 3));
    news = true;
    // The badge is expected immediately after the broadcast, with no frame in between, so the
    // listener must query AnyRewardNews synchronously.
    MessagePost<>::Instance().Broadcast(MessageIDs::OnMiniEventRewardClaimable);
    EXPECT_TRUE(BadgeShown(mother, 3));
    At(mother, 3).Button()->invoke();
    EXPECT_EQ(claimed, 1);
    EXPECT_FALSE(At(mother, 3).Interactable());
    // Destroying the button has to remove its listener too; otherwise a later broadcast would call
    // into an object that is gone. The frame lets the destruction run before the listeners are
    // counted.
    At(mother, 3).sceneObject().destroy();
    Frame();
    EXPECT_EQ(MessagePost<>::Instance().ListenerCount(MessageIDs::OnMiniEventRewardClaimable), 0u);
}

TEST_F(StaticInterfaceLayerMiniEventTest, TheGardenCharacterBadgesItsSeedClaimsAndLeavingForTheGardenDisablesItsButtons) {
    struct Case {
        bool canHurry, videoReady, videoShown;
    };
    // The video in slot 0 needs both conditions: canHurry and a passing primary video check. Each
    // of the last two rows drops one of them, and either one missing is enough to hide the button.
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        primaryVideo = c.videoReady;
        // The log and the counter start afresh in each pass, since the checks below expect exactly
        // one message and one press per opening.
        openMessages.clear();
        int gardens = 0;
        Entity& owner = Owner("character");
        // The first action belongs to the video in slot 0, the second to the garden button in slot
        // 1 and the third to the seed claims in slot 2.
        root->OpenMiniEventGardenStatus(owner, "Gardener", [] {}, [&gardens] { ++gardens; }, [] {}, [] {},
                                        c.canHurry, false, false);
        EXPECT_EQ(Shown(garden, 0), c.videoShown);
        EXPECT_TRUE(Shown(garden, 1));
        EXPECT_TRUE(Shown(garden, 2));
        EXPECT_TRUE(BadgeShown(garden, 2));
        EXPECT_FALSE(BadgeShown(garden, 1));
        EXPECT_EQ(garden.title.get()->text, "Gardener");
        EXPECT_EQ(openMessages, std::vector<std::string>{"EntityStatusMiniEventGarden"});
        ASSERT_TRUE(FramesUntil([&] { return Showing(garden); }));
        At(garden, 1).Button()->invoke();
        EXPECT_EQ(gardens, 1);
        // Pressing slot 1 disables the whole group, including slot 0 in the rows where the video
        // is hidden, so no second action can start while the player is leaving.
        for (int slot : {0, 1, 2}) EXPECT_FALSE(At(garden, slot).Interactable()) << slot;
    }
    // The next opening enables them again; without a seed-claim action its button hides.
    root->OpenMiniEventGardenStatus(Owner("again"), "Gardener", [] {}, [] {}, {}, [] {}, true, true, false);
    EXPECT_TRUE(At(garden, 1).Interactable());
    // The flag after canHurry is true here and was false in the loop, and the badge on the garden
    // button differs with it.
    EXPECT_TRUE(BadgeShown(garden, 1));
    EXPECT_FALSE(Shown(garden, 2));
}

TEST_F(StaticInterfaceLayerMiniEventTest, TheGardenVideoPlaysAsThePrimaryMiniEventHurry) {
    // Marks the button as a video button before the opening, so that the press goes through the
    // video gate.
    garden.interfaceButtons[0].get()->isVideoHurryButton = true;
    int hurried = 0;
    root->OpenMiniEventGardenStatus(Owner("character"), "Gardener", [&hurried] { ++hurried; }, [] {}, [] {}, [] {},
                                    true, false, false);
    ASSERT_TRUE(FramesUntil([&] { return Showing(garden); }));
    // The check passed while the panel opened, so the button is visible, and it fails from here
    // on. The press still plays the video and runs the hurry; the later check is what hides the
    // button.
    primaryVideo = false;
    PressVideo(garden, 0);
    EXPECT_EQ(videos.placements, std::vector<std::string>{"DEFAULT_VIDEO_WHEEL"});
    EXPECT_EQ(hurried, 1);
    // The check no longer passes: the video hides.
    EXPECT_FALSE(Shown(garden, 0));
}

TEST_F(StaticInterfaceLayerMiniEventTest, NetsReplaceTheHCCaptureAndEachNetCaptureShowsTheCountLeft) {
    // Two summons and a cost of 10 would show the paid capture if there were no nets, as the next
    // test proves, so holding nets is what hides slot 1 here.
    HaveRandomSummons(2);
    inventory->MiniEventModifyWispNets(3);
    int netted = 0;
    Entity& owner = Owner("wisp");
    // As with the hurry items, the action itself removes the net. The badge then drops from "3" to
    // "2", and the button is disabled although nets remain.
    eng::Task<> open = OpenWisp(owner, 10, std::nullopt, [] {}, [this, &netted] {
        inventory->MiniEventModifyWispNets(-1);
        ++netted;
    });
    ASSERT_TRUE(OpenedAndShowing(open, wisp));
    EXPECT_FALSE(Shown(wisp, 1));
    ASSERT_TRUE(Shown(wisp, 2));
    EXPECT_EQ(Badge(wisp, 2), "3");
    At(wisp, 2).Button()->invoke();
    EXPECT_EQ(netted, 1);
    EXPECT_EQ(Badge(wisp, 2), "2");
    EXPECT_FALSE(At(wisp, 2).Interactable());
}

TEST_F(StaticInterfaceLayerMiniEventTest, TheHCCaptureShowsOnlyWithoutNetsForACostAndIsPaidOnce) {
    struct Case {
        int cost, summons;
        bool shown;
    };
    int index = 0;
    // One condition fails in each of the first two rows: a cost of -1 means there is nothing to
    // pay, and a single summon is too few. No nets are held, so slot 2 stays hidden throughout.
    for (const Case& c : {Case{-1, 2, false}, Case{10, 1, false}, Case{10, 2, true}}) {
        HaveRandomSummons(c.summons);
        eng::Task<> open = OpenWisp(Owner("wisp" + std::to_string(index++)), c.cost, std::nullopt);
        ASSERT_TRUE(OpenedAndShowing(open, wisp));
        EXPECT_EQ(Shown(wisp, 1), c.shown) << c.cost << " " << c.summons;
        EXPECT_FALSE(Shown(wisp, 2));
    }
    // This opening relies on the two summons set by the last row of the loop; without them slot 1
    // would be hidden. Paying 10 leaves 90 of the starting 100.
    int paid = 0;
    eng::Task<> open = OpenWisp(Owner("paid"), 10, std::nullopt, Spend(10, paid));
    ASSERT_TRUE(OpenedAndShowing(open, wisp));
    EXPECT_EQ(At(wisp, 1).costLabel.get()->text, "10");
    PressAndWaitOutProtection(wisp, 1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(hc(), 90);
}

TEST_F(StaticInterfaceLayerMiniEventTest, ACaptureGoalFillsTheBarAndTheRewardRow) {
    struct Case {
        std::string reward;
        std::string description, quantity;
    };
    int index = 0;
    // The second reward has no underscore part, so the name is still translated while the quantity
    // label must be empty rather than "x0" or "x1".
    for (const Case& c : {Case{"seedPack_5", "Seed pack", "x5"}, Case{"seedPack", "Seed pack", ""}}) {
        openMessages.clear();
        eng::Task<> open = OpenWisp(Owner("wisp" + std::to_string(index++)), 10, Goal(4, 10, c.reward));
        ASSERT_TRUE(OpenedAndShowing(open, wisp));
        EXPECT_EQ(wisp.description.get()->text, c.description) << c.reward;
        EXPECT_EQ(wisp.expansionLabel.get()->text, c.quantity) << c.reward;
        EXPECT_EQ(wisp.progressLabel.get()->text, "4/10 captures");
        // The bar runs in captures, not in a share from 0 to 1: a goal of 4 out of 10 gives a
        // maximum of 10 and a value of 4.
        EXPECT_FLOAT_EQ(wisp.progressbar.get()->maxValue(), 10.0f);
        EXPECT_FLOAT_EQ(wisp.progressbar.get()->value(), 4.0f);
        // The currency icon carries the wisp's own sprite and the reward icon the points sprite;
        // swapping the two sprite arguments would show up here.
        EXPECT_EQ(wisp.currencyIcon.get()->sprite, wispSprite);
        EXPECT_EQ(wisp.rewardIcon.get()->sprite, pointsSprite);
        // The 0.5 passed to the opening scales x and y, while z stays at 1.
        EXPECT_EQ(wisp.expansionIcon.get()->sceneObject().transform().localScale(), (eng::Vector3{0.5f, 0.5f, 1.0f}));
        EXPECT_TRUE(wisp.expansionContainer.get()->activeSelf());
        EXPECT_TRUE(wisp.currencyContainer.get()->activeSelf());
        EXPECT_TRUE(wisp.progressbar.get()->sceneObject().activeSelf());
        EXPECT_EQ(wisp.title.get()->text, "Rare wisp");
        EXPECT_EQ(wisp.catchChanceLabel.get()->text, "40%");
        EXPECT_EQ(wisp.xpGainAmountLabel.get()->text, "+3");
        EXPECT_EQ(openMessages, std::vector<std::string>{"EntityStatusWispBaby"});
    }
    // The loop left the goal's containers and bar active on this same panel, so an opening without
    // a goal has to switch them off, not merely leave them alone.
    eng::Task<> open = OpenWisp(Owner("nogoal"), 10, std::nullopt);
    ASSERT_TRUE(OpenedAndShowing(open, wisp));
    EXPECT_FALSE(wisp.expansionContainer.get()->activeSelf());
    EXPECT_FALSE(wisp.currencyContainer.get()->activeSelf());
    EXPECT_FALSE(wisp.progressbar.get()->sceneObject().activeSelf());
}

TEST_F(StaticInterfaceLayerMiniEventTest, ACompletedGoalFillsTheBarBeforeTheNextTargetShows) {
    eng::Task<> open = OpenWisp(Owner("wisp"), 10, Goal(9, 10, "seedPack_2"));
    ASSERT_TRUE(OpenedAndShowing(open, wisp));
    // The old goal stood at 9 of 10 and the new one starts at 0 of 15. The panel first shows the
    // old target reached, "10/10" with the old reward "x2", and swaps to "0/15" and "x7" some
    // frames later.
    root->UpdateWispBabyStatusPanel(Goal(0, 15, "seedPack_7"), wispSprite, 0.5f);
    EXPECT_EQ(wisp.progressLabel.get()->text, "10/10 captures");
    EXPECT_EQ(wisp.expansionLabel.get()->text, "x2");
    ASSERT_TRUE(FramesUntil([&] { return wisp.progressLabel.get()->text == "0/15 captures"; }));
    EXPECT_FLOAT_EQ(wisp.progressbar.get()->value(), 0.0f);
    EXPECT_EQ(wisp.expansionLabel.get()->text, "x7");
    // A goal on its way fills to its share of the target.
    root->UpdateWispBabyStatusPanel(Goal(3, 15, "seedPack_7"), wispSprite, 0.5f);
    EXPECT_EQ(wisp.progressLabel.get()->text, "3/15 captures");
    // The label jumps to the new count at once while the bar moves over several frames. The exact
    // comparison works as an end condition because the bar must land on 3.
    ASSERT_TRUE(FramesUntil([&] { return wisp.progressbar.get()->value() == 3.0f; }));
}

TEST_F(StaticInterfaceLayerMiniEventTest, TheWispPanelRefreshesOnlyWhileItShows) {
    // No opening came before this call, so the update must be dropped and the label keep its empty
    // text.
    root->UpdateWispBabyStatusPanel(Goal(3, 15, "seedPack_7"), wispSprite, 0.5f);
    EXPECT_EQ(wisp.progressLabel.get()->text, "");
}

TEST_F(StaticInterfaceLayerMiniEventTest, TheInfoButtonOpensTheCaptureBonusPanelWithTheWispsDetails) {
    eng::SceneObject& bonusObject = wisp.sceneObject().createChild("CaptureBonus");
    auto* bonus = &bonusObject.addComponent<MiniEventWispCaptureBonusPanel>();
    // Starts inactive, so that finding it active after the press proves the info button opened it.
    bonusObject.setActive(false);
    struct Case {
        bool showInfo, withPanel, shown;
    };
    int index = 0;
    for (const Case& c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        // Cleared in each pass, because the panel outlives the loop body and would otherwise keep
        // the reference from an earlier case. Slot 5 needs both the showInfo flag and a bonus
        // panel to open.
        wisp.miniEventWispCaptureBonusPanel = nullptr;
        if (c.withPanel) wisp.miniEventWispCaptureBonusPanel = eng::Ref<eng::Component>(static_cast<eng::Component*>(bonus));
        eng::Task<> open = OpenWisp(Owner("wisp" + std::to_string(index++)), 10, Goal(4, 10, "seedPack_5"), [] {},
                                    [] {}, false, c.showInfo);
        ASSERT_TRUE(OpenedAndShowing(open, wisp));
        EXPECT_EQ(Shown(wisp, 5), c.shown) << c.showInfo << c.withPanel;
    }
    // The last row left the button visible with the goal of 4 out of 10. The bonus panel receives
    // the reward as the raw key "seedPack_5", not split into name and count as on the wisp panel.
    At(wisp, 5).Button()->invoke();
    EXPECT_TRUE(bonusObject.activeSelf());
    EXPECT_EQ(bonus->Shown().title, "Rare wisp");
    EXPECT_EQ(bonus->Shown().rarity, "Rare");
    EXPECT_EQ(bonus->Shown().captureChanceString, "40%");
    EXPECT_EQ(bonus->Shown().wispSprite, wispSprite);
    EXPECT_TRUE(bonus->Shown().hasCaptureGoal);
    EXPECT_EQ(bonus->Shown().goalReward, std::optional<std::string>("seedPack_5"));
}

TEST_F(StaticInterfaceLayerMiniEventTest, TheVideoCaptureShowsForAnEligibleWispWithVideosAndDoesNotRecordTheWatch) {
    wisp.interfaceButtons[3].get()->isVideoHurryButton = true;
    struct Case {
        bool eligible, enabled, shown;
    };
    int index = 0;
    int caught = 0;
    // The wisp must be eligible and videos must be enabled; each of the first two rows fails on
    // one of the two.
    for (const Case& c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        videosEnabled = c.enabled;
        eng::Task<> open = OpenWisp(Owner("wisp" + std::to_string(index++)), 10, std::nullopt, [] {}, [] {},
                                    c.eligible, false, [&caught] { ++caught; });
        ASSERT_TRUE(OpenedAndShowing(open, wisp));
        EXPECT_EQ(Shown(wisp, 3), c.shown);
    }
    // The label comes from the text key handed over in OpenWisp, translated by the fixture's
    // texts.
    EXPECT_EQ(At(wisp, 3).externalLabel.get()->text, "Watch to catch");
    PressVideo(wisp, 3);
    EXPECT_EQ(videos.placements, std::vector<std::string>{"DEFAULT_VIDEO_WHEEL"});
    EXPECT_EQ(caught, 1);
    // A capture under way disables every button of the panel.
    root->DisableWispBabyStatusPanelButtons();
    // Covers all six slots, hidden ones included, so none can be pressed during the capture.
    for (int slot = 0; slot < 6; ++slot) EXPECT_FALSE(At(wisp, slot).Interactable()) << slot;
}

}  // namespace mini_event_test
}  // namespace
