// The reward page over the real reward rules and the real interface root: a node's marker, badge and
// segment across reaches in several cycles and claims, the prestige fill once the last claim completes
// the event, the locked node's one tool tip, taps that claim, a new event rebinding a shown page, and the
// special rewards' detail panel closed by each showing and hiding, and the debug build's points button.
#include "platform/UI/MiniEventRewardPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "build-settings/BuildConfiguration.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/UI/ButtonDownStateHandler.h"
#include "platform/UI/MiniEventRewardPathBlock.h"
#include "platform/UI/MiniEventRewardPathNode.h"
#include "platform/UI/MiniEventSpecialRewardBlock.h"
#include "platform/UI/MiniEventSpecialRewardPanel.h"
#include "platform/UI/ToolTip.h"
#include "tests/support/MiniEventFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {

using VerrinGamePlatform::UI::MiniEventRewardPage;
using VerrinGamePlatform::UI::MiniEventRewardPathNode;

// Each test starts with the page already shown over a running event. The manager, the inventory
// and the interface root come from the fixtures underneath.
class MiniEventRewardPageTest : public test::StaticInterfaceLayerFixtureOn<test::MiniEventFixture> {
protected:
    // A running garden event of 16 nodes 10 points apart (a cycle of 160), every gift one SC, and the
    // page built in a menu canvas and shown.
    MiniEventRewardPageTest() {
        // The event and its gifts are set before the page is bound and shown, so the nodes load
        // their icons once, for the right rewards. The test of the icon loads counts on that.
        StartGardenEvent();
        SaveOneSCGifts();
        eng::SceneObject& menu = eng::UiBuilder::makeRoot(engine.activeScene(), "Menu");
        menu.getComponent<eng::UiRect>()->setSizeDelta({1080.0f, 1920.0f});
        page = &MiniEventRewardPage::Build(menu, "RewardPage");
        page->Init(manager.get(), nullptr, &texts, nullptr, &reference, inventory.get(), root, nullptr,
                   nullptr);
        page->ShowPage();
    }
    // A derived destructor runs before those of its bases, so the page is hidden, and stops
    // following the points, while the manager it was given still exists.
    ~MiniEventRewardPageTest() override { page->HidePage(); }

    MiniEventRewardPathNode& Node(int i) { return *page->RewaredPathBlock.get()->RewardNodes[i].get(); }
    // Writes the total straight into the save and then gives 0 points, which changes nothing but
    // sends the notice a shown page redraws on. A hidden page does not react to it.
    void Points(int points) {
        bucket().rewardData.playerPoints = points;
        manager->GivePoints(0, 0);
    }
    // Takes one count per node, in node order. Nothing is redrawn by this alone, so a test sets
    // the claims first and calls Points afterwards.
    void Claims(std::vector<int> counts) { bucket().rewardData.rewardClaimCounts = std::move(counts); }
    static bool Shown(const eng::Ref<eng::SceneObject>& object) { return object.get()->activeSelf(); }
    static float Segment(MiniEventRewardPathNode& node) { return node.BackPathSlide.get()->value(); }
    // Calls the click handler directly, past any pressed look or disabled state, so the rules
    // behind the button have to refuse a tap that may not claim.
    void Tap(int i) { Node(i).button.get()->onClick(); }

    MiniEventRewardPage* page = nullptr;
};

