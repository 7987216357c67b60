/*
 * Builds, scales and combines durations held as one signed 64-bit tick count, refusing results
 * that do not fit. Real-valued input goes through a shared conversion that checks the range before
 * casting, while whole-number arithmetic is checked exactly. Text output is handed to
 * TimeSpanFormat.
 */
#include "engine/Time/TimeSpan.h"

#include <cmath>

#include "engine/Text/ArgumentException.h"
#include "engine/Text/ArgumentOutOfRangeException.h"
#include "engine/Text/Culture.h"
#include "engine/Text/OverflowException.h"
#include "engine/Time/TimeSpanFormat.h"

namespace eng {

namespace {

constexpr const char* kTooLong = "TimeSpan overflowed because the duration is too long.";
// 2^63: the first double past the int64 range.
constexpr double kTickLimit = 9223372036854775808.0;

// The checks must come before the cast, since casting NaN or an out-of-range double to an integer
// is undefined. The cast drops any fraction of a tick.
TimeSpan fromDoubleTicks(double ticks) {
    if (std::isnan(ticks))
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    if (ticks > kTickLimit || ticks < -kTickLimit) throw OverflowException(kTooLong);
    // INT64_MAX has no exact double and rounds up to 2^63, so this brings MaxValue scaled by 1
    // back to MaxValue. -2^63 is exact and needs no such case.
    if (ticks == kTickLimit) return TimeSpan::MaxValue();
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

TimeSpan interval(double value, std::int64_t ticksPerUnit) {
    if (std::isnan(value))
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    // FromMilliseconds(1.5) gives 1.5 * 10000 = 15000 ticks. An infinite value stays infinite and
    // ends as an OverflowException.
    return fromDoubleTicks(value * static_cast<double>(ticksPerUnit));
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // Widening before multiplying keeps the sum itself from overflowing. Parts may have mixed
    // signs: 1 hour and -30 minutes make 1800 seconds.
    const std::int64_t total = std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds;
    if (total > INT64_MAX / TicksPerSecond || total < INT64_MIN / TicksPerSecond)
        throw ArgumentOutOfRangeException(kTooLong);
    ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t totalMs =
        (std::int64_t{days} * 86400 + std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds) *
            1000 +
        milliseconds;
    // The limits are divided by the unit, so the test cannot overflow and the multiplication after
    // it must fit.
    if (totalMs > INT64_MAX / TicksPerMillisecond || totalMs < INT64_MIN / TicksPerMillisecond)
        throw ArgumentOutOfRangeException(kTooLong);
    ticks_ = totalMs * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) {
    return interval(value, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double value) {
    return interval(value, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return interval(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return interval(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return interval(value, TicksPerMillisecond);
}

TimeSpan TimeSpan::fromUnits(std::int64_t value, std::int64_t ticksPerUnit) {
    std::int64_t ticks = 0;
    // The builtin returns true when the exact product does not fit.
    if (__builtin_mul_overflow(value, ticksPerUnit, &ticks)) throw OverflowException(kTooLong);
    return TimeSpan(ticks);
}

TimeSpan TimeSpan::Negate() const {
    // The minimum is -2^63, and its positive counterpart is one past the maximum.
    if (ticks_ == INT64_MIN)
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN)
        throw OverflowException(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t ticks = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &ticks)) throw OverflowException(kTooLong);
    return TimeSpan(ticks);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t ticks = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &ticks)) throw OverflowException(kTooLong);
    return TimeSpan(ticks);
}

// Scaling rounds the tick count half to even.
TimeSpan TimeSpan::Multiply(double factor) const {
    if (std::isnan(factor))
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    // Past 2^53 ticks, about 28 years, a double cannot hold every tick count, so even a factor of
    // 1 may shift the result slightly.
    return fromDoubleTicks(std::nearbyint(static_cast<double>(ticks_) * factor));
}

TimeSpan TimeSpan::Divide(double divisor) const {
    if (std::isnan(divisor))
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    // With the default rounding mode, 5 ticks / 2 = 2.5 gives 2 and 7 / 2 = 3.5 gives 4. A zero
    // divisor makes infinity, hence OverflowException, but zero ticks over zero is NaN, hence
    // ArgumentException.
    return fromDoubleTicks(std::nearbyint(static_cast<double>(ticks_) / divisor));
}

// The shorter overloads look up the current culture at each call.
std::string TimeSpan::ToString() const {
    return ToString({}, Culture::current());
}
std::string TimeSpan::ToString(std::string_view format) const {
    return ToString(format, Culture::current());
}
std::string TimeSpan::ToString(std::string_view format, const Culture& culture) const {
    std::string out;
    TimeSpanFormat::append(out, *this, format, culture);
    return out;
}

}  // namespace eng
