// The daily reward: the saved claim record read by month, the login streak and its reward, the beetle
// bank, a claim paid once across a double tap and a restart and whole or not at all for any save made
// during it, a broken saved month skipped and kept, the midnight countdown, the calendar's mini events
// and its alarms, one pair per item.
#include "platform/Managers/CalendarManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeZone.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Data/UserBucket.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/CalendarSettings.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"

namespace {

using VerrinGamePlatform::Managers::CalendarManager;

// 2023-12-09 12:00:00 UTC, day 343 of 2023.
constexpr std::int64_t Noon = 19700LL * 86400 + 12 * 3600;

class CalendarManagerTest : public test::PlayerInventoryFixture {
protected:
    CalendarManagerTest() {
        eng::deviceClock().SetLocalZone(eng::TimeZone::Utc());
        time.SetEpoch(Noon);
    }

    std::unique_ptr<CalendarManager> Started() {
        auto calendar = std::make_unique<CalendarManager>();
        calendar->Init(*inventory, time, nullptr, &misc, nullptr);
        calendar->ManualStart();
        return calendar;
    }

    eng::FlatMap<std::string, std::string>& Claims() { return save.userData.calendarData; }
    void SetScore(int score) { save.playerBucket.Inventory.score = score; }
};

TEST_F(CalendarManagerTest, TheRewardGrowsWithTheScoreAndRoundsHalvesToEven) {
    auto calendar = Started();
    struct Case {
        int score;
        int multiplier;
        int coins;
    };
    const Case cases[] = {{0, 1, 0}, {0, 2, 10}, {275, 1, 20}, {525, 1, 20}, {1000, 3, 130}};
    for (const Case& c : cases) {
        SetScore(c.score);
        EXPECT_EQ(calendar->CalcRewardCoins(c.multiplier), c.coins) << c.score << " x" << c.multiplier;
    }
}

TEST_F(CalendarManagerTest, TheStreakCountsTheClaimedDaysBeforeTodayUpToTen) {
    struct Case {
        const char* december;  // the first nine days of December 2023, today the 9th
        const char* november;
        int streak;
    };
    const Case cases[] = {{"00000111", "", 3},
                          {"11111110", "", 0},  // yesterday unclaimed
                          {"11111111", "111111111111111111111111111111", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.december);
        Claims().clear();
        Claims()["122023"] = c.december;
        if (*c.november) Claims()["112023"] = c.november;
        auto calendar = Started();
        EXPECT_EQ(calendar->GetLoginStreakDays(false, true), c.streak);
    }
    // Uncapped and with today once claimed: 30 days of November, 8 of December and today.
    auto calendar = Started();
    calendar->ClaimTodayReward();
    EXPECT_EQ(calendar->GetLoginStreakDays(true, false), 39);
}

TEST_F(CalendarManagerTest, TodaysRewardIsPaidOnceAlsoWhenClaimedAgainAfterARestart) {
    SetScore(0);
    Claims()["122023"] = "00000111";
    auto calendar = Started();
    EXPECT_FALSE(calendar->HasTodayRewardClaimed());
    const std::int64_t before = sc();
    EXPECT_EQ(calendar->GetTomorrowRewardCoins(), calendar->CalcRewardCoins(5));
    EXPECT_EQ(calendar->ClaimTodayReward(), calendar->CalcRewardCoins(4));
    EXPECT_EQ(sc(), before + 20);
    EXPECT_EQ(Claims()["122023"], "000001111" + std::string(22, '0'));
    EXPECT_TRUE(calendar->HasTodayRewardClaimed());
    EXPECT_EQ(calendar->ClaimTodayReward(), 0);

    // The next game scene's calendar reads the claim from the save and pays nothing more.
    calendar->CleanupManager();
    calendar.reset();
    auto next = Started();
    EXPECT_TRUE(next->HasTodayRewardClaimed());
    EXPECT_EQ(next->ClaimTodayReward(), 0);
    EXPECT_EQ(sc(), before + 20);
    // The next day's claim is open again.
    time.SetEpoch(Noon + 86400);
    EXPECT_EQ(next->ClaimTodayReward(), next->CalcRewardCoins(5));
}

TEST_F(CalendarManagerTest, AClaimPaysTheStreaksRewardAndSavesTwoHCUpToTheBanksCap) {
    struct Case {
        int claimedBefore;  // days claimed in a row before today
        int savings;
        int multiplier;
        int savingsAfter;
        const char* streakText;  // after the claim, today included, uncapped
    };
    const Case cases[] = {
        {0, 0, 1, 2, "1 ?DAY"},         {3, 10, 4, 12, "4 ?DAYS"}, {15, 199, 11, 200, "16 ?DAYS"},
        {15, 200, 11, 200, "16 ?DAYS"}, {1, -5, 2, 2, "2 ?DAYS"},  // a negative saving reads 0
    };
    test::FakeLocalisationProvider texts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimedBefore);
        Claims().clear();
        // Today is 9 December 2023; the claimed days run back from the 8th into November.
        for (int k = 1; k <= c.claimedBefore; ++k) {
            const eng::DateTime day = eng::DateTime(2023, 12, 9).AddDays(-k);
            inventory->ModifyCalendarRewardClaimData(day);
        }
        save.userData.beetleBankSavings = c.savings;
        SetScore(1000);
        auto calendar = std::make_unique<CalendarManager>();
        calendar->Init(*inventory, time, nullptr, &misc, nullptr, &texts);
        calendar->ManualStart();
        EXPECT_EQ(calendar->GetLoginStreakDays(false, true), std::min(c.claimedBefore, 10));
        const int expected = calendar->CalcRewardCoins(c.multiplier);
        const std::int64_t before = sc();
        EXPECT_EQ(calendar->ClaimTodayReward(), expected);
        EXPECT_EQ(sc(), before + expected);
        EXPECT_EQ(save.userData.beetleBankSavings, c.savingsAfter);
        EXPECT_EQ(calendar->BeetleBankSavingsBeforeClaim(), std::max(0, c.savings));
        EXPECT_EQ(calendar->GetLoginStreakDaysString(), c.streakText);
    }
}

