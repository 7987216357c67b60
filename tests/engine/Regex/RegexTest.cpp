/*
 * Runs patterns through matching, listing, replacing and construction, and compares texts, byte
 * offsets and errors with values worked out by hand. Most tests build a Regex in place and read
 * its RegexMatch at once. Offsets count bytes of UTF-8 from the start of the whole text, even when
 * a search begins later. The closing tests cover input that is malformed, very long or costly to
 * search, where a call must still return an answer.
 */
#include "engine/Regex/Regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

using eng::Regex;
using eng::RegexOptions;

// Keeps the matched texts in order and drops their positions. An empty match stays in the list as
// an empty string, so the size still equals the number of matches.
std::vector<std::string> values(const std::vector<eng::RegexMatch>& ms) {
    std::vector<std::string> out;
    for (const auto& m : ms) out.push_back(m.value());
    return out;
}

// An e-mail test of the kind the login screens use: it needs negative look-ahead (no leading dot) and
// look-behind (no dot before another dot or before the at sign), matched without regard to case.
const char* kEmail = R"(^(?!\.)("([^"\r\\]|\\["\r\\])*"|([-a-z0-9!#$%&'*+/=?^_`{|}~]|(?<!\.)\.)*)(?<!\.))"
                     R"(@[a-z0-9][\w\.-]*[a-z0-9]\.[a-z][a-z\.]*[a-z]$)";

TEST(Regex, EmailPatternWithLookBehindAndLookAhead) {
    const Regex email(kEmail, RegexOptions::IgnoreCase);
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"first.last@example.com", true},
        {"First.LAST@Example.COM", true},
        {"\"quoted name\"@example.org", true},
        {"@example.com", true},  // an empty local part passes
        {".first@example.com", false},
        {"first.@example.com", false},
        {"first..last@example.com", false},
        {"a@b.c", false},  // domain of one character, a dot and one letter
        {"a@bc.d", false},
        {"a@bc.de", true},
        {"a@example", false},
        {"a b@example.com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(email.isMatch(c.text), c.valid) << c.text;
}

TEST(Regex, LookBehindFindsTextAfterAMarker) {
    EXPECT_EQ(Regex(R"((?<=\$)\d+)").match("cost 12, now $42").value(), "42");
    // The digit inside the look-behind class matters: with the minus sign alone, -44 would still
    // yield its second 4, which follows a 4 and not a minus.
    EXPECT_EQ(values(Regex(R"((?<![-\d])\d+)").matches("1 -2 33 -44")),
              (std::vector<std::string>{"1", "33"}));
}

TEST(Regex, IgnoreCaseFoldsUnicodeLetters) {
    // The literals are split because a hex escape takes in every hex digit that follows it:
    // written in one piece, the b and c after \x84 would become part of the escape.
    EXPECT_TRUE(Regex("^\xC3\x84"
                      "bc$",
                      RegexOptions::IgnoreCase)
                    .isMatch("\xC3\xA4"
                             "BC"));  // Ä / ä
    EXPECT_FALSE(Regex("^\xC3\x84"
                       "bc$")
                     .isMatch("\xC3\xA4"
                              "BC"));
    EXPECT_TRUE(Regex("^[a-z]+$", RegexOptions::IgnoreCase).isMatch("MiXeD"));
}

TEST(Regex, WordClassesAreUnicodeUnlessEcmaScript) {
    EXPECT_TRUE(Regex(R"(^\w+$)").isMatch("caf\xC3\xA9"));
    EXPECT_FALSE(Regex(R"(^\w+$)", RegexOptions::EcmaScript).isMatch("caf\xC3\xA9"));
    EXPECT_TRUE(Regex(R"(^MINI_EVENT_TUT_\w+$)").isMatch("MINI_EVENT_TUT_Wisp_2"));
}

TEST(Regex, GroupsThatTookNoPartAreEmpty) {
    const auto m = Regex("(a)|(b)").match("xb");
    ASSERT_TRUE(m.success());
    EXPECT_EQ(m.index(), 1u);
    // The whole match counts as group 0, so two pairs of parentheses give three groups.
    EXPECT_EQ(m.groupCount(), 3u);
    EXPECT_FALSE(m.group(1).success);
    EXPECT_EQ(m.group(1).value, "");
    EXPECT_TRUE(m.group(2).success);
    EXPECT_EQ(m.group(2).value, "b");
    // A number past the last group gives an unsuccessful group, as an unknown name does below, so
    // callers can ask without checking first.
    EXPECT_FALSE(m.group(9).success);

    const auto named = Regex(R"((?<kind>[A-Z]+)_(?<amount>\d+)$)").match("pack HC_250");
    EXPECT_EQ(named.group("kind").value, "HC");
    EXPECT_EQ(named.group("amount").value, "250");
    EXPECT_FALSE(named.group("missing").success);
}

