// Reward texts of the form item:count.
#include <gtest/gtest.h>

#include <string>

#include "engine/Text/FormatException.h"
#include "engine/Text/OverflowException.h"
#include "platform/Utilities/StringUtils.h"

namespace {

using VerrinGamePlatform::Utilities::StringUtils;

TEST(StringUtilsTest, ParseItemAmountSplitsAtTheColons) {
    struct Case {
        const char* text;
        const char* key;
        int count;
    };
    // The key is the trimmed text before the first colon and the count is the piece after it; a
    // third piece is dropped. Without a colon even "seeds" yields an empty key and 0.
    const Case cases[] = {
        {"a:5", "a", 5},
        {"", "", 0},
        {"seeds", "", 0},
        {"seeds : 12", "seeds", 12},
        {"a:5:9", "a", 5},
        {"HC:-3", "HC", -3},
        {"\tB_Time\t:\t2 ", "B_Time", 2},
        {":7", "", 7},
        {"x:2147483647", "x", 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto [key, count] = StringUtils::ParseItemAmount(c.text);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(count, c.count);
    }
}

TEST(StringUtilsTest, ACountThatIsNoDecimalIntegerFailsToTheCaller) {
    // Nothing after the colon is an error too, unlike a text with no colon at all.
    for (const char* text : {"a:", "a:five", "a:1.5", "a:0x10"})
        EXPECT_THROW(StringUtils::ParseItemAmount(text), eng::FormatException) << text;
    // One more than the largest int: well-formed but too big, so it gets its own exception type.
    EXPECT_THROW(StringUtils::ParseItemAmount("a:2147483648"), eng::OverflowException);
}

}  // namespace
