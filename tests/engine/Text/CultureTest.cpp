#include "engine/Text/Culture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Text/ArgumentException.h"
#include "engine/Text/Format.h"
#include "tests/support/EngineTest.h"

// GCC 12 at -O3 reports a false overlap when a short literal is assigned to a string (a known bug).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace {

using eng::Culture;
using CultureInEngine = test::EngineTest;

TEST_F(CultureInEngine, KnownCulturesAndLookup) {
    EXPECT_TRUE(Culture::invariant().isInvariant());
    EXPECT_EQ(&Culture::get(""), &Culture::invariant());
    EXPECT_EQ(Culture::get("en-us").name(), "en-US");
    EXPECT_EQ(Culture::get("de-DE").data().numberDecimalSeparator, ",");
    EXPECT_EQ(Culture::find("xx-YY"), nullptr);
    EXPECT_THROW(Culture::get("xx-YY"), eng::ArgumentException);
    EXPECT_THROW(Culture::setCurrent("xx-YY"), eng::ArgumentException);
}

TEST_F(CultureInEngine, SetCurrentKeepsAnOwnCopyOfAnUnregisteredCulture) {
    Culture::Data data = Culture::get("en-US").data();
    data.name = "x-test-current";
    data.numberDecimalSeparator = "!";
    {
        const Culture local(data);
        Culture::setCurrent(local);
    }  // the local culture is gone; the current one must still be usable
    EXPECT_EQ(Culture::current().name(), "x-test-current");
    EXPECT_EQ(eng::format("{0}", 1.5), "1!5");
}

TEST_F(CultureInEngine, AddedCulturesCanBeFoundAndUsed) {
    Culture::Data data;
    data.name = "x-test-IN";
    data.numberGroupSizes = {3, 2};
    const Culture& added = Culture::add(data);
    EXPECT_EQ(Culture::find("X-TEST-in"), &added);
    EXPECT_EQ(eng::toString(123456789, "N0", added), "12,34,56,789");
    data.numberGroupSizes = {3, 0};
    EXPECT_EQ(eng::toString(123456789, "N0", Culture(data)), "123456,789");
}

TEST(Culture, LinguisticOrder) {
    const Culture& c = Culture::invariant();
    // Letters ignore case and accents first, then accents, then case (lower first).
    std::vector<std::string> words{"banana",
                                   "Apple",
                                   "apple",
                                   "\xC3\xA9"
                                   "clair",
                                   "eclair",
                                   "Eclair",
                                   "zebra",
                                   "_under",
                                   "10",
                                   "9"};
    std::sort(words.begin(), words.end(),
              [&](const std::string& a, const std::string& b) { return c.compare(a, b) < 0; });
    EXPECT_EQ(words,
              (std::vector<std::string>{"_under", "10", "9", "apple", "Apple", "banana", "eclair", "Eclair",
                                        "\xC3\xA9"
                                        "clair",
                                        "zebra"}));
    EXPECT_EQ(c.compare("Stra\xC3\x9F"
                        "e",
                        "stra\xC3\x9F"
                        "e",
                        eng::CompareOptions::IgnoreCase),
              0);
    EXPECT_NE(c.compare("\xC3\xA9", "e", eng::CompareOptions::IgnoreCase), 0);
    EXPECT_EQ(c.compare("", ""), 0);
    EXPECT_EQ(c.compare("a", ""), 1);
}

TEST(Culture, CollationBeyondLatin1) {
    const Culture& c = Culture::invariant();
    const auto ignoreCase = eng::CompareOptions::IgnoreCase;
    const struct {
        std::string_view a;
        std::string_view b;
        int exact;  // sign of compare(a, b)
        int ignoringCase;
    } cases[] = {
        {"\u01C6", "\u01C5", -1, 0},                // ǆ / ǅ: case only
        {"\u0561", "\u0531", -1, 0},                // ա / Ա
        {"\u0180", "\u0243", -1, 0},                // ƀ / Ƀ
        {"stra\u00DFe", "strasst", -1, -1},         // ß weighs as ss first (by code point it is after t)
        {"stra\u00DFe", "STRASSE", 1, 1},           // then apart from ss, as an accent would be
        {"\u00E9", "E", 1, 1},                      // the accent outweighs the case
        {"\u0531", "\u0532", -1, -1},               // Ա before Բ
        {"\u0392", "\u0531", -1, -1},               // Greek before Armenian
        {"z", "\u0561", -1, -1},                    // Latin before Armenian
        {std::string_view("a\0b", 3), "ab", 0, 0},  // an ignorable code point
    };
    for (const auto& k : cases) {
        EXPECT_EQ(c.compare(k.a, k.b), k.exact) << k.a << " / " << k.b;
        EXPECT_EQ(c.compare(k.b, k.a), -k.exact) << k.b << " / " << k.a;
        EXPECT_EQ(c.compare(k.a, k.b, ignoreCase), k.ignoringCase) << k.a << " / " << k.b;
    }
    // Malformed UTF-8 still compares, and the same bytes are equal.
    EXPECT_EQ(c.compare("\xFF"
                        "a",
                        "\xFF"
                        "a"),
              0);
    EXPECT_NE(c.compare("\xFF", "a"), 0);
}

