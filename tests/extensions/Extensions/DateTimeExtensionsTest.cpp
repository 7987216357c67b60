/*
 * Checks the DateTime helpers: Unix time conversion, a short date format, rounding to a span, the
 * next midnight and moving a time out of a daily window. Expected values are compared by ticks and
 * by kind, so a helper that computes the right moment but loses its Utc or Local mark fails. The
 * tables pair ordinary cases with boundaries such as exact multiples, window edges and the end of
 * the calendar.
 */
#include "extensions/Extensions/DateTimeExtensions.h"

#include <gtest/gtest.h>
#include "engine/Runtime/InvalidOperationException.h"

#include <cstdint>
#include <stdexcept>

#include "engine/Runtime/Engine.h"
#include "engine/Text/ArgumentOutOfRangeException.h"
#include "engine/Time/DeviceClock.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::DateTime;
using eng::DateTimeKind;
using eng::TimeSpan;
using Quorrel::Extensions::DateTimeExtensions;

// Kind is compared separately because the tick count does not carry it; the "o" format in the
// messages shows the full precision.
void expectSame(DateTime actual, DateTime expected) {
    EXPECT_EQ(actual.Ticks(), expected.Ticks()) << actual.ToString("o") << " vs " << expected.ToString("o");
    EXPECT_EQ(actual.Kind(), expected.Kind()) << actual.ToString("o");
}

