/*
 * Checks how text is measured: markup is stripped, visible units and lines are counted, and the
 * counts are multiplied by the font's numbers scaled to the wanted size. The first tests call the
 * layout functions directly with a hand-made font record. The later ones go through the label
 * types, which add a font, a material name and a search for the largest size that fits their
 * rectangle. The font style flags are checked at the end.
 */
#include "engine/UI/TextLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Content/FontAsset.h"
#include "engine/Content/FontMetrics.h"
#include "engine/Content/LegacyFont.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "tests/support/EngineTest.h"

namespace {

// Builds a font record where each counted unit has the same advance, so expected sizes can be
// worked out by counting.
eng::FontMetrics metrics(float pointSize, float advance, float lineHeight) {
    eng::FontMetrics m;
    m.pointSize = pointSize;
    m.advance = advance;
    m.lineHeight = lineHeight;
    return m;
}

TEST(TextLayoutTest, MarkupCountsZeroOnlyInRichText) {
    struct Case {
        const char* text;
        bool rich;
        const char* shown;
    };
    // The same tagged text appears with rich text on and off to show that the flag alone decides
    // whether tags are hidden. A link tag is dropped along with its quoted id.
    const Case cases[] = {
        {"<b>Bold</b> move", true, "Bold move"},
        {"<b>Bold</b> move", false, "<b>Bold</b> move"},
        {"a < b", true, "a < b"},  // an unclosed '<' is shown
        {"<link=\"terms\">Terms</link>", true, "Terms"},
        {"", true, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::TextLayout::visibleText(c.text, c.rich), c.shown) << c.text;
}

TEST(TextLayoutTest, SizesFollowTheFontRecordScaledBySize) {
    const eng::FontMetrics font = metrics(36, 18, 44);
    // "é" is one UTF-16 unit in two bytes; the widest line counts.
    EXPECT_FLOAT_EQ(eng::TextLayout::preferredWidth("ab\n<b>cdé</b>", true, &font, 36), 3 * 18.0f);
    EXPECT_FLOAT_EQ(eng::TextLayout::preferredHeight("ab\ncdé", true, &font, 36), 2 * 44.0f);
    // The scale is the wanted size over the font's point size: 72 / 36 doubles the advance of 18
    // to 36, and two units make 72.
    EXPECT_FLOAT_EQ(eng::TextLayout::preferredWidth("ab", true, &font, 72), 2 * 36.0f);
    EXPECT_FLOAT_EQ(eng::TextLayout::preferredHeight("", true, &font, 18), 22.0f) << "one empty line";
    // A missing font measures as zero instead of failing.
    EXPECT_FLOAT_EQ(eng::TextLayout::preferredWidth("ab", true, nullptr, 36), 0.0f);
    // A point size of 0 can't be divided by, so the record's numbers are used unscaled: 3 units of
    // 10 make 30, whatever size is asked for.
    const eng::FontMetrics unsized = metrics(0, 10, 12);
    EXPECT_FLOAT_EQ(eng::TextLayout::preferredWidth("abc", true, &unsized, 36), 30.0f);
}

TEST(TextLayoutTest, LinkIdsComeInTextOrderQuotedOrNot) {
    // The last link tag has no closing bracket, so it is plain text and gives no id.
    EXPECT_EQ(eng::TextLayout::linkIds("Read <link=\"terms\">terms</link> and <link=privacy>privacy</link>"
                                       " <link='x'"),
              (std::vector<std::string>{"terms", "privacy"}));
    EXPECT_TRUE(eng::TextLayout::linkIds("no links").empty());
}

class LabelTest : public test::EngineTest {};

TEST_F(LabelTest, BothLabelsMeasureThemselvesAndARichLabelTakesItsFontsMaterial) {
    eng::SceneObject& object = engine.createObject("text");
    auto& label = object.addComponent<eng::Label>();
    // The font's numbers apply unscaled at the label's default size: the widest line has 3 units
    // of 7, which makes 21, and 2 lines of 16 make 32.
    label.font = std::make_shared<eng::LegacyFont>("Legacy", metrics(14, 7, 16));
    label.text = "one\ntwo";
    EXPECT_EQ(label.lineCount(), 2);
    EXPECT_FLOAT_EQ(label.preferredWidth(), 21.0f);
    EXPECT_FLOAT_EQ(label.preferredHeight(), 32.0f);

    auto& rich = object.addComponent<eng::RichLabel>();
    rich.setFont(std::make_shared<eng::FontAsset>("Body", metrics(36, 18, 44)));
    rich.text = "<link=\"terms\">Terms</link>";
    // Setting the font also sets the material name, made from the font's name. Setting no font
    // clears it again, and the label then measures as zero.
    EXPECT_EQ(rich.sharedMaterial, "Body Material");
    EXPECT_FLOAT_EQ(rich.preferredWidth(), 5 * 18.0f);
    EXPECT_EQ(rich.lineCount(), 1);
    EXPECT_EQ(rich.linkIds(), std::vector<std::string>{"terms"});
    rich.setFont(nullptr);
    EXPECT_EQ(rich.sharedMaterial, "");
    EXPECT_FLOAT_EQ(rich.preferredHeight(), 0.0f);
}

TEST_F(LabelTest, AnAutoSizedLabelTakesTheLargestSizeWithinItsRangeThatFitsItsRectangle) {
    // A font of 36 points whose units are 18 wide and 44 high: at size s a unit is s/2 wide, 11s/9 high.
    struct Case {
        const char* text;
        float width, height;
        float expected;
        const char* why;
    };
    // Each expected size solves the limit that binds. Four units of s/2 fill a width of 100 at s =
    // 50, and two lines of 11s/9 fill a height of 88 at s = 36. Ten units in a width of 50 would
    // need size 10, so the minimum of 18 wins and the text overflows.
    const Case cases[] = {
        {"abcd", 400, 400, 72, "fits at the maximum"},
        {"abcd", 100, 400, 50, "the width binds: 4 units of 25"},
        {"ab\ncd", 400, 88, 36, "the height binds: 2 lines of 44"},
        {"abcdefghij", 50, 400, 18, "never below the minimum"},
    };
    for (const Case& c : cases) {
        eng::SceneObject& object = engine.createObject("fitted");
        object.addComponent<eng::UiRect>().setSizeDelta({c.width, c.height});
        auto& label = object.addComponent<eng::RichLabel>();
        label.setFont(std::make_shared<eng::FontAsset>("Body", metrics(36, 18, 44)));
        label.text = c.text;
        label.fontSize = 30;
        // While auto-sizing is off the plain font size comes back, even though the rectangle is
        // already set.
        EXPECT_FLOAT_EQ(label.fittedFontSize(), 30) << "auto-sizing off: " << c.why;
        label.enableAutoSizing = true;
        label.fontSizeMin = 18;
        label.fontSizeMax = 72;
        EXPECT_FLOAT_EQ(label.fittedFontSize(), c.expected) << c.why;
    }
    eng::SceneObject& bare = engine.createObject("bare");
    auto& unplaced = bare.addComponent<eng::RichLabel>();
    unplaced.enableAutoSizing = true;
    // The larger of the two numbers acts as the maximum, so the answer is 60 and not 20.
    unplaced.fontSizeMin = 60;  // a range given backwards still reads as a range
    unplaced.fontSizeMax = 20;
    EXPECT_FLOAT_EQ(unplaced.fittedFontSize(), 60) << "no rectangle: the maximum";
}

TEST(FontStylesTest, StylesCombineAndAreAskedOneByOne) {
    const eng::FontStyles styles = eng::FontStyles::Bold | eng::FontStyles::Italic;
    EXPECT_TRUE(eng::hasStyle(styles, eng::FontStyles::Italic));
    EXPECT_TRUE(eng::hasStyle(styles, eng::FontStyles::Bold));
    EXPECT_FALSE(eng::hasStyle(styles, eng::FontStyles::Underline));
    // Normal carries no style, so asking it for Bold is false.
    EXPECT_FALSE(eng::hasStyle(eng::FontStyles::Normal, eng::FontStyles::Bold));
}

}  // namespace
