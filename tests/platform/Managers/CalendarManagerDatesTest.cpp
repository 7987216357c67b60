// The calendar's dates in a zone with daylight-saving changes: the dates each item marks (across a change
// of the clocks), the month grids and today's cell, the claim of a leap year's last day, the selected
// day's texts, the date suffixes by language, and an item whose times are no dates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeZone.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Data/UserBucket.h"
#include "platform/Managers/CalendarManager.h"
#include "tests/support/CalendarSettings.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using VerrinGamePlatform::Managers::CalendarEvent;
using VerrinGamePlatform::Managers::CalendarGridDay;
using VerrinGamePlatform::Managers::CalendarManager;

// Paris times: Friday 29 March 2024 00:00 (the clocks go forward on the Sunday) and Monday 1 April 00:00;
// Wednesday 10 April 10:00 and Thursday 11 April 09:00; Monday 15 April 12:00, "today".
constexpr std::int64_t FridayMidnight = 1711666800;
constexpr std::int64_t MondayMidnight = 1711922400;
constexpr std::int64_t WednesdayTen = 1712736000;
constexpr std::int64_t ThursdayNine = 1712818800;
constexpr std::int64_t AprilFifteenthNoon = 1713175200;

// The texts with the language code the test sets.
class CalendarDatesTexts : public test::FakeLocalisationProvider {
public:
    std::string code = "en";
    std::string LanguageCode() const override { return code; }
};

class CalendarDatesTest : public test::PlayerInventoryFixture {
protected:
    CalendarDatesTest() {
        eng::deviceClock().SetLocalZone(eng::TimeZone::FindSystemTimeZoneById("Europe/Paris"));
        time.SetEpoch(AprilFifteenthNoon);
        calendar.Init(*inventory, time, &settings, &misc, nullptr, &texts);
    }
    void Item(std::string id, std::string type, std::int64_t start, std::int64_t end, int miniEvent = 0) {
        settings.Add(std::move(id), std::move(type), start, end, miniEvent);
    }
    // The days of the month (1-based) whose cells show the item, with their start and end marks.
    std::string Marks(const CalendarManager::GridDays& grid, const std::string& id) {
        std::string marks;
        for (const auto& cell : grid)
            if (cell->IsCurrentMonth && cell->EventItem != nullptr && cell->EventItem->ID() == id)
                marks += std::to_string(cell->DateTime.Day()) + (cell->IsEventStartDay ? "s" : "") +
                         (cell->IsEventEndDay ? "e" : "") + " ";
        return marks;
    }

    test::CalendarSettings settings;
    CalendarDatesTexts texts;
    CalendarManager calendar;
};

TEST_F(CalendarDatesTest, AnItemMarksItsWholeDaysFromItsStartAcrossAChangeOfTheClocks) {
    Item("weekend", "weekendBonus", FridayMidnight, MondayMidnight);
    Item("overnight", "miniEvent", WednesdayTen, ThursdayNine, 1);
    Item("theme", "environmentTheming", WednesdayTen, ThursdayNine);
    calendar.ManualStart();
    // Friday to Monday marks four dates, Monday its end; 10:00 to 09:00 marks only its start date.
    EXPECT_EQ(Marks(calendar.GetGridDayListInMonth(2024, 3), "weekend"), "29s 30 31 ");
    EXPECT_EQ(Marks(calendar.GetGridDayListInMonth(2024, 4), "weekend"), "1e ");
    EXPECT_EQ(Marks(calendar.GetGridDayListInMonth(2024, 4), "overnight"), "10s ");
    // The theming items are never on the calendar.
    EXPECT_EQ(Marks(calendar.GetGridDayListInMonth(2024, 4), "theme"), "");
    EXPECT_EQ(calendar.GetEventOfDate(eng::DateTime(2024, 4, 11, 8, 0, 0)), nullptr);
}