TEST(Culture, EachCultureCollatesInItsLanguage) {
    // Swedish sorts ä after z; the root order keeps it beside a. Copies share the order.
    Culture::Data data;
    data.name = "sv-SE";
    const Culture swedish(data);
    const Culture copy = swedish;
    EXPECT_LT(Culture::invariant().compare("\u00E4", "z"), 0);
    EXPECT_GT(swedish.compare("\u00E4", "z"), 0);
    EXPECT_GT(copy.compare("\u00E4", "z"), 0);
    // A name ICU does not know falls back to the root order.
    data.name = "x-test-order";
    EXPECT_LT(Culture(data).compare("\u00E4", "z"), 0);
    EXPECT_LT(Culture::get("de-DE").compare("\u00E4", "z"), 0);
}

TEST(Culture, RegionOfTheName) {
    const struct {
        const char* name;
        const char* region;
    } cases[] = {{"", ""},          {"en", ""},      {"en-US", "US"},     {"zh-Hans-CN", "CN"},
                 {"es-419", "419"}, {"zh-Hans", ""}, {"x-test-IN", "IN"}, {"en-u1", ""}};
    for (const auto& c : cases) {
        Culture::Data data;
        data.name = c.name;
        EXPECT_EQ(Culture(data).region(), c.region) << c.name;
    }
}

TEST(Culture, SpecificCulturesCarryTheirRegionsCurrency) {
    // Every built-in culture with a region names its currency, and the amounts read as its people write
    // them.
    for (const Culture* culture : Culture::all()) {
        if (culture->region().empty()) continue;
        EXPECT_EQ(culture->data().isoCurrencySymbol.size(), 3u) << culture->name();
        EXPECT_FALSE(culture->data().currencySymbol.empty()) << culture->name();
    }
    const struct {
        const char* name;
        const char* code;
        const char* amount;
    } cases[] = {{"en-US", "USD", "$1,234.50"},   {"de-DE", "EUR", "1.234,50 \u20AC"},
                 {"ja-JP", "JPY", "\uFFE51,235"}, {"pl-PL", "PLN", "1\u00A0234,50 z\u0142"},
                 {"pt-BR", "BRL", "R$ 1.234,50"}, {"en-IN", "INR", "\u20B91,23,456.50"},
                 {"ko-KR", "KRW", "\u20A91,235"}};
    for (const auto& c : cases) {
        const Culture& culture = Culture::get(c.name);
        EXPECT_EQ(culture.data().isoCurrencySymbol, c.code);
        const double amount = std::string_view(c.name) == "en-IN" ? 123456.5 : 1234.5;
        EXPECT_EQ(eng::toString(amount, "C", culture), c.amount) << c.name;
    }
}

TEST_F(CultureInEngine, AllListsTheBuiltInOnesFirstThenThoseAdded) {
    const std::vector<const Culture*> before = Culture::all();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), &Culture::invariant());
    EXPECT_EQ(before[1]->name(), "en-US");
    Culture::Data data;
    data.name = "x-test-first";
    const Culture& first = Culture::add(data);
    data.name = "x-test-second";
    const Culture& second = Culture::add(data);
    Culture::setCurrent(Culture(data));  // a copy kept for the current culture is not listed
    const std::vector<const Culture*> after = Culture::all();
    ASSERT_EQ(after.size(), before.size() + 2);
    EXPECT_EQ(after[before.size()], &first);
    EXPECT_EQ(after.back(), &second);
}

}  // namespace