TEST(Regex, SearchFromAnIndexIsLeftmostAndSeesEarlierText) {
    const Regex digit(R"(\d)");
    // The search starts at the b, and the index found is 3, counted from the start of the text and
    // not from the 2 passed in.
    const auto m = digit.match("a1b2c3", 2);
    EXPECT_EQ(m.value(), "2");
    EXPECT_EQ(m.index(), 3u);
    EXPECT_TRUE(Regex("(?<=a)b").isMatch("ab", 1));  // look-behind reaches before the start
    EXPECT_FALSE(Regex("^b").isMatch("ab", 1));      // ^ is still the start of the text
    EXPECT_FALSE(digit.match("a1", 3).success());    // past the end: no match, no failure
    EXPECT_FALSE(digit.match("", 0).success());
    EXPECT_EQ(digit
                  .match("\xC3\xA9"
                         "1",
                         1)
                  .index(),
              2u);  // a start inside a character moves to the next
    EXPECT_TRUE(Regex("^$").isMatch(""));
}

TEST(Regex, AllMatchesStepOverEmptyMatchesByWholeCharacters) {
    EXPECT_EQ(values(Regex(R"(\d+)").matches("a12b345c")), (std::vector<std::string>{"12", "345"}));
    const auto empties = Regex("x*").matches("a\xC3\xA9");  // "aé": three characters' gaps
    ASSERT_EQ(empties.size(), 3u);
    EXPECT_EQ(empties[0].index(), 0u);
    EXPECT_EQ(empties[1].index(), 1u);
    EXPECT_EQ(empties[2].index(), 3u);  // never inside the two bytes of é
    // After "aa" ends at index 2, an empty match is taken before the b and another at the end of
    // the text.
    EXPECT_EQ(values(Regex("a*").matches("aab")), (std::vector<std::string>{"aa", "", ""}));
}

TEST(Regex, LineOptions) {
    const std::string text = "one\ntwo\nthree";
    EXPECT_EQ(values(Regex("^t\\w+$", RegexOptions::Multiline).matches(text)),
              (std::vector<std::string>{"two", "three"}));
    EXPECT_EQ(values(Regex("^t\\w+$").matches(text)), std::vector<std::string>{});
    EXPECT_FALSE(Regex("one.two").isMatch(text));
    EXPECT_TRUE(Regex("one.two", RegexOptions::Singleline).isMatch(text));
    // Blanks in the pattern and the text from # onwards are dropped, which leaves "one".
    EXPECT_TRUE(Regex("o n e  # a comment", RegexOptions::IgnoreWhitespace).isMatch("one"));
    // The plain parentheses stop capturing and the named group remains. This count leaves out the
    // whole match, unlike groupCount on a match.
    EXPECT_EQ(Regex("(a)(?<n>b)", RegexOptions::ExplicitCapture).groupCount(), 1u);
    EXPECT_TRUE(Regex("abc$").isMatch("abc\n"));  // $ also matches before a final line break
}