TEST_F(CalendarManagerTest, TodayIsClaimedOnceAcrossADoubleTapAndARestart) {
    SetScore(1000);
    save.userData.beetleBankSavings = 10;
    auto calendar = Started();
    const std::int64_t before = sc();
    // A double tap: two claims in one frame, then a tap on today's cell of a grid built afterwards.
    const int paid = calendar->ClaimTodayReward();
    EXPECT_EQ(paid, 40);
    EXPECT_EQ(calendar->ClaimTodayReward(), 0);
    calendar->GetGridDayListByMonthOffset(0);
    ASSERT_NE(calendar->TodayGridDay(), nullptr);
    EXPECT_TRUE(calendar->TodayGridDay()->IsRewardClaimed);
    EXPECT_EQ(calendar->ClaimTodayReward(), 0);
    engine.tickFrames(2, 0.1);
    EXPECT_EQ(sc(), before + paid);
    EXPECT_EQ(save.userData.beetleBankSavings, 12);

    // A restart: the save read back from its text, and a new calendar over it.
    const std::string written = save.ToJson();
    calendar->CleanupManager();
    calendar.reset();
    Claims().clear();
    save.userData.beetleBankSavings = 0;
    save.playerBucket.Inventory.hd = 0;
    save.FromJsonOverwrite(written);
    auto next = Started();
    EXPECT_TRUE(next->HasTodayRewardClaimed());
    EXPECT_EQ(next->ClaimTodayReward(), 0);
    EXPECT_EQ(sc(), before + paid);
    EXPECT_EQ(save.userData.beetleBankSavings, 12);
}

