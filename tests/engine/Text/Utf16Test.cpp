#include "engine/Text/Utf16.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Text/ArgumentOutOfRangeException.h"

namespace {
// The file's own names, kept apart from those of the test files compiled in one unit with it.
namespace utf16_test {

// U+1F600, two UTF-16 units.
const std::string kGrin = "\xF0\x9F\x98\x80";
// U+00E9, one unit in two bytes.
const std::string kEAcute = "\xC3\xA9";

TEST(Utf16, LengthCountsCodeUnits) {
    EXPECT_EQ(eng::utf16Length(""), 0u);
    EXPECT_EQ(eng::utf16Length("hello"), 5u);
    EXPECT_EQ(eng::utf16Length(kEAcute), 1u);
    EXPECT_EQ(eng::utf16Length("\xE2\x82\xAC"), 1u);  // U+20AC
    EXPECT_EQ(eng::utf16Length(kGrin), 2u);
    EXPECT_EQ(eng::utf16Length("a" + kGrin + "b"), 4u);
    // Malformed bytes count one unit each.
    EXPECT_EQ(eng::utf16Length("\xFF"), 1u);
    EXPECT_EQ(eng::utf16Length("\xC3"), 1u);
    EXPECT_EQ(eng::utf16Length("\xED\xA0\x80"), 3u);  // an encoded surrogate is not valid UTF-8
}

TEST(Utf16, WalkGivesSurrogatePairs) {
    const std::string text = "a" + kEAcute + kGrin;
    std::vector<char16_t> units;
    for (const char16_t u : eng::Utf16Units(text)) units.push_back(u);
    EXPECT_EQ(units, (std::vector<char16_t>{u'a', 0x00E9, 0xD83D, 0xDE00}));
    EXPECT_EQ(eng::Utf16Units("").begin(), eng::Utf16Units("").end());
}

// The runtime's 32-bit string hash, computed over the walk: a known value pins the walk down.
std::int32_t hash(std::string_view text) {
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    bool first = true;
    for (const char16_t unit : eng::Utf16Units(text)) {
        if (unit == 0) break;
        if (first) {
            h1 = (h1 * 33u) ^ unit;
        } else {
            h2 = (h2 * 33u) ^ unit;
        }
        first = !first;
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

TEST(Utf16, WalkReproducesTheRuntimeStringHash) {
    EXPECT_EQ(hash("abc"), 1099313834);
    EXPECT_EQ(hash(""), 371857150);
    EXPECT_EQ(hash("a" + kGrin + kEAcute), -714352679);
}

TEST(Utf16, SubstringsNeverSplitAPair) {
    const std::string text = "a" + kGrin + "b";  // units: a, high, low, b
    const struct {
        std::size_t start;
        std::size_t length;
        std::string expected;
    } cases[] = {
        {0, 4, text},        {0, 1, "a"},   {0, 2, "a"},  // would end inside the pair: the pair is left out
        {0, 3, "a" + kGrin}, {1, 2, kGrin}, {2, 2, "b"},  // would start inside the pair
        {2, 0, ""},          {4, 0, ""},    {3, 1, "b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::substringUtf16(text, c.start, c.length), c.expected) << c.start << "," << c.length;
    }
    EXPECT_EQ(eng::substringUtf16(text, 1), kGrin + "b");
    EXPECT_EQ(eng::substringUtf16(text, 2), "b");
    EXPECT_EQ(eng::substringUtf16(kEAcute + "xyz", 1, 2), "xy");
    EXPECT_THROW(eng::substringUtf16(text, 5), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(eng::substringUtf16(text, 2, 3), eng::ArgumentOutOfRangeException);
}

TEST(Utf16, RemovalTakesAWholePair) {
    const std::string text = "a" + kGrin + "b";
    EXPECT_EQ(eng::removeUtf16(text, 1, 2), "ab");
    EXPECT_EQ(eng::removeUtf16(text, 2, 2), "a");   // starts inside the pair: the pair goes too
    EXPECT_EQ(eng::removeUtf16(text, 0, 2), "b");   // ends inside the pair
    EXPECT_EQ(eng::removeUtf16(text, 2, 0), text);  // removing nothing leaves the pair alone
    EXPECT_EQ(eng::removeUtf16(text, 2), "a");
    EXPECT_EQ(eng::removeUtf16(text, 3), "a" + kGrin);
    EXPECT_EQ(eng::removeUtf16(text, 4), text);
    EXPECT_EQ(eng::removeUtf16(text, 0), "");
    EXPECT_THROW(eng::removeUtf16(text, 5), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(eng::removeUtf16(text, 1, 4), eng::ArgumentOutOfRangeException);
}

TEST(Utf16, Conversions) {
    const std::string text = "a" + kEAcute + kGrin;
    EXPECT_EQ(eng::toUtf16(text), (std::u16string{u'a', 0x00E9, 0xD83D, 0xDE00}));
    EXPECT_EQ(eng::fromUtf16(eng::toUtf16(text)), text);
    // Unpaired surrogates cannot be kept in UTF-8.
    EXPECT_EQ(eng::fromUtf16(std::u16string{u'x', 0xD83D}), "x\xEF\xBF\xBD");
    EXPECT_EQ(eng::fromUtf16(std::u16string{0xDE00, u'y'}), "\xEF\xBF\xBDy");
}

}  // namespace utf16_test
}  // namespace
