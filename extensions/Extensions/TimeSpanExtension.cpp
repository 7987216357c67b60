/*
 * Turns a time span into text by testing its day, hour, minute and second components from the
 * largest down. The components are not totals, so a method that leaves out days shows 26 hours as
 * 2. The untranslated forms carry their own unit words or separators, while the translated ones
 * index the caller's list in pairs, singular at the even position and plural right after it. No
 * state is kept between calls.
 */
#include "extensions/Extensions/TimeSpanExtension.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "engine/Text/Format.h"

namespace Quorrel::Extensions {

namespace {

std::string number(int value) {
    return eng::toString(value, "");
}

// The count immediately followed by its singular or plural word.
std::string part(int count, const std::vector<std::string>& words, std::size_t singular) {
    // With singular = 2, a count of 1 reads words[2] and any other count words[3]; at() throws
    // when the list is too short.
    return number(count) + words.at(count == 1 ? singular : singular + 1);
}

}  // namespace

std::string TimeSpanExtension::ToPrettyString(eng::TimeSpan span) {
    // Every waiting creature's timer label is written with this once a second: a span not below zero is
    // written digit by digit, as the general formatter below writes it.
    if (span.Ticks() >= 0) {
        // Large enough for the longest text: the day count is held to 12 characters, and
        // ":hh:mm:ss" adds 9 more, 21 in all.
        char text[24];
        char* at = text;
        // Writes exactly two digits and moves at past them, 7 as "07"; it needs a value from 0 to
        // 99, which the components of a non-negative span meet.
        auto two = [&at](int value) {
            *at++ = static_cast<char>('0' + value / 10);
            *at++ = static_cast<char>('0' + value % 10);
        };
        if (span.Days() >= 1) {
            at = std::to_chars(at, text + 12, span.Days()).ptr;
            *at++ = ':';
        }
        // Hours are also written when they are zero but days lead, so 2 days and 5 minutes reads
        // 2:00:05:00 and the fields keep their places.
        if (span.Days() >= 1 || span.Hours() >= 1) {
            two(span.Hours());
            *at++ = ':';
        }
        two(span.Minutes());
        *at++ = ':';
        two(span.Seconds());
        return std::string(text, at);
    }
    if (span.Days() < 1 && span.Hours() < 1)
        return eng::format("{0:00}:{1:00}", span.Minutes(), span.Seconds());
    if (span.Days() < 1) {
        return eng::format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
    }
    return eng::format("{0}:{1:00}:{2:00}:{3:00}", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

std::string TimeSpanExtension::ToShortString(eng::TimeSpan span) {
    // Tested against zero rather than with >= 1, so a negative span also picks its format by its
    // largest unit.
    if (span.Days() != 0) return span.ToString("dd\\:hh\\:mm\\:ss");
    if (span.Hours() != 0) return span.ToString("hh\\:mm\\:ss");
    return span.ToString("mm\\:ss");
}

std::string TimeSpanExtension::ToLongString(eng::TimeSpan span) {
    // Zero units are left out, so a span of zero, or one under a second, gives an empty text.
    std::string text;
    if (span.Days() >= 1) text += number(span.Days()) + " day" + (span.Days() > 1 ? "s" : "");
    if (span.Hours() > 0) text += " " + number(span.Hours()) + " hr" + (span.Hours() > 1 ? "s" : "");
    if (span.Minutes() > 0) text += " " + number(span.Minutes()) + " min" + (span.Minutes() > 1 ? "s" : "");
    if (span.Seconds() >= 1) text += " " + number(span.Seconds()) + " sec" + (span.Seconds() >= 2 ? "s" : "");
    return text;
}

std::string TimeSpanExtension::ToHourString(eng::TimeSpan span) {
    if (span.Hours() > 1) return eng::format("{0} hours", span.Hours());
    if (span.Hours() == 1) return "1 hour";
    // Reached only with an hour component below 1; 45 seconds comes out as "00:45".
    if (span.Minutes() < 1) return ToPrettyString(span);
    return eng::format("{0} minutes", span.Minutes());
}

std::string TimeSpanExtension::ToHoursHrsMinsSecs(eng::TimeSpan span) {
    std::string text;
    if (span.Days() >= 1) {
        text = number(span.Days()) + "d";
        // Only the unit directly below the leading one is considered: 1 day, 0 hours and 5 minutes
        // gives "1d", not "1d5m".
        if (span.Hours() >= 1) text += number(span.Hours()) + "h";
    } else if (span.Hours() >= 1) {
        text = number(span.Hours()) + "h";
        if (span.Minutes() >= 1) text += number(span.Minutes()) + "m";
    } else if (span.Minutes() >= 1) {
        text = number(span.Minutes()) + "m";
        if (span.Seconds() >= 1) text += number(span.Seconds()) + "s";
    } else if (span.Seconds() >= 1) {
        text = number(span.Seconds()) + "s";
    }
    return text;
}

std::string TimeSpanExtension::ToHoursHrsMinsSecsTranslated(
    eng::TimeSpan span, const std::vector<std::string>& translatedStrings) {
    std::string text;
    // Puts the space before a part only when something precedes it, so neither end of the text
    // carries a stray one.
    auto append = [&](int count, std::size_t singular) {
        if (!text.empty()) text += ' ';
        text += number(count) + " " + translatedStrings.at(count == 1 ? singular : singular + 1);
    };
    if (span.Hours() >= 1) append(span.Hours(), 0);
    if (span.Minutes() > 0) append(span.Minutes(), 2);
    if (span.Seconds() >= 1) append(span.Seconds(), 4);
    return text;
}

std::string TimeSpanExtension::ToDaysHoursHrsMinsSecsLocalised(
    eng::TimeSpan span, const std::vector<std::string>& translatedStrings) {
    const std::vector<std::string>& words = translatedStrings;
    // The pairs start at 0 for days, 2 for hours, 4 for minutes and 6 for seconds. A zero second
    // unit is dropped without moving on to a smaller one.
    if (span.Days() >= 1) {
        return part(span.Days(), words, 0) + (span.Hours() >= 1 ? part(span.Hours(), words, 2) : "");
    }
    if (span.Hours() >= 1) {
        return part(span.Hours(), words, 2) + (span.Minutes() >= 1 ? part(span.Minutes(), words, 4) : "");
    }
    if (span.Minutes() >= 1) {
        return part(span.Minutes(), words, 4) + (span.Seconds() >= 1 ? part(span.Seconds(), words, 6) : "");
    }
    if (span.Seconds() >= 1) return part(span.Seconds(), words, 6);
    return {};
}

std::string TimeSpanExtension::FormatTimeStringWithDigits(eng::TimeSpan span,
                                                          const std::vector<std::string>& translatedStrings,
                                                          int maxDigits, const std::string& spacingString,
                                                          bool skipZero) {
    if (span.TotalSeconds() <= 0) {
        // Checked first because size() - 2 would wrap around for a shorter list. With eight words
        // the entry read is index 6.
        if (translatedStrings.size() < 2) throw std::out_of_range("The unit words lack the second word");
        return "0" + translatedStrings[translatedStrings.size() - 2];
    }
    const int values[] = {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
    const int limit = maxDigits < 1 ? std::numeric_limits<int>::max() : maxDigits;
    std::string text;
    int counted = 0;
    for (std::size_t unit = 0; unit < 4 && counted < limit; ++unit) {
        const int value = values[unit];
        // Leading zero units are passed over without using up the limit.
        if (value == 0 && text.empty()) continue;
        if (!(skipZero && value == 0)) {
            text += number(value);
            // Zero takes the singular word here, unlike in part, where only a count of 1 does.
            text += translatedStrings.at(value < 2 ? unit * 2 : unit * 2 + 1);
            text += spacingString;
        }
        // Counts skipped zeros too: 1 day, 0 hours and 5 minutes with maxDigits 2 and skipZero
        // stops after the hours and shows only the day.
        ++counted;
    }
    // A positive span under a second leaves text empty, so the length is tested before the
    // subtraction.
    if (!spacingString.empty() && text.size() >= spacingString.size() &&
        text.compare(text.size() - spacingString.size(), spacingString.size(), spacingString) == 0) {
        text.erase(text.size() - spacingString.size());
    }
    return text;
}

}  // namespace Quorrel::Extensions