TEST(Regex, ReplaceExpandsGroupReferences) {
    struct Case {
        const char* pattern;
        const char* input;
        const char* replacement;
        const char* expected;
    };
    // In "$4.99" the dollar sign matches the first alternative and ".99" the second, so the 4
    // stays outside the tags. In "1,234" the look-ahead refuses ",23" because a third digit
    // follows, so nothing is replaced. For "abc", $` is the text before the match, $' the text
    // after it and $_ the whole input.
    const Case cases[] = {
        {R"((\w+) (\w+))", "hello world", "$2 $1", "world hello"},
        {R"((\w+) (\w+))", "hello world", "${2}-${1}", "world-hello"},
        {R"((?<first>\w+) \w+)", "hello world", "[${first}]", "[hello]"},
        {R"(\d+)", "a1b22", "<$&>", "a<1>b<22>"},
        {R"(\d+)", "a1b22", "<$0>", "a<1>b<22>"},
        {R"(\d)", "a1", "$$", "a$"},
        {R"((\d))", "a1", "$2", "a$2"},    // no such group: literal
        {R"((\d))", "a1", "$10", "a$10"},  // the whole number is the group
        {R"((\d))", "a1", "${x}", "a${x}"},
        {R"((\d))", "a1", "cost $", "acost $"},
        {R"(b)", "abc", "[$`|$']", "a[a|c]c"},
        {R"(b)", "abc", "$_", "aabcc"},
        {R"(\n{3,})", "a\n\n\n\nb\n\nc", "\n\n", "a\n\nb\n\nc"},
        {R"(<.*?>)", "<b>bold</b> text", "", "bold text"},
        // A price split into currency and decimals, as a shop label marks them.
        {R"(([^0-9,.]+|[.,]\d{2}(?!\d)))", "$4.99", "<s>$1</s>", "<s>$</s>4<s>.99</s>"},
        {R"(([^0-9,.]+|[.,]\d{2}(?!\d)))", "1,234", "<s>$1</s>", "1,234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Regex(c.pattern).replace(c.input, c.replacement), c.expected) << c.pattern;
}

TEST(Regex, ReplaceHonoursCountStartAndEvaluator) {
    const Regex digit(R"(\d)");
    EXPECT_EQ(digit.replace("1234", "x", 2), "xx34");
    // A count of -1 sets no limit, and the start of 2 copies the first two digits unchanged. A
    // count of 0 replaces nothing.
    EXPECT_EQ(digit.replace("1234", "x", -1, 2), "12xx");
    EXPECT_EQ(digit.replace("1234", "x", 0), "1234");
    EXPECT_EQ(digit.replace("1234", [](const eng::RegexMatch& m) { return "(" + m.value() + ")"; }),
              "(1)(2)(3)(4)");
    // Empty matches at 0, 1, 2 and 3 put a dash before each letter and one at the end.
    EXPECT_EQ(Regex("x*").replace("abc", "-"), "-a-b-c-");
}

TEST(Regex, BadPatternsAreCleanErrors) {
    std::string error;
    EXPECT_FALSE(Regex::tryCreate("(abc", RegexOptions::None, &error));
    EXPECT_NE(error.find("(abc"), std::string::npos) << error;
    // The missing parenthesis is noticed at the end of the pattern, and "(abc" is four bytes long.
    EXPECT_NE(error.find("offset 4"), std::string::npos) << error;

    EXPECT_THROW(Regex("a[b"), eng::RegexError);
    EXPECT_THROW(Regex("(?<=a+)b"), eng::RegexError);  // look-behind must have a bounded length
    EXPECT_THROW(Regex("\xC3"), eng::RegexError);      // not UTF-8
    EXPECT_THROW(Regex("a", RegexOptions::RightToLeft), eng::RegexError);
    EXPECT_THROW(Regex("a", static_cast<RegexOptions>(128)), eng::RegexError);
    EXPECT_THROW(Regex("a", RegexOptions::EcmaScript | RegexOptions::Singleline), eng::RegexError);
    try {
        Regex bad("ab)");
        FAIL();
    } catch (const eng::RegexError& e) {
        EXPECT_EQ(e.offset(), 2u);
    }
    // The same string still holds the message of the failed call above, so success has to clear it
    // for the check on error to pass.
    auto good = Regex::tryCreate("a|b", RegexOptions::IgnoreCase | RegexOptions::Compiled, &error);
    ASSERT_TRUE(good);
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(good->isMatch("B"));
    EXPECT_EQ(good->options(), RegexOptions::IgnoreCase | RegexOptions::Compiled);
}

TEST(Regex, InvalidUtf8InputDoesNotFailTheSearch) {
    test::LogCapture log;
    const std::string text =
        "\xFF\xFE"
        "abc \xC3 def";
    // The two bad bytes count one each, so the offset still fits the original text.
    EXPECT_EQ(Regex("abc").match(text).index(), 2u);
    EXPECT_EQ(values(Regex(R"(\w+)").matches(text)), (std::vector<std::string>{"abc", "def"}));
    EXPECT_TRUE(log.entries().empty());
}

TEST(Regex, LongInputsNeitherOverflowNorGiveUp) {
    // Many repetitions of a group: a recursive matcher would run out of stack here.
    const std::string longText = std::string(200000, 'a') + "c";
    const auto m = Regex("(?:a|b)*c").match(longText);
    EXPECT_EQ(m.length(), longText.size());
    // The Compiled option must give the same match length as the plain search.
    EXPECT_EQ(Regex("(?:a|b)*c", RegexOptions::Compiled).match(longText).length(), longText.size());

    std::string lines;
    for (int i = 0; i < 20000; ++i) lines += "line\n\n\n\n";
    // Each "line" with four breaks is 8 characters and shrinks to 6, as the breaks become two.
    EXPECT_EQ(Regex(R"(\n{3,})").replace(lines, "\n\n").size(), 20000u * 6);
}

TEST(Regex, RunawaySearchIsLoggedAndCountsAsNoMatch) {
    test::LogCapture log;
    // Nested unbounded repetition on a text that cannot match: the library stops at its match limit.
    const Regex runaway("^(a+)+$");
    // The run of 40 letters can be split between the inner and outer repetition in 2^39 ways, and
    // each fails at the exclamation mark. The caller sees a plain false, so the log entry is what
    // tells giving up from a real mismatch.
    EXPECT_FALSE(runaway.isMatch(std::string(40, 'a') + "!"));
    EXPECT_TRUE(log.contains("Regex: search with pattern"));
}

}  // namespace
