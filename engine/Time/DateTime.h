#pragma once
// An instant on the proleptic Gregorian calendar, 0001-01-01 to 9999-12-31, in 100-nanosecond ticks, with
// a kind (local, UTC or unspecified), following the runtime's semantics:
// - comparison and difference look at the ticks only, never at the kind;
// - local conversions go through the device's time zone (TimeZone::Local()); an unspecified value counts
//   as UTC when made local and as local when made UTC; a local value made from an instant in the
//   repeated hour of a change back to standard time remembers which of the two it was (see TimeZone),
//   through additions, Date() and calendar steps, until its kind is specified anew;
// - a result outside the calendar throws ArgumentOutOfRangeException.
#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Time/TimeSpan.h"

namespace eng {

class Culture;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
    static constexpr std::int64_t FileTimeEpochTicks = 504'911'232'000'000'000;  // 1601-01-01
    static constexpr std::int64_t MaxFileTime = MaxTicks - FileTimeEpochTicks;   // 2650467743999999999

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() {
        return DateTime(MinTicks, DateTimeKind::Unspecified, Unchecked{});
    }
    static constexpr DateTime MaxValue() {
        return DateTime(MaxTicks, DateTimeKind::Unspecified, Unchecked{});
    }
    // 1970-01-01 00:00:00 UTC.
    static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc, Unchecked{}); }

    // The current engine's device clock (eng::deviceClock(); an engine must exist), as UTC, as local time,
    // and local midnight.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

    // Unix seconds to a UTC value.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    // File time (ticks since 1601-01-01 UTC) to a UTC value, or to local time. Negative or past
    // MaxFileTime throws ArgumentOutOfRangeException.
    static DateTime FromFileTimeUtc(std::int64_t fileTime);
    static DateTime FromFileTime(std::int64_t fileTime);
    // OLE Automation date (days since 1899-12-30, the time of day as the fraction, kept to the
    // millisecond) to an unspecified value; outside (-657435, 2958466) throws ArgumentException.
    static DateTime FromOADate(double days);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    eng::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const;
    DateTime Subtract(TimeSpan span) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime AddTicks(std::int64_t ticks) const;
    // Real counts keep every whole tick and truncate the rest toward zero; whole counts are exact.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    template <std::integral I>
    DateTime AddSeconds(I value) const {
        return addWhole(static_cast<std::int64_t>(value), TimeSpan::TicksPerSecond);
    }
    template <std::integral I>
    DateTime AddMinutes(I value) const {
        return addWhole(static_cast<std::int64_t>(value), TimeSpan::TicksPerMinute);
    }
    template <std::integral I>
    DateTime AddHours(I value) const {
        return addWhole(static_cast<std::int64_t>(value), TimeSpan::TicksPerHour);
    }
    template <std::integral I>
    DateTime AddDays(I value) const {
        return addWhole(static_cast<std::int64_t>(value), TimeSpan::TicksPerDay);
    }
    // Calendar months and years; the day is clamped to the length of the target month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Conversions keep the result inside the calendar (clamped to MinValue / MaxValue).
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // Whole seconds since 1970-01-01 UTC, rounded toward the past (an unspecified value counts as local).
    std::int64_t ToUnixSeconds() const;
    // ToFileTimeUtc counts an unspecified value as UTC, ToFileTime as local. Before 1601 throws
    // ArgumentOutOfRangeException.
    std::int64_t ToFileTimeUtc() const;
    std::int64_t ToFileTime() const;
    // Before 0100-01-01 throws OverflowException. MinValue gives 0.
    double ToOADate() const;

    // Standard formats "d", "D", "f", "F", "g", "G" (the default), "m", "M", "o", "O", "r", "R", "s",
    // "t", "T", "u", "U", "y", "Y"; custom patterns such as "yyyy-MM-dd", "MMyyyy", "H:mmtt". A bad
    // format throws FormatException.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const Culture& culture) const;

    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks_ <=> b.ticks_;
    }

private:
    friend class TimeZone;  // marks the daylight side of a repeated local hour

    struct Unchecked {};
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Unchecked) : ticks_(ticks), kind_(kind) {}
    // The same kind (and side of a repeated hour) at other ticks, already checked.
    DateTime withTicks(std::int64_t ticks) const {
        DateTime result = *this;
        result.ticks_ = ticks;
        return result;
    }
    DateTime addWhole(std::int64_t value, std::int64_t ticksPerUnit) const;
    DateTime addReal(double value, std::int64_t ticksPerUnit) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    // Local only: the value came from the daylight side of a local hour that occurs twice.
    bool ambiguousDaylight_ = false;
};

inline DateTime operator+(DateTime time, TimeSpan span) {
    return time.Add(span);
}
inline DateTime operator-(DateTime time, TimeSpan span) {
    return time.Subtract(span);
}
inline TimeSpan operator-(DateTime a, DateTime b) {
    return a.Subtract(b);
}
inline DateTime& operator+=(DateTime& time, TimeSpan span) {
    return time = time + span;
}
inline DateTime& operator-=(DateTime& time, TimeSpan span) {
    return time = time - span;
}

}  // namespace eng
