// The bottom button bar: the score thresholds that unlock its buttons (the storage notice once, the
// calendar told once), the locked buttons' tool tips, the book's tier icon, the shop switch, the
// decoration button that the first decoration makes usable, and the presses that open menus through the
// interface root while the pressed button rests.
#include "platform/UI/BottomButtonsLayerTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/UI/Button.h"
#include "platform/Data/PediaImageTier.h"
#include "platform/Data/UserBucket.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/SlideDownPanelTemplate.h"
#include "platform/UI/ToolTip.h"
#include "tests/support/StaticInterfaceLayerFixture.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

namespace bottom_bar {

using VerrinGamePlatform::UI::BottomButtonsLayerTemplate;
using VerrinGamePlatform::UI::InterfaceButton;

// The bar's six buttons, each with its engine button, and the badges with their labels, under the object.
struct Parts {
    // These pointers own nothing: the components belong to their scene objects, and NewBar must
    // refill the whole struct when it destroys the bar.
    BottomButtonsLayerTemplate* bar = nullptr;
    InterfaceButton *book = nullptr, *shop = nullptr, *friends = nullptr, *storage = nullptr, *calendar = nullptr,
                    *decoration = nullptr;
};

// Builds the bar and fills its references by hand, as a template would, but neither initialises
// nor starts it. The callers call Init and then ManualStart, when the buttons, badges and labels
// are already in place. Badges hang under the bar's object and not under their buttons, so a
// badge's own active flag is independent of whether its button is shown.
Parts AddBar(eng::SceneObject& object) {
    Parts made;
    auto& bar = object.addComponent<BottomButtonsLayerTemplate>();
    made.bar = &bar;
    // The first parent of the buttons, found again by its name in the orientation test to show
    // that nothing has moved.
    eng::SceneObject& row = object.createChild("Row");
    // Each button's click runs the bar's handler, as the template binds it.
    auto button = [&row, &bar](const char* name, void (BottomButtonsLayerTemplate::*handler)()) -> InterfaceButton& {
        eng::SceneObject& child = row.createChild(name);
        child.addComponent<eng::Button>().onClick.add(eng::bind(&bar, handler));
        return child.addComponent<InterfaceButton>();
    };
    made.book = &button("Book", &BottomButtonsLayerTemplate::OpenBook);
    made.shop = &button("Shop", &BottomButtonsLayerTemplate::OpenShop);
    made.friends = &button("Friends", &BottomButtonsLayerTemplate::OpenFriends);
    made.storage = &button("Storage", &BottomButtonsLayerTemplate::OpenStorage);
    made.calendar = &button("Calendar", &BottomButtonsLayerTemplate::OpenCalendar);
    made.decoration = &button("Decoration", &BottomButtonsLayerTemplate::OpenDecorationStorage);
    bar.BookButton = *made.book;
    bar.ShopButton = *made.shop;
    bar.FriendsButton = *made.friends;
    bar.StorageButton = *made.storage;
    bar.CalendarButton = *made.calendar;
    bar.DecorationButton = *made.decoration;
    auto badge = [&object](const char* name, eng::Ref<eng::SceneObject>& badgeRef, eng::Ref<eng::RichLabel>& label) {
        eng::SceneObject& shown = object.createChild(name);
        badgeRef = shown;
        label = shown.createChild("Label").addComponent<eng::RichLabel>();
        // Badges start hidden, so one that is active later was switched on after the build.
        shown.setActive(false);
    };
    badge("BookBadge", bar.BookAttentionBadge, bar.BookAttentionBadgeLabel);
    badge("ShopBadge", bar.ShopAttentionBadge, bar.ShopAttentionBadgeLabel);
    badge("FriendsBadge", bar.FriendsAttentionBadge, bar.FriendsAttentionBadgeLabel);
    badge("StorageBadge", bar.StorageAttentionBadge, bar.StorageAttentionBadgeLabel);
    badge("CalendarBadge", bar.CalendarAttentionBadge, bar.CalendarAttentionBadgeLabel);
    badge("DecorationBadge", bar.DecorationAttentionBadge, bar.DecorationAttentionBadgeLabel);
    bar.BookScoreLabel = object.createChild("Score").addComponent<eng::RichLabel>();
    return made;
}

// A player inventory with misc values, an interface root and the bar on an object of the root's canvas.
class BottomBarRulesTest : public test::PlayerInventoryFixture {
protected:
    // The root is initialised before the bar, because the bar's Init takes the root and its object
    // is a child of the root's. The slide-down template is set before that too, so that a storage
    // notice has something to be built from.
    BottomBarRulesTest() {
        const test::PanelRoot made = test::BuildPanelRoot(engine, "EntityStatusMoth");
        root = made.root;
        root->_sliderStorageUnlockedTemplate = {"StorageUnlocked", [](eng::SceneObject& copy) {
                                                    copy.addComponent<VerrinGamePlatform::UI::SlideDownPanelTemplate>();
                                                }};
        texts.texts = {{"UNLOCKS_AT_SCORE", "Unlocks at {0}"}, {"DECOR_MENU_UNLOCK_TEXT", "Find a decoration"}};
        root->Init(nullptr, nullptr, nullptr, &texts, nullptr, inventory.get(), &reference, &audio, nullptr, nullptr);
        NewBar();
        Frame();
        root->GameSceneLoaded = true;
    }