TEST_F(CalendarManagerTest, AClaimCutByAKillPaysAndRecordsBothOrNeither) {
    SetScore(1000);
    save.userData.beetleBankSavings = 50;
    auto calendar = Started();
    const std::int64_t scBefore = sc();
    // What a save would write at each moment anything is told during the claim: a listener that saves,
    // or a kill right after it, keeps that state.
    struct State {
        bool claimed;
        std::int64_t sc;
        int savings;
    };
    std::vector<State> seen;
    auto snapshot = [&] {
        const auto found = Claims().find("122023");
        const bool claimed = found != Claims().end() && found->second.size() > 8 && found->second[8] == '1';
        seen.push_back({claimed, sc(), save.userData.beetleBankSavings});
    };
    calendar->OnDailyRewardRefreshed.add([&](bool) { snapshot(); });
    calendar->SetupActions([&](eng::Ref<eng::SceneObject>, eng::Vector3, int) { snapshot(); });
    inventory->OnSetSC.add([&](std::int64_t) { snapshot(); });
    const eng::Delegate<std::string, int> currency([&](const std::string&, int) { snapshot(); });
    auto& bus = VerrinGamePlatform::Managers::MessagePost<std::string, int>::Instance();
    bus.Listen(VerrinGamePlatform::Managers::MessageIDs::OnCurrencyChanged, currency);
    snapshot();  // a kill before the tap
    const int paid = calendar->ClaimTodayReward();
    snapshot();  // a kill after it
    bus.Unlisten(VerrinGamePlatform::Managers::MessageIDs::OnCurrencyChanged, currency);
    ASSERT_GT(paid, 0);
    ASSERT_GE(seen.size(), 4u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        const State& state = seen[i];
        if (state.claimed) {
            EXPECT_EQ(state.sc, scBefore + paid);
            EXPECT_EQ(state.savings, 52);
        } else {
            EXPECT_EQ(state.sc, scBefore);
            EXPECT_EQ(state.savings, 50);
        }
    }
    EXPECT_FALSE(seen.front().claimed);
    EXPECT_TRUE(seen.back().claimed);
}

TEST_F(CalendarManagerTest, TheStartTellsTheRewardAvailableOnlyWhenTodayIsUnclaimed) {
    struct Case {
        const char* december;
        bool available;
    };
    for (const Case& c : {Case{"000000001", false}, Case{"000000010", true}, Case{"", true}}) {
        SCOPED_TRACE(c.december);
        Claims().clear();
        if (*c.december) Claims()["122023"] = c.december;
        CalendarManager calendar;
        calendar.Init(*inventory, time, nullptr, &misc, nullptr);
        std::vector<bool> told;
        calendar.OnDailyRewardRefreshed.add([&](bool available) { told.push_back(available); });
        calendar.ManualStart();
        EXPECT_EQ(told, std::vector<bool>{c.available});
    }
}

TEST_F(CalendarManagerTest, ASavedMonthThatDoesNotReadIsSkippedLoggedAndKept) {
    Claims()["122023"] = "00000111";
    Claims()["1x2023"] = "1111";
    Claims()["132023"] = "1";
    Claims()["112023"] = "10a";
    Claims()["102023"] = std::string(32, '1');  // longer than October
    const auto saved = Claims();
    auto calendar = Started();
    const auto days = calendar->GetClaimedDaysOfYear(2023);
    ASSERT_TRUE(days.has_value());
    // The unreadable keys are skipped; a day string of the wrong length or with stray characters still
    // tells its claimed days (October's 31, the 1st of November), the extra character ignored.
    std::vector<int> expected;
    for (int day = 274; day <= 304; ++day) expected.push_back(day);
    for (int day : {305, 340, 341, 342}) expected.push_back(day);
    EXPECT_EQ(*days, expected);
    EXPECT_EQ(Claims(), saved);
    calendar->GetLoginStreakDays(false, true);
    // Each broken month is told once, however often the claims are read.
    EXPECT_EQ(log.lines(eng::LogType::Error).size(), 2u);
    // A claim writes today's day and leaves the broken months as they were.
    calendar->ClaimTodayReward();
    EXPECT_EQ(Claims()["1x2023"], "1111");
    EXPECT_EQ(Claims()["112023"], "10a");
    EXPECT_EQ(Claims()["102023"], std::string(32, '1'));
}

