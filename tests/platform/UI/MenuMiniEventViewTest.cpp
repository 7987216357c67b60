// The mini-event menu over the real mini-event rules and garden rules and the real interface root: its
// scene built and injected as the game builds it and opened through the root's openers; the pages by
// event type, the tab and backing, pack openings one after another, reward claims with and without a
// free egg slot, the subscriptions of an opening, the prestige text, the deals' return from the shop
// and the work reported on closing. The reveal panel is the menu's own; each showing is recorded as it opens.
#include "platform/UI/MenuMiniEventView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem/ScreenRects.h"
#include "engine/UI/UiRect.h"
#include "engine/UI/RichLabel.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Enumerations/ShopViewItemTypes.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/RandomManager.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/MiniEventHowToPlayPanel.h"
#include "platform/UI/MiniEventOpenPackAnim.h"
#include "platform/UI/MiniEventGiftMilestoneBlock.h"
#include "platform/UI/MiniEventPage.h"
#include "platform/UI/MiniEventRewardPage.h"
#include "platform/UI/MiniEventRewardPathBlock.h"
#include "platform/UI/MiniEventRewardPathNode.h"
#include "platform/UI/MiniEventSpecialRewardBlock.h"
#include "platform/UI/MiniEventSeedPage.h"
#include "platform/Tutorials/GuidanceMiniEventMenu.h"
#include "platform/UI/ScaleUIOscillatorComponent.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/GardenTables.h"
#include "tests/support/MiniEventFixture.h"
#include "tests/support/MiniEventMenuFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {

using VerrinGamePlatform::Enumerations::MiniEventSeedPackTypes;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::MiniEventGardenSubmanager;
using VerrinGamePlatform::UI::MenuMiniEventView;
using VerrinGamePlatform::UI::MiniEventOpenPackAnim;
using VerrinGamePlatform::UI::MiniEventRewardPage;
using MiniEventType = VerrinGamePlatform::Data::MiniEventType;
using Page = MenuMiniEventView::MiniEventPageTypes;
using Reward = MiniEventOpenPackAnim::RewardType;

// What one showing of the reveal panel held.
struct Showing {
    Reward type;
    std::vector<std::string> rewards;
    // How many packs are still to open after this showing: three packs opened in a row record 2, 1
    // and 0. A reward claim, which has no packs behind it, records -1.
    int packCount;
};

// Records each showing of the reveal panel in order, so that a test can drive the menu and
// afterwards check what was revealed, how often and with how many packs left. Tests begin with
// Start or their own event, open a view through the root, and tap reveals away with TapThrough
// before they count or close.
class MenuMiniEventViewTest : public test::MiniEventMenuFixture {
protected:
    MenuMiniEventViewTest() {
        // The recording delegate reads through this pointer, so it has to be set as the menu is
        // built, before a first reveal can be announced.
        OnMenuBuilt = [this](MenuMiniEventView& view) { panel = view.OpenPackAnimPanel.get(); };
        MessagePost<>::Instance().Listen(MessageIDs::OnOpenPackAnimOpened, _recordShowing);
        // The one text given here, for the prestige test. Keys without a text come out as a
        // question mark and the key, which is why other tests expect strings such as
        // "?TO_REWARDS".
        texts.texts["EXTRA_DIFFICULTY"] = "+{0}%";
        // 16 nodes 10 points apart, every gift one SC.
        SaveOneSCGifts();
    }
    ~MenuMiniEventViewTest() override {
        // The message post is a singleton that outlives the fixture. A delegate left in it would
        // call into a destroyed test on the next reveal.
        MessagePost<>::Instance().Unlisten(MessageIDs::OnOpenPackAnimOpened, _recordShowing);
    }

    // Runs an event of the given type from ten seconds before T0 to five days after it, with the
    // one-SC gifts saved. A test that wants other rewards has to replace rewardContents after this
    // call and run InitRewards, as the egg tests do.
    void Start(MiniEventType type) {
        Item("event", T0 - 10, T0 + 5 * DaySeconds, type);
        manager->ManualStart(false);
        SaveOneSCGifts();
    }

    // Steps frames until the menu no longer shows and the interface has settled as well. Both are
    // needed: the next opening in the same test should not start in the middle of a closing.
    bool Closed() {
        return FramesUntil([this] { return View() == nullptr && Settled(); });
    }
    // Reads the button's own active flag and not that of its parents, so the answer is about the
    // button even when an object above it is hidden.
    static bool Shown(const eng::Ref<eng::Button>& button) {
        return button.get()->sceneObject().activeSelf();
    }