    // This body runs before the fixture's members and base are destroyed, so the root and the bar
    // beneath it go while the texts, inventory and audio they were given still exist. The frame
    // afterwards lets the engine work through the destruction.
    ~BottomBarRulesTest() override {
        root->sceneObject().destroy();
        Frame();
    }

    // A fresh bar in place of the last one, which goes with its subscriptions.
    void NewBar() {
        if (parts.bar != nullptr) parts.bar->sceneObject().destroy();
        // The hooks live on the bar, so a new bar has none but the calendar one set here. A test
        // that needs other hooks sets them after calling NewBar and before Start.
        parts = AddBar(root->sceneObject().createChild("BottomBar"));
        parts.bar->Init(root, &audio, nullptr, inventory.get(), &misc, nullptr, &texts, nullptr, nullptr, nullptr);
        parts.bar->hooks.CalendarUnlocked = [this] { ++calendarUnlocks; };
        Frame();
    }

    void Frame() { engine.tickFrames(1, 1.0 / 60.0); }
    // The score is written straight into the save instead of through SetPlayerScore, so it is the
    // state the bar finds at its start and not a change it reacts to.
    void Start(int score) {
        save.playerBucket.Inventory.score = score;
        parts.bar->ManualStart();
    }
    // Queued and shown notices are added up, so the count stays the same when a notice moves from
    // the queue to the screen.
    std::size_t Notices() const { return root->QueuedSlideDownCount() + root->ShownSlideDownCount(); }
    // A press on a button, as the pointer gives it.
    static void Press(InterfaceButton& button) {
        // This goes to the InterfaceButton's own pointer handlers, which is where the tool tips
        // are tested. Tests that want the bar's click handler call invoke on the engine button
        // instead.
        button.onPointerDown({});
        button.onPointerUp({});
    }