TEST(DateTimeExtensions, UnixSecondsBecomeUtcOrLocalTime) {
    eng::Engine engine{test::engineOptions()};
    // Fixes the local zone at two hours ahead of UTC, so the local expectations do not depend on
    // the machine that runs the test.
    eng::deviceClock().SetLocalZone(eng::TimeZone(TimeSpan::FromHours(2), "Test"));
    expectSame(DateTimeExtensions::FromUnixEpochToUTC(0), DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // Seconds before the epoch count backwards: -1 is the last second of 1969.
    expectSame(DateTimeExtensions::FromUnixEpochToUTC(std::int64_t{-1}),
               DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc));
    // The largest unsigned 32-bit value has to be taken as unsigned. Read as a signed int it would
    // be -1 and land in 1969 instead of 2106.
    expectSame(DateTimeExtensions::FromUnixEpochToUTC(std::uint32_t{4294967295u}),
               DateTime(2106, 2, 7, 6, 28, 15, DateTimeKind::Utc));
    expectSame(DateTimeExtensions::FromUnixEpochToUTC(std::int64_t{1709812800}),
               DateTime(2024, 3, 7, 12, 0, 0, DateTimeKind::Utc));

    // Second 0 is 00:00 UTC, hence 02:00 in the zone set above.
    expectSame(DateTimeExtensions::FromUnixEpochToLocal(0),
               DateTime(1970, 1, 1, 2, 0, 0, DateTimeKind::Local));
    expectSame(DateTimeExtensions::FromUnixEpochToLocal(std::uint32_t{1709812800u}),
               DateTime(2024, 3, 7, 14, 0, 0, DateTimeKind::Local));

    // 300 billion seconds are roughly 9,500 years, which from 1970 leads past year 9999, the last
    // a DateTime can hold.
    EXPECT_THROW(DateTimeExtensions::FromUnixEpochToUTC(std::int64_t{300'000'000'000}),
                 eng::ArgumentOutOfRangeException);
}

TEST(DateTimeExtensions, ConvertDateTimeToDDMMYYPutsTheMonthFirstWithoutPadding) {
    // Pins the real output, month/day/year, whatever the name suggests. The year is its last two
    // digits as a plain number, so 2005 gives "5" and 2000 gives "0".
    EXPECT_EQ(DateTimeExtensions::ConvertDateTimeToDDMMYY(DateTime(2024, 3, 7)), "3/7/24");
    EXPECT_EQ(DateTimeExtensions::ConvertDateTimeToDDMMYY(DateTime(2005, 12, 25)), "12/25/5");
    EXPECT_EQ(DateTimeExtensions::ConvertDateTimeToDDMMYY(DateTime(2000, 1, 1)), "1/1/0");
}

TEST(DateTimeExtensions, RoundingGoesToMultiplesOfTheSpanAndKeepsTheKind) {
    struct Case {
        DateTime time;
        TimeSpan span;
        DateTime up;
        DateTime down;
    };
    const TimeSpan quarter = TimeSpan::FromMinutes(15);
    // With a quarter of an hour, 10:07 goes up to 10:15 and down to 10:00. The first three rows
    // repeat this for the Utc, Local and default kinds, each of which must survive.
    const Case cases[] = {
        {DateTime(2024, 3, 7, 10, 7, 0, DateTimeKind::Utc), quarter,
         DateTime(2024, 3, 7, 10, 15, 0, DateTimeKind::Utc),
         DateTime(2024, 3, 7, 10, 0, 0, DateTimeKind::Utc)},
        {DateTime(2024, 3, 7, 10, 7, 0, DateTimeKind::Local), quarter,
         DateTime(2024, 3, 7, 10, 15, 0, DateTimeKind::Local),
         DateTime(2024, 3, 7, 10, 0, 0, DateTimeKind::Local)},
        {DateTime(2024, 3, 7, 10, 7, 0), quarter, DateTime(2024, 3, 7, 10, 15, 0),
         DateTime(2024, 3, 7, 10, 0, 0)},
        // On a multiple both stay.
        {DateTime(2024, 3, 7, 10, 30, 0, DateTimeKind::Utc), quarter,
         DateTime(2024, 3, 7, 10, 30, 0, DateTimeKind::Utc),
         DateTime(2024, 3, 7, 10, 30, 0, DateTimeKind::Utc)},
        // A zero span changes nothing; a negative span rounds as its length.
        {DateTime(2024, 3, 7, 10, 7, 3, DateTimeKind::Utc), TimeSpan::Zero(),
         DateTime(2024, 3, 7, 10, 7, 3, DateTimeKind::Utc),
         DateTime(2024, 3, 7, 10, 7, 3, DateTimeKind::Utc)},
        {DateTime(2024, 3, 7, 10, 7, 0, DateTimeKind::Utc), -quarter,
         DateTime(2024, 3, 7, 10, 15, 0, DateTimeKind::Utc),
         DateTime(2024, 3, 7, 10, 0, 0, DateTimeKind::Utc)},
    };
    for (const Case& c : cases) {
        expectSame(DateTimeExtensions::RoundUp(c.time, c.span), c.up);
        expectSame(DateTimeExtensions::RoundDown(c.time, c.span), c.down);
    }
}

TEST(DateTimeExtensions, RoundingPastTheCalendarThrowsInsteadOfWrapping) {
    // Spans longer than the whole calendar round down to its start and have no multiple above.
    for (const TimeSpan huge : {TimeSpan::MaxValue(), TimeSpan::MinValue()}) {
        // Multiples are counted from the start of year 1, so for a span longer than the calendar
        // the only one at or below any date is 0001-01-01. MinValue() must act like MaxValue(),
        // since a negative span rounds by its length.
        expectSame(DateTimeExtensions::RoundDown(DateTime(2024, 3, 7), huge), DateTime(1, 1, 1));
        EXPECT_THROW(DateTimeExtensions::RoundUp(DateTime(2024, 3, 7), huge),
                     eng::ArgumentOutOfRangeException);
    }
    // The last moment of 9999-12-31 would round up to the first day of year 10000, which does not
    // exist.
    EXPECT_THROW(DateTimeExtensions::RoundUp(DateTime::MaxValue(), TimeSpan::FromDays(1)),
                 eng::ArgumentOutOfRangeException);
    expectSame(DateTimeExtensions::RoundDown(DateTime::MaxValue(), TimeSpan::FromDays(1)),
               DateTime(9999, 12, 31));
}

TEST(DateTimeExtensions, MidnightIsTheNextOneOrTheTimeItself) {
    expectSame(DateTimeExtensions::Midnight(DateTime(2024, 3, 7, 23, 59, 0, DateTimeKind::Utc)),
               DateTime(2024, 3, 8, 0, 0, 0, DateTimeKind::Utc));
    // One second past midnight already counts towards the next day, here across the end of the
    // year.
    expectSame(DateTimeExtensions::Midnight(DateTime(2024, 12, 31, 0, 0, 1, DateTimeKind::Local)),
               DateTime(2025, 1, 1, 0, 0, 0, DateTimeKind::Local));
    // Exactly midnight is returned unchanged, just as rounding up leaves an exact multiple alone.
    expectSame(DateTimeExtensions::Midnight(DateTime(2024, 3, 7)), DateTime(2024, 3, 7));
}

TEST(DateTimeExtensions, SkipTimeOfDaySegmentMovesTimesInsideTheWindowToItsEnd) {
    struct Case {
        float from;
        float to;
        DateTime time;
        DateTime expected;
    };
    // The window includes its start and excludes its end: with 22 to 6, 22:00 moves and 06:00
    // stays. When it wraps, a time before midnight goes to 6:00 on the next day, but one after
    // midnight goes to 6:00 on the same day. Hours may be fractions: 10.25 is 10:15.
    const Case cases[] = {
        // A window that wraps past midnight.
        {22, 6, DateTime(2024, 3, 7, 23, 0, 0), DateTime(2024, 3, 8, 6, 0, 0)},
        {22, 6, DateTime(2024, 3, 7, 22, 0, 0), DateTime(2024, 3, 8, 6, 0, 0)},
        {22, 6, DateTime(2024, 3, 7, 5, 0, 0), DateTime(2024, 3, 7, 6, 0, 0)},
        {22, 6, DateTime(2024, 3, 7, 0, 0, 0), DateTime(2024, 3, 7, 6, 0, 0)},
        {22, 6, DateTime(2024, 3, 7, 12, 0, 0), DateTime(2024, 3, 7, 12, 0, 0)},
        {22, 6, DateTime(2024, 3, 7, 6, 0, 0), DateTime(2024, 3, 7, 6, 0, 0)},
        // A window within the day.
        {9, 17, DateTime(2024, 3, 7, 8, 59, 0), DateTime(2024, 3, 7, 8, 59, 0)},
        {9, 17, DateTime(2024, 3, 7, 9, 0, 0), DateTime(2024, 3, 7, 17, 0, 0)},
        {9, 17, DateTime(2024, 3, 7, 16, 30, 0), DateTime(2024, 3, 7, 17, 0, 0)},
        {9, 17, DateTime(2024, 3, 7, 17, 0, 0), DateTime(2024, 3, 7, 17, 0, 0)},
        {9.5f, 10.25f, DateTime(2024, 3, 7, 10, 0, 0), DateTime(2024, 3, 7, 10, 15, 0)},
        // An empty window never moves the time.
        {5, 5, DateTime(2024, 3, 7, 5, 0, 0), DateTime(2024, 3, 7, 5, 0, 0)},
    };
    for (const Case& c : cases) {
        expectSame(DateTimeExtensions::SkipTimeOfDaySegment(c.time, c.from, c.to), c.expected);
    }
    const DateTime utc(2024, 3, 7, 23, 0, 0, DateTimeKind::Utc);
    // The table uses times of the default kind, so Utc is checked here on a time that really is
    // moved.
    EXPECT_EQ(DateTimeExtensions::SkipTimeOfDaySegment(utc, 22, 6).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeExtensions, SkipTimeOfDaySegmentRejectsHoursOutsideTheDay) {
    // Each row breaks the range in one place: 24 is already outside it, and so is any negative
    // hour, at either end.
    const float bad[][2] = {{0, 24}, {-1, 6}, {24, 6}, {22, -0.5f}};
    for (const auto& hours : bad) {
        // Caught by hand rather than with EXPECT_THROW, so that the message can be compared too.
        try {
            DateTimeExtensions::SkipTimeOfDaySegment(DateTime(2024, 3, 7), hours[0], hours[1]);
            // Reached when nothing was thrown; it records a failure without stopping, so the
            // remaining rows are still tried.
            ADD_FAILURE() << hours[0] << " to " << hours[1] << " was accepted";
        } catch (const eng::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), "hourFrom and hourTo must be in the range [0,24)");
        }
    }
}

}  // namespace
