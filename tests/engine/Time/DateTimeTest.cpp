/*
 * Exercises a date value built on 100 ns ticks: reading its calendar fields, adding months and
 * units, and converting to and from Unix seconds, file times, OLE dates and local time. Equality
 * ignores the kind, so tests that care about the kind check it on its own. Tests that depend on
 * the local zone or the current time first build an engine, then set its device clock. The edges
 * of each range are tested closely, since most operations throw beyond them while local
 * conversions clamp.
 */
#include "engine/Time/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Runtime/Engine.h"
#include "engine/Text/ArgumentException.h"
#include "engine/Text/ArgumentOutOfRangeException.h"
#include "engine/Text/OverflowException.h"
#include "engine/Time/DeviceClock.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::DateTime;
using eng::DateTimeKind;
using eng::DayOfWeek;
using eng::TimeSpan;

TEST(DateTime, CalendarFields) {
    const struct {
        int year, month, day;
        DayOfWeek weekday;
        // Counted from 1, so March 1 is 31 + 29 + 1 = 61 in 2024 but 60 in 2023. The year 1900
        // ends at 365 because it is not a leap year.
        int dayOfYear;
    } cases[] = {
        {1, 1, 1, DayOfWeek::Monday, 1},        {1970, 1, 1, DayOfWeek::Thursday, 1},
        {2000, 2, 29, DayOfWeek::Tuesday, 60},  {2024, 3, 1, DayOfWeek::Friday, 61},
        {2023, 3, 1, DayOfWeek::Wednesday, 60}, {2024, 12, 31, DayOfWeek::Tuesday, 366},
        {2023, 12, 31, DayOfWeek::Sunday, 365}, {1900, 12, 31, DayOfWeek::Monday, 365},
        {9999, 12, 31, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        // Each row gets the same nonzero time of day, so Date() must remove it and TimeOfDay()
        // must return exactly it.
        const DateTime t(c.year, c.month, c.day, 13, 14, 15, 167);
        EXPECT_EQ(t.Year(), c.year);
        EXPECT_EQ(t.Month(), c.month);
        EXPECT_EQ(t.Day(), c.day);
        EXPECT_EQ(t.DayOfWeek(), c.weekday) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(t.Hour(), 13);
        EXPECT_EQ(t.Minute(), 14);
        EXPECT_EQ(t.Second(), 15);
        EXPECT_EQ(t.Millisecond(), 167);
        EXPECT_EQ(t.Date(), DateTime(c.year, c.month, c.day));
        EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 13, 14, 15, 167));
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // A millisecond holds 10,000 ticks, so 9,999 more after the last millisecond reach the final
    // tick of the calendar.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999), DateTime::MaxValue());
}

TEST(DateTime, LeapYears) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    // A century year is a leap year only when 400 divides it, which admits 2000 and excludes 1900.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::IsLeapYear(0), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 2, 29), eng::ArgumentOutOfRangeException);
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
    // Hour 24 is not accepted as another name for the next midnight.
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), eng::ArgumentOutOfRangeException);
}

TEST(DateTime, MonthArithmeticClampsTheDay) {
    const struct {
        DateTime from;
        int months;
        DateTime expected;
    } cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
        {DateTime(2024, 2, 29), 48, DateTime(2028, 2, 29)},
        {DateTime(2024, 5, 15, 10, 30, 0), -17, DateTime(2022, 12, 15, 10, 30, 0)},
        {DateTime(2024, 12, 1), 1, DateTime(2025, 1, 1)},
        {DateTime(2024, 1, 1), -1, DateTime(2023, 12, 1)},
        {DateTime(2024, 1, 1), -12, DateTime(2023, 1, 1)},
    };
    // The day is clamped only in the final month. February 29 plus 48 months therefore stays on
    // the 29th, while four steps of 12 would fall to the 28th in the first and remain there. Going
    // back 17 months from May 2024 crosses a year boundary to December 2022, with the time of day
    // kept.
    for (const auto& c : cases) {
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToString("o") << " + " << c.months;
    }
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-4), DateTime(2020, 2, 29));
    // Month arithmetic carries the kind over to the result.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).AddMonths(1).Kind(), DateTimeKind::Utc);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(1, 1, 1).AddYears(-1), eng::ArgumentOutOfRangeException);
}

