// The daily reward: the saved claim record read by month, the login streak and its reward, a claim
// paid once also after a restart, a broken saved month skipped and kept, the midnight countdown and
// the calendar's mini events.
#include "platform/Managers/CalendarManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeZone.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Data/UserBucket.h"
#include "platform/Managers/MessageIDs.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"
#include "tests/support/PlayerInventoryFixture.h"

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
    EXPECT_EQ(*days, (std::vector<int>{340, 341, 342}));
    EXPECT_EQ(Claims(), saved);
    EXPECT_GE(log.lines(eng::LogType::Error).size(), 4u);
    // A claim writes today's day and leaves the broken months as they were.
    calendar->ClaimTodayReward();
    EXPECT_EQ(Claims()["1x2023"], "1111");
    EXPECT_EQ(Claims()["112023"], "10a");
}

TEST_F(CalendarManagerTest, ClaimsBeforeTheStartOrAfterTheCleanUpTellAnUnclaimedDayAndPayNothing) {
    Claims()["122023"] = "000000001";
    CalendarManager calendar;
    calendar.Init(*inventory, time, nullptr, &misc, nullptr);
    EXPECT_FALSE(calendar.HasTodayRewardClaimed());
    EXPECT_EQ(calendar.ClaimTodayReward(), 0);
    std::vector<bool> told;
    calendar.OnDailyRewardRefreshed.add([&](bool available) { told.push_back(available); });
    calendar.ManualStart();
    // At the start the lookup is not ready yet, so the reward is told available.
    EXPECT_EQ(told, (std::vector<bool>{true}));
    EXPECT_TRUE(calendar.HasTodayRewardClaimed());
    calendar.CleanupManager();
    EXPECT_FALSE(calendar.HasTodayRewardClaimed());
}

// With this game's calendar and the shared runner: the next mini event, the alarms of the unfinished
// items and the midnight countdown.
class CalendarTimingTest : public CalendarManagerTest {
protected:
    CalendarTimingTest() {
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        settings.Data->settings.emplace();
        settings.Data->settings->platformSettings.emplace();
        settings.Data->settings->platformSettings->Glissom.emplace();
        calendar.Init(*inventory, time, &settings, &misc, &runner);
    }
    void Item(std::string id, std::string type, std::int64_t start, std::int64_t end, int miniEvent = 0) {
        Stagehold::CalendarItem item;
        item.id = std::move(id);
        item.type = std::move(type);
        item.startTime = start;
        item.endTime = end;
        item.isMiniEvent = miniEvent;
        settings.Data->settings->platformSettings->Glissom->calendar.push_back(item);
    }

    Stagehold::PlatformSettingsManager settings;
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
