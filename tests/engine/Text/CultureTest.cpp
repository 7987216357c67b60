#include "engine/Text/Culture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Text/ArgumentException.h"
#include "engine/Text/Format.h"
#include "tests/engine/Text/CultureScope.h"

// GCC 12 at -O3 reports a false overlap when a short literal is assigned to a string (a known bug).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace {

using eng::Culture;

TEST(Culture, KnownCulturesAndLookup) {
    EXPECT_TRUE(Culture::invariant().isInvariant());
    EXPECT_EQ(&Culture::get(""), &Culture::invariant());
    EXPECT_EQ(Culture::get("en-us").name(), "en-US");
    EXPECT_EQ(Culture::get("de-DE").data().numberDecimalSeparator, ",");
    EXPECT_EQ(Culture::find("xx-YY"), nullptr);
    EXPECT_THROW(Culture::get("xx-YY"), eng::ArgumentException);
    EXPECT_THROW(Culture::setCurrent("xx-YY"), eng::ArgumentException);
}

TEST(Culture, SetCurrentKeepsAnOwnCopyOfAnUnregisteredCulture) {
    Culture::Data data = Culture::get("en-US").data();
    data.name = "x-test-current";
    data.numberDecimalSeparator = "!";
    {
        const Culture local(data);
        Culture::setCurrent(local);
    }  // the local culture is gone; the current one must still be usable
    EXPECT_EQ(Culture::current().name(), "x-test-current");
    EXPECT_EQ(eng::format("{0}", 1.5), "1!5");
    Culture::setCurrent(Culture::invariant());
}

TEST(Culture, AddedCulturesCanBeFoundAndUsed) {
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

}  // namespace