    test::FakeLocalisationProvider texts;
    VerrinGamePlatform::UI::StaticInterfaceLayer* root = nullptr;
    Parts parts;
    int calendarUnlocks = 0;
};

// The score goes from 480 to 520 across the threshold of 500, which queues one notice and unlocks
// the button. The moves to 600 and back to 530 stay above it and must add none, while the score
// label follows downward as well.
TEST_F(BottomBarRulesTest, CrossingTheStorageThresholdQueuesTheNoticeOnceAndAPlayerPastItGetsNone) {
    setMisc({{"storageUnlckScr", "500"}});
    Start(480);
    EXPECT_FALSE(parts.storage->Interactable());
    EXPECT_EQ(Notices(), 0u);
    inventory->SetPlayerScore(520);
    EXPECT_EQ(Notices(), 1u);
    EXPECT_TRUE(parts.storage->Interactable());
    EXPECT_TRUE(parts.bar->storageUnlocked());
    inventory->SetPlayerScore(600);
    inventory->SetPlayerScore(530);
    EXPECT_EQ(Notices(), 1u) << "later changes queue nothing";
    EXPECT_EQ(parts.bar->BookScoreLabel->text, "530");
}

// Starting at 700, the button is open from the start. The change to 710 is there because a score
// change is what could wrongly queue the notice.
TEST_F(BottomBarRulesTest, APlayerAlreadyPastTheStorageThresholdAtStartGetsNoNotice) {
    setMisc({{"storageUnlckScr", "500"}});
    Start(700);
    inventory->SetPlayerScore(710);
    EXPECT_EQ(Notices(), 0u);
    EXPECT_TRUE(parts.storage->Interactable());
}

TEST_F(BottomBarRulesTest, TheCalendarIsToldOnceWhenTheScoreFirstReachesItsThreshold) {
    struct Case {
        int startScore;
        std::vector<int> changes;
        int unlocks;
    };
    // At start the previous score counts as 0, so a player past the threshold tells it again.
    const Case cases[] = {{400, {500, 300}, 1}, {100, {200, 300, 350}, 1}, {100, {299}, 0}};
    // With the threshold at 300, a start at 400 counts as a step from 0 to 400 and tells the
    // calendar at once, and the later 500 and 300 add nothing. From 100, the step from 200 to 300
    // tells it, so reaching the threshold exactly is enough, and 350 does not repeat it. A score
    // of 299 tells nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startScore);
        calendarUnlocks = 0;
        setMisc({{"calendarUnlckScr", "300"}});
        Start(c.startScore);
        for (int score : c.changes) inventory->SetPlayerScore(score);
        EXPECT_EQ(calendarUnlocks, c.unlocks);
        // The old bar would go on hearing score changes and add to the same counter, so it is
        // replaced before the next case.
        NewBar();
    }
}

// A score of 100 lies between the two thresholds, 50 for the shop and 300 for the calendar, so one
// bar has an open and a locked button at once.
TEST_F(BottomBarRulesTest, ALockedButtonExplainsItsThresholdAndAnOpenOneSaysNothing) {
    setMisc({{"calendarUnlckScr", "300"}, {"shopUnlckScr", "50"}});
    Start(100);
    EXPECT_FALSE(parts.calendar->Interactable());
    EXPECT_TRUE(parts.shop->Interactable());
    // The open button is pressed first, while no tool tip exists, so the null check cannot be met
    // by one left from the locked button.
    Press(*parts.shop);
    EXPECT_EQ(root->CurrentToolTip(), nullptr);
    Press(*parts.calendar);
    ASSERT_NE(root->CurrentToolTip(), nullptr);
    EXPECT_EQ(root->CurrentToolTip()->text, "Unlocks at 300");
    // The tool tip hangs under the button that was pressed, not under the bar.
    EXPECT_EQ(root->CurrentToolTip()->sceneObject().parent(), &parts.calendar->sceneObject());
}

TEST_F(BottomBarRulesTest, TheFirstDecorationMakesItsButtonUsableWithTheBadge) {
    int unseen = 0;
    // The hook reads the local by reference, so the test can change the count between two
    // decorations without setting the hook again.
    parts.bar->hooks.GetUnseenDecorationCount = [&unseen] { return unseen; };
    Start(0);
    EXPECT_FALSE(parts.decoration->Interactable());
    Press(*parts.decoration);
    ASSERT_NE(root->CurrentToolTip(), nullptr);
    EXPECT_EQ(root->CurrentToolTip()->text, "Find a decoration");

    // The count is raised before the decoration is added, because adding it is what makes the bar
    // read the count again.
    unseen = 1;
    inventory->AddToDecorInventory("D1");
    EXPECT_TRUE(parts.decoration->Interactable());
    EXPECT_TRUE(parts.bar->DecorationAttentionBadge->activeSelf());
    EXPECT_EQ(parts.bar->DecorationAttentionBadgeLabel->text, "1");
    unseen = 2;
    inventory->AddToDecorInventory("D2");
    EXPECT_EQ(parts.bar->DecorationAttentionBadgeLabel->text, "2") << "the badge keeps following";
}

// The decoration is added before Start, so the button has to be opened from what the player
// already owns and not from an inventory change.
TEST_F(BottomBarRulesTest, APlayerWhoOwnsADecorationStartsWithItsButtonUsable) {
    inventory->AddToDecorInventory("D1");
    Start(0);
    EXPECT_TRUE(parts.decoration->Interactable());
}

