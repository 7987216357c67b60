#pragma once
// Duration texts for timers and countdowns. Days, Hours, Minutes and Seconds below are the span's own
// components (hours 0-23, minutes and seconds 0-59, all negative for a negative span); numbers are plain
// integers of the current culture. Stateless.
//
// The translated forms take the unit words from the caller, in the order [hour, hours, minute, minutes,
// second, seconds] (six entries) or [day, days, hour, hours, minute, minutes, second, seconds] (eight); a
// shorter list than the text needs throws std::out_of_range.
#include <string>
#include <vector>

#include "engine/Time/TimeSpan.h"

namespace Quorrel::Extensions {

class TimeSpanExtension {
public:
    // 01:15 under an hour, 01:02:03 under a day, 2:03:00:00 from a day on.
    static std::string ToPrettyString(eng::TimeSpan span);
    // mm:ss, hh:mm:ss or dd:hh:mm:ss, by the largest unit that is not zero (no sign).
    static std::string ToShortString(eng::TimeSpan span);
    // "1 day 2 hrs 5 mins 1 sec"; the parts after the days start with a space even when no days lead.
    static std::string ToLongString(eng::TimeSpan span);
    // "3 hours", "1 hour" or "20 minutes"; under a minute the ToPrettyString text. Days are not shown.
    static std::string ToHourString(eng::TimeSpan span);
    // The two largest units with one-letter suffixes: 1d2h, 3h15m, 5m30s, 45s.
    static std::string ToHoursHrsMinsSecs(eng::TimeSpan span);
    // Hours, minutes and seconds with the six words, single spaces between: "2 hours 5 seconds".
    static std::string ToHoursHrsMinsSecsTranslated(eng::TimeSpan span,
                                                    const std::vector<std::string>& translatedStrings);
    // The two largest units with the eight words, each count directly followed by its word.
    static std::string ToDaysHoursHrsMinsSecsLocalised(eng::TimeSpan span,
                                                       const std::vector<std::string>& translatedStrings);
    // Up to maxDigits units (all when below 1) from the largest that is not zero, each followed by
    // spacingString (the last copy removed); skipZero leaves zero units out but still counts them.
    // A span of no time gives "0" and the singular second word.
    static std::string FormatTimeStringWithDigits(eng::TimeSpan span,
                                                  const std::vector<std::string>& translatedStrings,
                                                  int maxDigits, const std::string& spacingString,
                                                  bool skipZero = true);
};

}  // namespace Quorrel::Extensions