TEST_F(CalendarManagerTest, AClaimOnAMonthTooLongOrTooShortIsPaidOnceAndTheTextNeverCut) {
    struct Case {
        std::string december;
        std::string after;
    };
    const Case cases[] = {
        {"0000000" + std::string(30, '0'), "000000001" + std::string(28, '0')},  // 37 characters
        {"00", "000000001" + std::string(22, '0')},                              // padded to 31
        {"00000000x" + std::string(22, '0'), "000000001" + std::string(22, '0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.december);
        Claims().clear();
        Claims()["122023"] = c.december;
        SetScore(1000);
        auto calendar = Started();
        const std::int64_t before = sc();
        EXPECT_EQ(calendar->ClaimTodayReward(), 40);
        EXPECT_EQ(Claims()["122023"], c.after);
        EXPECT_TRUE(calendar->HasTodayRewardClaimed());
        EXPECT_EQ(calendar->ClaimTodayReward(), 0);
        EXPECT_EQ(Started()->ClaimTodayReward(), 0);
        EXPECT_EQ(sc(), before + 40);
    }
}

TEST_F(CalendarManagerTest, ClaimsBeforeTheStartOrAfterTheCleanUpTellAnUnclaimedDayAndPayNothing) {
    // A claimed day, so what the start tells shows whether it read the claims first.
    Claims()["122023"] = "000000001";
    CalendarManager calendar;
    calendar.Init(*inventory, time, nullptr, &misc, nullptr);
    EXPECT_FALSE(calendar.HasTodayRewardClaimed());
    EXPECT_EQ(calendar.ClaimTodayReward(), 0);
    std::vector<bool> told;
    calendar.OnDailyRewardRefreshed.add([&](bool available) { told.push_back(available); });
    calendar.ManualStart();
    // The claims are read before the start tells the reward's state: today is claimed, so no badge.
    EXPECT_EQ(told, (std::vector<bool>{false}));
    EXPECT_TRUE(calendar.HasTodayRewardClaimed());
    calendar.CleanupManager();
    EXPECT_FALSE(calendar.HasTodayRewardClaimed());
}

// With this game's calendar and the shared runner: the next mini event, the alarms of the unfinished
// items and the midnight countdown.
class CalendarTimingTest : public CalendarManagerTest {
protected:
    CalendarTimingTest() { calendar.Init(*inventory, time, &settings, &misc, &runner); }
    void Item(std::string id, std::string type, std::int64_t start, std::int64_t end, int miniEvent = 0) {
        settings.Add(std::move(id), std::move(type), start, end, miniEvent);
    }

    test::CalendarSettings settings;
    Gatewise::CoroutineManager& runner =
        engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
    CalendarManager calendar;
};

TEST_F(CalendarTimingTest, TheNextMiniEventIsTheSoonestToStartAndEachUnfinishedItemTellsItsStartAndEnd) {
    using VerrinGamePlatform::Managers::MessageIDs;
    Item("over", "weekendBonus", Noon - 20, Noon - 10);
    Item("later", "miniEvent", Noon + 50, Noon + 60);
    Item("soon", "event", Noon + 5, Noon + 8, 2);
    Item("running", "weekendBonus", Noon - 5, Noon + 3);
    ASSERT_TRUE(calendar.GetNextRunningMiniEvent().has_value());
    EXPECT_EQ(calendar.GetNextRunningMiniEvent()->id, "soon");
    EXPECT_EQ(calendar.GetAllEventsOfType("event").size(), 0u);
    EXPECT_EQ(calendar.GetAllEventsOfType("weekendBonus").size(), 2u);

    test::BusRecorder<std::string> heard({MessageIDs::OnWeekendBonusStarted, MessageIDs::OnWeekendBonusEnded,
                                          MessageIDs::OnEventStarted, MessageIDs::OnEventEnded});
    calendar.ManualStart();
    engine.tickSeconds(0.1);
    ASSERT_EQ(heard.messages.size(), 1u);
    EXPECT_EQ(heard.messages[0].first, MessageIDs::OnWeekendBonusStarted);
    EXPECT_EQ(std::get<0>(heard.messages[0].second), "running");
    engine.tickSeconds(3.5);
    ASSERT_EQ(heard.messages.size(), 2u);
    EXPECT_EQ(heard.messages[1].first, MessageIDs::OnWeekendBonusEnded);
    // Nothing is told of the item that is over.
    for (const auto& message : heard.messages) EXPECT_NE(std::get<0>(message.second), "over");
}

TEST_F(CalendarTimingTest, RepeatedAlarmSetUpsSendEachStartAndEndOnce) {
    using VerrinGamePlatform::Managers::MessageIDs;
    Item("running", "event", Noon - 5, Noon + 3);
    Item("soon", "miniEvent", Noon + 2, Noon + 4);
    test::BusRecorder<std::string> heard({MessageIDs::OnEventStarted, MessageIDs::OnEventEnded,
                                          MessageIDs::OnMiniEventStarted, MessageIDs::OnMiniEventEnded});
    calendar.ManualStart();
    // The running item's start comes on the next frame.
    engine.tickFrames(1, 0.02);
    ASSERT_EQ(heard.messages.size(), 1u);
    EXPECT_EQ(heard.messages[0].first, MessageIDs::OnEventStarted);
    // The bottom bar's unlock and a second set-up keep the pairs already set.
    calendar.CalendarUnlocked();
    calendar.SetAlarmsForUnfinishedEvents();
    EXPECT_EQ(calendar.AlarmCount(), 2u);
    engine.tickSeconds(6.0);
    std::vector<std::pair<MessageIDs, std::string>> got;
    for (const auto& [id, payload] : heard.messages) got.emplace_back(id, std::get<0>(payload));
    EXPECT_EQ(got, (std::vector<std::pair<MessageIDs, std::string>>{{MessageIDs::OnEventStarted, "running"},
                                                                    {MessageIDs::OnMiniEventStarted, "soon"},
                                                                    {MessageIDs::OnEventEnded, "running"},
                                                                    {MessageIDs::OnMiniEventEnded, "soon"}}));
}

TEST_F(CalendarTimingTest, AnItemWhoseTimesChangedGetsItsPairReplacedWithoutASecondStart) {
    using VerrinGamePlatform::Managers::MessageIDs;
    Item("moved", "weekendBonus", Noon - 5, Noon + 3);
    Item("later", "weekendBonus", Noon + 2, Noon + 4);
    test::BusRecorder<std::string> heard(
        {MessageIDs::OnWeekendBonusStarted, MessageIDs::OnWeekendBonusEnded});
    calendar.ManualStart();
    engine.tickFrames(1, 0.02);
    // A refreshed calendar moves both items' times on.
    auto& items = settings.Items();
    items[0].endTime = Noon + 6;
    items[1].startTime = Noon + 4;
    items[1].endTime = Noon + 5;
    calendar.SetAlarmsForUnfinishedEvents();
    engine.tickSeconds(3.5);
    std::vector<std::pair<MessageIDs, std::string>> got;
    for (const auto& [id, payload] : heard.messages) got.emplace_back(id, std::get<0>(payload));
    // Neither the old end of "moved" nor the old start of "later" comes.
    EXPECT_EQ(
        got, (std::vector<std::pair<MessageIDs, std::string>>{{MessageIDs::OnWeekendBonusStarted, "moved"}}));
    engine.tickSeconds(3.0);
    got.clear();
    for (const auto& [id, payload] : heard.messages) got.emplace_back(id, std::get<0>(payload));
    EXPECT_EQ(got,
              (std::vector<std::pair<MessageIDs, std::string>>{{MessageIDs::OnWeekendBonusStarted, "moved"},
                                                               {MessageIDs::OnWeekendBonusStarted, "later"},
                                                               {MessageIDs::OnWeekendBonusEnded, "later"},
                                                               {MessageIDs::OnWeekendBonusEnded, "moved"}}));
}

TEST_F(CalendarTimingTest, AClaimedDayCountsDownToTheNextLocalMidnightAndThenTellsTheRewardAvailable) {
    time.SetEpoch(19700LL * 86400 + 86400 - 3);  // 23:59:57
    calendar.ManualStart();
    std::vector<bool> told;
    calendar.OnDailyRewardRefreshed.add([&](bool available) { told.push_back(available); });
    calendar.HandleRewardRefreshTimerSetUp(true);
    calendar.HandleRewardRefreshTimerSetUp(false);
    calendar.HandleRewardRefreshTimerSetUp(false);  // the first countdown gives way
    engine.tickSeconds(2.0);
    EXPECT_TRUE(told.empty());
    for (int i = 0; i < 30 && told.empty(); ++i) engine.tickSeconds(0.5);
    EXPECT_EQ(told, (std::vector<bool>{true}));
    engine.tickSeconds(3.0);
    EXPECT_EQ(told, (std::vector<bool>{true}));
}

TEST(CalendarManagerReadTest, ReadsTheDaysOfTheAskedYearOnly) {
    std::vector<std::string> rejected;
    const auto days = CalendarManager::ReadClaimedDays(
        {{"012024", "1"}, {"122024", std::string(30, '0') + "1"}, {"022023", "01"}, {"", "1"}, {"-12024", "1"}},
        2024, &rejected);
    // 31 December of a leap year is day 366.
    EXPECT_EQ(days, (std::vector<int>{1, 366}));
    EXPECT_EQ(rejected, (std::vector<std::string>{"", "-12024"}));
}

}  // namespace