    // Opens the showing on the panel, waits until it takes taps again and taps the pack to close it.
    void TapThrough() {
        // The first tap opens the pack. The second tap closes it and is sent once OPENED is
        // reached, since a tap during the opening would not be the closing one.
        panel->OnPackTapped();
        using State = MiniEventOpenPackAnim::PackStates;
        // A failed ASSERT leaves this helper alone, not the calling test, so the caller's later
        // checks still run and may fail too.
        ASSERT_TRUE(FramesUntil([this] { return panel->PackState() == State::OPENED; }));
        panel->OnPackTapped();
        // Waits for the end of CLOSING and not for one final state, because with packs left the
        // panel goes straight on to the next showing.
        ASSERT_TRUE(FramesUntil([this] { return panel->PackState() != State::CLOSING; }));
    }

    // Null until the menu has been built; tests use it after their first Open.
    MiniEventOpenPackAnim* panel = nullptr;
    // Grows over all openings of one test and is not cleared between them, so a test with several
    // openings compares against the size it had before.
    std::vector<Showing> shown;
    // Copies the panel's values at the moment of the message. The panel is reused for the next
    // showing, so reading it later would give the last reveal for each entry.
    eng::Delegate<> _recordShowing{[this] {
        shown.push_back({panel->_rewardType, panel->_rewardList, panel->_packCount});
    }};
};

using Root = VerrinGamePlatform::UI::StaticInterfaceLayer;
// One opening: the event that runs, the root's opener used, the page expected and whether
// switching pages is offered.
struct OpeningCase {
    VerrinGamePlatform::Data::MiniEventType type;
    void (Root::*open)();
    Page page;
    // Expected for two things at once: the tab button and the full-screen backing are both shown
    // or both hidden.
    bool tab;
};

class MenuMiniEventOpeningTest : public MenuMiniEventViewTest,
                                 public testing::WithParamInterface<OpeningCase> {};

// The page follows from the opener together with the event type, while the tab follows from the
// event type alone. A Customer event opened through OpenMiniEventGardenView therefore lands on the
// garden page and still has no tab.
TEST_P(MenuMiniEventOpeningTest, AGardenEventOpensOnTheGardenPageAndAWispEventOnTheRewardPageWithoutTab) {
    const OpeningCase& c = GetParam();
    Start(c.type);
    // Local copies of the root and the member pointer let the lambda call the case's opener
    // without holding the fixture.
    Root* const opener = root;
    MenuMiniEventView* view = Open([opener, open = c.open] { (opener->*open)(); });
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CurrentPageType(), c.page);
    EXPECT_EQ(view->PreviousPageType(), c.page) << "an opening leaves both types on the opened page";
    MiniEventPage* page = c.page == Page::Garden ? view->GardenPage.get() : view->RewardPage.get();
    EXPECT_EQ(view->ShowingPage(), page);
    EXPECT_TRUE(page->PageShowing);
    MiniEventPage* other = c.page == Page::Garden ? view->RewardPage.get() : view->GardenPage.get();
    EXPECT_FALSE(other->PageShowing);
    EXPECT_EQ(Shown(view->ChangeTabButton), c.tab);
    // The label names the page the button would lead to, not the one shown. It is checked for the
    // cases with a hidden button too, so the text is set regardless of the tab.
    EXPECT_EQ(view->ChangeTabText.get()->text, c.page == Page::Garden ? "?TO_REWARDS" : "?TO_GARDEN");
    EXPECT_EQ(view->_fullScreenBackingObject.get()->activeSelf(), c.tab)
        << "wisp events take the standard backing";
    view->OnButtonCloseClicked();
    EXPECT_TRUE(Closed());
}

// OpenMiniEventView picks the page by event type: garden for Garden, rewards for Capture and
// Customer. The other two openers name their page and override that choice, which the second and
// last cases cover.
INSTANTIATE_TEST_SUITE_P(
    ByEventAndOpener, MenuMiniEventOpeningTest,
    testing::Values(OpeningCase{MiniEventType::Garden, &Root::OpenMiniEventView, Page::Garden, true},
                    OpeningCase{MiniEventType::Garden, &Root::OpenMiniEventRewardView, Page::Reward, true},
                    OpeningCase{MiniEventType::Capture, &Root::OpenMiniEventView, Page::Reward, false},
                    OpeningCase{MiniEventType::Customer, &Root::OpenMiniEventView, Page::Reward, false},
                    OpeningCase{MiniEventType::Customer, &Root::OpenMiniEventGardenView, Page::Garden,
                                false}));