TEST_F(CalendarDatesTest, AGridHasSixWeeksFromTheMondayOnOrBeforeTheFirst) {
    struct Case {
        int year, month;
        int firstDay, firstMonth;  // the grid's first cell
        int leading;               // cells of the month before
    };
    const Case cases[] = {{2024, 9, 26, 8, 6},   // starts on a Sunday
                          {2024, 7, 1, 7, 0},    // starts on a Monday
                          {2024, 3, 26, 2, 4}};  // the clocks change within it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        const auto dates = CalendarManager::GetDateTimeListInMonth(c.year, c.month);
        ASSERT_EQ(dates.size(), 42u);
        EXPECT_EQ(dates.front().Day(), c.firstDay);
        EXPECT_EQ(dates.front().Month(), c.firstMonth);
        EXPECT_EQ(dates.front().DayOfWeek(), eng::DayOfWeek::Monday);
        for (std::size_t i = 1; i < dates.size(); ++i) EXPECT_EQ(dates[i].Hour(), 12);
        int leading = 0;
        for (const auto& date : dates) leading += date.Month() != c.month && date < dates[20];
        EXPECT_EQ(leading, c.leading);
    }
}

TEST_F(CalendarDatesTest, TodaysCellIsFoundAlsoInTheNextMonthsLeadingWeekAndTakesTheClaim) {
    time.SetEpoch(1714478400);  // Tuesday 30 April 2024 14:00 in Paris
    calendar.ManualStart();
    const auto may = calendar.GetGridDayListByMonthOffset(1);
    ASSERT_NE(calendar.TodayGridDay(), nullptr);
    EXPECT_EQ(calendar.TodayGridDay()->DateTime.Day(), 30);
    EXPECT_FALSE(calendar.TodayGridDay()->IsCurrentMonth);
    EXPECT_FALSE(calendar.TodayGridDay()->IsRewardClaimed);
    calendar.ClaimTodayReward();
    EXPECT_TRUE(calendar.TodayGridDay()->IsRewardClaimed);
    EXPECT_TRUE(
        calendar.GetGridDayListByMonthOffset(0)[29]->IsRewardClaimed);  // 30 April, from Monday the 1st
}

TEST_F(CalendarDatesTest, AClaimOnALeapYearsLastDayRecordsDay366) {
    time.SetEpoch(1735642800);  // 31 December 2024 12:00 in Paris
    calendar.ManualStart();
    calendar.ClaimTodayReward();
    EXPECT_EQ(save.userData.calendarData["122024"], std::string(30, '0') + "1");
    EXPECT_EQ(*calendar.GetClaimedDaysOfYear(2024), std::vector<int>{366});
}

