// HTML colour digits: six give an opaque colour, eight take their last two as the alpha; anything else is
// refused and leaves the colour alone; colours are written back as the digits that read as them.
#include <gtest/gtest.h>

#include <string>

#include "engine/UI/HtmlColor.h"

namespace {

// Upper and lower case digits read alike, and each pair is divided by 255, so 7f gives 127 / 255.
TEST(HtmlColorTest, SixAndEightDigitsReadAsChannelsOf255Steps) {
    struct Case {
        const char* text;
        eng::Color expected;
    };
    const Case cases[] = {
        {"#FF0000", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"#00ff7f", {0.0f, 1.0f, 127 / 255.0f, 1.0f}},
        {"#FFFFFF80", {1.0f, 1.0f, 1.0f, 128 / 255.0f}},
        {"#10203000", {16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 0.0f}},
        {"#aBcDeF", {171 / 255.0f, 205 / 255.0f, 239 / 255.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts half transparent, so six digits pass only if they set the alpha to 1 instead of
        // leaving it.
        eng::Color color{0.5f, 0.5f, 0.5f, 0.5f};
        ASSERT_TRUE(eng::tryParseHtmlColor(c.text, color));
        EXPECT_EQ(color, c.expected);
    }
    eng::Color half;
    ASSERT_TRUE(eng::tryParseHtmlColor("#33669980", half));
    EXPECT_NEAR(half.a, 0.5f, 0.01f) << "hex 80 is about half";
}

TEST(HtmlColorTest, OtherTextIsRefusedAndTheColourKept) {
    // Covers a missing or misplaced sign, wrong lengths, the short three and four digit forms, and
    // a space or minus that a lenient number reader might accept.
    const char* refused[] = {"", "#", "FF0000", "#FF000", "#FF00000", "#FF0000800", "#GG0000", "#FF 000",
                             "#-10000", "red", "#FFF", "#FFFF", "FF00000#"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        // Four different channel values, so that even a partial write before the refusal would
        // show.
        eng::Color color{0.25f, 0.5f, 0.75f, 1.0f};
        EXPECT_FALSE(eng::tryParseHtmlColor(text, color));
        EXPECT_EQ(color, (eng::Color{0.25f, 0.5f, 0.75f, 1.0f}));
    }
}

TEST(HtmlColorTest, ColoursAreWrittenAsUpperCaseDigitsThatReadBack) {
    struct Case {
        eng::Color color;
        const char* rgb;
        const char* rgba;
    };
    // 0.5 × 255 = 127.5 is rounded up to 128, hex 80, and 0.2 × 255 = 51 is hex 33. The written
    // form has no leading sign.
    const Case cases[] = {
        {{1.0f, 1.0f, 1.0f, 1.0f}, "FFFFFF", "FFFFFFFF"},
        {{0.0f, 0.5f, 1.0f, 0.5f}, "0080FF", "0080FF80"},
        {{2.0f, -1.0f, 0.2f, 0.0f}, "FF0033", "FF003300"},  // out of range is clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rgba);
        EXPECT_EQ(eng::toHtmlStringRGB(c.color), c.rgb);
        EXPECT_EQ(eng::toHtmlStringRGBA(c.color), c.rgba);
    }
    for (const char* digits : {"12AB9F", "12AB9F07", "00000000", "FEDCBA98"}) {
        eng::Color color;
        ASSERT_TRUE(eng::tryParseHtmlColor(std::string("#") + digits, color));
        // The number of digits picks the writer, since six digits carry no alpha to write back.
        const std::string written = std::string(digits).size() == 6 ? eng::toHtmlStringRGB(color)
                                                                    : eng::toHtmlStringRGBA(color);
        EXPECT_EQ(written, digits);
    }
}

}  // namespace
