/*
 * Checks the text a provider gives back once its core tables are loaded: plain lookups, [[key]]
 * references, {0} placeholders and durations put into words. The fixtures package the tables, make
 * a provider and call LoadSystemStrings, in that order. A lookup takes the text of the current
 * language or else the English one, follows the references inside it into further texts, and
 * leaves as written what a loop or a limit stops. Warnings and errors are part of the behaviour,
 * so tests also inspect the log.
 */
#include "Groundwell/Localisation/LocalisationProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Groundwell/Localisation/PassthroughLocalisationProvider.h"
#include "engine/Text/Culture.h"
#include "engine/Text/Strings.h"
#include "engine/Time/TimeSpan.h"
#include "tests/Groundwell/Localisation/LocalisationFixture.h"

namespace {

using eng::SystemLanguage;
using eng::TimeSpan;
using Quorrel::Groundwell::Localisation::PassthroughLocalisationProvider;

std::string notFound(const std::string& key) {
    return "Key not found: \"<color=red>" + key + "</color>\"";
}

class LocalisationProviderTest : public test::LocalisationTest {
protected:
    // French is current, English the fallback; both core tables are packaged.
    Provider& french() {
        // The doubled backslash in TWO_LINES is C++ escaping. stringTable escapes it once more for
        // JSON, so the loaded text holds a backslash and an n, not a line break.
        packaged("Core_French", {{"OK", "D'accord"},
                                 {"TWO_LINES", "A\\nB"},
                                 {"BROKEN", "x[[BR]]y"},
                                 {"NEST", "[[SPECIES]] found"},
                                 {"SPECIES", "Moth"},
                                 {"SELF", "me [[self]]"},
                                 {"REF_MISSING", "<[[NOWHERE]]>"},
                                 {"REF_ENGLISH", "<[[ONLY_EN]]>"},
                                 {"STRAY", "a]] [[SPECIES]] b"},
                                 {"UNCLOSED", "a [[SPECIES"},
                                 {"A", "a([[B]])"},
                                 {"B", "b([[A]])"},
                                 {"ARGS", "You got {0}! {0}"},
                                 {"TWO_ARGS", "{0} and {1}"}});
        packaged("Core_English", {{"OK", "Okay"},
                                  {"ONLY_EN", "English A\\nB"},
                                  {"EN_BREAK", "p[[BR]]q"},
                                  {"EN_NEST", "[[species]]!"}});
        Provider& p = make(SystemLanguage::French);
        p.LoadSystemStrings();
        // Loading logs lines of its own. They are dropped here because a test below counts the
        // warnings of its own calls.
        log.clear();
        return p;
    }
};

TEST_F(LocalisationProviderTest, GetStringResolvesTheMarksOfBothTables) {
    Provider& p = french();
    struct Case {
        const char* key;
        std::string expected;
    };
    // REF_ENGLISH shows that the line-break rule goes by table: the outer text is French, yet the
    // piece taken from English keeps its backslash-n. An empty key gives an empty text, not the
    // not-found one.
    const std::vector<Case> cases = {
        {"ok", "D'accord"},            // keys match ignoring case
        {"Two_Lines", "A\nB"},         // backslash-n breaks the line in the current language
        {"ONLY_EN", "English A\\nB"},  // ... but not through the English fallback
        {"BROKEN", "x\ny"},            // [[BR]] in the current language
        {"EN_BREAK", "p\nq"},          // ... and in the fallback
        {"NEST", "Moth found"},        // a reference to another key
        {"EN_NEST", "Moth!"},          // a fallback text refers to a current-language key
        {"REF_MISSING", "<" + notFound("NOWHERE") + ">"},
        {"REF_ENGLISH", "<English A\\nB>"},
        {"MISSING", notFound("MISSING")},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(p.GetString(c.key), c.expected) << c.key;
}

TEST_F(LocalisationProviderTest, AKeyMissingInTheLanguageWarnsAndFallsBackToEnglish) {
    Provider& p = french();
    EXPECT_EQ(p.GetString("only_en"), "English A\\nB");
    EXPECT_TRUE(
        hasWarning("Key: \"<color=red>only_en</color>\" not found for Language French. Falling back to "
                   "language: English"));
    log.clear();
    EXPECT_EQ(p.GetString("OK"), "D'accord");
    EXPECT_TRUE(log.lines(eng::LogType::Warning).empty());
}

TEST_F(LocalisationProviderTest, AKeyThatRefersToItselfStaysAsWrittenWithAnError) {
    Provider& p = french();
    // The reference is in lower case and the key in upper case, so the self-check has to ignore
    // case as the lookups do.
    EXPECT_EQ(p.GetString("SELF"), "me [[self]]");
    EXPECT_TRUE(hasError("Localisation Key SELF references itself in the string: me [[self]]"));
}

TEST_F(LocalisationProviderTest, KeysThatReferToEachOtherEndWithTheLoopLeftAsWritten) {
    Provider& p = french();
    // A gives a([[B]]), and B brings in b([[A]]). A is already being resolved at that point, so
    // the inner mark is left standing.
    EXPECT_EQ(p.GetString("A"), "a(b([[A]]))");
    EXPECT_TRUE(hasError("Localisation Key B references A, which refers back to it"));
    log.clear();
    EXPECT_EQ(p.GetString("B"), "b(a([[B]]))") << "each lookup starts its own chain";
}

TEST_F(LocalisationProviderTest, AClosingMarkBeforeTheOpeningOneIsPlainText) {
    Provider& p = french();
    // The closing mark is searched for after an opening one, so the ]] behind the first a is
    // passed over and SPECIES still resolves.
    EXPECT_EQ(p.GetString("STRAY"), "a]] Moth b");
    EXPECT_EQ(p.GetString("UNCLOSED"), "a [[SPECIES");
}

TEST_F(LocalisationProviderTest, ATextResolvesItsFirst21ReferencesAndLeavesTheRest) {
    test::Pairs table;
    std::string text;
    // R0 to R21 are 22 references, one over the limit. The numbers 0 to 20 are filled in and the
    // last mark stays in the text.
    for (int i = 0; i < 22; ++i) {
        table.push_back({"R" + std::to_string(i), std::to_string(i)});
        text += "[[R" + std::to_string(i) + "]]";
    }
    table.push_back({"MANY", text});
    packaged("Core_English", table);
    Provider& p = make(SystemLanguage::English);
    p.LoadSystemStrings();
    EXPECT_EQ(p.GetString("MANY"), "01234567891011121314151617181920[[R21]]");
}

TEST_F(LocalisationProviderTest, ChainsOfReferencesResolveThroughEveryLevel) {
    // Deeper than the per-text limit: that limit counts references in one text, not levels.
    test::Pairs table;
    // N0 refers to N1 and so on up to N30: 30 levels with one reference in each text.
    for (int i = 0; i < 30; ++i)
        table.push_back({"N" + std::to_string(i), "[[N" + std::to_string(i + 1) + "]]"});
    table.push_back({"N30", "end"});
    packaged("Core_English", table);
    Provider& p = make(SystemLanguage::English);
    p.LoadSystemStrings();
    EXPECT_EQ(p.GetString("N0"), "end");
}

TEST_F(LocalisationProviderTest, ReferencesThatMultiplyAtEachLevelStopAtTheLookupBudget) {
    // Each level refers twice to the next (in two letter cases): 2^40 lookups unbounded.
    test::Pairs table;
    for (int i = 0; i < 40; ++i) {
        const std::string next = "L" + std::to_string(i + 1);
        // Equal marks in one text are replaced together after a single lookup, so two spellings
        // are needed. [[L1]] and [[l1]] are different marks for the same key, which doubles the
        // lookups at each level.
        table.push_back({"L" + std::to_string(i), "[[" + next + "]][[" + eng::toLowerInvariant(next) + "]]"});
    }
    table.push_back({"L40", "x"});
    packaged("Core_English", table);
    Provider& p = make(SystemLanguage::English);
    p.LoadSystemStrings();
    const std::string text = p.GetString("L0");
    EXPECT_NE(text.find("[[L"), std::string::npos) << "some references are left as written";
    EXPECT_TRUE(hasError("nests more than"));
    log.clear();
    // L39 needs two references to L40, both giving x. A full result here means that the budget is
    // counted per GetString call, not over the provider's life.
    EXPECT_EQ(p.GetString("L39"), "xx") << "the next lookup has its full budget again";
}

TEST_F(LocalisationProviderTest, RepeatedReferencesStopBeforeTheTextOutgrowsItsLimit) {
    // One reference written 100 times per level: 100^6 copies of "x" unbounded, with 6 lookups.
    test::Pairs table;
    for (int i = 0; i < 6; ++i) {
        std::string text;
        for (int n = 0; n < 100; ++n) text += "[[G" + std::to_string(i + 1) + "]]";
        table.push_back({"G" + std::to_string(i), text});
    }
    table.push_back({"G6", "x"});
    packaged("Core_English", table);
    Provider& p = make(SystemLanguage::English);
    p.LoadSystemStrings();
    // G4 holds 100 marks for G5, and each of those brings 100 for G6, so 10,000 characters must
    // still fit under the limit.
    EXPECT_EQ(p.GetString("G4"), std::string(100 * 100, 'x'));
    const std::string text = p.GetString("G0");
    // From G0 the text would reach 10^12 characters. The size has to be checked before a
    // replacement is made, since afterwards the memory would already be taken.
    EXPECT_LE(text.size(), Provider::MaxResolvedLength);
    EXPECT_NE(text.find("[[G"), std::string::npos);
    EXPECT_TRUE(hasError("would grow past"));
}

TEST_F(LocalisationProviderTest, ArgumentsReplaceTheirPlaceholdersOneIndexAfterTheOther) {
    Provider& p = french();
    EXPECT_EQ(p.GetString("ARGS", {"3"}), "You got 3! 3");
    EXPECT_EQ(p.GetString("TWO_ARGS", {"a"}), "a and {1}");
    // Index 0 goes first and turns the text into {1} and {1}; index 1 then fills both. An argument
    // that itself contains a higher placeholder is therefore filled by a later argument.
    EXPECT_EQ(p.GetString("TWO_ARGS", {"{1}", "x"}), "x and x");
    EXPECT_EQ(p.GetString("ARGS", {}), "You got {0}! {0}");
}

TEST_F(LocalisationProviderTest, KeyTestsLookInTheirOwnTables) {
    Provider& p = french();
    EXPECT_TRUE(p.DoesKeyExist("species"));
    EXPECT_FALSE(p.DoesKeyExist("ONLY_EN"));
    EXPECT_TRUE(p.DoesKeyExistInFallback("only_en"));
    EXPECT_TRUE(p.DoesKeyExistWithFallback("ONLY_EN"));
    EXPECT_TRUE(p.ContainsString("only_en"));
    EXPECT_FALSE(p.ContainsString("NOWHERE"));
    // The key tests above stay quiet even for ONLY_EN, where GetString would warn about falling
    // back.
    EXPECT_TRUE(log.lines(eng::LogType::Warning).empty());
    EXPECT_FALSE(p.DoesKeyExist(""));
    EXPECT_FALSE(p.DoesKeyExistInFallback(""));
    EXPECT_EQ(log.lines(eng::LogType::Warning).size(), 2u);
    EXPECT_TRUE(hasWarning("Null key passed to localisation manager!"));
}

TEST_F(LocalisationProviderTest, ThePassThroughProviderShowsAKeyMissingEverywhereAsTheKey) {
    packaged("Core_English", {{"HELLO", "Hello [[NAME]]"}, {"ARG", "{0}!"}});
    auto& p = make<PassthroughLocalisationProvider>(SystemLanguage::English);
    p.LoadSystemStrings();
    log.clear();
    EXPECT_EQ(p.GetString("NOWHERE"), "NOWHERE");
    // A missing key also stands for itself when it is referred to, so [[NAME]] turns into NAME. In
    // the next check the whole text NOWHERE {0} is the key, and the argument is filled in after
    // the lookup.
    EXPECT_EQ(p.GetString("HELLO"), "Hello NAME");
    EXPECT_EQ(p.GetString("NOWHERE {0}", {"x"}), "NOWHERE x");
    EXPECT_TRUE(log.lines(eng::LogType::Warning).empty());
}

// ---- Durations ----

class LocalisationDurationTest : public test::LocalisationTest {
protected:
    Provider& english() {
        // The word sets differ so that a form reading the wrong one shows up: MED_ keys serve the
        // medium form, single letters the short form, and SHORT_ keys GetShortTimeSpanStrings.
        packaged("Core_English", {{"SECOND", "second"},
                                  {"SECONDS", "seconds"},
                                  {"MINUTE", "minute"},
                                  {"MINUTES", "minutes"},
                                  {"HOUR", "hour"},
                                  {"HOURS", "hours"},
                                  {"DAY", "day"},
                                  {"DAYS", "days"},
                                  {"MED_SEC", "sec"},
                                  {"MED_SECS", "secs"},
                                  {"MED_MIN", "min"},
                                  {"MED_MINS", "mins"},
                                  {"MED_HOUR", "hr"},
                                  {"MED_HOURS", "hrs"},
                                  {"MED_DAY", "dy"},
                                  {"MED_DAYS", "dys"},
                                  {"S", "s"},
                                  {"M", "m"},
                                  {"H", "h"},
                                  {"D", "d"},
                                  {"SHORT_DAY", "sd"},
                                  {"SHORT_DAYS", "sds"},
                                  {"SHORT_HOUR", "sh"},
                                  {"SHORT_HOURS", "shs"},
                                  {"SHORT_MINUTE", "sm"},
                                  {"SHORT_MINUTES", "sms"},
                                  {"SHORT_SECOND", "ss"},
                                  {"SHORT_SECONDS", "sss"}});
        Provider& p = make(SystemLanguage::English);
        p.LoadSystemStrings();
        return p;
    }
    // Adds the parts up to whole seconds: span(1, 2, 3, 4) is 26 hours, then 1,563 minutes, then
    // 93,784 seconds.
    static TimeSpan span(int days, int hours, int minutes, int seconds) {
        return TimeSpan::FromSeconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds);
    }
};

TEST_F(LocalisationDurationTest, LongAndMediumFormsShowTheLargestUnitOrAllOfThem) {
    Provider& p = english();
    struct Case {
        TimeSpan time;
        bool seconds, all;
        const char* longText;
        const char* mediumText;
    };
    // Below two minutes the time stays in seconds with its fraction, so 90.5 is kept while 120
    // turns into 2 minutes. Values up to one are singular, hence 0.5 second. Minutes show their
    // seconds when the first flag is set; from hours up the second flag is needed for smaller
    // units. A zero unit ends the list: 2 hours, 0 minutes and 30 seconds give 2 hours.
    const std::vector<Case> cases = {
        {TimeSpan::FromSeconds(90.5), true, false, "90.5 seconds", "90.5 secs"},
        {TimeSpan::FromSeconds(1), true, false, "1 second", "1 sec"},
        {TimeSpan::FromSeconds(0.5), true, false, "0.5 second", "0.5 sec"},
        {span(0, 0, 2, 0), true, false, "2 minutes", "2 mins"},
        {span(0, 0, 5, 1), true, false, "5 minutes 1 second", "5 mins 1 sec"},
        {span(0, 0, 5, 1), false, false, "5 minutes", "5 mins"},
        {span(0, 3, 5, 0), true, false, "3 hours", "3 hrs"},
        {span(0, 1, 5, 0), true, true, "1 hour 5 minutes", "1 hr 5 mins"},
        {span(1, 2, 3, 4), true, false, "1 day", "1 dy"},
        {span(1, 2, 3, 4), true, true, "1 day 2 hours 3 minutes 4 seconds", "1 dy 2 hrs 3 mins 4 secs"},
        {span(2, 0, 0, 9), true, true, "2 days", "2 dys"},
        {span(0, 2, 0, 30), true, true, "2 hours", "2 hrs"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(p.TimeSpanToLocalisedLongString(c.time, c.seconds, c.all), c.longText) << c.longText;
        EXPECT_EQ(p.TimeSpanToLocalisedMediumString(c.time, c.seconds, c.all), c.mediumText) << c.mediumText;
    }
}

TEST_F(LocalisationDurationTest, ShortFormShowsEveryNonZeroUnitWithoutSpaces) {
    Provider& p = english();
    // Fractions are cut off, not rounded, so 119.9 gives 119, and a value just below zero gives 0s
    // without a sign.
    EXPECT_EQ(p.TimeSpanToLocalisedShortString(TimeSpan::FromSeconds(119.9)), "119s");
    EXPECT_EQ(p.TimeSpanToLocalisedShortString(TimeSpan::FromSeconds(-0.5)), "0s");
    // Zero hours are left out and the minutes still follow, unlike in the long form.
    EXPECT_EQ(p.TimeSpanToLocalisedShortString(span(1, 0, 5, 0)), "1d 5m");
    EXPECT_EQ(p.TimeSpanToLocalisedShortString(span(1, 2, 3, 4)), "1d 2h 3m 4s");
    EXPECT_EQ(p.TimeSpanToLocalisedShortString(span(1, 2, 3, 4), false), "1d 2h 3m");
    // Positions matter in this array: day, hour, minute, second, with the singular before the
    // plural.
    const std::array<std::string, 8> shortWords = {"sd", "sds", "sh", "shs", "sm", "sms", "ss", "sss"};
    EXPECT_EQ(p.GetShortTimeSpanStrings(), shortWords);
}

TEST_F(LocalisationDurationTest, SecondsUnderTwoMinutesAreWrittenInTheCurrentCulture) {
    Provider& p = english();
    // The culture changes after the provider was made, so it must be read when the text is
    // formatted. It decides the decimal mark; the word still comes from the English table.
    eng::Culture::setCurrent("de-DE");
    EXPECT_EQ(p.TimeSpanToLocalisedLongString(TimeSpan::FromSeconds(90.5)), "90,5 seconds");
}

}  // namespace