TEST_F(MenuMiniEventViewTest, TheRewardPageClaimsATappedNodeOnceAndTheMilestoneBlockShowsTheLevel) {
    Start(MiniEventType::Garden);
    // With nodes 10 points apart, 15 points reach the first node and leave 5 towards the second,
    // the number the milestone block is expected to show.
    manager->GivePoints(15, 0);
    MenuMiniEventView* view = Open([this] { root->OpenMiniEventRewardView(); });
    ASSERT_NE(view, nullptr);
    // The path block and the special block belong to the derived page, while the view hands the
    // page out as a MiniEventPage.
    auto* page = dynamic_cast<MiniEventRewardPage*>(view->RewardPage.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(view->GiftMilestoneBlock.get()->CurrentPoints.get()->text, "5");
    // The nodes lie apart on the screen, so a tap reaches the one under it.
    const auto& nodes = page->RewaredPathBlock.get()->RewardNodes;
    const auto area = [&nodes](std::size_t i) {
        return eng::ScreenRects::screenRectOf(*nodes[i].get()->sceneObject().getComponent<eng::UiRect>());
    };
    // Starting j after i compares each pair once and keeps a node from being compared with itself.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (std::size_t j = i + 1; j < nodes.size(); ++j) {
            const eng::Rect a = area(i), b = area(j);
            // Two rectangles are apart when one ends before the other begins on either axis.
            // Sharing an edge counts as apart: a node from 0 to 10 and one starting at 10 pass.
            EXPECT_TRUE(a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                        b.y + b.height <= a.y)
                << "nodes " << i << " and " << j << " overlap";
        }
    // The special rewards' block sits under the path, clear of every node.
    const eng::Rect special = eng::ScreenRects::screenRectOf(
        *page->SpecialRewardBlock.get()->sceneObject().getComponent<eng::UiRect>());
    // Screen y grows upwards here, so a node is clear when its lower edge is at or above the top
    // edge of the block.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        EXPECT_GE(area(i).y, special.yMax()) << "node " << i << " over the special block";
    eng::Button* node = nodes[0].get()->button.get();
    node->onClick();
    // The second press comes while the first claim's reveal is still up, the moment at which a
    // double grant would happen.
    node->onClick();
    EXPECT_EQ(bucket().rewardData.rewardClaimCounts[0], 1);
    ASSERT_EQ(shown.size(), 1u) << "one claim, one reveal";
    EXPECT_EQ(shown[0].rewards, std::vector<std::string>{"SC_1"});
    TapThrough();
    view->OnButtonCloseClicked();
    EXPECT_TRUE(Closed());
}

// The backing decides by the previous page type. After a tab change it is Garden while the current
// one is Reward, so there is a page to go back to; after a direct opening both are Reward and the
// menu closes.
TEST_F(MenuMiniEventViewTest, TheBackingGoesBackToTheGardenPageOnlyFromTheRewardTab) {
    Start(MiniEventType::Garden);
    MenuMiniEventView* view = Open([this] { root->OpenMiniEventGardenView(); });
    ASSERT_NE(view, nullptr);
    view->ChangeTabButton.get()->onClick();
    EXPECT_EQ(view->PreviousPageType(), Page::Garden);
    EXPECT_EQ(view->CurrentPageType(), Page::Reward);
    view->HandleBackingPressed();
    EXPECT_EQ(view->CurrentPageType(), Page::Garden) << "back to the garden page, the menu still open";
    EXPECT_NE(View(), nullptr);
    view->OnButtonCloseClicked();
    ASSERT_TRUE(Closed());

    view = Open([this] { root->OpenMiniEventRewardView(); });
    ASSERT_NE(view, nullptr);
    view->HandleBackingPressed();
    EXPECT_TRUE(Closed()) << "a reward page opened directly closes";
}

