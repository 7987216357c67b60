/*
 * Turns a DateTime into text by walking a pattern one specifier at a time and appending to the
 * caller's string. A format of one character picks a pattern from the culture or from the fixed
 * patterns here, and anything longer is itself the pattern. Both routes end in the same walker,
 * which takes calendar fields split out beforehand and goes back to the value only for its kind
 * and UTC offset. Text is appended as it is produced, so a format error found late leaves the
 * earlier part in the output.
 */
#include "engine/Time/DateTimeFormat.h"

#include <algorithm>

#include "engine/Text/Culture.h"
#include "engine/Text/Digits.h"
#include "engine/Text/FormatException.h"
#include "engine/Text/Unicode.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/TimeZone.h"

namespace eng {

namespace {

// Quoted parts are copied literally. An unquoted ':' would become the culture's time separator,
// and the M in GMT below would be read as a month.
constexpr std::string_view kRoundTrip = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
constexpr std::string_view kRfc1123 = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
constexpr std::string_view kSortable = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
constexpr std::string_view kUniversalSortable = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";

// Counts how often the byte at `at` repeats from there on, so "yyyy-MM" at 0 gives 4. `at` must
// lie inside the format; the result is at least 1, which keeps the walker moving.
int runLength(std::string_view format, std::size_t at) {
    std::size_t end = at + 1;
    while (end < format.size() && format[end] == format[at]) ++end;
    return static_cast<int>(end - at);
}

// Fields of the value, worked out once per format.
struct Fields {
    int year, month, day, hour, minute, second;
    int dayOfWeek;
    // Between 0 and 9,999,999, that is, seven decimal digits.
    std::int64_t fraction;  // ticks within the second
};

Fields fieldsOf(const DateTime& t) {
    return {t.Year(),
            t.Month(),
            t.Day(),
            t.Hour(),
            t.Minute(),
            t.Second(),
            static_cast<int>(t.DayOfWeek()),
            t.Ticks() % TimeSpan::TicksPerSecond};
}

// Length 1 gives hours without padding, 2 gives two-digit hours, and 3 or more adds the minutes.
// The sign is taken off first so that division and remainder work on a non-negative count: -3:30
// becomes 210 minutes, then 3 and 30, written "-03:30". Seconds in an offset are dropped.
void appendOffset(std::string& out, TimeSpan offset, int length) {
    const bool negative = offset < TimeSpan::Zero();
    const std::int64_t minutes = (negative ? -offset.Ticks() : offset.Ticks()) / TimeSpan::TicksPerMinute;
    out.push_back(negative ? '-' : '+');
    appendDecimal(out, static_cast<std::uint64_t>(minutes / 60), length == 1 ? 1 : 2);
    if (length >= 3) {
        out.push_back(':');
        appendDecimal(out, static_cast<std::uint64_t>(minutes % 60), 2);
    }
}

// Each case sets `length` to the number of pattern bytes it used, and the loop end steps over
// them. The '%' case calls back in with the same fields.
void appendCustomDate(std::string& out, const DateTime& value, const Fields& f, std::string_view format,
                  const Culture::Data& c) {
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        int length = 1;
        switch (ch) {
            case 'g':
                length = runLength(format, i);
                out += c.eraName;
                break;
            case 'h': {
                length = runLength(format, i);
                // Midnight and noon both show as 12: hours 0 and 12 leave remainder 0, while 13
                // gives 1.
                const int hour12 = f.hour % 12 == 0 ? 12 : f.hour % 12;
                appendDecimal(out, static_cast<std::uint64_t>(hour12), std::min(length, 2));
                break;
            }
            case 'H':
            case 'm':
            case 's':
                length = runLength(format, i);
                appendDecimal(out,
                              static_cast<std::uint64_t>(ch == 'H'   ? f.hour
                                                         : ch == 'm' ? f.minute
                                                                     : f.second),
                              std::min(length, 2));
                break;
            case 'f':
            case 'F': {
                length = runLength(format, i);
                if (length > 7) throw FormatException();
                std::int64_t fraction = f.fraction;
                // Cuts the seven digits down to the run's length without rounding: 1234567 under
                // "fff" is divided four times and leaves 123.
                for (int k = length; k < 7; ++k) fraction /= 10;
                int digits = length;
                if (ch == 'F') {
                    // 'F' drops trailing zeros: 1200000 under "FFF" is first cut to 120, then
                    // becomes 12 with two digits. A zero fraction ends with no digits at all.
                    while (digits > 0 && fraction % 10 == 0) {
                        fraction /= 10;
                        --digits;
                    }
                    if (digits == 0) {
                        // Nothing to show: a decimal point written just before goes too.
                        if (!out.empty() && out.back() == '.') out.pop_back();
                        // Leaves the switch, not a loop, so the whole run is still stepped over.
                        break;
                    }
                }
                appendDecimal(out, static_cast<std::uint64_t>(fraction), digits);
                break;
            }
            case 't': {
                length = runLength(format, i);
                const std::string& designator = f.hour < 12 ? c.amDesignator : c.pmDesignator;
                if (length == 1) {
                    if (!designator.empty()) {
                        std::size_t end = 0;
                        // A single 't' takes the first whole character, which may be several bytes
                        // in UTF-8, so cutting after one byte could split it.
                        decodeUtf8(designator, end);
                        out.append(designator, 0, end);
                    }
                } else {
                    out += designator;
                }
                break;
            }
            case 'd':
                length = runLength(format, i);
                if (length <= 2) {
                    appendDecimal(out, static_cast<std::uint64_t>(f.day), length);
                } else {
                    // Day names are indexed from Sunday = 0, as in DayOfWeek; months count from 1,
                    // hence the `- 1` in the next case.
                    out += length == 3 ? c.abbreviatedDayNames[f.dayOfWeek] : c.dayNames[f.dayOfWeek];
                }
                break;
            case 'M':
                length = runLength(format, i);
                if (length <= 2) {
                    appendDecimal(out, static_cast<std::uint64_t>(f.month), length);
                } else {
                    out += length == 3 ? c.abbreviatedMonthNames[f.month - 1] : c.monthNames[f.month - 1];
                }
                break;
            case 'y':
                length = runLength(format, i);
                // One or two letters show the year within its century: 2005 gives 5, with width 1
                // or 2. Longer runs take the full year.
                appendDecimal(out, static_cast<std::uint64_t>(length <= 2 ? f.year % 100 : f.year), length);
                break;
            case 'z': {
                length = runLength(format, i);
                // An unspecified value gets the local zone's offset here, whereas 'K' below writes
                // nothing for it.
                const TimeSpan offset = value.Kind() == DateTimeKind::Utc
                                            ? TimeSpan::Zero()
                                            : TimeZone::Local().GetUtcOffset(value);
                appendOffset(out, offset, length);
                break;
            }
            case 'K':
                // 'K' is not gathered into a run, so each one in the pattern is written
                // separately.
                if (value.Kind() == DateTimeKind::Utc) {
                    out.push_back('Z');
                } else if (value.Kind() == DateTimeKind::Local) {
                    appendOffset(out, TimeZone::Local().GetUtcOffset(value), 3);
                }
                break;
            case ':':
                out += c.timeSeparator;
                break;
            case '/':
                out += c.dateSeparator;
                break;
            case '\'':
            case '"':
                appendQuoted(out, format, i);
                // appendQuoted moves `i` past the closing quote itself; going on to the step at
                // the loop's end would skip one more byte.
                continue;
            case '%':
                // One specifier on its own, such as "%d" for the day without a standard format.
                if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException();
                // Only the one character after '%' is passed on, so in "%dd" the second 'd' starts
                // a new run, and the 5th comes out as "55".
                appendCustomDate(out, value, f, format.substr(i + 1, 1), c);
                length = 2;
                break;
            case '\\':
                if (i + 1 >= format.size()) throw FormatException();
                // Copies one byte. If it begins a longer UTF-8 character, the remaining bytes
                // match no case and are copied by the default branch.
                out.push_back(format[i + 1]);
                length = 2;
                break;
            default:
                out.push_back(ch);
                break;
        }
        i += static_cast<std::size_t>(length);
    }
}

}  // namespace

