/*
 * Checks string helpers that take UTF-8 text but order and index it by UTF-16 units. The tests
 * cover ordinal and case-insensitive comparison, invariant case mapping, trimming, splitting,
 * searching and culture-aware comparison. Many inputs hold multi-byte characters, so a helper that
 * worked byte by byte would give a different order, index or list of pieces.
 */
#include "engine/Text/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/CultureScope.h"

namespace {

using eng::StringComparison;

// As UTF-16 this is the pair 0xD83D 0xDE00, which sorts below 0xFFFF, although its first UTF-8
// byte, 0xF0, is above the 0xEF that begins kLastBmp.
const std::string kGrin = "\xF0\x9F\x98\x80";  // U+1F600
const std::string kLastBmp = "\xEF\xBF\xBF";   // U+FFFF

// Reduces a comparison result to -1, 0 or 1, so a test relies on its sign and not on its size.
int sign(int v) {
    return (v > 0) - (v < 0);
}

TEST(Strings, OrdinalOrderIsUtf16Order) {
    EXPECT_EQ(eng::compareOrdinal("abc", "abc"), 0);
    EXPECT_LT(eng::compareOrdinal("abc", "abd"), 0);
    EXPECT_LT(eng::compareOrdinal("ab", "abc"), 0);
    EXPECT_LT(eng::compareOrdinal("B", "a"), 0);
    // By code point U+FFFF comes first; by UTF-16 unit the pair's 0xD83D comes first.
    EXPECT_GT(eng::compareOrdinal(kLastBmp, kGrin), 0);
    EXPECT_LT(eng::compareOrdinal("\xC3\xA9", kLastBmp), 0);
}

TEST(Strings, IgnoringCase) {
    EXPECT_EQ(eng::compareOrdinalIgnoreCase("Hello", "hELLO"), 0);
    EXPECT_TRUE(eng::equalsOrdinalIgnoreCase("ok", "OK"));
    EXPECT_TRUE(eng::equalsOrdinalIgnoreCase("\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9"));  // ÉTÉ / été
    EXPECT_TRUE(
        eng::equalsOrdinalIgnoreCase("\xD0\x9C\xD0\x98\xD0\xA0", "\xD0\xBC\xD0\xB8\xD1\x80"));  // МИР / мир
    EXPECT_FALSE(eng::equalsOrdinalIgnoreCase("a", "b"));
    // Lower-case letters sort after '_' by ordinal; ignoring case compares the upper-case forms.
    EXPECT_GT(eng::compareOrdinal("a", "_"), 0);
    // Raised to 'A' (0x41) the letter precedes '_' (0x5F). Folding to lower case would leave 0x61
    // and reverse the result.
    EXPECT_LT(eng::compareOrdinalIgnoreCase("a", "_"), 0);
    EXPECT_TRUE(eng::startsWithIgnoreCase("GUI/Button", "gui/"));
    EXPECT_TRUE(eng::endsWithIgnoreCase("Picture.PNG", ".png"));
    // The suffix is longer than the text, which must give false and not a start position before
    // the beginning.
    EXPECT_FALSE(eng::endsWithIgnoreCase("png", "x.png"));
    EXPECT_TRUE(eng::startsWith("abc", ""));
    EXPECT_FALSE(eng::startsWith("abc", "B"));
}

TEST(Strings, InvariantCaseMapping) {
    // Some literals are split before letters such as d, e and a, because a \x escape consumes
    // every hex digit that follows it. Joined, "\xB3" and "d" would form one escape.
    const struct {
        const char* text;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"Hello, World 42", "HELLO, WORLD 42", "hello, world 42"},
        {"\xC3\xA0\xC3\xA9\xC3\xB6\xC3\xBF", "\xC3\x80\xC3\x89\xC3\x96\xC5\xB8",
         "\xC3\xA0\xC3\xA9\xC3\xB6\xC3\xBF"},
        {"\xC5\x82\xC3\xB3"
         "d\xC5\xBA",
         "\xC5\x81\xC3\x93"
         "D\xC5\xB9",
         "\xC5\x82\xC3\xB3"
         "d\xC5\xBA"},                                                 // łódź
        {"\xCE\xB1\xCF\x82", "\xCE\x91\xCE\xA3", "\xCE\xB1\xCF\x83"},  // ας: the final sigma upper-cases to Σ
        {"stra\xC3\x9F"
         "e",
         "STRA\xC3\x9F"
         "E",
         "stra\xC3\x9F"
         "e"},                                                         // ß has no single upper-case letter
        {"\xC4\xB1\xC4\xB0", "\xC4\xB1\xC4\xB0", "\xC4\xB1\xC4\xB0"},  // the Turkish i's stay
        {"\xE1\xBB\x87", "\xE1\xBB\x86", "\xE1\xBB\x87"},              // ệ
        {"\xFF"
         "a",
         "\xFF"
         "A",
         "\xFF"
         "a"},  // a malformed byte passes through
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::toUpperInvariant(c.text), c.upper) << c.text;
        // Lower-casing starts from the upper-case column, not from the original text, so a row
        // need not return to where it began: the final sigma comes back as the ordinary one.
        EXPECT_EQ(eng::toLowerInvariant(c.upper), c.lower) << c.upper;
    }
}