// The built menu's guidance, given its services with the views: the reward page opened with one seed and
// an empty spot pulses its switch marker; the garden page shows the planting hints of the kinds the
// opened pack left the player; a wisp event's menu shows none of it.
TEST_F(MenuMiniEventViewTest, TheBuiltPagesGuidancePointsToTheGardenAndToTheSeedsOwned) {
    using VerrinGamePlatform::Tutorials::GuidanceMiniEventMenu;
    // The guidance component sits on the object of a page's first block, so a page without blocks
    // would break this lookup.
    const auto guidanceOf = [](MiniEventPage* page) {
        return page->PageBlocks.front().get()->getComponent<GuidanceMiniEventMenu>();
    };
    // Hides the fixture's list of the same name within this test; here it tells whether a marker
    // is active.
    const auto shown = [](const eng::Ref<eng::SceneObject>& marker) { return marker.get()->activeSelf(); };
    Start(MiniEventType::Garden);
    inventory->CompleteTutorial(GuidanceMiniEventMenu::PlantingHintsAfterStep);
    // The tutorial step and the seed are in place before the menu opens, so the page finds them
    // when it first shows its guidance.
    inventory->MiniEventModifySeed(0, 1);
    MenuMiniEventView* view = Open([this] { root->OpenMiniEventRewardView(); });
    ASSERT_NE(view, nullptr);
    GuidanceMiniEventMenu* reward = guidanceOf(view->RewardPage.get());
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(shown(reward->_changeTabButtonAttentionObject));
    EXPECT_TRUE(reward->_tabButtonUIOscillator.get()->running);

    view->ChangeTabButton.get()->onClick();
    ASSERT_EQ(view->CurrentPageType(), Page::Garden);
    // Showing the garden page claims and opens a free pack that is due. Its reveal is tapped away
    // first, so the hints are read after the pack's seeds have arrived.
    if (panel->sceneObject().activeInHierarchy()) TapThrough();
    GuidanceMiniEventMenu* garden = guidanceOf(view->GardenPage.get());
    ASSERT_NE(garden, nullptr);
    ASSERT_EQ(garden->_seedPlantingGuidanceObjectArray.size(), 5u);
    // One seed was given above, so a second one can only have come from the free pack.
    ASSERT_GE(gardenRules->GetOwnedSeedNum(), 2) << "the free pack was opened on showing";
    // The expected hints are read from the rules for each kind, because which kinds the pack gives
    // is not fixed by the test.
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(shown(garden->_seedPlantingGuidanceObjectArray[static_cast<std::size_t>(type)]),
                  gardenRules->GetOwnedSeedNum(type) > 0)
            << type;
    view->OnButtonCloseClicked();
    ASSERT_TRUE(Closed());
}

// The step is completed and seeds are owned, conditions under which a garden event shows planting
// hints, so the event type is what keeps them hidden here. Both pages are checked, the one not
// showing included.
TEST_F(MenuMiniEventViewTest, AWispEventsMenuShowsNoGuidance) {
    using VerrinGamePlatform::Tutorials::GuidanceMiniEventMenu;
    Start(MiniEventType::Capture);
    inventory->CompleteTutorial(GuidanceMiniEventMenu::PlantingHintsAfterStep);
    inventory->MiniEventModifySeed(0, 2);
    MenuMiniEventView* view = Open([this] { root->OpenMiniEventView(); });
    ASSERT_NE(view, nullptr);
    for (MiniEventPage* page : {view->RewardPage.get(), view->GardenPage.get()}) {
        const auto* guidance = page->PageBlocks.front().get()->getComponent<GuidanceMiniEventMenu>();
        ASSERT_NE(guidance, nullptr);
        EXPECT_FALSE(guidance->_changeTabButtonAttentionObject.get()->activeSelf());
        for (const auto& hint : guidance->_seedPlantingGuidanceObjectArray)
            EXPECT_FALSE(hint.get()->activeSelf());
    }
    view->OnButtonCloseClicked();
    ASSERT_TRUE(Closed());
}

TEST_F(MenuMiniEventViewTest, ThreeBasicPacksOpenThreePanelsOneAfterAnother) {
    Start(MiniEventType::Garden);
    ASSERT_TRUE(gardenRules->Active);
    // The garden page opens a due free pack as it shows: this one is claimed and gone beforehand.
    ASSERT_TRUE(gardenRules->ClaimFreeSeedPack());
    // The claim adds a pack to those owned. Setting the count to 0 leaves the garden page with
    // neither a due claim nor a pack to open as it shows.
    gardenRules->SetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackA, 0);
    MenuMiniEventView* view = Open([this] { root->OpenMiniEventGardenView(); });
    ASSERT_NE(view, nullptr);
    // Given after the menu is open, so the OpenPack call below starts the three reveals and not
    // the page's own showing.
    gardenRules->SetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackA, 3);
    ASSERT_TRUE(gardenRules->OpenPack(MiniEventSeedPackTypes::seedPackA));
    // The panel check ends the loop early if a reveal is lacking, and the limit of three keeps a
    // panel that never goes away from looping forever. The assertions after it tell the two apart.
    for (int closes = 0; closes < 3 && panel->IsAnimPanelActive(); ++closes) TapThrough();
    ASSERT_EQ(shown.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i].type, Reward::SEEDPACK_A);
        EXPECT_EQ(shown[i].packCount, 2 - i);
        ASSERT_FALSE(shown[i].rewards.empty());
        // The length is tested first because size() - 5 would wrap round on a shorter string and
        // substr would throw. More than 5 also demands a name before the suffix.
        for (const std::string& seed : shown[i].rewards)
            EXPECT_TRUE(seed.size() > 5 && seed.substr(seed.size() - 5) == "_seed") << seed;
    }
    EXPECT_FALSE(panel->IsAnimPanelActive());
    EXPECT_EQ(gardenRules->GetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackA), 0);
}

