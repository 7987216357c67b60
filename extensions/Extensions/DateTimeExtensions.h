#pragma once
// Date-time helpers: Unix seconds to local or UTC time, rounding to a span, the next midnight, a short
// month/day/year text and moving a time past a daily window. Stateless; local time is the device's zone.
#include <concepts>
#include <cstdint>
#include <string>

#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"

namespace Quorrel::Extensions {

class DateTimeExtensions {
public:
    // 1970-01-01 00:00:00 UTC plus the seconds, made local or kept as UTC. A result outside the calendar
    // throws eng::ArgumentOutOfRangeException.
    static eng::DateTime FromUnixEpochToLocal(std::uint32_t unixEpochTime);
    static eng::DateTime FromUnixEpochToLocal(std::int64_t unixEpochTime);
    static eng::DateTime FromUnixEpochToUTC(std::uint32_t unixEpochTime);
    static eng::DateTime FromUnixEpochToUTC(std::int64_t unixEpochTime);
    // Other signed integers read as 64-bit counts (so a plain int is not ambiguous).
    template <std::signed_integral I>
    requires(!std::same_as<I, std::int64_t>) static eng::DateTime FromUnixEpochToLocal(I unixEpochTime) {
        return FromUnixEpochToLocal(static_cast<std::int64_t>(unixEpochTime));
    }
    template <std::signed_integral I>
    requires(!std::same_as<I, std::int64_t>) static eng::DateTime FromUnixEpochToUTC(I unixEpochTime) {
        return FromUnixEpochToUTC(static_cast<std::int64_t>(unixEpochTime));
    }

    // Month first, none zero-padded, two-digit year: 7 March 2024 gives 3/7/24.
    static std::string ConvertDateTimeToDDMMYY(eng::DateTime dateTime);

    // The nearest multiple of the span's length at or after (RoundUp) or at or before (RoundDown) the
    // time, with the time's kind; a zero span gives the time itself. A result past the calendar throws
    // eng::ArgumentOutOfRangeException.
    static eng::DateTime RoundUp(eng::DateTime dateTime, eng::TimeSpan span);
    static eng::DateTime RoundDown(eng::DateTime dateTime, eng::TimeSpan span);
    // The next midnight, or the time itself when it is exactly midnight.
    static eng::DateTime Midnight(eng::DateTime dateTime);

    // Moves a time that falls in the daily window [hourFrom, hourTo) to its end; a window with hourTo
    // before hourFrom wraps past midnight, an empty one moves nothing. Hours are fractional, in single
    // precision. Hours outside [0, 24) throw eng::InvalidOperationException.
    static eng::DateTime SkipTimeOfDaySegment(eng::DateTime time, float hourFrom, float hourTo);
};

}  // namespace Quorrel::Extensions
