/*
 * Keeps a date and time as a count of ticks from 0001-01-01 together with a kind, and converts it
 * to and from calendar fields, Unix seconds, file times and OLE Automation dates. dateToTicks and
 * civil are the two directions between calendar and ticks, and the month arithmetic goes through
 * both. The Add methods end in AddTicks or in a checked date, so a result outside the supported
 * years throws. Conversions between local time and UTC are left to TimeZone, and the kind decides
 * whether one is needed.
 */
#include "engine/Time/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Text/ArgumentException.h"
#include "engine/Text/ArgumentOutOfRangeException.h"
#include "engine/Text/Culture.h"
#include "engine/Text/OverflowException.h"
#include "engine/Time/DateTimeFormat.h"
#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeZone.h"

namespace eng {

namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t kMillisPerDay = 86'400'000;
// The day counts include leap days: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1.
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;
// 1899-12-30, day zero of OLE Automation dates, and 0100-01-01, the first date they can hold.
constexpr std::int64_t kOaEpochTicks = 599'264'352'000'000'000;
constexpr std::int64_t kOaMinTicks = std::int64_t{36159} * kTicksPerDay;
// The number of days in the years 1 to 9999, as milliseconds. It is the first value past the end,
// so comparisons with it are exclusive.
constexpr std::int64_t kMaxMillis = std::int64_t{3652059} * kMillisPerDay;

// Days before each month, common years first and leap years second. Entry month - 1 is where a
// month starts and entry month is where it ends, so the thirteenth entry gives December its
// length.
constexpr std::array<std::array<int, 13>, 2> kDaysToMonth{{
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
}};

bool leap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

[[noreturn]] void throwUnrepresentable() {
    throw ArgumentOutOfRangeException(
        "The added or subtracted value results in an un-representable DateTime.");
}

std::int64_t dateToTicks(int year, int month, int day) {
    // Must come before the table is read, as the month is used as its index.
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        throw ArgumentOutOfRangeException(
            "Year, Month, and Day parameters describe an un-representable DateTime.");
    const auto& table = kDaysToMonth[leap(year) ? 1 : 0];
    if (day < 1 || day > table[month] - table[month - 1])
        throw ArgumentOutOfRangeException(
            "Year, Month, and Day parameters describe an un-representable DateTime.");
    // Counts the full years before this one with their leap days. For 2000-03-01, y = 1999 gives
    // 729635 + 499 - 19 + 4 = 730119 days, and the 60 days of January and February make it 730179.
    const std::int64_t y = year - 1;
    const std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
    return days * kTicksPerDay;
}

std::int64_t timeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeException(
            "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return (std::int64_t{hour} * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear;  // 0-based
};

// Undoes dateToTicks by taking out 400-year, 100-year, 4-year and single years in turn. The order
// matters, because the longer cycles decide which shorter ones lack a leap day. The time of day is
// dropped by the first division.
Civil civil(std::int64_t ticks) {
    int n = static_cast<int>(ticks / kTicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    // Cycles with an extra day at the end would count one too many. For 0400-12-31, n = 146096
    // gives y100 = 4, cut to 3; later n = 1460 gives y1 = 4, cut to 3, and the year comes out as
    // 300 + 96 + 3 + 1 = 400 with n = 365.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap cycle
    n -= y1 * 365;
    const int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const auto& table = kDaysToMonth[leap(year) ? 1 : 0];
    // n is less than the days in the year, so the search stops at month 12 at the latest.
    int month = 1;
    while (n >= table[month]) ++month;
    return {year, month, n - table[month - 1] + 1, n};
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < MinTicks || ticks > MaxTicks)
        throw ArgumentOutOfRangeException(
            "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(dateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(dateToTicks(year, month, day) + timeToTicks(hour, minute, second)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive.");
    // At most 999 milliseconds join a time with whole seconds, so the value stays within the same
    // second and needs no new range check.
    ticks_ += std::int64_t{millisecond} * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    return deviceClock().UtcNow();
}
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("Year must be between 1 and 9999.");
    return leap(year);
}

// The month is checked here because it indexes the table, the year inside IsLeapYear. February
// 2024 gives 60 - 31 = 29.
int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("Month must be between one and twelve.");
    const auto& table = kDaysToMonth[IsLeapYear(year) ? 1 : 0];
    return table[month] - table[month - 1];
}