TEST_F(BottomBarRulesTest, TheShopShowsOnlyWhenSwitchedOnAndItsBadgeOnlyWhileItIsOpen) {
    struct Case {
        const char* enableShop;
        bool shown;
    };
    // A missing switch behaves like "false", so the shop has to be turned on explicitly. The null
    // pointer stands for the missing key and is replaced by a word for the trace.
    for (const Case& c : {Case{"true", true}, Case{"false", false}, Case{nullptr, false}}) {
        SCOPED_TRACE(c.enableShop ? c.enableShop : "missing");
        if (c.enableShop)
            setMisc({{"enableShop", c.enableShop}, {"shopUnlckScr", "50"}});
        else
            setMisc({{"shopUnlckScr", "50"}});
        NewBar();
        // Set after NewBar, which drops the hooks of the bar before. Unviewed packs exist
        // throughout, so only the lock can keep the badge off at a score of 10.
        parts.bar->hooks.IsThereAnyUnviewedPacks = [] { return true; };
        Start(10);
        EXPECT_EQ(parts.shop->sceneObject().activeSelf(), c.shown);
        EXPECT_FALSE(parts.bar->ShopAttentionBadge->activeSelf()) << "locked, the shop shows no badge";
        inventory->SetPlayerScore(60);
        parts.bar->CalculateShopButtonsAttentionBadge();
        // This is expected in all three cases, even where the shop button is hidden: the badge
        // follows the lock and the unviewed packs, not the enableShop switch.
        EXPECT_TRUE(parts.bar->ShopAttentionBadge->activeSelf());
        EXPECT_EQ(parts.bar->ShopAttentionBadgeLabel->text, "!");
    }
}

TEST_F(BottomBarRulesTest, TheBookBadgeCountsEverySectionAndTheIconFollowsTheScoreTiers) {
    parts.bar->hooks.GetAllSectionsAttentionBadgesCount = [] { return 4; };
    Start(0);
    EXPECT_TRUE(parts.bar->BookAttentionBadge->activeSelf());
    EXPECT_EQ(parts.bar->BookAttentionBadgeLabel->text, "4");

    auto tier = [](int index, int score) {
        VerrinGamePlatform::Data::PediaImageTier record;
        record.index = index;
        record.score = score;
        return record;
    };
    const std::vector<VerrinGamePlatform::Data::PediaImageTier> tiers = {tier(1, 0), tier(5, 1000), tier(9, 5000)};
    struct Case {
        int score;
        const char* icon;
    };
    const Case cases[] = {
        {1200, "TierBadge_Level_02"}, {0, "TierBadge_Level_01"}, {999, "TierBadge_Level_01"}, {5000, "TierBadge_Level_03"}};
    // The tier taken is the highest whose score the player has reached: 1200 passes 1000 but not
    // 5000, so tier index 5 gives icon 02, while 999 stays at index 1 and icon 01. A score equal
    // to the tier's own, such as 5000, already counts.
    for (const Case& c : cases) EXPECT_EQ(BottomButtonsLayerTemplate::PediaBookIconName(tiers, c.score), c.icon) << c.score;
    // The icon's number comes from the tier's index and not from its place in the list: the only
    // tier here has index 37 and gives 10. Together with 1, 5 and 9 giving 01, 02 and 03, this
    // fits one icon for every four indices, (37 - 1) / 4 + 1 = 10.
    EXPECT_EQ(BottomButtonsLayerTemplate::PediaBookIconName({tier(37, 0)}, 10), "TierBadge_Level_10");
    // With no tiers at all the name falls back to the first icon.
    EXPECT_EQ(BottomButtonsLayerTemplate::PediaBookIconName({}, 10), "TierBadge_Level_01");
}