TEST(Strings, Trim) {
    EXPECT_EQ(eng::trim("  a b \t\n"), "a b");
    EXPECT_EQ(eng::trim("\xC2\xA0x\xE3\x80\x80"), "x");      // no-break space, ideographic space
    EXPECT_EQ(eng::trim("\xE2\x80\x8Bx"), "\xE2\x80\x8Bx");  // the zero-width space is not white space
    EXPECT_EQ(eng::trim("   "), "");
    EXPECT_EQ(eng::trimStart("  a  "), "a  ");
    EXPECT_EQ(eng::trimEnd("  a  "), "  a");
    // The second argument names the characters to strip in place of white space.
    EXPECT_EQ(eng::trim("ggg12g", "g"), "12");
}

TEST(Strings, Split) {
    using V = std::vector<std::string>;
    EXPECT_EQ(eng::split("a,b,,c", ","), (V{"a", "b", "", "c"}));
    EXPECT_EQ(eng::split("a,b,,c,", ",", eng::SplitOptions::RemoveEmptyEntries), (V{"a", "b", "c"}));
    EXPECT_EQ(eng::split(" a : b ", ":", eng::SplitOptions::TrimEntries), (V{"a", "b"}));
    EXPECT_EQ(eng::split("a::b", "::"), (V{"a", "b"}));
    // Empty text still yields one empty piece. Only RemoveEmptyEntries reduces the result to an
    // empty list.
    EXPECT_EQ(eng::split("", ","), (V{""}));
    EXPECT_EQ(eng::split("", ",", eng::SplitOptions::RemoveEmptyEntries), V{});
    // An empty separator splits nothing, so the whole text comes back as one piece.
    EXPECT_EQ(eng::split("abc", ""), (V{"abc"}));
    EXPECT_EQ(eng::splitAny("rarity|3_050", "|_"), (V{"rarity", "3", "050"}));
    // The separator is one character of two bytes. Treating each byte as a separator would add an
    // empty piece between "a" and "b".
    EXPECT_EQ(eng::splitAny("a\xC3\xA9"
                            "b",
                            "\xC3\xA9"),
              (V{"a", "b"}));
}

TEST(Strings, IndexOfCountsUtf16Units) {
    // The emoji fills units 0 and 1 and "x" is unit 2, so "y" is at 3. Its byte offset would be 5.
    EXPECT_EQ(eng::indexOf(kGrin + "xy", "y"), 3);
    EXPECT_EQ(eng::indexOf("abc", "d"), -1);
    EXPECT_EQ(eng::indexOf("abc", ""), 0);
    EXPECT_EQ(eng::indexOf("Hello World", "WORLD", StringComparison::OrdinalIgnoreCase), 6);
    EXPECT_EQ(eng::indexOf("\xC3\xA9"
                           "Caf\xC3\x89",
                           "caf\xC3\xA9", StringComparison::OrdinalIgnoreCase),
              1);
    EXPECT_TRUE(eng::contains("Hello World", "o w", StringComparison::CurrentCultureIgnoreCase));
    EXPECT_FALSE(eng::contains("Hello World", "o w", StringComparison::Ordinal));
}

TEST(Strings, CultureComparisonsGoThroughTheCulture) {
    // The culture orders by letter before case, whereas ordinal order puts 'B' (0x42) ahead of 'a'
    // (0x61).
    EXPECT_LT(eng::compare("apple", "Banana", StringComparison::InvariantCulture), 0);
    EXPECT_GT(eng::compare("apple", "Banana", StringComparison::Ordinal), 0);
    EXPECT_EQ(eng::compare("Apple", "apple", StringComparison::CurrentCultureIgnoreCase), 0);
    EXPECT_TRUE(eng::equals("ABC", "abc", StringComparison::InvariantCultureIgnoreCase));
    EXPECT_FALSE(eng::equals("ABC", "abc", StringComparison::InvariantCulture));
    EXPECT_TRUE(
        eng::startsWith("\xC3\x89t\xC3\xA9", "\xC3\xA9T", StringComparison::CurrentCultureIgnoreCase));
    EXPECT_EQ(sign(eng::compare("a", "b", StringComparison::CurrentCulture)), -1);
}

}  // namespace