// A node is reached once at its own points and once more every 160 after that. Node 0 at 335
// points: 10, 170 and 330 are passed, so three reaches; less one claim leaves 2. The marker shows
// from one open claim on, the badge only from two, while the count text is written even when the
// badge is hidden.
TEST_F(MiniEventRewardPageTest, ANodeShowsItsMarkerAndBadgeFromItsReachesAndClaims) {
    struct Case {
        const char* name;
        int points;
        int claims;
        bool ready;
        bool badge;
        const char* count;
    };
    // Node 0 needs 10 points in each cycle of 160.
    const std::vector<Case> cases = {
        {"locked", 5, 0, false, false, "0"},
        {"reached once", 15, 0, true, false, "1"},
        {"reached twice, claimed once", 175, 1, true, false, "1"},
        {"reached three times, claimed once", 335, 1, true, true, "2"},
        {"reached twice, claimed twice", 175, 2, false, false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Claims(std::vector<int>(16, 0));
        bucket().rewardData.rewardClaimCounts[0] = c.claims;
        Points(c.points);
        MiniEventRewardPathNode& node = Node(0);
        EXPECT_EQ(Shown(node.ReadyToClaimObj), c.ready);
        EXPECT_EQ(node.BeamsTurning(), c.ready);
        EXPECT_EQ(Shown(node.NotificationObject), c.badge);
        EXPECT_EQ(node.NotificationText.get()->text, c.count);
        // The icon's fading depends on the reach alone, so a node with every claim taken stays at
        // full alpha. Its press is switched off, whereas a locked node keeps its press, since a
        // tap there opens the tool tip.
        const bool reached = c.points >= 10;
        EXPECT_EQ(node.NormalGiftIcon.get()->color.a, reached ? 1.0f : 140.0f / 255.0f);
        EXPECT_EQ(node.downStateHandler.get()->disabled, reached && !c.ready)
            << "a claimed node takes no press";
    }
}

// Until the last node is claimed, points past 160 still belong to the finished cycle. The claim
// completes it, and the same 175 points then read as 15 in the next one.
TEST_F(MiniEventRewardPageTest, SegmentsStayFilledUntilTheLastClaimThenTheNewCycleShowsThePrestigeFill) {
    const auto sprite = [](const char* name) {
        eng::SpriteDefinition definition;
        definition.name = name;
        definition.rect = {0, 0, 8, 8};
        return std::make_shared<eng::Sprite>(definition, std::make_shared<eng::Texture>("Path", 8, 8));
    };
    const auto original = sprite("Original");
    const auto prestige = sprite("Prestige");
    // The sprites are compared by pointer, so each node checked needs the two it can choose
    // between, and needs them before Points draws the path.
    for (int i : {0, 1}) {
        Node(i).OriginalRewardPathSprite = original;
        Node(i).PrestigeRewardPathSprite = prestige;
    }
    // Past the last node (160) and 15 into the next cycle: node 0 reached again, node 1 not yet.
    Points(175);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Segment(Node(i)), 1.0f) << "node " << i << ", the old cycle on show";
    EXPECT_EQ(Node(0).pathFillImage.get()->sprite, original);
    // The other nodes are marked as claimed once and node 15 as open, so that the one tap on it is
    // the claim that completes the event.
    Claims(std::vector<int>(16, 1));
    bucket().rewardData.rewardClaimCounts[15] = 0;
    Tap(15);
    ASSERT_TRUE(manager->IsMiniEventCompleted());
    // As the menu's refresh on the completion does.
    page->RefreshPoints();
    // 15 points into the new cycle pass node 0 at 10 but not node 1 at 20. Node 1 stays at 0
    // although half the stretch is done: a segment fills whole or not at all.
    EXPECT_EQ(Segment(Node(0)), 1.0f);
    EXPECT_EQ(Node(0).pathFillImage.get()->sprite, prestige);
    EXPECT_EQ(Segment(Node(1)), 0.0f);
    EXPECT_EQ(Node(1).pathFillImage.get()->sprite, original);
    EXPECT_EQ(Segment(Node(15)), 0.0f);
    // The path's turned-round segments draw their fill flipped upright.
    const eng::Quaternion flipped = eng::Quaternion::euler(180.0f, 0.0f, 0.0f);
    // A half turn about the x axis swaps top and bottom and leaves left and right alone. Node 4,
    // which is not turned round, shows that the flip is not applied to the whole path.
    EXPECT_EQ(Node(5).pathFillImage.get()->sceneObject().transform().localRotation(), flipped);
    EXPECT_NE(Node(4).pathFillImage.get()->sceneObject().transform().localRotation(), flipped);
}

