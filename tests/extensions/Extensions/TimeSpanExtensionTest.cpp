/*
 * Checks the ways a time span is turned into text, from clock-like forms to unit words supplied by
 * the caller. Each test runs a table of spans through one formatter and compares the whole string,
 * including leading and trailing spaces. The formatters differ in whether they keep days, skip
 * zero units or limit how many units appear, so similar inputs are expected to give different
 * texts. Forms that take a word list read it by position, as singular and plural pairs from the
 * largest unit down.
 */
#include "extensions/Extensions/TimeSpanExtension.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using eng::TimeSpan;
using Quorrel::Extensions::TimeSpanExtension;

// Builds a span from whole units; fractions of a second and negative spans in the tables use the
// TimeSpan factories instead.
TimeSpan span(int days, int hours, int minutes, int seconds) {
    return TimeSpan(days, hours, minutes, seconds);
}

struct Case {
    TimeSpan span;
    const char* expected;
};

// Minutes and seconds are shown even when zero, while hours and days appear once the span reaches
// them. Days are not padded; the other units take two digits. A second has 10,000,000 ticks, so
// 9,999,999 ticks in either direction still reads 00:00.
TEST(TimeSpanExtension, ToPrettyStringShowsUnitsFromTheLargestPresent) {
    const Case cases[] = {
        {TimeSpan::FromSeconds(75), "01:15"},    {span(0, 0, 0, 0), "00:00"},
        {span(0, 1, 2, 3), "01:02:03"},          {span(0, 23, 59, 59), "23:59:59"},
        {span(2, 3, 0, 0), "2:03:00:00"},        {span(12, 0, 5, 0), "12:00:05:00"},
        {TimeSpan::FromSeconds(-75), "-01:-15"},  // negative components keep their signs
        {TimeSpan::FromTicks(9'999'999), "00:00"},       {TimeSpan::FromTicks(-9'999'999), "00:00"},
        {TimeSpan::MaxValue(), "10675199:02:48:05"},     {span(1, 0, 0, 0), "1:00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeSpanExtension::ToPrettyString(c.span), c.expected) << c.expected;
}

// Unlike the form above, days are padded to two digits as well, so one day starts with "01"; 123
// days keeps its three digits. The sign is lost: 59 and -59 seconds give the same text.
TEST(TimeSpanExtension, ToShortStringPadsEveryUnitAndDropsTheSign) {
    const Case cases[] = {
        {span(1, 2, 0, 0), "01:02:00:00"},    {TimeSpan::FromSeconds(59), "00:59"},
        {span(0, 3, 4, 5), "03:04:05"},       {span(0, 0, 0, 0), "00:00"},
        {span(123, 0, 0, 1), "123:00:00:01"}, {TimeSpan::FromSeconds(-59), "00:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeSpanExtension::ToShortString(c.span), c.expected) << c.expected;
}

// Units that are zero are left out, so an empty span gives an empty string. Each unit below days
// brings its own space in front, which is where the leading space comes from when there are no
// days.
TEST(TimeSpanExtension, ToLongStringWritesWordsWithPlurals) {
    const Case cases[] = {
        {span(0, 0, 0, 0), ""},
        {span(1, 0, 0, 0), "1 day"},
        {span(2, 3, 4, 5), "2 days 3 hrs 4 mins 5 secs"},
        {span(1, 1, 1, 1), "1 day 1 hr 1 min 1 sec"},
        {span(0, 2, 5, 0), " 2 hrs 5 mins"},  // under a day the text starts with a space
        {span(0, 0, 0, 30), " 30 secs"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeSpanExtension::ToLongString(c.span), c.expected) << c.expected;
}

// The largest unit below days decides the form: whole hours when there are any, then whole
// minutes, and a clock form when there are just seconds. The rest is cut, not rounded, so 1 hour
// 59 minutes gives "1 hour".
TEST(TimeSpanExtension, ToHourStringIgnoresDays) {
    const Case cases[] = {
        {span(1, 0, 30, 0), "30 minutes"}, {TimeSpan::FromSeconds(45), "00:45"},
        {span(0, 0, 1, 0), "1 minutes"},   {span(0, 1, 59, 0), "1 hour"},
        {span(0, 5, 0, 0), "5 hours"},     {span(3, 2, 0, 0), "2 hours"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeSpanExtension::ToHourString(c.span), c.expected) << c.expected;
}

// The second place belongs to the unit right below the largest one and stays empty if that unit is
// zero. One day and five minutes therefore gives "1d", not "1d5m".
TEST(TimeSpanExtension, ToHoursHrsMinsSecsShowsTheTwoLargestUnits) {
    const Case cases[] = {
        {span(1, 2, 0, 0), "1d2h"},         {span(1, 0, 5, 0), "1d"},  {span(1, 2, 3, 4), "1d2h"},
        {span(0, 3, 15, 0), "3h15m"},       {span(0, 3, 0, 20), "3h"}, {span(0, 0, 5, 30), "5m30s"},
        {TimeSpan::FromSeconds(45), "45s"}, {span(0, 0, 0, 0), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpanExtension::ToHoursHrsMinsSecs(c.span), c.expected) << c.expected;
    }
}

// The words are singular and plural for hours, minutes and seconds, in that order. Zero units are
// skipped wherever they stand, so 2 hours and 5 seconds are joined directly.
TEST(TimeSpanExtension, TranslatedHoursMinutesAndSecondsDropDays) {
    const std::vector<std::string> words{"hour", "hours", "minute", "minutes", "second", "seconds"};
    const Case cases[] = {
        {span(0, 2, 0, 5), "2 hours 5 seconds"},
        {span(1, 1, 0, 0), "1 hour"},  // 25 hours
        {span(0, 0, 1, 30), "1 minute 30 seconds"},
        {span(0, 1, 1, 1), "1 hour 1 minute 1 second"},
        {span(0, 0, 0, 0), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpanExtension::ToHoursHrsMinsSecsTranslated(c.span, words), c.expected) << c.expected;
    }
    // Five seconds needs the plural word at index 5, but the list has two entries, so the lookup
    // throws.
    EXPECT_THROW(TimeSpanExtension::ToHoursHrsMinsSecsTranslated(span(0, 0, 0, 5), {"hour", "hours"}),
                 std::out_of_range);
}

// The words carry their own spaces: "2", " days ", "1" and " hour " join to "2 days 1 hour ",
// trailing space included. As in the short form, a zero right below the largest unit is not
// replaced by a smaller one.
TEST(TimeSpanExtension, LocalisedTwoLargestUnitsAddNothingBetweenCountAndWord) {
    const std::vector<std::string> words{" day ",    " days ",    " hour ",   " hours ",
                                         " minute ", " minutes ", " second ", " seconds "};
    const Case cases[] = {
        {span(2, 1, 5, 0), "2 days 1 hour "},    {span(1, 0, 5, 0), "1 day "},
        {span(0, 3, 1, 9), "3 hours 1 minute "}, {span(0, 0, 2, 1), "2 minutes 1 second "},
        {span(0, 0, 0, 7), "7 seconds "},        {span(0, 0, 0, 0), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpanExtension::ToDaysHoursHrsMinsSecsLocalised(c.span, words), c.expected)
            << c.expected;
    }
}

// Counting starts at the largest non-zero unit, and a zero unit after it uses up a place even when
// it is not written. One day and 20 minutes with a limit of 2 covers days and hours and gives "1
// day"; a limit of 3 reaches the minutes. A limit of 0 means no limit. Zero and negative spans
// give "0 second", while a positive span under a second gives an empty string.
TEST(TimeSpanExtension, FormatTimeStringWithDigitsCountsUnitsFromTheFirstNonZero) {
    const std::vector<std::string> words{" day",    " days",    " hour",   " hours",
                                         " minute", " minutes", " second", " seconds"};
    struct DigitsCase {
        TimeSpan span;
        int maxDigits;
        const char* spacing;
        bool skipZero;
        const char* expected;
    };
    const DigitsCase cases[] = {
        {span(1, 3, 20, 0), 2, ", ", true, "1 day, 3 hours"},
        {span(1, 0, 20, 0), 2, ", ", true, "1 day"},  // the zero hours count toward the limit
        {span(1, 0, 20, 0), 3, ", ", false, "1 day, 0 hour, 20 minutes"},
        {span(1, 2, 3, 4), 0, ", ", true, "1 day, 2 hours, 3 minutes, 4 seconds"},
        {span(0, 0, 5, 6), 1, ", ", true, "5 minutes"},  // leading zero units are not counted
        {span(0, 2, 3, 0), 2, "", true, "2 hours3 minutes"},
        {span(0, 0, 0, 0), 2, ", ", true, "0 second"},
        {TimeSpan::FromSeconds(-30), 2, ", ", true, "0 second"},
        {TimeSpan::FromMilliseconds(500), 2, ", ", true, ""},  // time, but no whole unit
    };
    for (const DigitsCase& c : cases) {
        EXPECT_EQ(
            TimeSpanExtension::FormatTimeStringWithDigits(c.span, words, c.maxDigits, c.spacing, c.skipZero),
            c.expected)
            << c.expected;
    }
    // Without the last argument zero units are skipped, otherwise the zero minutes would appear as
    // the second unit.
    EXPECT_EQ(TimeSpanExtension::FormatTimeStringWithDigits(span(0, 1, 0, 0), words, 2, ", "), "1 hour");
    // Even a zero span needs the word for seconds, which a one-word list does not have.
    EXPECT_THROW(TimeSpanExtension::FormatTimeStringWithDigits(TimeSpan::Zero(), {"s"}, 2, ""),
                 std::out_of_range);
}

}  // namespace