TEST(DateTime, AddingUnitsKeepsWholeTicks) {
    const DateTime t(2024, 1, 1);
    EXPECT_EQ(t.AddSeconds(1.5).Ticks() - t.Ticks(), 15'000'000);
    // A fraction of a tick is cut toward zero for either sign: 1.5 becomes 1 and -1.5 becomes -1,
    // where rounding down would give -2.
    EXPECT_EQ(t.AddMilliseconds(0.00015).Ticks() - t.Ticks(), 1);  // 1.5 ticks
    EXPECT_EQ(t.AddSeconds(-0.00000015).Ticks() - t.Ticks(), -1);  // toward zero
    EXPECT_EQ(t.AddDays(1.25), DateTime(2024, 1, 2, 6, 0, 0));
    EXPECT_EQ(t.AddHours(-1), DateTime(2023, 12, 31, 23, 0, 0));
    EXPECT_EQ(t.AddMinutes(90), DateTime(2024, 1, 1, 1, 30, 0));
    EXPECT_EQ(t + TimeSpan::FromDays(366), DateTime(2025, 1, 1));
    EXPECT_EQ(DateTime(2025, 1, 1) - t, TimeSpan::FromDays(366));
    EXPECT_EQ(t - TimeSpan::FromDays(1), DateTime(2023, 12, 31));
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), eng::ArgumentOutOfRangeException);
    // NaN fails every ordered comparison, so a check that only asks whether a value is too small
    // or too large would let it through.
    EXPECT_THROW(t.AddSeconds(std::nan("")), eng::ArgumentOutOfRangeException);
    // This must be refused before conversion to a 64-bit tick count, because converting an
    // out-of-range double to an integer is undefined in C++.
    EXPECT_THROW(t.AddDays(1e300), eng::ArgumentOutOfRangeException);
    // Multiplying this count by 10,000,000 ticks per second would overflow 64 bits, so the range
    // check cannot rely on the finished product.
    EXPECT_THROW(t.AddSeconds(std::numeric_limits<std::int64_t>::min()), eng::ArgumentOutOfRangeException);
}

