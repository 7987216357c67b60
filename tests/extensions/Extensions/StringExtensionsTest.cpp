/*
 * Checks the text made from numbers and a set of small string helpers, mostly through tables of
 * inputs and expected results. The shortened form and the digit-grouped form are tested on their
 * own first, and then inside the two-line text that strikes out an old value above a new one.
 * Separators follow the current culture, so tests that depend on grouping set one for their own
 * scope. The tables for the shortened form set none and expect a dot, so they need a current
 * culture that writes decimals that way.
 */
#include "extensions/Extensions/StringExtensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/CultureScope.h"

namespace {

using eng::testing::CultureScope;
using Quorrel::Extensions::StringExtensions;

// The value is divided by its unit, rounded to two decimals and stripped of trailing zeros. 1375
// is 1.375 thousand, a tie that goes to the even 1.38. 999999 gets K first and then rounds from
// 999.999 to 1000, so it does not move up to 1M. INT_MIN has no positive counterpart in an int, so
// its row guards against plain negation.
TEST(StringExtensions, CreateMinifiedValueShortensWithTwoDecimalsRoundedHalfToEven) {
    struct Case {
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1K"},
        {1500, "1.5K"},
        {-2500, "-2.5K"},
        {2000000, "2M"},
        {1000000000, "1B"},
        // 1.125 is exact, so its half goes to the even digit; 1.005 is a little below the half in binary.
        {1125, "1.12K"},
        {1375, "1.38K"},
        {1005, "1K"},
        // The unit is picked before rounding.
        {999999, "1000K"},
        {INT_MAX, "2.15B"},
        {INT_MIN, "-2.15B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringExtensions::CreateMinifiedValue(c.value), c.expected) << c.value;
}

// The cap counts digits and the minus sign, but not the decimal separator or the unit letter.
// 12345 is 12.345 thousand: two whole digits leave one of three places for a decimal, giving
// 12.3K. A positive cap replaces the usual two-decimal limit, which is why a cap of 30 shows
// 1.234K while 0 and -1 show 1.23K.
TEST(StringExtensions, CreateMinifiedValueCapsTheDigitsShown) {
    struct Case {
        int value;
        int maxNumericChars;
        const char* expected;
    };
    const Case cases[] = {
        {1234, 3, "1.23K"},
        {123456, 3, "123K"},
        {12345, 3, "12.3K"},
        // Counted as whole hundredths, so 1.15 keeps both decimals.
        {1150, 3, "1.15K"},
        {1130, 3, "1.13K"},
        // No decimals left: the halves go to the even digit.
        {1500, 1, "2K"},
        {2500, 1, "2K"},
        // No cap.
        {1234, 0, "1.23K"},
        {1234, -1, "1.23K"},
        // The minus sign takes one of the places; whole values are never cut.
        {-1234, 3, "-1.2K"},
        {999, 1, "999"},
        {1234, 30, "1.234K"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtensions::CreateMinifiedValue(c.value, c.maxNumericChars), c.expected)
            << c.value << " cap " << c.maxNumericChars;
    }
}

// The expected commas need the English culture. The last two rows assume a 64-bit long, and
// LONG_MIN again has no positive counterpart to format.
TEST(StringExtensions, AddCommasToNumberGroupsDigitsAndWritesZero) {
    CultureScope english("en-US");
    struct Case {
        long value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {LONG_MAX, "9,223,372,036,854,775,807"},
        {LONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringExtensions::AddCommasToNumber(c.value), c.expected) << c.value;
}

// German swaps the two separators: a comma before decimals and a dot between groups. The unit
// letter and the markup stay the same.
TEST(StringExtensions, NumbersFollowTheCurrentCulture) {
    CultureScope german("de-DE");
    EXPECT_EQ(StringExtensions::CreateMinifiedValue(1500), "1,5K");
    EXPECT_EQ(StringExtensions::CreateMinifiedValue(1234, 3), "1,23K");
    EXPECT_EQ(StringExtensions::AddCommasToNumber(1234567), "1.234.567");
    EXPECT_EQ(StringExtensions::CreateBuffedValue(1500, 2500, false), "<s>1.500</s>\n2.500");
}

// A boosted value of -1 means there is none, and one equal to the original counts as no boost, so
// both give a single line. Zero is a real value and is shown below the struck original. The digit
// cap applies to both lines: 1234 and 2345 with cap 3 give 1.23K and 2.35K.
TEST(StringExtensions, CreateBuffedValueStrikesTheUnboostedValueThrough) {
    CultureScope english("en-US");
    struct Case {
        int original;
        int buffed;
        bool minified;
        int maxNumericChars;
        const char* expected;
    };
    const Case cases[] = {
        {1500, 1800, true, -1, "<s>1.5K</s>\n1.8K"},
        {1500, -1, true, -1, "1.5K"},
        {1500, 1500, true, -1, "1.5K"},  // no boost
        {1500, 0, true, -1, "<s>1.5K</s>\n0"},
        {1500, 1800, false, -1, "<s>1,500</s>\n1,800"},
        {0, -1, false, -1, "0"},
        {1234, 2345, true, 3, "<s>1.23K</s>\n2.35K"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtensions::CreateBuffedValue(c.original, c.buffed, c.minified, c.maxNumericChars),
                  c.expected)
            << c.original << " -> " << c.buffed;
    }
    // With the other arguments left out there is no boost and the number is shortened.
    EXPECT_EQ(StringExtensions::CreateBuffedValue(2000), "2K");
}

// Ignoring case is the default; passing Ordinal makes the same pair of strings fail. An empty
// search text is found.
TEST(StringExtensions, CaseInsensitiveContainsUsesTheGivenComparison) {
    EXPECT_TRUE(StringExtensions::CaseInsensitiveContains("Hello World", "WORLD"));
    EXPECT_TRUE(StringExtensions::CaseInsensitiveContains("Hello", ""));
    EXPECT_FALSE(StringExtensions::CaseInsensitiveContains("Hello", "Help"));
    EXPECT_FALSE(
        StringExtensions::CaseInsensitiveContains("Hello World", "WORLD", eng::StringComparison::Ordinal));
    // The accented letter must fold too, so converting ASCII letters alone would not be enough.
    EXPECT_TRUE(StringExtensions::CaseInsensitiveContains("Crème", "CRÈME",
                                                          eng::StringComparison::OrdinalIgnoreCase));
}

// A space goes before a capital whose previous character is neither a capital nor a space. In
// "ABCDef" the D follows C, so nothing is split; in "Hello World" the existing space is not
// doubled.
TEST(StringExtensions, AddSpacesToSentenceSplitsBeforeCapitalsThatEndALowerCaseRun) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"", ""},
        {"HelloWorld", "Hello World"},
        {"ABCDef", "ABCDef"},
        {"helloWorldAgain", "hello World Again"},
        {"Hello World", "Hello World"},
        {"a1B", "a1 B"},  // a digit is not upper case
        {"étéÉclat", "été Éclat"},
        {"X", "X"},
    };
    // For these rows the flag makes no difference, so both settings are held to the same expected
    // text.
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtensions::AddSpacesToSentence(c.text, false), c.expected) << c.text;
        EXPECT_EQ(StringExtensions::AddSpacesToSentence(c.text, true), c.expected) << c.text;
    }
}