// A free pack due when the menu opens is claimed once, by the garden page as it shows, and opened with the
// two basic packs owned before, one after another; the seed page over it then offers no claim, and a
// claim asked of it anyway gives nothing.
TEST_F(MenuMiniEventViewTest, AFreePackDueOnOpeningIsClaimedOnceAndOpenedWithTheOthers) {
    using VerrinGamePlatform::UI::MiniEventSeedPage;
    Start(MiniEventType::Garden);
    gardenRules->SetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackA, 2);
    // An empty claim stamp makes the free pack due at once. With the two packs owned that makes
    // three showings, counting down 2, 1, 0.
    bucket().seedData.freePackClaimStamp.reset();
    MenuMiniEventView* view = Open([this] { root->OpenMiniEventGardenView(); });
    ASSERT_NE(view, nullptr);
    for (int closes = 0; closes < 3 && panel->IsAnimPanelActive(); ++closes) TapThrough();
    ASSERT_EQ(shown.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shown[i].packCount, 2 - i);
    EXPECT_FALSE(panel->IsAnimPanelActive());
    EXPECT_EQ(gardenRules->GetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackA), 0);
    // The seeds of all three packs are owned, and nothing was planted or lost between the reveals.
    EXPECT_EQ(gardenRules->GetOwnedSeedNum(), 3 * gardenRules->SeedsPerPack());

    auto* seeds = view->sceneObject().getComponentInChildren<MiniEventSeedPage>(true);
    ASSERT_NE(seeds, nullptr);
    seeds->ShowPage();
    Frame();
    EXPECT_FALSE(seeds->ButtonClaimFreePack.get()->sceneObject().activeInHierarchy());
    // Calls the handler directly, since the hidden button cannot be pressed. This shows that the
    // refusal does not rest on hiding the button.
    seeds->ClaimFreePackHandle();
    Frame();
    EXPECT_EQ(gardenRules->GetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackA), 0);
    EXPECT_EQ(seeds->OwnedSeekPackANum.get()->text, "x0");
    EXPECT_EQ(shown.size(), 3u);
    seeds->HidePage();
    view->OnButtonCloseClicked();
    EXPECT_TRUE(Closed());
}