TEST(DateTime, GameClockConversionIsExactForWholeSeconds) {
    // The game clock: 1970-01-01 UTC plus a whole number of seconds.
    const std::int64_t seconds = 1780617600;
    // The count is exactly 20,609 days of 86,400 seconds, hence midnight. In ticks it is about
    // 1.78e16, above 2^53, where a double no longer holds every integer.
    const DateTime t = DateTime::UnixEpoch().AddSeconds(seconds);
    EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t, DateTime(2026, 6, 5, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(t.AddSeconds(-1), DateTime(2026, 6, 4, 23, 59, 59));
    EXPECT_EQ(t.ToUnixSeconds(), seconds);
    EXPECT_EQ(DateTime::FromUnixSeconds(seconds), t);
    // This is the last whole second of year 9999. One second more is refused by FromUnixSeconds
    // below.
    EXPECT_EQ(DateTime::UnixEpoch().AddSeconds(std::int64_t{253402300799}),
              DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime::UnixEpoch().AddDays(1), DateTime(1970, 1, 2));
}

TEST(DateTime, UnixSecondsRoundTowardThePast) {
    const DateTime justBefore = DateTime::UnixEpoch().AddTicks(-5'000'000);
    // Half a second before the epoch belongs to second -1. Plain integer division would truncate
    // it to 0 and merge it with the half second after the epoch.
    EXPECT_EQ(justBefore.ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime::UnixEpoch().AddTicks(5'000'000).ToUnixSeconds(), 0);
    // The earliest accepted count lands exactly on the first date, and one second less throws.
    EXPECT_EQ(DateTime::FromUnixSeconds(-62135596800), DateTime::MinValue());
    EXPECT_THROW(DateTime::FromUnixSeconds(-62135596801), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::FromUnixSeconds(253402300800), eng::ArgumentOutOfRangeException);
}

TEST(DateTime, FileTimesUpToTheLastDateStayExact) {
    // Values of this size are far above 2^53, so a step through a double would lose the last
    // digits. The value ending in 998 checks that neighbouring ticks stay distinct in both
    // directions.
    EXPECT_EQ(DateTime::MaxValue().ToFileTimeUtc(), 2'650'467'743'999'999'999);
    EXPECT_EQ(DateTime::FromFileTimeUtc(2'650'467'743'999'999'999), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromFileTimeUtc(2'650'467'743'999'999'998).ToFileTimeUtc(),
              2'650'467'743'999'999'998);
    // File times count ticks from the start of 1601 in UTC, so zero is valid and anything earlier
    // is refused in both directions.
    EXPECT_EQ(DateTime::FromFileTimeUtc(0), DateTime(1601, 1, 1, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::FromFileTimeUtc(0).Kind(), DateTimeKind::Utc);
    // This is 154,497 days of 864,000,000,000 ticks. The local-zone test uses the same number as
    // its reference instant.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).ToFileTimeUtc(), 133'485'408'000'000'000);
    EXPECT_THROW(DateTime::FromFileTimeUtc(-1), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::FromFileTimeUtc(2'650'467'744'000'000'000), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(1600, 12, 31).ToFileTimeUtc(), eng::ArgumentOutOfRangeException);
}

TEST(DateTime, FileTimesThroughTheLocalZone) {
    eng::Engine engine{test::engineOptions()};
    eng::deviceClock().SetLocalZone(eng::TimeZone(TimeSpan::FromHours(2), "Test"));
    const DateTime local(2024, 1, 1, 2, 0, 0, DateTimeKind::Local);
    // With the zone two hours ahead, 02:00 local is 00:00 UTC, the instant of that reference
    // value.
    EXPECT_EQ(local.ToFileTimeUtc(), 133'485'408'000'000'000);  // local values convert first
    EXPECT_EQ(local.ToFileTime(), 133'485'408'000'000'000);
    // An unspecified value counts as UTC for ToFileTimeUtc and as local for ToFileTime.
    const DateTime unspecified(2024, 1, 1, 2, 0, 0);
    // Taken as UTC already, 02:00 is not shifted and so lies two hours of ticks after the
    // reference.
    EXPECT_EQ(unspecified.ToFileTimeUtc(), 133'485'408'000'000'000 + 2 * TimeSpan::TicksPerHour);
    EXPECT_EQ(unspecified.ToFileTime(), 133'485'408'000'000'000);
    const DateTime fromFile = DateTime::FromFileTime(133'485'408'000'000'000);
    EXPECT_EQ(fromFile.Kind(), DateTimeKind::Local);
    EXPECT_EQ(fromFile, DateTime(2024, 1, 1, 2, 0, 0));
}

TEST(DateTime, OleAutomationDates) {
    const struct {
        DateTime time;
        // The whole part counts days from 1899-12-30, and the fraction is a time of day added
        // forward even when the number is negative. So -1.25 is December 29 at 06:00, which is
        // later than -1.0, and these numbers do not sort by time below zero.
        double days;
    } cases[] = {
        {DateTime(1899, 12, 30), 0.0},
        {DateTime(1900, 1, 1), 2.0},
        {DateTime(2024, 3, 7, 12, 0, 0), 45358.5},
        {DateTime(1899, 12, 29, 6, 0, 0), -1.25},  // days count back, the time of day forward
        {DateTime(1899, 12, 30, 6, 0, 0), 0.25},
        {DateTime(100, 1, 1), -657434.0},
    };
    // The fractions are halves and quarters, which a double holds exactly, so both directions can
    // be compared for equality.
    for (const auto& c : cases) {
        EXPECT_EQ(c.time.ToOADate(), c.days) << c.days;
        EXPECT_EQ(DateTime::FromOADate(c.days), c.time) << c.days;
    }
    // The minimum date is a special case that maps to zero, although other dates before year 100
    // throw.
    EXPECT_EQ(DateTime::MinValue().ToOADate(), 0.0);
    EXPECT_EQ(DateTime::FromOADate(0.5).Kind(), DateTimeKind::Unspecified);
    // 0.6 of a millisecond rounds up to 1 instead of being cut to 0.
    EXPECT_EQ(DateTime::FromOADate(1.0 / 86400000.0 * 0.6), DateTime(1899, 12, 30, 0, 0, 0, 1));  // to the ms
    EXPECT_THROW(DateTime(99, 12, 31).ToOADate(), eng::OverflowException);
    EXPECT_THROW(DateTime::FromOADate(2958466.0), eng::ArgumentException);
    // The table accepts -657434.0, the first day of year 100, and one day less is out of range.
    // This direction reports ArgumentException, while ToOADate reports OverflowException.
    EXPECT_THROW(DateTime::FromOADate(-657435.0), eng::ArgumentException);
    EXPECT_THROW(DateTime::FromOADate(std::nan("")), eng::ArgumentException);
}

TEST(DateTime, LocalAndUniversalConversions) {
    eng::Engine engine{test::engineOptions()};
    eng::deviceClock().SetLocalZone(eng::TimeZone(TimeSpan::FromHours(-5), "Test"));
    const DateTime utc(2024, 1, 1, 3, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // Five hours before 03:00 on January 1 is 22:00 on the previous day, which also changes the
    // month and the year.
    EXPECT_EQ(local, DateTime(2023, 12, 31, 22, 0, 0));
    EXPECT_EQ(local.ToUniversalTime(), utc);
    // A value that is already local is returned without a second shift.
    EXPECT_EQ(local.ToLocalTime(), local);
    // Unspecified: UTC when made local, local when made UTC.
    EXPECT_EQ(DateTime(2024, 1, 1, 3, 0, 0).ToLocalTime(), local);
    // Read as local time, 03:00 gains the five hours that the zone lies behind UTC.
    EXPECT_EQ(DateTime(2024, 1, 1, 3, 0, 0).ToUniversalTime(), DateTime(2024, 1, 1, 8, 0, 0));
    // Conversions stay inside the calendar.
    EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime::MinValue());
    // Adding five hours would pass the last date, so the conversion stops at the limit and does
    // not throw.
    EXPECT_EQ(DateTime::MaxValue().ToUniversalTime(), DateTime::MaxValue());
    // Kinds take no part in comparison.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
    EXPECT_LT(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 2, DateTimeKind::Local));
    // SpecifyKind only relabels the value, unlike ToLocalTime, which would move it by five hours.
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Ticks(), utc.Ticks());
}

TEST(DateTime, NowComesFromTheDeviceClock) {
    eng::Engine engine{test::engineOptions()};
    eng::deviceClock().SetLocalZone(eng::TimeZone(TimeSpan::FromHours(9), "Test"));
    // The exact comparisons below need the clock to keep returning this time between calls.
    eng::deviceClock().SetUtcNow(DateTime(2024, 6, 30, 20, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 30, 20, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 7, 1, 5, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // At 20:00 UTC the local time is already 05:00 on the next day, so Today must take its date
    // from local time, not from UTC.
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 7, 1));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
}

}  // namespace
