// The calendar menu opened through the interface root over a started calendar manager: today's claim
// from its cell, paid once and saved in the beetle bank at once while the coins count the bank's label
// up; double taps; a menu closed mid-flight; the month steps and their limits; the event cards; the
// social links offline; the day cells' tiles.
#include "platform/UI/CalendarView/MenuCalendarView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeZone.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Data/UserBucket.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/UI/CalendarView/CalendarDayNode.h"
#include "platform/UI/CalendarView/CalendarEventCard.h"
#include "platform/UI/CalendarView/MenuCalendarDateView.h"
#include "platform/UI/CalendarView/MenuCalendarRewardView.h"
#include "platform/UI/CalendarView/MenuCalendarSocialMediaView.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/ToolTip.h"
#include "tests/support/CalendarSettings.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/NetworkStatePlatformServer.h"
#include "tests/support/VideoChestFixture.h"

namespace {
namespace menu_calendar_view_test {

using VerrinGamePlatform::Managers::CalendarManager;
using VerrinGamePlatform::UI::CalendarDayNode;
using VerrinGamePlatform::UI::MenuCalendarDateView;
using VerrinGamePlatform::UI::MenuCalendarView;

// kStart, 2027-01-15 08:00 UTC, a Friday: day 15 of the year.
constexpr std::int64_t kDay = 86400;
// One frame at 60 a second, so a wait of 0.25 s runs about 15 frames.
constexpr double kFrame = 1.0 / 60.0;

// The menu finds its services through the game container, so the tests drive it as a player would,
// by opening it, pressing buttons and letting frames pass, then read the save, the inventory and
// the views. Start has to come before Open in a test that expects a claim to pay.
class MenuCalendarViewTest : public test::VideoChestFixture {
protected:
    // All instances are bound before the container is built, and the menus get it before their
    // scenes are registered. The calendar is bound here but initialised only in Start, so a test
    // can still add events or go offline first.
    MenuCalendarViewTest() {
        eng::deviceClock().SetLocalZone(eng::TimeZone::Utc());
        // The daily payment is reckoned from this score; the claim tests rely on it coming to 20.
        save.playerBucket.Inventory.score = 275;
        texts.texts = {{"SAVED", "Saved {0}"}, {"BEETLEBANK_FULL", "The bank is full"}};
        game.bindInstance<CalendarManager>(calendar);
        game.bindInstance<VerrinGamePlatform::Managers::PlayerInventory>(*inventory);
        game.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
        game.bindInstance<VerrinGamePlatform::UI::StaticInterfaceLayer>(root);
        game.bindInstance<Stagehold::IPlatformServer>(server);
        game.bindInstance<Quorrel::Audio::IAudioController>(audio);
        game.build();
        menus.SetSceneContainer(&game);
        VerrinGamePlatform::UI::MenuSceneController::RegisterMenuScenes();
    }
    // The menu is destroyed and a frame run while the server, calendar and container it uses still
    // exist, as members go only after this body. A test that destroyed the menu itself clears the
    // reference, and the first step is then skipped.
    ~MenuCalendarViewTest() override {
        if (MenuCalendarView* menu = opened.get()) menu->sceneObject().destroy();
        engine.tick(kFrame);
        menus.SetSceneContainer(nullptr);
    }