// An egg reveal is followed by one of two endings. With a free slot and room below the cap the
// menu closes by itself to follow the egg; otherwise a dialog says the egg is in storage and the
// menu stays until it is closed.
TEST_F(MenuMiniEventViewTest, AnEggClaimFollowsTheEggOnlyWithAFreeSlotBelowTheCap) {
    struct Case {
        int freeSlots;
        bool belowCap;
        bool last;
        bool dialog;
        Reward type;
    };
    // The first row alone meets both conditions. The second lacks a slot, the third has two slots
    // but is at the cap, and the fourth checks that the special panel of the last node keeps the
    // same rule.
    const std::vector<Case> cases = {
        {1, true, false, false, Reward::MILESTONE_EGG},
        {0, true, false, true, Reward::MILESTONE_EGG},
        {2, false, false, true, Reward::MILESTONE_EGG},
        // The last node: the special panel, egg or not; the egg still finds no slot.
        {0, true, true, true, Reward::REWARD_SPECIAL},
    };
    Start(MiniEventType::Garden);
    bucket().rewardData.rewardContents = std::vector<std::vector<std::string>>(16, {"egg_101"});
    // Rebuilds the nodes from the contents just replaced; without it they would still hold the
    // one-SC gifts.
    manager->InitRewards();
    // 16 nodes at 10 points each: 160 points reach them all, so the last node can be claimed as
    // well as the first three.
    manager->GivePoints(160, 0);
    std::vector<std::string> eggs;
    // Plays the part of the game's egg delivery: each egg granted is announced with an id of its
    // own, "egg-1", "egg-2" and so on, which the menu needs to hear to follow it.
    eng::Connection given = inventory->OnGetEgg.connect([&](const std::string& egg) {
        eggs.push_back(egg);
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEggGifted,
                                                       "egg-" + std::to_string(eggs.size()));
    });
    int node = 0;
    for (const Case& c : cases) {
        // The values are copied into the lambdas, as the root keeps calling them after this pass
        // of the loop has moved on.
        root->GetEmptyEggSlotsCount = [n = c.freeSlots] { return n; };
        root->PopulationBelowMax = [b = c.belowCap] { return b; };
        dialogs.opened.clear();
        MenuMiniEventView* view = Open([this] { root->OpenMiniEventRewardView(); });
        ASSERT_NE(view, nullptr);
        const std::size_t shownBefore = shown.size();
        // The first three cases take nodes 0, 1 and 2, and the last takes node 15. The counter
        // moves on in the ordinary branch alone, and no node is used twice, since a second claim
        // would grant nothing.
        manager->ClaimReward(manager->RewardNodeList()[c.last ? 15 : node++], false);
        ASSERT_EQ(shown.size(), shownBefore + 1);
        EXPECT_EQ(shown.back().type, c.type) << c.freeSlots << c.belowCap << c.last;
        EXPECT_EQ(shown.back().packCount, -1);
        TapThrough();
        Frame();
        ASSERT_EQ(dialogs.opened.size(), c.dialog ? 1u : 0u) << c.freeSlots << c.belowCap;
        if (c.dialog) {
            EXPECT_EQ(dialogs.opened[0].text, "?MINI_EVENT_EGG_IN_STORAGE");
            EXPECT_NE(View(), nullptr) << "the menu stays open";
            view->OnButtonCloseClicked();
        }
        // In the case without a dialog nothing has pressed the close button, so this also proves
        // that the menu closed on its own.
        ASSERT_TRUE(Closed()) << c.freeSlots << c.belowCap;
        // The listener for the gifted egg must be gone after each closing, or an egg granted later
        // would still be answered by a menu no longer open.
        EXPECT_EQ(MessagePost<std::string>::Instance().ListenerCount(MessageIDs::OnEggGifted), 0u);
    }
    EXPECT_EQ(eggs.size(), cases.size());
}

TEST_F(MenuMiniEventViewTest, AnEggClaimPressedTwiceGrantsOneEgg) {
    Start(MiniEventType::Garden);
    bucket().rewardData.rewardContents = std::vector<std::vector<std::string>>(16, {"egg_101"});
    manager->InitRewards();
    manager->GivePoints(10, 0);
    int eggs = 0;
    eng::Connection given = inventory->OnGetEgg.connect([&](const std::string&) { ++eggs; });
    MenuMiniEventView* view = Open([this] { root->OpenMiniEventRewardView(); });
    ASSERT_NE(view, nullptr);
    auto& first = manager->RewardNodeList()[0];
    manager->ClaimReward(first, false);
    // Repeated while the reveal is up; the claim further down repeats it once the reveal is gone.
    // Both go straight to the manager, so it is the manager that refuses them and not the button.
    manager->ClaimReward(first, false);
    EXPECT_EQ(eggs, 1);
    EXPECT_EQ(shown.size(), 1u) << "one claim, one reveal";
    TapThrough();
    manager->ClaimReward(first, false);
    EXPECT_EQ(eggs, 1);
    EXPECT_EQ(bucket().rewardData.rewardClaimCounts[0], 1);
}