TEST(StringExtensions, SmallStringUtilities) {
    // The no-break space and the ideographic space count as white space, as tabs and line ends do.
    EXPECT_EQ(StringExtensions::RemoveWhitespace(" a\tb\nc\u00A0d\u3000e\r\n"), "abcde");
    EXPECT_EQ(StringExtensions::RemoveWhitespace("a\u200Bb"), "a\u200Bb");  // zero-width space stays

    EXPECT_EQ(StringExtensions::FirstLetterToUpperCase(""), "");
    EXPECT_EQ(StringExtensions::FirstLetterToUpperCase("hello world"), "Hello world");
    // The first letter takes two bytes in UTF-8, so changing the first byte alone would not work.
    EXPECT_EQ(StringExtensions::FirstLetterToUpperCase("élan"), "Élan");
    EXPECT_EQ(StringExtensions::FirstLetterToUpperCase("1st"), "1st");

    const std::vector<std::string> words{"Alpha", "beta", "BETA"};
    // Both "beta" and "BETA" match; the lower index wins.
    EXPECT_EQ(StringExtensions::IndexOfCaseInsensitive(words, "Beta"), 1);
    EXPECT_EQ(StringExtensions::IndexOfCaseInsensitive(words, "gamma"), -1);
    EXPECT_EQ(StringExtensions::IndexOfCaseInsensitive({}, "a"), -1);

    EXPECT_EQ(StringExtensions::NullIfEmpty(std::nullopt), std::nullopt);
    EXPECT_EQ(StringExtensions::NullIfEmpty(std::string()), std::nullopt);
    EXPECT_EQ(StringExtensions::NullIfEmpty("a"), std::optional<std::string>("a"));
}

}  // namespace