TEST_F(CalendarDatesTest, TheSelectedDayTellsItsEventsTimesNameAndDescription) {
    Item("weekend", "weekendBonus", FridayMidnight, MondayMidnight);
    Item("overnight", "event", WednesdayTen, ThursdayNine, 2);      // a wisp event
    Item("festival", "microEvent", 1712934300, 1712934300 + 3600);  // 12 April 17:05, of a type not known
    Item("running", "miniEvent", AprilFifteenthNoon - 60, AprilFifteenthNoon + 60);
    settings.Items().back().minBuild = 5;
    calendar.ManualStart();
    const auto april = calendar.GetGridDayListInMonth(2024, 4);
    auto cell = [&](int day) -> const CalendarGridDay& {
        return *april[static_cast<std::size_t>(day)];
    };  // from 1 April
    const auto march = calendar.GetGridDayListInMonth(2024, 3);
    const CalendarGridDay& friday = *march[32];  // 29 March, the grid starting on 26 February
    ASSERT_EQ(friday.DateTime.Day(), 29);
    EXPECT_EQ(calendar.GetEventTimeString(friday), "?CALENDAR_PREFIX_BEGINS 0:00AM");
    EXPECT_EQ(calendar.GetEventTimeString(*march[33]), " ");
    EXPECT_EQ(calendar.GetEventTimeString(cell(0)), "?CALENDAR_PREFIX_FINISHES 0:00AM");
    EXPECT_EQ(calendar.GetEventTimeString(cell(9)), "?CALENDAR_PREFIX_BEGINS 10:00AM");
    EXPECT_EQ(calendar.GetEventTimeString(cell(11)), "?CALENDAR_PREFIX_BEGINS 17:05PM");
    EXPECT_EQ(calendar.GetEventName(friday), "?weekend_NAME");
    EXPECT_EQ(calendar.GetEventName(cell(9)), "?WISP_EVENT_NAME");
    EXPECT_EQ(calendar.GetEventDesc(cell(9)), "?MINI_EVENT_DESC");
    // An unknown type is shown as a weekend bonus.
    ASSERT_NE(cell(11).EventItem, nullptr);
    EXPECT_EQ(cell(11).EventItem->EventType(), CalendarEvent::EventTypes::WeekendBonus);
    EXPECT_EQ(calendar.GetEventName(cell(11)), "?festival_NAME");
    EXPECT_EQ(calendar.GetEventDesc(cell(11)), "?festival_DESC");
    // Running and needing a later build.
    EXPECT_EQ(calendar.GetEventDesc(cell(14)), "?UPDATE_REQUIRED_EVENT");
    EXPECT_EQ(calendar.GetEventName(cell(20)), std::nullopt);
    EXPECT_EQ(calendar.GetEventDesc(cell(20)), "?CALENDAR_NO_NEWS");
}

TEST_F(CalendarDatesTest, AnItemWhoseTimesAreNoDatesIsLeftOffAndLogged) {
    Item("negative", "weekendBonus", -86400, AprilFifteenthNoon);
    Item("beyond", "weekendBonus", AprilFifteenthNoon, 0x1'0000'0000LL);
    Item("fine", "weekendBonus", AprilFifteenthNoon - 3600, AprilFifteenthNoon + 3600);
    calendar.ManualStart();
    const auto april = calendar.GetGridDayListByMonthOffset(0);
    EXPECT_EQ(Marks(april, "fine"), "15se ");
    EXPECT_EQ(Marks(april, "negative") + Marks(april, "beyond"), "");
    EXPECT_EQ(log.lines(eng::LogType::Error).size(), 2u);
}

TEST(CalendarDateTextTest, DaysTakeTheirLanguagesSuffix) {
    struct Case {
        int day;
        const char* lang;
        const char* suffix;
    };
    const Case cases[] = {{1, "en", "st"},      {2, "en", "nd"},  {3, "en", "rd"},  {4, "en", "th"},
                          {11, "en", "th"},     {12, "en", "th"}, {13, "en", "th"}, {21, "en", "st"},
                          {22, "en", "nd"},     {23, "en", "rd"}, {31, "en", "st"}, {1, "fr", "er"},
                          {2, "fr", ""},        {1, "ja", "日"},  {1, "ko", "일"},  {1, "zh-Hans", "号"},
                          {1, "zh-Hant", "號"}, {1, "de", ""},    {1, "pl", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(CalendarManager::GetDaySuffix(c.day, c.lang), c.suffix) << c.day << " " << c.lang;
}

TEST_F(CalendarDatesTest, TheFullDateNamesTheMonthOrItsNumberInPolish) {
    texts.texts["CALENDAR_DATE_FULL"] = "{0} {1}";
    texts.texts["CALENDAR_MARCH"] = "March";
    struct Case {
        const char* language;
        int day;
        const char* text;
    };
    const Case cases[] = {
        {"en", 1, "1st March"}, {"fr", 1, "1er March"}, {"pl", 3, "3 .03"}, {"en", 22, "22nd March"}};
    for (const Case& c : cases) {
        texts.code = c.language;
        EXPECT_EQ(calendar.GetCalendarDateString(eng::DateTime(2024, 3, c.day)), c.text);
    }
}

}  // namespace
