/*
 * Turns a duration into text at the end of a string. The ticks are first split into a sign and
 * unsigned components; an empty or one-character format then selects a standard layout, and a
 * longer one is walked run by run as a custom format. The "g" and "G" layouts share their fraction
 * writer with the custom path. Output is written while the format is read, so a bad character late
 * in a custom format throws with the earlier text already appended.
 */
#include "engine/Time/TimeSpanFormat.h"

#include "engine/Text/Culture.h"
#include "engine/Text/Digits.h"
#include "engine/Text/FormatException.h"
#include "engine/Time/TimeSpan.h"

namespace eng {

namespace {

struct Parts {
    bool negative;
    std::uint64_t days, hours, minutes, seconds, fraction;  // fraction in ticks, 0..9999999
};

// The sign is taken off before any division, so every component is a plain magnitude: -15,000,000
// ticks give negative, 1 second and a fraction of 5,000,000.
Parts split(const TimeSpan& span) {
    const std::int64_t ticks = span.Ticks();
    // The magnitude of MinValue does not fit int64; unsigned arithmetic keeps it.
    const std::uint64_t magnitude =
        ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const auto perSecond = static_cast<std::uint64_t>(TimeSpan::TicksPerSecond);
    const std::uint64_t totalSeconds = magnitude / perSecond;
    // For 90,061 total seconds this gives 1 day, 1 hour, 1 minute and 1 second. Days take no
    // remainder, so they hold all that is left over.
    return {ticks < 0,         totalSeconds / 86400, (totalSeconds / 3600) % 24, (totalSeconds / 60) % 60,
            totalSeconds % 60, magnitude % perSecond};
}

// Needs at to be inside format, since that character is what the run is compared with; the result
// is at least 1.
int timeSpanRunLength(std::string_view format, std::size_t at) {
    std::size_t end = at + 1;
    while (end < format.size() && format[end] == format[at]) ++end;
    return static_cast<int>(end - at);
}

void appendFraction(std::string& out, std::uint64_t fraction, int digits, bool trimZeros) {
    // Drops ticks digits from the right, truncating: 1234567 with digits 3 becomes 123.
    for (int i = digits; i < 7; ++i) fraction /= 10;
    if (trimZeros) {
        // The digit count falls with each zero dropped, so 0500000 ends as 5 with a width of 2,
        // for "05".
        while (digits > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        if (digits == 0) return;
    }
    appendDecimal(out, fraction, digits);
}

void appendCustom(std::string& out, const Parts& p, std::string_view format) {
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        int length = 1;
        switch (ch) {
            case 'h':
            case 'm':
            case 's': {
                length = timeSpanRunLength(format, i);
                if (length > 2) throw FormatException();
                appendDecimal(out, ch == 'h' ? p.hours : ch == 'm' ? p.minutes : p.seconds, length);
                break;
            }
            case 'f':
            case 'F':
                length = timeSpanRunLength(format, i);
                if (length > 7) throw FormatException();
                appendFraction(out, p.fraction, length, ch == 'F');
                break;
            case 'd':
                length = timeSpanRunLength(format, i);
                // Eight digits are enough for the largest magnitude, 10,675,199 days.
                if (length > 8) throw FormatException();
                appendDecimal(out, p.days, length);
                break;
            case '\'':
            case '"':
                appendQuoted(out, format, i);
                // Skips the step at the bottom of the loop, so appendQuoted has to move i past the
                // literal itself.
                continue;
            case '%':
                // One specifier on its own, such as "%d".
                if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException();
                // The single character goes back through the custom rules, not the standard ones.
                // Only one is taken: in "%hh" the second h is a run of its own, and the hours
                // print twice.
                appendCustom(out, p, format.substr(i + 1, 1));
                length = 2;
                break;
            case '\\':
                if (i + 1 >= format.size()) throw FormatException();
                out.push_back(format[i + 1]);
                length = 2;
                break;
            default:
                throw FormatException();
        }
        i += static_cast<std::size_t>(length);
    }
}

}  // namespace

void TimeSpanFormat::append(std::string& out, const TimeSpan& value, std::string_view format,
                            const Culture& culture) {
    const Parts p = split(value);
    // A lone character is never custom, so "d" throws where "%d" prints the days. The '\0' stands
    // for a custom format.
    const char standard = format.size() == 1 ? format[0] : (format.empty() ? 'c' : '\0');
    switch (standard) {
        case 'c':
        case 't':
        case 'T':
            if (p.negative) out.push_back('-');
            if (p.days != 0) {
                appendDecimal(out, p.days);
                out.push_back('.');
            }
            appendDecimal(out, p.hours, 2);
            out.push_back(':');
            appendDecimal(out, p.minutes, 2);
            out.push_back(':');
            appendDecimal(out, p.seconds, 2);
            if (p.fraction != 0) {
                out.push_back('.');
                appendDecimal(out, p.fraction, 7);
            }
            return;
        case 'g':
        case 'G': {
            const bool full = standard == 'G';
            if (p.negative) out += culture.data().negativeSign;
            if (full || p.days != 0) {
                appendDecimal(out, p.days);
                out.push_back(':');
            }
            appendDecimal(out, p.hours, full ? 2 : 1);
            out.push_back(':');
            appendDecimal(out, p.minutes, 2);
            out.push_back(':');
            appendDecimal(out, p.seconds, 2);
            if (full || p.fraction != 0) {
                out += culture.data().numberDecimalSeparator;
                // Only "g" trims zeros; its fraction is nonzero here, so at least one digit
                // follows the separator.
                appendFraction(out, p.fraction, 7, !full);
            }
            return;
        }
        case '\0':
            appendCustom(out, p, format);
            return;
        default:
            throw FormatException();
    }
}

}  // namespace eng