// The kind is read from the form of the gift's name, with or without the DECOR_ prefix for a
// decoration, and an SC gift falls to the unknown text. The expected texts hold the key, so the
// test pins which key is chosen.
TEST_F(MiniEventRewardPageTest, ALockedNodeShowsOneToolTipNamingItsKindOfReward) {
    struct Case {
        const char* gift;
        const char* text;
        float rise;
    };
    const std::vector<Case> cases = {
        {"egg_101", "?BUTTERFLY", 20.0f},
        {"101A", "?DECORATION_TITLE", 40.0f},
        {"DECOR_101A", "?DECORATION_TITLE", 40.0f},
        {"SC_5", "?UNKNOWN", 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gift);
        // Node 3 needs 40 points and the event has none, so it is locked in every case.
        // InitRewards makes the manager take up the contents just written to the save.
        bucket().rewardData.rewardContents = std::vector<std::vector<std::string>>(16, {c.gift});
        manager->InitRewards();
        Tap(3);
        Tap(3);
        VerrinGamePlatform::UI::ToolTip* tip = root->CurrentToolTip();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->text, c.text);
        EXPECT_EQ(tip->_startPos.y, c.rise);
        int tips = 0;
        for (const auto& child : Node(3).sceneObject().children())
            tips += child.get()->getComponent<VerrinGamePlatform::UI::ToolTip>() != nullptr ? 1 : 0;
        EXPECT_EQ(tips, 1) << "a second tap while one is open shows no second";
        // An open tip suppresses the next one, so it has to be gone, with a frame run, before the
        // next case taps the same node.
        tip->sceneObject().destroy();
        Frame();
    }
    // Eight taps in all on the locked node have claimed nothing.
    EXPECT_EQ(manager->GetMilestoneClaimedCount(3), 0);
}

// The taps follow each other without a frame between them, so the limit cannot rest on a later
// redraw; each claim has to be counted before the next tap is judged.
TEST_F(MiniEventRewardPageTest, TapsClaimOneCycleEachAndNeverMoreThanTheNodeWasReached) {
    struct Case {
        const char* name;
        int points;
        int taps;
        int claims;
    };
    const std::vector<Case> cases = {
        {"two quick taps on a node reached once", 15, 2, 1},
        {"three taps on a node reached in two cycles", 175, 3, 2},
        {"a tap on a locked node", 5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Claims(std::vector<int>(16, 0));
        Points(c.points);
        // Taken after the points are set, so the difference holds only what the taps paid. At 175
        // points node 0 has two reaches, hence three taps pay 2.
        const std::int64_t sc = inventory->GetSC();
        for (int i = 0; i < c.taps; ++i) Tap(0);
        EXPECT_EQ(bucket().rewardData.rewardClaimCounts[0], c.claims);
        EXPECT_EQ(inventory->GetSC() - sc, c.claims) << "each claimed cycle pays its one SC once";
        EXPECT_FALSE(Shown(Node(0).ReadyToClaimObj));
    }
}

// Loading icons belongs to binding a node to a reward, not to drawing its points. The load counter
// tells the two apart.
TEST_F(MiniEventRewardPageTest, ANewEventRebindsTheNodesAndLoadsTheirIconsOnceAgain) {
    Points(15);
    for (int i = 0; i < 16; ++i) ASSERT_EQ(Node(i).IconLoads(), 1) << "node " << i;
    EXPECT_TRUE(Node(0).NormalGiftIcon.get()->sceneObject().activeSelf());
    EXPECT_FALSE(Node(0).EggIcon.get()->sceneObject().activeSelf());
    // 24 changes, some of which pass the nodes at 20 and 30, so even a newly reached node must not
    // load its icon again.
    for (int points = 16; points < 40; ++points) Points(points);
    EXPECT_EQ(Node(0).IconLoads(), 1) << "points changes only redraw";

    // The next event pays eggs; the page, cached with its menu, was never hidden.
    bucket().rewardData.rewardContents = std::vector<std::vector<std::string>>(16, {"egg_101"});
    bucket().rewardData.playerPoints = 0;
    // Two calls announce the new event, yet the count of exactly 2 below allows just one more load
    // from both together.
    manager->InitRewards();
    manager->OnMiniEventStarted(true);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Node(i).IconLoads(), 2) << "node " << i;
    EXPECT_TRUE(Node(0).EggIcon.get()->sceneObject().activeSelf());
    EXPECT_TRUE(Node(0).RewardItemIcon.get()->sceneObject().activeSelf());
    EXPECT_FALSE(Node(0).NormalGiftIcon.get()->sceneObject().activeSelf());
    EXPECT_FALSE(Shown(Node(0).ReadyToClaimObj)) << "the new event's points";
}