TEST_F(BottomBarRulesTest, TheButtonsStandInARowOnATallPortraitScreenAndInAColumnOtherwise) {
    eng::SceneObject& barObject = parts.bar->sceneObject();
    eng::SceneObject& row = barObject.createChild("Horizontal");
    eng::SceneObject& column = barObject.createChild("Vertical");
    Start(0);
    // An uneven position that a new parent could easily disturb, so the later checks show that
    // moving a button keeps its local place.
    parts.book->sceneObject().transform().setLocalPosition({7.0f, 8.0f, 0.0f});
    parts.bar->OrientationChange(VerrinGamePlatform::Managers::Orientation::landscape);
    EXPECT_EQ(parts.book->sceneObject().parent(), barObject.findChild("Row"))
        << "without a column nothing moves";
    parts.bar->horizontalContainer = row;
    parts.bar->verticalContainer = column;
    struct Case {
        VerrinGamePlatform::Managers::Orientation orientation;
        int width, height;
        const eng::SceneObject* into;
    };
    // Both conditions have to hold for the row: the orientation says portrait and the display is
    // taller than wide. A portrait message on a 1920 by 1080 display, or a landscape one on 1080
    // by 1920, gives the column.
    const Case cases[] = {
        {VerrinGamePlatform::Managers::Orientation::landscape, 1920, 1080, &column},
        {VerrinGamePlatform::Managers::Orientation::portrait, 1080, 1920, &row},
        {VerrinGamePlatform::Managers::Orientation::portrait, 1920, 1080, &column},
        {VerrinGamePlatform::Managers::Orientation::landscape, 1080, 1920, &column},
    };
    for (const Case& c : cases) {
        eng::display().setSize(c.width, c.height);
        parts.bar->OrientationChange(c.orientation);
        for (const InterfaceButton* button :
             {parts.book, parts.shop, parts.friends, parts.storage, parts.calendar, parts.decoration})
            EXPECT_EQ(button->sceneObject().parent(), c.into) << c.width << "x" << c.height;
        EXPECT_EQ(parts.book->sceneObject().transform().localPosition(), (eng::Vector3{7.0f, 8.0f, 0.0f}))
            << "each button keeps its local place";
    }
    // OrientationChange has run five times by now. A list that was filled again on each move would
    // hold more than the six buttons.
    EXPECT_EQ(parts.bar->interfaceButtons.size(), 6u) << "gathered once";
}

TEST_F(BottomBarRulesTest, TheCalendarBadgeShowsTheRewardOnlyWhileTheCalendarIsOpen) {
    // Records each call of the timer hook with its argument, so the test sees the number of calls
    // and their order as well as the values.
    std::vector<bool> timers;
    parts.bar->hooks.HandleRewardRefreshTimerSetUp = [&timers](bool available) { timers.push_back(available); };
    parts.bar->hooks.HasTodayRewardClaimed = [] { return false; };
    setMisc({{"calendarUnlckScr", "300"}});
    Start(100);
    EXPECT_FALSE(parts.bar->CalendarAttentionBadge->activeSelf()) << "locked";
    EXPECT_TRUE(timers.empty());
    // The score of 300 only opens the calendar. The badge is worked out by the explicit calls that
    // follow, and the two recorded timers show that the score change itself sets up none.
    inventory->SetPlayerScore(300);
    parts.bar->CalculateCalendarAttentionBadge(true);
    EXPECT_TRUE(parts.bar->CalendarAttentionBadge->activeSelf());
    EXPECT_EQ(parts.bar->CalendarAttentionBadgeLabel->text, "!");
    parts.bar->CalculateCalendarAttentionBadge(false);
    EXPECT_FALSE(parts.bar->CalendarAttentionBadge->activeSelf());
    EXPECT_EQ(parts.bar->CalendarAttentionBadgeLabel->text, "");
    // Exactly two entries: the attempt at the locked start left none, and each explicit call
    // passed its own flag on to the timer.
    EXPECT_EQ(timers, (std::vector<bool>{true, false})) << "a claimed reward counts down to the next";
}

TEST_F(BottomBarRulesTest, APressedButtonEndsItsRestAsItsLockSaysThenNotFlippedBack) {
    // A score check during the rest opens the button early; the rest's end must not close it again.
    struct Case {
        int scoreDuringRest;
        bool interactableAfter;
    };
    for (const Case& c : {Case{70, true}, Case{40, false}}) {
        SCOPED_TRACE(c.scoreDuringRest);
        // A new bar for each case, so that neither a rest nor a lock state carries over from the
        // one before.
        NewBar();
        setMisc({{"shopUnlckScr", "50"}, {"enableShop", "true"}});
        Start(60);
        ASSERT_TRUE(parts.shop->Interactable());
        // The click runs OpenShop, which puts the button to rest although its score of 60 is above
        // the threshold of 50.
        parts.shop->Button()->invoke();
        EXPECT_FALSE(parts.shop->Interactable()) << "resting";
        // At 70 the shop stays unlocked, so the button must be usable after the rest. At 40 it
        // falls below 50, so it must stay closed when the rest ends. Simply inverting the flag at
        // the end would get the first case wrong.
        inventory->SetPlayerScore(c.scoreDuringRest);
        // Sixty frames of 1/60 second make one second, which has to be longer than the rest for
        // the next check to see its end.
        for (int i = 0; i < 60; ++i) Frame();
        EXPECT_EQ(parts.shop->Interactable(), c.interactableAfter);
    }
}

