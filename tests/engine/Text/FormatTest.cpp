/*
 * Checks composite formatting: the parsing of items in braces, the conversion of each kind of
 * argument to text, and the choice of culture. An item is taken apart into index, width and
 * format, its argument is turned into text with that format, and the text is then padded to the
 * width. The demo types supply their own text through a free function or a member, and calls
 * without a culture use the current one, which is shared state that the last test switches.
 */
#include "engine/Text/Format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime/Engine.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"
#include "tests/support/EngineTest.h"

namespace demo {

// A type with the free hook, found by argument-dependent lookup.
struct Point {
    int x;
    int y;
};
std::string toString(const Point& p) {
    return eng::format("({0},{1})", p.x, p.y);
}

// A type with a plain ToString member.
struct Named {
    std::string ToString() const { return "Named!"; }
};

// A type that takes the item's format and culture.
struct Money {
    double amount;
    std::string ToString(std::string_view format, const eng::Culture& culture) const {
        // An item without a format part arrives here as an empty string and falls back to N2, so
        // 1234.5 gives "1,234.50 coins", while {0:N0} passes its own format and gives "1,235
        // coins".
        return eng::toString(amount, format.empty() ? "N2" : format, culture) + " coins";
    }
};

}  // namespace demo

namespace {

using eng::Culture;
using eng::format;

TEST(Format, ItemsEscapesAndAlignment) {
    const Culture& inv = Culture::invariant();
    EXPECT_EQ(format(inv, "{0} has {1:N0}", "Ann", 1234567), "Ann has 1,234,567");
    EXPECT_EQ(format(inv, "{1}{0}{1}", 'a', 'b'), "bab");
    EXPECT_EQ(format(inv, "{{0}} is {0}", 5), "{0} is 5");
    EXPECT_EQ(format(inv, "}}{{"), "}{");
    EXPECT_EQ(format(inv, "[{0,5}]", 42), "[   42]");
    EXPECT_EQ(format(inv, "[{0,-5}]", 42), "[42   ]");
    // The number is formatted before it is padded: 2.25 becomes "2.3", and three blanks fill it up
    // to six. A negative width pads on the right, and text longer than the width is not cut.
    EXPECT_EQ(format(inv, "[{0,6:0.0}]", 2.25), "[   2.3]");
    // Blanks are accepted after the index and around the width, but not before the index, as the
    // malformed item "{ 0}" shows.
    EXPECT_EQ(format(inv, "[{0 , -4 :D2}]", 7), "[07  ]");
    EXPECT_EQ(format(inv, "[{0,2}]", "long"), "[long]");
    // Widths count UTF-16 units: the emoji takes two.
    EXPECT_EQ(format(inv, "[{0,3}]", "\xF0\x9F\x98\x80"), "[ \xF0\x9F\x98\x80]");
    // The letter is two bytes of UTF-8 but one UTF-16 unit, so it gets two blanks; counting bytes
    // would give one.
    EXPECT_EQ(format(inv, "[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]");
    // Only the first colon ends the index part; the rest belongs to the item's format.
    EXPECT_EQ(format(inv, "{0:H:mmtt}", eng::DateTime(2024, 3, 7, 9, 5, 0)), "9:05AM");
    // In a number's custom pattern the second colon is literal text among the digit places, so
    // 1234 reads 12:34.
    EXPECT_EQ(format(inv, "{0} : {1:0:00}", "load", 1234.0), "load : 12:34");
    EXPECT_EQ(format(inv, "{0:00}:{1:00}", -1, -5), "-01:-05");
    EXPECT_EQ(format(inv, "no items"), "no items");
    EXPECT_EQ(format(inv, ""), "");
}

TEST(Format, MalformedItemsThrow) {
    const Culture& inv = Culture::invariant();
    // An argument is supplied, so these strings fail by their syntax and not because index 0 has
    // nothing to show.
    for (const char* bad :
         {"{", "}", "{0", "{a}", "{ 0}", "{0,}", "{0,x}", "{0:{}", "x}y", "{-1}", "{0:N2"}) {
        EXPECT_THROW(format(inv, bad, 1), eng::FormatException) << bad;
    }
    EXPECT_THROW(format(inv, "{1}", 1), eng::FormatException);
    EXPECT_THROW(format(inv, "{0}"), eng::FormatException);
}

TEST(Format, ArgumentKinds) {
    const Culture& inv = Culture::invariant();
    const std::string text = "str";
    const std::string_view view = "view";
    const char* nullText = nullptr;
    const std::optional<int> some = 7;
    const std::optional<int> none;
    const demo::Point point{1, 2};
    const demo::Point* pointer = &point;
    const demo::Point* nullPointer = nullptr;
    EXPECT_EQ(format(inv, "{0}|{1}", true, false), "True|False");
    EXPECT_EQ(format(inv, "{0}|{1}|{2}|{3}", text, view, "lit", nullText), "str|view|lit|");
    EXPECT_EQ(format(inv, "[{0}]", nullptr), "[]");
    // An optional is unwrapped before the format applies. An empty one gives empty text, even with
    // D3, and not zeros.
    EXPECT_EQ(format(inv, "{0:D3}|[{1:D3}]", some, none), "007|[]");
    EXPECT_EQ(format(inv, "{0}|{1}|[{2}]", point, pointer, nullPointer), "(1,2)|(1,2)|[]");
    EXPECT_EQ(format(inv, "{0:N2}", demo::Named{}), "Named!");  // a plain ToString ignores the format
    EXPECT_EQ(format(inv, "{0}|{0:N0}", demo::Money{1234.5}), "1,234.50 coins|1,235 coins");
    EXPECT_EQ(format(inv, "{0}{1}{2}", 'x', u'\u00E9', U'\U0001F600'), "x\xC3\xA9\xF0\x9F\x98\x80");
    // Integers of eight bits print as numbers, although they are character types in C++.
    EXPECT_EQ(format(inv, "{0}|{1}", std::int8_t{-5}, std::uint8_t{200}), "-5|200");
    EXPECT_EQ(format(inv, "{0:N2}", "text"), "text");  // strings ignore the format
    // A float keeps its own shortest text. Widened to double first, 0.1f would read
    // 0.10000000149011612.
    EXPECT_EQ(format(inv, "{0}|{1}", 0.1f, 0.1), "0.1|0.1");
    EXPECT_EQ(format(inv, "{0:yyyy-MM-dd}", eng::DateTime(2024, 3, 7)), "2024-03-07");
    EXPECT_EQ(format(inv, "{0}", eng::TimeSpan::FromSeconds(75)), "00:01:15");
}

TEST(Format, RuntimeArgumentLists) {
    const std::vector<eng::FormatArg> args{1, "two", 3.5};
    EXPECT_EQ(eng::formatArgs(Culture::invariant(), "{2}-{1}-{0}", args), "3.5-two-1");
    std::string out = "> ";
    // The text is added after what the string already holds, and arguments that no item names are
    // ignored.
    eng::appendFormat(out, Culture::invariant(), "{0:F1}", args);
    EXPECT_EQ(out, "> 1.0");
}

using FormatInEngine = test::EngineTest;

TEST_F(FormatInEngine, UsesTheCurrentCultureUnlessGivenOne) {
    EXPECT_EQ(format("{0:N2}|{1}", 1234.5, 0.5), "1,234.50|0.5");
    // From here on, calls without a culture follow the German rules until the next switch, so the
    // order of these lines matters. A culture passed explicitly still wins.
    Culture::setCurrent("de-DE");
    EXPECT_EQ(format("{0:N2}|{1}", 1234.5, 0.5), "1.234,50|0,5");
    EXPECT_EQ(format("{0:n0}/{1:n0}", 1250, 2000), "1.250/2.000");
    EXPECT_EQ(eng::toString(0.5, "P0"), "50 %");
    EXPECT_EQ(format(Culture::invariant(), "{0:N2}", 1234.5), "1,234.50");
    EXPECT_EQ(format("{0:d}", eng::DateTime(2024, 3, 7)), "07.03.2024");
    Culture::setCurrent("en-US");
    EXPECT_EQ(format("{0:n0}/{1:n0}", 1250, 2000), "1,250/2,000");
    EXPECT_EQ(format("{0:C}", 4.5), "$4.50");
}

}  // namespace