    // Init hands the calendar its collaborators and ManualStart sets it going. One test calls Init
    // alone to get a calendar that refuses claims, and the looping tests call this again after
    // CleanupManager.
    void Start() {
        calendar.Init(*inventory, time, &settings, &misc, &runner, &texts);
        calendar.ManualStart();
    }
    // Opens the calendar and waits for its grid.
    MenuCalendarView* Open() {
        root.OpenCalendarMenu();
        const bool shown = engine.runUntil(
            [&] {
                Quorrel::Groundwell::UI::UIViewBase* view = nullptr;
                // The call also hands back the view through the pointer, which is read only once
                // the menu is reported showing.
                if (!menus.IsMenuShowing("CALENDAR", &view)) return false;
                opened = dynamic_cast<MenuCalendarView*>(view);
                // Showing is not enough: the grid must exist and have finished refreshing, and the
                // root must be done changing layers, or a test would press cells that are not
                // filled yet.
                return opened && opened->DateView() != nullptr && !opened->DateView()->Refreshing() &&
                       !root.ChangingLayer();
            },
            600, 60.0, kFrame);
        // The failure is recorded without stopping anything, so the null returned below is what
        // lets the caller's ASSERT end the test.
        if (!shown) ADD_FAILURE() << "the calendar did not open:\n" << log.tail();
        return shown ? opened.get() : nullptr;
    }
    // Opening the bottom buttons is what puts the calendar away. The wait also covers the layer
    // change, so that a following Open does not begin in the middle of it.
    void Close() {
        root.OpenBottomButtons();
        engine.runUntil([&] { return !menus.IsMenuShowing("CALENDAR") && !root.ChangingLayer(); }, 600);
    }
    // A reference into the save, so tests set the starting amount through it as well as read the
    // result.
    std::int32_t& Savings() { return save.userData.beetleBankSavings; }
    // Reads through the opened menu, so Open must have succeeded. It still works after Close,
    // which hides the view without destroying it.
    std::string SavingLabel() const { return opened->RewardView()->BeetleBankSavingLabel->text; }
    // Null while another month is shown, hence the checks for null in tests that depend on it.
    CalendarDayNode* LiftedToday() const { return opened->DateView()->TopUpTodayNode(); }

