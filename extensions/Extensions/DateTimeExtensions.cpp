/*
 * Converts Unix seconds to date-times, formats a short date, rounds times to multiples of a span
 * and moves a time out of a daily window. The local conversions go through the UTC ones, and
 * Midnight is RoundUp with a span of one day. Rounding works on unsigned tick counts and goes back
 * to signed ticks at the end.
 */
#include "extensions/Extensions/DateTimeExtensions.h"
#include "engine/Runtime/InvalidOperationException.h"

#include <cmath>
#include <stdexcept>

#include "engine/Text/ArgumentOutOfRangeException.h"
#include "engine/Text/Format.h"

namespace Quorrel::Extensions {

namespace {

// The length of a span as an unsigned count, so that the most negative span has one too.
std::uint64_t lengthOf(eng::TimeSpan span) {
    const std::int64_t ticks = span.Ticks();
    // The cast comes before the negation because negating the smallest signed value would
    // overflow. A span of -5 ticks gives 5.
    return ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
}

}  // namespace

eng::DateTime DateTimeExtensions::FromUnixEpochToLocal(std::uint32_t unixEpochTime) {
    return FromUnixEpochToUTC(unixEpochTime).ToLocalTime();
}

eng::DateTime DateTimeExtensions::FromUnixEpochToLocal(std::int64_t unixEpochTime) {
    return FromUnixEpochToUTC(unixEpochTime).ToLocalTime();
}

eng::DateTime DateTimeExtensions::FromUnixEpochToUTC(std::uint32_t unixEpochTime) {
    // Widening to 64 bits keeps counts of 2^31 and above positive.
    return eng::DateTime::UnixEpoch().AddSeconds(static_cast<std::int64_t>(unixEpochTime));
}

eng::DateTime DateTimeExtensions::FromUnixEpochToUTC(std::int64_t unixEpochTime) {
    return eng::DateTime::UnixEpoch().AddSeconds(unixEpochTime);
}

std::string DateTimeExtensions::ConvertDateTimeToDDMMYY(eng::DateTime dateTime) {
    return eng::format("{0}/{1}/{2}", dateTime.Month(), dateTime.Day(), dateTime.Year() % 100);
}

eng::DateTime DateTimeExtensions::RoundUp(eng::DateTime dateTime, eng::TimeSpan span) {
    const std::uint64_t length = lengthOf(span);
    if (length == 0) return dateTime;
    const auto ticks = static_cast<std::uint64_t>(dateTime.Ticks());
    // With 23 ticks and a length of 10 the rest is 3, so the result is 23 - 3 + 10 = 30.
    const std::uint64_t rest = ticks % length;
    if (rest == 0) return dateTime;
    // Both terms are below 2^63, so the sum cannot wrap.
    const std::uint64_t up = ticks - rest + length;
    if (up > static_cast<std::uint64_t>(eng::DateTime::MaxTicks))
        throw eng::ArgumentOutOfRangeException(
            "Ticks must be between DateTime.MinValue.Ticks and "
            "DateTime.MaxValue.Ticks.");
    return eng::DateTime(static_cast<std::int64_t>(up), dateTime.Kind());
}

eng::DateTime DateTimeExtensions::RoundDown(eng::DateTime dateTime, eng::TimeSpan span) {
    const std::uint64_t length = lengthOf(span);
    if (length == 0) return dateTime;
    const auto ticks = static_cast<std::uint64_t>(dateTime.Ticks());
    // 23 ticks with a length of 10 give 20. The result is never above the input nor below 0, so it
    // needs no range check.
    return eng::DateTime(static_cast<std::int64_t>(ticks - ticks % length), dateTime.Kind());
}

eng::DateTime DateTimeExtensions::Midnight(eng::DateTime dateTime) {
    // This relies on tick 0 being a midnight, so that whole multiples of a day are midnights too.
    return RoundUp(dateTime, eng::TimeSpan::FromDays(1));
}

eng::DateTime DateTimeExtensions::SkipTimeOfDaySegment(eng::DateTime time, float hourFrom, float hourTo) {
    if (hourTo >= 24 || hourFrom < 0 || hourFrom >= 24 || hourTo < 0)
        throw eng::InvalidOperationException("hourFrom and hourTo must be in the range [0,24)");
    const auto h = static_cast<float>(time.TimeOfDay().TotalHours());
    // Equal hours also come here, where no h passes both tests, so the time is returned unchanged.
    if (hourTo - hourFrom >= 0) {
        if (h < hourFrom || h >= hourTo) return time;
        return time.AddHours(static_cast<double>(hourTo - h));
    }
    // For a window from 22 to 6, only hours from 6 up to 22 lie outside it.
    if (h < hourFrom && h >= hourTo) return time;
    // Adding 24 keeps the difference positive and fmod drops a surplus day: for a window ending at
    // 6, 23:00 moves 7 hours and 02:00 moves 4.
    return time.AddHours(static_cast<double>(std::fmod(hourTo + 24.0f - h, 24.0f)));
}

}  // namespace Quorrel::Extensions