// The root with its menus and the bar; the presses open the menus' scenes through the root.
class BottomBarPressTest : public test::StaticInterfaceLayerFixture {
protected:
    // The bar is initialised without an inventory or misc values, so no score thresholds are set
    // up and these tests are about the presses alone. The scenes are registered before a press can
    // ask for them.
    BottomBarPressTest() {
        for (const char* name : {"MenuEditDisplayName", "MenuSocial", "MenuCalendar"})
            engine.sceneDirector().registerScene(name, [](eng::Scene& scene) { BuildMenu(scene); });
        parts = AddBar(*bar);
        parts.bar->Init(root, &audio, nullptr, nullptr, nullptr, nullptr, &texts, nullptr, nullptr, nullptr);
        parts.bar->ManualStart();
    }

    // Counts log lines that equal the text exactly. The handlers log their own names, so this
    // tells how often a handler ran, whether or not a menu came of it.
    int Logged(const std::string& line) const {
        const auto entries = log.entries();
        return static_cast<int>(
            std::count_if(entries.begin(), entries.end(), [&line](const eng::LogEntry& e) { return e.text == line; }));
    }
    bool Loaded(const char* scene) { return engine.sceneDirector().findScene(scene) != nullptr; }

    Parts parts;
};

// The second press comes 20 frames after the first, within the rest, and must leave no trace: one
// log line, one opening sound and one activation sound in all. After that the book's scene loads
// and the button becomes usable again within 60 frames.
TEST_F(BottomBarPressTest, TwoBookPressesWithinTheRestOpenTheBookOnce) {
    parts.book->Button()->invoke();
    Frame(20);
    parts.book->Button()->invoke();
    EXPECT_EQ(Logged("OpenBook"), 1);
    EXPECT_FALSE(parts.book->Interactable()) << "the button rests";
    EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "GUI/Menu_Open"), 1);
    EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "GUI/Button_Activate"), 1);
    ASSERT_TRUE(FramesUntil([this] { return Loaded("MenuBook"); }));
    ASSERT_TRUE(FramesUntil([this] { return parts.book->Interactable(); }, 60));
    EXPECT_GE(engine.time().time, BottomButtonsLayerTemplate::INTERACTIVITY_DELAY);
}

TEST_F(BottomBarPressTest, APlayerWithoutANameIsLedFromFriendsToTheNameEditor) {
    struct Case {
        const char* name;
        const char* scene;
    };
    for (const Case& c : {Case{"", "MenuEditDisplayName"}, Case{"Ann", "MenuSocial"}}) {
        SCOPED_TRACE(c.scene);
        // The action stays with the root after this round of the loop, so it captures its own copy
        // of the name.
        const std::string name = c.name;
        root->friendsCustomActions["getUserName"] = [name](const std::string&) { return name; };
        // Switched on by hand, so that the check after the press shows the press itself clearing
        // the badge.
        parts.bar->FriendsAttentionBadge->setActive(true);
        parts.friends->Button()->invoke();
        EXPECT_FALSE(parts.bar->FriendsAttentionBadge->activeSelf());
        // A loaded scene is not enough: the layer must also be showing and the root settled before
        // it is asked to go back.
        ASSERT_TRUE(FramesUntil([this, &c] { return Loaded(c.scene) && !root->NoLayerShowing() && Settled(); }));
        // Returns to the bar, and then waits for the transition and the button's rest to end.
        // Otherwise the second case's press could fall into the rest and be ignored.
        root->OpenBottomButtons();
        ASSERT_TRUE(FramesUntil([this] { return Settled() && root->NoLayerShowing() && parts.friends->Interactable(); }));
    }
    // Both presses ran the same handler, so the choice between the name editor and the social menu
    // is made after OpenFriends is entered.
    EXPECT_EQ(Logged("OpenFriends"), 2);
}

}  // namespace bottom_bar

}  // namespace