// Relabels the value: the ticks stay the same and no time zone is applied. Use ToLocalTime or
// ToUniversalTime to convert.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
    return DateTime(value.ticks_, kind, Unchecked{});
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // The limits are whole seconds and are tested before the multiplication below, which therefore
    // cannot overflow.
    constexpr std::int64_t minSeconds = -(UnixEpochTicks / TimeSpan::TicksPerSecond);
    constexpr std::int64_t maxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < minSeconds || seconds > maxSeconds)
        throw ArgumentOutOfRangeException(
            "Valid values are between -62135596800 and 253402300799, inclusive.");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::FromFileTimeUtc(std::int64_t fileTime) {
    if (fileTime < 0 || fileTime > MaxFileTime)
        throw ArgumentOutOfRangeException("Not a valid Win32 FileTime.");
    return DateTime(fileTime + FileTimeEpochTicks, DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::FromFileTime(std::int64_t fileTime) {
    return FromFileTimeUtc(fileTime).ToLocalTime();
}

DateTime DateTime::FromOADate(double days) {
    // Written so that NaN fails too.
    if (!(days < 2958466.0) || !(days > -657435.0)) throw ArgumentException("Not a legal OleAut date.");
    // The cast drops the fraction, so half a unit is added away from zero first to round to the
    // nearest millisecond. The range test above also keeps the cast within 64 bits.
    std::int64_t millis =
        static_cast<std::int64_t>(days * static_cast<double>(kMillisPerDay) + (days >= 0 ? 0.5 : -0.5));
    // Before day zero the whole days count back but the fraction still counts forward: -1.25 is
    // 1899-12-29 06:00.
    if (millis < 0) millis -= (millis % kMillisPerDay) * 2;
    // Moves the count from day zero of OLE dates to 0001-01-01. For -1.25 the millis were
    // -108,000,000 and the line above made them -64,800,000, which is 18 hours before day zero.
    millis += kOaEpochTicks / TimeSpan::TicksPerMillisecond;
    if (millis < 0 || millis >= kMaxMillis)
        throw ArgumentException("OleAut date did not convert to a DateTime correctly.");
    return DateTime(millis * TimeSpan::TicksPerMillisecond, DateTimeKind::Unspecified, Unchecked{});
}

int DateTime::Year() const {
    return civil(ticks_).year;
}
int DateTime::Month() const {
    return civil(ticks_).month;
}
int DateTime::Day() const {
    return civil(ticks_).day;
}
DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday and is day 0, so adding 1 makes Sunday 0 and Monday 1. The enum
    // needs its eng:: prefix because inside the class the plain name means this method.
    return static_cast<eng::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}
int DateTime::DayOfYear() const {
    return civil(ticks_).dayOfYear + 1;
}
DateTime DateTime::Date() const {
    return withTicks(ticks_ - ticks_ % kTicksPerDay);
}

DateTime DateTime::Add(TimeSpan span) const {
    return AddTicks(span.Ticks());
}

DateTime DateTime::Subtract(TimeSpan span) const {
    // The lowest 64-bit value has no positive counterpart, so negating it would overflow.
    if (span.Ticks() == INT64_MIN) throwUnrepresentable();
    return AddTicks(-span.Ticks());
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t result = 0;
    // The overflow test runs first; the range is then tested on a sum known to be exact.
    if (__builtin_add_overflow(ticks_, ticks, &result) || result < MinTicks || result > MaxTicks)
        throwUnrepresentable();
    return withTicks(result);
}

DateTime DateTime::addWhole(std::int64_t value, std::int64_t ticksPerUnit) const {
    std::int64_t ticks = 0;
    if (__builtin_mul_overflow(value, ticksPerUnit, &ticks)) throwUnrepresentable();
    return AddTicks(ticks);
}

// Splits the value so that the whole units are multiplied as integers, without the rounding a
// double suffers for large tick counts. AddDays(1.5) adds one full day and then half a day's
// ticks; a part smaller than a tick is cut off toward zero.
DateTime DateTime::addReal(double value, std::int64_t ticksPerUnit) const {
    const double maxUnits = static_cast<double>(MaxTicks / ticksPerUnit);
    // Written as a negated comparison so that NaN throws as well. The bound also keeps the casts
    // and the product below within 64 bits.
    if (!(std::fabs(value) <= maxUnits)) throwUnrepresentable();
    const double whole = std::trunc(value);
    const double fraction = value - whole;
    const std::int64_t ticks = static_cast<std::int64_t>(whole) * ticksPerUnit +
                               static_cast<std::int64_t>(fraction * static_cast<double>(ticksPerUnit));
    return AddTicks(ticks);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return addReal(value, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return addReal(value, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return addReal(value, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddHours(double value) const {
    return addReal(value, TimeSpan::TicksPerHour);
}
// A day here is a fixed number of ticks and no time zone is consulted, so a local value keeps its
// clock time across a change of offset.
DateTime DateTime::AddDays(double value) const {
    return addReal(value, TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000)
        throw ArgumentOutOfRangeException("Months value must be between +/-120000.");
    const Civil c = civil(ticks_);
    // Months from January of the current year, counted from 0, so that division gives the years to
    // move.
    const int index = c.month - 1 + months;
    int year = c.year;
    int month = 0;
    if (index >= 0) {
        month = index % 12 + 1;
        year += index / 12;
    } else {
        // Division truncates toward zero, so negative values need their own formula. One month
        // before January gives index -1, hence month 12 and year - 1; index -12 gives month 1,
        // also in year - 1.
        month = 12 + (index + 1) % 12;
        year += (index - 11) / 12;
    }
    // Tested before DaysInMonth, which would otherwise reject the year with a different message.
    if (year < 1 || year > 9999) throwUnrepresentable();
    // The day is cut to the length of the new month: January 31 plus one month is the last day of
    // February. Going back a month then gives January 28 or 29, not the 31st.
    const int day = std::min(c.day, DaysInMonth(year, month));
    return withTicks(dateToTicks(year, month, day) + ticks_ % kTicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000)
        throw ArgumentOutOfRangeException("Years value must be between +/-10000.");
    // The limit of 10000 years is exactly the 120000 months that AddMonths accepts. February 29
    // moved to a common year becomes February 28.
    return AddMonths(years * 12);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // A value of unspecified kind is read as UTC here, while ToUniversalTime reads it as local, so
    // the two do not undo each other for such a value.
    return TimeZone::Local().ConvertFromUtc(SpecifyKind(*this, DateTimeKind::Utc));
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // As it stands: a local value keeps its side of a repeated hour, an unspecified one reads as local.
    return TimeZone::Local().ConvertToUtc(*this);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Both sides are divided before subtracting. Ticks are not negative, so this rounds down: half
    // a second before the Unix epoch gives -1, where dividing the difference would give 0.
    return ToUniversalTime().ticks_ / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToFileTimeUtc() const {
    const std::int64_t ticks =
        (kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_) - FileTimeEpochTicks;
    if (ticks < 0) throw ArgumentOutOfRangeException("Not a valid Win32 FileTime.");
    return ticks;
}

std::int64_t DateTime::ToFileTime() const {
    return ToUniversalTime().ToFileTimeUtc();
}

double DateTime::ToOADate() const {
    std::int64_t ticks = ticks_;
    // The lowest value maps to 0.0 by itself, the same number as day zero.
    if (ticks == 0) return 0.0;
    // A time of day alone (a value on 0001-01-01) counts from day zero.
    if (ticks < kTicksPerDay) ticks += kOaEpochTicks;
    if (ticks < kOaMinTicks) throw OverflowException("Not a legal OleAut date.");
    std::int64_t millis = (ticks - kOaEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (millis < 0) {
        const std::int64_t fraction = millis % kMillisPerDay;
        // The reverse of the step in FromOADate. For 1899-12-29 06:00, millis is -64,800,000, and
        // taking away (86,400,000 - 64,800,000) * 2 gives -108,000,000, or -1.25. Whole days need
        // no change.
        if (fraction != 0) millis -= (kMillisPerDay + fraction) * 2;
    }
    return static_cast<double>(millis) / static_cast<double>(kMillisPerDay);
}

std::string DateTime::ToString() const {
    // Passes an empty format, leaving the choice of layout to DateTimeFormat.
    return ToString({}, Culture::current());
}
std::string DateTime::ToString(std::string_view format) const {
    return ToString(format, Culture::current());
}
std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    std::string out;
    DateTimeFormat::append(out, *this, format, culture);
    return out;
}

// The largest file time, as stored in save data.
static_assert(DateTime::MaxFileTime == 2'650'467'743'999'999'999);

}  // namespace eng
