#include "engine/Text/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::StringComparison;

const std::string kGrin = "\xF0\x9F\x98\x80";  // U+1F600
const std::string kLastBmp = "\xEF\xBF\xBF";   // U+FFFF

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
    EXPECT_LT(eng::compareOrdinalIgnoreCase("a", "_"), 0);
    EXPECT_TRUE(eng::startsWithIgnoreCase("GUI/Button", "gui/"));
    EXPECT_TRUE(eng::endsWithIgnoreCase("Picture.PNG", ".png"));
    EXPECT_FALSE(eng::endsWithIgnoreCase("png", "x.png"));
    EXPECT_TRUE(eng::startsWith("abc", ""));
    EXPECT_FALSE(eng::startsWith("abc", "B"));
}

TEST(Strings, InvariantCaseMapping) {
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
        EXPECT_EQ(eng::toLowerInvariant(c.upper), c.lower) << c.upper;
    }
}

// Simple mappings beyond Latin-1; each row maps both ways.
TEST(Strings, InvariantCaseMappingBeyondLatin1) {
    const struct {
        const char* lower;
        const char* upper;
        const char* what;
    } cases[] = {
        {"\u01C6", "\u01C4", "dz with caron"},
        {"\u0180\u0253\u01DD", "\u0243\u0181\u018E", "Latin Extended-B"},
        {"\u023F", "\u2C7E", "s with swash tail: two UTF-8 bytes become three"},
        {"\u0562\u0561\u0580\u0565\u0582", "\u0532\u0531\u0550\u0535\u0552", "Armenian"},
        {"\u0463\u04D1", "\u0462\u04D0", "Cyrillic beyond the basic block"},
        {"\u1F00\u03CE", "\u1F08\u038F", "Greek with breathing and accent"},
        {"\U00010428", "\U00010400", "Deseret, beyond the BMP"},
        {"\uFF41\u24D0", "\uFF21\u24B6", "full-width and circled letters"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::toUpperInvariant(c.lower), c.upper) << c.what;
        EXPECT_EQ(eng::toLowerInvariant(c.upper), c.lower) << c.what;
    }
    // The title-case digraphs go to either side; the Armenian ligature ech-yiwn has no single upper case.
    EXPECT_EQ(eng::toUpperInvariant("\u01C5\u01C8"), "\u01C4\u01C7");
    EXPECT_EQ(eng::toLowerInvariant("\u01C5\u01C8"), "\u01C6\u01C9");
    EXPECT_EQ(eng::toUpperInvariant("\u0587"), "\u0587");
    // The capital sharp s lower-cases to ß, which upper-cases to itself.
    EXPECT_EQ(eng::toLowerInvariant("\u1E9E"), "\u00DF");
    EXPECT_EQ(eng::toUpperInvariant("\u00DF"), "\u00DF");
    // The long s upper-cases to S; the dotless i and dotted I keep their form.
    EXPECT_EQ(eng::toUpperInvariant("\u017F\u0131"), "S\u0131");
    EXPECT_EQ(eng::toLowerInvariant("\u0130"), "\u0130");
}

TEST(Strings, OrdinalIgnoreCaseBeyondLatin1) {
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"\u01C5", "\u01C6", true},                                                  // ǅ / ǆ
        {"\u01C5", "\u01C4", true},                                                  // ǅ / Ǆ
        {"\u0532\u0561\u0580\u0565\u0582", "\u0562\u0531\u0550\u0535\u0552", true},  // Armenian
        {"\u0180", "\u0243", true},                                                  // ƀ / Ƀ
        {"\u023F", "\u2C7E", true},            // ȿ / Ȿ, of different UTF-8 lengths
        {"\U00010428x", "\U00010400X", true},  // Deseret
        {"\u00DF", "SS", false},               // no change of length
        {"\u00DF", "\u1E9E", false},           // ß has no simple upper case
        {"\u0131", "I", false},                // dotless i
        {"\u0130", "i", false},                // dotted I
        {"\u017F", "s", false},                // nothing beyond ASCII matches ASCII
        {"\u212A", "K", false},                // the Kelvin sign is already upper case
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::equalsOrdinalIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(eng::equalsOrdinalIgnoreCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
    // Unequal texts order by their upper-case forms: Ɓ (U+0181) before Ƀ (U+0243).
    EXPECT_LT(eng::compareOrdinalIgnoreCase("\u0253", "\u0180"), 0);
    // Indexes count UTF-16 units of the original text, even where the upper case is longer in UTF-8.
    EXPECT_EQ(eng::indexOf("\u023F\u023Fab", "AB", StringComparison::OrdinalIgnoreCase), 2);
    EXPECT_EQ(eng::indexOf("x\u0562\u0561", "\u0532\u0531", StringComparison::OrdinalIgnoreCase), 1);
    EXPECT_EQ(eng::indexOf("\u017F", "S", StringComparison::OrdinalIgnoreCase), -1);
    EXPECT_TRUE(eng::startsWithIgnoreCase("\u01C4EMO", "\u01C6emo"));
}