    // Members are destroyed in reverse order, so the container and the menu reference declared
    // below go before the objects bound into the container.
    test::CalendarSettings settings;
    test::FakeLocalisationProvider texts;
    test::NetworkStatePlatformServer server;
    CalendarManager calendar;
    eng::Container game;
    eng::Ref<MenuCalendarView> opened;
};

// The save gets its final amount with the press, while the label is only counted up as coins land.
// The two are checked apart so that neither a late save nor a second payment on arrival can pass.
TEST_F(MenuCalendarViewTest, TheClaimSavesTheBankAtOnceAndTheCoinsCountItsLabelUp) {
    struct Case {
        std::int32_t savings;
        std::int32_t after;
        const char* firstLabel;
        const char* lastLabel;
        bool full;  // the arrivals see the cap: the tool tip, no button animation
    };
    // A claim adds 2 and the bank stops at 200. From 10 the label goes 11, then 12; from 199 the
    // first coin already brings it to 200 and the second changes nothing; from 200 neither does.
    const Case cases[] = {{10, 12, "Saved 11", "Saved 12", false},
                          {199, 200, "Saved 200", "Saved 200", true},
                          {200, 200, "Saved 200", "Saved 200", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savings);
        // The claim of the row before is in this record, and today would open as already claimed
        // without the clearing.
        save.userData.calendarData.clear();
        Savings() = c.savings;
        Start();
        ASSERT_NE(Open(), nullptr);
        // Coins paid in earlier rows stay in the inventory, so this row's payment shows only as a
        // difference. The animation counts are compared in the same way.
        const std::int64_t sc = inventory->GetSC();
        const int firsts = opened->RewardView()->FirstAnimations();
        const int seconds = opened->RewardView()->SecondAnimations();
        ASSERT_NE(LiftedToday(), nullptr);
        // No frame runs between this press and the checks on payment and savings, so an amount
        // saved only by the arrivals would fail them.
        LiftedToday()->NodeButton->invoke();
        // Paid and saved in the claim's frame: 275 with multiplier 1 pays 20.
        EXPECT_EQ(inventory->GetSC(), sc + 20);
        EXPECT_EQ(Savings(), c.after);
        EXPECT_TRUE(calendar.HasTodayRewardClaimed());
        // Two coins fly in every row, even where the bank has room for one or none; the flight
        // does not follow the amount saved.
        EXPECT_EQ(opened->CoinsInFlight(), 2u);
        // After 0.95 s the first coin has landed and the second has not. The 0.25 s further on
        // bring the time to 1.2 s, when both are down.
        engine.tickSeconds(0.95, kFrame);
        EXPECT_EQ(SavingLabel(), c.firstLabel);
        engine.tickSeconds(0.25, kFrame);
        EXPECT_EQ(SavingLabel(), c.lastLabel);
        EXPECT_EQ(opened->CoinsInFlight(), 0u);
        // The flight added nothing.
        EXPECT_EQ(Savings(), c.after);
        // Below the cap each of the two animations plays once; at the cap neither plays and the
        // tool tip stands in for them.
        EXPECT_EQ(opened->RewardView()->FirstAnimations() - firsts, c.full ? 0 : 1);
        EXPECT_EQ(opened->RewardView()->SecondAnimations() - seconds, c.full ? 0 : 1);
        const eng::Ref<VerrinGamePlatform::UI::ToolTip> tip(root.CurrentToolTip());
        EXPECT_EQ(tip.get() != nullptr, c.full);
        if (tip) {
            EXPECT_EQ(tip->text, "The bank is full");
            // Destroyed here so that the next row cannot find this tip and take it for its own.
            tip->sceneObject().destroy();
        }
        // The menu is closed and a frame run before the manager behind it is cleaned up, and the
        // cleanup readies the calendar for the next row's Start.
        Close();
        engine.tick(kFrame);
        calendar.CleanupManager();
    }
}

// Today can be pressed in two places, the grid's cell and the copy lifted above it, and both have
// to lead to a single claim.
TEST_F(MenuCalendarViewTest, ADoubleTapOfTodaysCellOrItsLiftedCopyClaimsOnce) {
    struct Case {
        const char* name;
        bool firstOnCopy;
        bool secondOnCopy;
        bool sameFrame;
    };
    // The last row leaves sameFrame out, which makes it false: its taps are 0.2 s apart.
    const Case cases[] = {{"the lifted copy twice in a frame", true, true, true},
                          {"the lifted copy, then the grid's cell", true, false, false},
                          {"the grid's cell twice", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save.userData.calendarData.clear();
        Savings() = 10;
        Start();
        ASSERT_NE(Open(), nullptr);
        const std::int64_t sc = inventory->GetSC();
        const int claims = opened->Claims();
        // The cell is looked up at each tap, so no pointer is kept across the frames between. A
        // failed ASSERT inside leaves only this lambda and not the test.
        const auto tap = [&](bool onCopy) {
            CalendarDayNode* node = onCopy ? LiftedToday() : opened->DateView()->GetTodayGridNode();
            ASSERT_NE(node, nullptr);
            node->NodeButton->invoke();
        };
        tap(c.firstOnCopy);
        // At 0.2 s the coins of the first claim are still in the air, so the second tap comes
        // before any of them has landed.
        if (!c.sameFrame) engine.tickSeconds(0.2, kFrame);
        tap(c.secondOnCopy);
        // Longer than the whole flight of 1.2 s, so a second claim's coins would have landed too.
        engine.tickSeconds(1.5, kFrame);
        EXPECT_EQ(inventory->GetSC(), sc + 20);
        EXPECT_EQ(Savings(), 12);
        EXPECT_EQ(opened->Claims() - claims, 1);
        // The record's key is the month and year, 012027, and its text has one character a day.
        // The fifteenth is "1" for 15 January and the fourteen before it are "0".
        EXPECT_EQ(save.userData.calendarData["012027"].substr(0, 15), "000000000000001");
        // The claimed cell glows and only selects from now on.
        ASSERT_NE(LiftedToday(), nullptr);
        EXPECT_TRUE(LiftedToday()->TodayGlowing->activeSelf());
        EXPECT_EQ(LiftedToday()->ShownTile(), "NormalMidClaimed");
        // Opened again (the record read afresh), today stays claimed.
        Close();
        ASSERT_NE(Open(), nullptr);
        tap(true);
        engine.tickSeconds(1.5, kFrame);
        EXPECT_EQ(inventory->GetSC(), sc + 20);
        EXPECT_EQ(Savings(), 12);
        Close();
        calendar.CleanupManager();
    }
}

// What a claim gives must not hang on its coins landing: the save has it from the press, and the
// flight can be dropped at any point.
TEST_F(MenuCalendarViewTest, ClosingMidFlightDestroysTheCoinsAndKeepsWhatTheClaimSaved) {
    Savings() = 10;
    Start();
    ASSERT_NE(Open(), nullptr);
    // This action runs when a coin lands, so a single arrival before or after the closing fails
    // the test.
    opened->SetUpParticleEffect([](eng::Transform&, eng::Vector3) { ADD_FAILURE() << "an arrival ran"; });
    LiftedToday()->NodeButton->invoke();
    engine.tickSeconds(0.3, kFrame);
    // Taken before the first arrival, so it still shows the amount from before the claim and must
    // stay so once the coins are gone.
    const std::string label = SavingLabel();
    Close();
    // Two seconds is past the time both coins would have needed, which gives a coin left behind
    // the chance to show itself.
    engine.tickSeconds(2.0, kFrame);
    EXPECT_EQ(opened->CoinsInFlight(), 0u);
    EXPECT_EQ(SavingLabel(), label);
    EXPECT_EQ(opened->RewardView()->FirstAnimations(), 0);
    EXPECT_EQ(Savings(), 12);
}

// The coins are what counts the label up. With no template to fly, the label has to jump to the
// final amount in the press itself, which is why no frame runs before the checks.
TEST_F(MenuCalendarViewTest, WithoutTheCoinTemplateTheClaimStillSavesAndTheLabelShowsIt) {
    Savings() = 10;
    Start();
    ASSERT_NE(Open(), nullptr);
    opened->_animatedHCPrefab = {};
    LiftedToday()->NodeButton->invoke();
    EXPECT_EQ(Savings(), 12);
    EXPECT_EQ(opened->CoinsInFlight(), 0u);
    EXPECT_EQ(SavingLabel(), "Saved 12");
}

TEST_F(MenuCalendarViewTest, AClaimTheCalendarRefusesShowsNothing) {
    // Never started: the manager pays nothing, and the menu flies no coins.
    Savings() = 10;
    calendar.Init(*inventory, time, &settings, &misc, &runner, &texts);
    ASSERT_NE(Open(), nullptr);
    const std::int64_t sc = inventory->GetSC();
    // An unstarted calendar may give the grid no cell for today, and the test accepts that; with
    // or without the press, nothing may be paid or flown.
    if (CalendarDayNode* today = opened->DateView()->GetTodayGridNode()) today->NodeButton->invoke();
    engine.tickSeconds(1.5, kFrame);
    EXPECT_EQ(inventory->GetSC(), sc);
    EXPECT_EQ(Savings(), 10);
    EXPECT_EQ(opened->Claims(), 0);
    EXPECT_EQ(opened->CoinsInFlight(), 0u);
}

// The steps run in order on one grid, each from the month the last one left. January 2027 is
// offset 0, so the limits are December 2026 at -1 and February 2027 at 1, and buttons and swipes
// must both stop there.
TEST_F(MenuCalendarViewTest, TheMonthStepsStopAtLastAndNextMonth) {
    Start();
    ASSERT_NE(Open(), nullptr);
    MenuCalendarDateView& grid = *opened->DateView();
    // A month change refreshes the grid over some frames, and the offset and buttons are read only
    // when that is done. A refused step has nothing to wait for and passes straight through.
    const auto settle = [&] { engine.runUntil([&] { return !grid.Refreshing(); }, 60); };
    struct Step {
        const char* name;
        std::function<void()> act;
        int offset;
        bool lastUsable;
        bool nextUsable;
    };
    const std::vector<Step> steps = {
        {"back", [&] { grid.LastMonthButton->invoke(); }, -1, false, true},
        {"back again: refused", [&] { grid.LastMonthButton->invoke(); }, -1, false, true},
        {"a swipe beyond", [&] { grid.ChangeMonth(-1); }, -1, false, true},
        {"a swipe on", [&] { grid.ChangeMonth(1); }, 0, true, true},
        {"forward", [&] { grid.NextMonthButton->invoke(); }, 1, true, false},
        {"a swipe beyond", [&] { grid.ChangeMonth(1); }, 1, true, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        settle();
        EXPECT_EQ(grid.ShowingMonthOffset(), step.offset);
        EXPECT_EQ(grid.LastMonthButton->interactable, step.lastUsable);
        EXPECT_EQ(grid.NextMonthButton->interactable, step.nextUsable);
        // Another month lifts no copy of today.
        EXPECT_EQ(grid.TopUpTodayNode() != nullptr, step.offset == 0);
    }
    // The last step leaves offset 1, one month after January. A key with no text set up appears
    // behind a question mark.
    EXPECT_EQ(grid.MonthLabel->text, "?CALENDAR_FEBRUARY");
}

TEST_F(MenuCalendarViewTest, ASundaysEventCardIsNarrowerThanAWeekdays) {
    // 2027-01-17 is a Sunday, 2027-01-20 a Wednesday.
    const std::int64_t midnight = kStart - 8 * 3600;
    // Midnight is that of the 15th, so two days on gives the 17th and five the 20th, each event
    // running from 01:00 to 02:00. Both are added before Start so that the calendar has them when
    // it sets up.
    settings.Add("SUNDAY", "weekendBonus", midnight + 2 * kDay + 3600, midnight + 2 * kDay + 7200);
    settings.Add("WEDNESDAY", "weekendBonus", midnight + 5 * kDay + 3600, midnight + 5 * kDay + 7200);
    Start();
    ASSERT_NE(Open(), nullptr);
    const auto& cards = opened->DateView()->EventCards();
    ASSERT_EQ(cards.size(), 2u);
    // Cards are found by day of the year, which in January is the day of the month. The width is
    // read from the card's label.
    const auto width = [&](int dayOfYear) {
        return cards.at(dayOfYear)->eventLabel->sceneObject().getComponent<eng::UiRect>()->size().x;
    };
    EXPECT_FLOAT_EQ(width(17), width(20) * MenuCalendarDateView::SUNDAY_CARD_WIDTH);
    EXPECT_EQ(cards.at(17)->eventLabel->text, "?SUNDAY_NAME");
    // Selecting the day raises its card; selecting it again does nothing, not even the sound.
    CalendarDayNode* sunday = nullptr;
    // Some cells may have no day, so GridDay is checked before it is read.
    for (const auto& node : opened->DateView()->CalendarDayNodes)
        if (node->GridDay() && node->GridDay()->DayOfYear() == 17) sunday = node.get();
    ASSERT_NE(sunday, nullptr);
    sunday->NodeButton->invoke();
    EXPECT_FLOAT_EQ(cards.at(17)->sceneObject().transform().localScale().x, 1.2f);
    EXPECT_EQ(opened->DateView()->SelectDayDesc->text, "?SUNDAY_DESC");
    // Counted after the first press, so its own sound is left out and only one from the second
    // press would show.
    const std::size_t sounds = audio.played.size();
    sunday->NodeButton->invoke();
    EXPECT_EQ(audio.played.size(), sounds);
}

TEST_F(MenuCalendarViewTest, OfflineTheNewsletterAndSocialButtonsAreNotUsable) {
    // Set before the menu opens, because the first check is on the state it starts with and no
    // change is announced until later.
    server.online = false;
    Start();
    ASSERT_NE(Open(), nullptr);
    auto& social = *opened->SocialMediaView();
    const auto usable = [&] {
        return std::vector<bool>{social.LinkMailButton->interactable, social.LinkFacebookButton->interactable,
                                 social.LinkTiktokButton->interactable,
                                 social.LinkInstagramButton->interactable};
    };
    EXPECT_EQ(usable(), std::vector<bool>(4, false));
    // The notifications button does not follow the connection: it stays usable offline and after
    // each change.
    EXPECT_TRUE(social.EnableNotificationsButton->interactable);
    ASSERT_EQ(server.subscribers.size(), 1u);
    // The menu is told directly and must change its buttons within the call, as no frame runs
    // before the check.
    server.subscribers.front()->GoOnline();
    EXPECT_EQ(usable(), std::vector<bool>(4, true));
    server.subscribers.front()->GoOffline();
    EXPECT_EQ(usable(), std::vector<bool>(4, false));
    EXPECT_TRUE(social.EnableNotificationsButton->interactable);
    opened->sceneObject().destroy();
    // Cleared so that the fixture's destructor does not destroy the menu a second time.
    opened = nullptr;
    engine.tick(kFrame);
    EXPECT_TRUE(server.subscribers.empty());
}

// The game scene's container goes before the menu's scene (the game's end): the menu lets go of the
// platform server then, which may go first, and its scene goes later without reaching it.
TEST_F(MenuCalendarViewTest, TheMenuLetsGoOfThePlatformServerAsTheGameScenesContainerGoes) {
    Start();
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(server.subscribers.size(), 1u);
    // The container goes while the menu still exists, and the subscription has to end within this
    // call, without waiting for a frame or for the menu's own end.
    game.teardown();
    EXPECT_TRUE(server.subscribers.empty());
    opened->sceneObject().destroy();
    opened = nullptr;
    engine.tick(kFrame);
    EXPECT_TRUE(server.subscribers.empty());
}

}  // namespace menu_calendar_view_test
}  // namespace