TEST_F(MenuMiniEventViewTest, ManyPageEntriesKeepOneSubscriptionAndNoneAfterClosing) {
    Start(MiniEventType::Garden);
    // Other parts already listen to the manager before the menu exists, so the counts below are
    // taken as differences from this one.
    const std::size_t pointsBefore = manager->OnPointsChangedAction.count();
    MenuMiniEventView* view = Open([this] { root->OpenMiniEventGardenView(); });
    ASSERT_NE(view, nullptr);
    // Starting from the garden page, an odd number of changes ends on the reward page.
    for (int i = 0; i < 5; ++i) view->OnButtonChangeTabsClicked();
    view->RefreshCurrentPage();
    // A completion heard while the menu is open must not add a subscription either, just as the
    // tab changes and the refresh must not.
    MessagePost<>::Instance().Broadcast(MessageIDs::OnMiniEventCompleted);
    // The view's one, the shown reward page's and its special reward block's, the milestone block's,
    // which it holds for its life, and each page's guidance (the garden page's block stays shown under
    // the reward page).
    EXPECT_EQ(view->CurrentPageType(), Page::Reward);
    EXPECT_EQ(manager->OnPointsChangedAction.count(), pointsBefore + 6);
    EXPECT_EQ(MessagePost<>::Instance().ListenerCount(MessageIDs::OnMiniEventCompleted), 1u);
    EXPECT_EQ(view->PreviousPageType(), view->CurrentPageType()) << "a refresh enters the same page again";
    view->OnButtonCloseClicked();
    ASSERT_TRUE(Closed());
    // Of the six held while open, five are let go on closing. A higher number here would grow with
    // each opening and handle one points change several times.
    EXPECT_EQ(manager->OnPointsChangedAction.count(), pointsBefore + 1) << "the milestone block's alone";
    EXPECT_EQ(MessagePost<>::Instance().ListenerCount(MessageIDs::OnMiniEventCompleted), 0u);
}

TEST_F(MenuMiniEventViewTest, ThePrestigeTextShowsTheExtraDifficultyInWholePercent) {
    struct Case {
        float multiplier;
        int percent;
    };
    // Two rows pin the rounding. 1.15f lies just below 1.15, so plain truncation would give 14
    // instead of 15; 1.999f is 99.9 percent extra, so rounding to the nearest would give 100
    // instead of 99.
    for (const Case& c : std::vector<Case>{{1.0f, 0}, {1.25f, 25}, {1.15f, 15}, {1.5f, 50}, {1.999f, 99}})
        EXPECT_EQ(MenuMiniEventView::PrestigePercent(c.multiplier), c.percent) << c.multiplier;

    // After the scaling date a prestiged event shows the text (this game's cycles do not scale, so 0).
    time.SetEpoch(MiniEventManager::PRESTIGE_CHANGES_FROM + 10);
    // Start is not used because its window lies around T0; this event has to begin at the scaling
    // date itself, with the clock ten seconds into it.
    Item("event", MiniEventManager::PRESTIGE_CHANGES_FROM,
         MiniEventManager::PRESTIGE_CHANGES_FROM + 5 * DaySeconds);
    manager->ManualStart(false);
    SaveOneSCGifts();
    // Points for all 16 nodes complete the path, which is what makes the event prestiged.
    manager->GivePoints(160, 0);
    ASSERT_TRUE(manager->Prestiged());
    MenuMiniEventView* view = Open([this] { root->OpenMiniEventRewardView(); });
    ASSERT_NE(view, nullptr);
    eng::RichLabel* text = view->_prestigeMultiplierTexts[0].get();
    EXPECT_TRUE(text->sceneObject().activeSelf());
    EXPECT_EQ(
        text->text,
        "+" + std::to_string(MenuMiniEventView::PrestigePercent(manager->GetCurrentPrestigeMultiplier())) +
            "%");
}

TEST_F(MenuMiniEventViewTest, ClosingTheShopFromTheDealsReopensTheMenu) {
    Start(MiniEventType::Garden);
    MenuMiniEventView* view = Open([this] { root->OpenMiniEventRewardView(); });
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GardenDealsAttention.get()->activeSelf()) << "deals not seen yet";
    view->GardenDealsButton.get()->onClick();
    EXPECT_TRUE(manager->IsEventDealsViewed());
    // The click only starts the change of screens, so the test waits until the shop shows and has
    // settled before it presses the blocker.
    ASSERT_TRUE(FramesUntil([this] {
        Quorrel::Groundwell::UI::UIViewBase* shop = nullptr;
        return menus.IsMenuShowing("SHOP", &shop) && Settled();
    }));
    root->BlockerPressed();
    // Cleared so that the wait below cannot end on the old pointer. The condition assigns the view
    // as it tests it, which leaves the reopened menu in the variable.
    view = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return (view = View()) != nullptr && Settled(); }));
    EXPECT_EQ(view->CurrentPageType(), Page::Garden)
        << "reopened by the default opener: a garden event's garden page";
    EXPECT_FALSE(view->GardenDealsAttention.get()->activeSelf());
}