TEST(Strings, Trim) {
    EXPECT_EQ(eng::trim("  a b \t\n"), "a b");
    EXPECT_EQ(eng::trim("\xC2\xA0x\xE3\x80\x80"), "x");      // no-break space, ideographic space
    EXPECT_EQ(eng::trim("\xE2\x80\x8Bx"), "\xE2\x80\x8Bx");  // the zero-width space is not white space
    EXPECT_EQ(eng::trim("   "), "");
    EXPECT_EQ(eng::trimStart("  a  "), "a  ");
    EXPECT_EQ(eng::trimEnd("  a  "), "  a");
    EXPECT_EQ(eng::trim("ggg12g", "g"), "12");
}

TEST(Strings, Split) {
    using V = std::vector<std::string>;
    EXPECT_EQ(eng::split("a,b,,c", ","), (V{"a", "b", "", "c"}));
    EXPECT_EQ(eng::split("a,b,,c,", ",", eng::SplitOptions::RemoveEmptyEntries), (V{"a", "b", "c"}));
    EXPECT_EQ(eng::split(" a : b ", ":", eng::SplitOptions::TrimEntries), (V{"a", "b"}));
    EXPECT_EQ(eng::split("a::b", "::"), (V{"a", "b"}));
    EXPECT_EQ(eng::split("", ","), (V{""}));
    EXPECT_EQ(eng::split("", ",", eng::SplitOptions::RemoveEmptyEntries), V{});
    EXPECT_EQ(eng::split("abc", ""), (V{"abc"}));
    EXPECT_EQ(eng::splitAny("rarity|3_050", "|_"), (V{"rarity", "3", "050"}));
    EXPECT_EQ(eng::splitAny("a\xC3\xA9"
                            "b",
                            "\xC3\xA9"),
              (V{"a", "b"}));
}

TEST(Strings, IndexOfCountsUtf16Units) {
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
    EXPECT_LT(eng::compare("apple", "Banana", StringComparison::InvariantCulture), 0);
    EXPECT_GT(eng::compare("apple", "Banana", StringComparison::Ordinal), 0);
    EXPECT_EQ(eng::compare("Apple", "apple", StringComparison::CurrentCultureIgnoreCase), 0);
    EXPECT_TRUE(eng::equals("ABC", "abc", StringComparison::InvariantCultureIgnoreCase));
    EXPECT_FALSE(eng::equals("ABC", "abc", StringComparison::InvariantCulture));
    EXPECT_TRUE(
        eng::startsWith("\xC3\x89t\xC3\xA9", "\xC3\xA9T", StringComparison::CurrentCultureIgnoreCase));
    EXPECT_EQ(sign(eng::compare("a", "b", StringComparison::CurrentCulture)), -1);
}

TEST(Strings, CultureSearchesMatchWholeCharactersByWeight) {
    const auto inv = StringComparison::InvariantCulture;
    const auto invIgnoreCase = StringComparison::InvariantCultureIgnoreCase;
    // Composed and decomposed accents find each other; the index counts UTF-16 units of the text.
    EXPECT_EQ(eng::indexOf("caf\u00E9!", "e\u0301", inv), 3);
    EXPECT_EQ(eng::indexOf("cafe\u0301!", "\u00E9", inv), 3);
    EXPECT_EQ(eng::indexOf(kGrin + "caf\u00E9", "E\u0301", invIgnoreCase), 5);
    // A base letter alone does not match inside an accented one.
    EXPECT_EQ(eng::indexOf("cafe\u0301", "e", inv), -1);
    EXPECT_EQ(eng::indexOf("x\u0562\u0561", "\u0532\u0531", invIgnoreCase), 1);
    EXPECT_EQ(eng::indexOf("x\u0562\u0561", "\u0532\u0531", inv), -1);
    // Characters without weight are passed over, and a value of nothing else matches at once.
    EXPECT_TRUE(
        eng::startsWith("\u00AD"
                        "abc",
                        "ab", inv));
    EXPECT_TRUE(eng::endsWith("abc\u00AD", "bc", inv));
    EXPECT_EQ(eng::indexOf("abc", "\u00AD", inv), 0);
    EXPECT_FALSE(
        eng::startsWith("\u00AD"
                        "abc",
                        "ab", StringComparison::Ordinal));
    // Suffixes and prefixes still need the match at their end of the text.
    EXPECT_FALSE(eng::endsWith("abcd", "bc", inv));
    EXPECT_FALSE(eng::startsWith("xabc", "ab", inv));
    EXPECT_TRUE(eng::endsWith("Caf\u00C9", "e\u0301", invIgnoreCase));
    EXPECT_FALSE(eng::contains("", "a", inv));
    EXPECT_TRUE(eng::contains("", "", inv));
    // ß is not ss with an accent ignored by case.
    EXPECT_FALSE(eng::contains("Stra\u00DFe", "SS", invIgnoreCase));
}

}  // namespace