void DateTimeFormat::append(std::string& out, const DateTime& value, std::string_view format,
                            const Culture& culture) {
    const Culture::Data& c = culture.data();
    if (format.empty()) format = "G";
    // Length alone decides: "d" is the standard short date, while "dd" is a custom pattern for the
    // day.
    if (format.size() > 1) {
        appendCustomDate(out, value, fieldsOf(value), format, c);
        return;
    }
    const Culture::Data& inv = Culture::invariant().data();
    DateTime shown = value;
    const Culture::Data* names = &c;
    // Owns the patterns glued from two parts. `pattern` is only a view, so this string must stay
    // alive and unchanged until the final call.
    std::string joined;
    std::string_view pattern;
    switch (format[0]) {
        case 'd':
            pattern = c.shortDatePattern;
            break;
        case 'D':
            pattern = c.longDatePattern;
            break;
        case 'f':
            pattern = joined = c.longDatePattern + ' ' + c.shortTimePattern;
            break;
        case 'F':
            pattern = c.fullDateTimePattern;
            break;
        case 'g':
            pattern = joined = c.shortDatePattern + ' ' + c.shortTimePattern;
            break;
        case 'G':
            pattern = joined = c.shortDatePattern + ' ' + c.longTimePattern;
            break;
        case 'm':
        case 'M':
            pattern = c.monthDayPattern;
            break;
        case 'o':
        case 'O':
            // The fixed patterns switch names and separators to the invariant culture as well, so
            // the text is the same under every culture.
            pattern = kRoundTrip, names = &inv;
            break;
        case 'r':
        case 'R':
            pattern = kRfc1123, names = &inv;
            break;
        case 's':
            pattern = kSortable, names = &inv;
            break;
        case 't':
            pattern = c.shortTimePattern;
            break;
        case 'T':
            pattern = c.longTimePattern;
            break;
        case 'u':
            // The final Z is literal text: the value is not converted, unlike under 'U'.
            pattern = kUniversalSortable, names = &inv;
            break;
        case 'U':
            pattern = c.fullDateTimePattern;
            shown = value.ToUniversalTime();
            break;
        case 'y':
        case 'Y':
            pattern = c.yearMonthPattern;
            break;
        default:
            throw FormatException();
    }
    // The fields must come from `shown`, not `value`, because 'U' has replaced it with the UTC
    // time.
    appendCustomDate(out, shown, fieldsOf(shown), pattern, *names);
}

}  // namespace eng