TEST_F(MenuMiniEventViewTest, ClosingReportsTheGardenWorkOfAGardenOpeningOnly) {
    // For an opening by the garden view, planted and claimed are both the messages sent and the
    // report expected. For an opening by the reward view both messages are sent whatever the
    // fields say, and the fields hold the report expected: nothing.
    struct Case {
        bool byGardenView;
        bool planted, claimed;
    };
    const std::vector<Case> cases = {{true, true, true}, {false, false, false}, {true, false, false}};
    Start(MiniEventType::Garden);
    std::vector<std::pair<bool, bool>> reports;
    struct Listener : eng::Component {
        std::vector<std::pair<bool, bool>>* reports = nullptr;
        void Heard(bool planted, bool claimed) { reports->push_back({planted, claimed}); }
    };
    auto& listener = engine.createObject("Listener").addComponent<Listener>();
    listener.reports = &reports;
    MessagePost<bool, bool>::Instance().Listen(MessageIDs::OnMiniEventWorkStarted,
                                               eng::bind(&listener, &Listener::Heard));
    for (const Case& c : cases) {
        // Emptied for each case, so the size check below counts the reports of this closing alone.
        reports.clear();
        MenuMiniEventView* view = Open([&] {
            if (c.byGardenView)
                root->OpenMiniEventGardenView();
            else
                root->OpenMiniEventRewardView();
        });
        ASSERT_NE(view, nullptr);
        // The opening by the reward view moves to the garden page before the work is done. The
        // work then happens on the same page in each case, and how the menu was opened is the one
        // thing that differs.
        if (view->CurrentPageType() == Page::Reward) view->OnButtonChangeTabsClicked();
        if (c.planted || !c.byGardenView) MessagePost<>::Instance().Broadcast(MessageIDs::OnSeedPlanted);
        if (c.claimed || !c.byGardenView)
            MessagePost<>::Instance().Broadcast(MessageIDs::OnFreeSeedPackClaimed);
        view->OnButtonCloseClicked();
        ASSERT_TRUE(Closed());
        // One report comes on each closing, even when it says that nothing was done.
        ASSERT_EQ(reports.size(), 1u) << c.byGardenView;
        EXPECT_EQ(reports[0], std::make_pair(c.planted, c.claimed)) << c.byGardenView;
    }
}

}  // namespace

namespace {

TEST_F(MenuMiniEventViewTest, TheHowToPlayPanelOpensOnTheRunningFamilysPage) {
    using VerrinGamePlatform::UI::MiniEventHowToPlayPanel;
    Start(MiniEventType::Capture);
    MenuMiniEventView* view = Open([this] { root->OpenMiniEventView(); });
    ASSERT_NE(view, nullptr);
    // The panel's object is inactive until it is opened, so the search has to include inactive
    // objects, which the argument asks for.
    auto* howTo = view->sceneObject().getComponentInChildren<MiniEventHowToPlayPanel>(true);
    ASSERT_NE(howTo, nullptr);
    EXPECT_FALSE(howTo->sceneObject().activeSelf()) << "hidden until opened";
    howTo->ActivateHowToPlayPanel(true);
    Frame();
    // Exactly the running type's entry may be active; the loop also catches a page of another type
    // left showing.
    for (const auto& entry : howTo->_howToPlayPanelLookup)
        EXPECT_EQ(entry.HowToPlayPanel.get()->activeSelf(), entry.eventType == MiniEventType::Capture)
            << static_cast<int>(entry.eventType);
    howTo->ActivateHowToPlayPanel(false);
    EXPECT_FALSE(howTo->sceneObject().activeSelf());
}

}  // namespace

namespace {

TEST_F(MenuMiniEventViewTest, TheEventsEndClosesTheMenuOnlyWhileItIsOpen) {
    Start(MiniEventType::Garden);
    MenuMiniEventView* view = Open([this] { root->OpenMiniEventGardenView(); });
    ASSERT_NE(view, nullptr);
    // Calls the manager's end handler directly instead of moving the clock past the end of the
    // event.
    manager->OnMiniEventEnded();
    ASSERT_TRUE(Closed()) << "an open menu closes";

    // The cached menu still hears the end while another screen is up: that screen stays.
    root->OpenShopMenu(VerrinGamePlatform::Enumerations::ShopViewItemTypes::Unknown);
    // Used both to wait for the shop and to check at the end that it is still the settled screen.
    const auto shopShown = [this] {
        Quorrel::Groundwell::UI::UIViewBase* shop = nullptr;
        return menus.IsMenuShowing("SHOP", &shop) && Settled();
    };
    ASSERT_TRUE(FramesUntil(shopShown));
    manager->OnMiniEventEnded();
    // Leaves time for a closing to run its course. Checked at once, the shop would still count as
    // showing even if the end had begun to close it.
    Frame(60);
    EXPECT_TRUE(shopShown());
}

}  // namespace