// The marker is read by its own active flag, which does not depend on whether the page is visible.
// While the page is hidden, a flag still off shows that the node was not redrawn.
TEST_F(MiniEventRewardPageTest, AHiddenPageNoLongerFollowsThePointsAndEachShowingClosesTheDetailPanel) {
    eng::SceneObject& panel = page->SpecialRewardPanel.get()->sceneObject();
    panel.setActive(true);
    page->HidePage();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(Node(0).sceneObject().activeInHierarchy()) << "a hidden page takes no taps";
    Points(15);
    EXPECT_FALSE(Shown(Node(0).ReadyToClaimObj));
    // Opened again while the page is hidden, so that closing it is the work of ShowPage and not
    // left over from HidePage.
    panel.setActive(true);
    page->ShowPage();
    EXPECT_TRUE(Shown(Node(0).ReadyToClaimObj)) << "showing draws the path afresh";
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(page->SpecialRewardBlock.get()->sceneObject().activeInHierarchy());
}

// The fixture's page was given no build settings, which counts as no debug build. With settings,
// both flags have to be set; one alone keeps the button hidden.
TEST_F(MiniEventRewardPageTest, TheDebugPointsButtonShowsOnlyInADebugBuildAndGrantsFiftyToNinetyNine) {
    EXPECT_FALSE(page->ButtonDebugGivePoints.get()->sceneObject().activeSelf()) << "no build settings";
    struct Case {
        const char* name;
        bool developer, debugMenu, shown;
    };
    const std::vector<Case> cases = {
        {"debug menu off", true, false, false},
        {"debug menu on without developer features", false, true, false},
        {"debug menu on", true, true, true},
    };
    eng::SceneObject& menu = *page->sceneObject().parent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quorrel::Forgewright::BuildConfiguration build;
        build.EnableDeveloperFeatures = c.developer;
        build._debugMenuEnabled = c.debugMenu;
        MiniEventRewardPage& other = MiniEventRewardPage::Build(menu, "OtherRewardPage");
        other.Init(manager.get(), &build, &texts, nullptr, &reference, inventory.get(), root, nullptr,
                   nullptr);
        EXPECT_EQ(other.ButtonDebugGivePoints.get()->sceneObject().activeSelf(), c.shown);
        // The page was handed a pointer to the settings of this turn of the loop, so it is
        // destroyed before they go out of scope.
        other.sceneObject().destroy();
        Frame();
    }
    // The amount varies from press to press, so the range is checked over many of them, both ends
    // included. At 50 or more a press the total soon passes the cycle of 160, so the difference
    // needs a count that does not wrap.
    for (int press = 0; press < 40; ++press) {
        const int before = manager->GetPoints(false);
        page->ButtonDebugGivePoints.get()->onClick();
        const int granted = manager->GetPoints(false) - before;
        EXPECT_GE(granted, 50);
        EXPECT_LE(granted, 99);
    }
}

}  // namespace
