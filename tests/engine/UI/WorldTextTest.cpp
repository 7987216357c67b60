/*
 * Checks the height of world text and the placement of an icon beside it. The text measures itself
 * from its font and size, and the width it renders at is then passed to the placement function,
 * which centres icon and text as one group.
 */
#include "engine/UI/WorldText.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Content/FontAsset.h"
#include "engine/Content/FontMetrics.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/IconTextSpacing.h"
#include "tests/support/EngineTest.h"

namespace {

// At the font's own size of 10, a unit is 5 wide and a line is 12 high.
std::shared_ptr<eng::FontAsset> Font() {
    eng::FontMetrics metrics;
    metrics.pointSize = 10;
    metrics.advance = 5;
    metrics.lineHeight = 12;
    return std::make_shared<eng::FontAsset>("Body", metrics);
}

class WorldTextTest : public test::EngineTest {
protected:
    eng::WorldText& text = engine.createObject("text").addComponent<eng::WorldText>();
};

TEST_F(WorldTextTest, TotalLineHeightAddsTheLinesAtTheFontSize) {
    text.setFont(Font());
    text.fontSize = 5;
    struct Case {
        const char* shown;
        float height;
    };
    // Size 5 halves the line height to 6, so three lines make 18. Empty text has a height of 0
    // here, whereas the layout's preferred height counts one empty line.
    const Case cases[] = {{"one", 6}, {"one\ntwo\nthree", 18}, {"", 0}};
    for (const Case& c : cases) {
        text.text = c.shown;
        EXPECT_FLOAT_EQ(text.totalLineHeight(), c.height) << c.shown;
    }
}

TEST_F(WorldTextTest, IconAndTextAreCentredTogether) {
    text.setFont(Font());
    text.fontSize = 10;
    text.text = "<b>abcd</b>";  // 20 wide as shown
    const float rendered = eng::IconTextSpacing::renderedWidth(text);
    EXPECT_FLOAT_EQ(rendered, 20);
    // The icon's 10 and the gap's 4 are taken from the width, which leaves 100 - 14 = 86 for the
    // text, and half of 14 moves the text 7 to the right. The icon ends up at -14 + 33 = 19.
    const eng::IconTextPlacement placed = eng::IconTextSpacing::place({100, 30}, true, 10, 4, rendered);
    EXPECT_EQ(placed.textSize, (eng::Vector2{86, 30}));
    EXPECT_FLOAT_EQ(placed.textX, 7);
    // Back by icon and gap from the text, then on by half the rectangle's room the text leaves.
    EXPECT_FLOAT_EQ(placed.iconX, -10 - 4 + (86 - 20) / 2.0f);
    // Without an icon its width and the gap are ignored, so the text keeps the full width and
    // stays centred.
    const eng::IconTextPlacement alone = eng::IconTextSpacing::place({100, 30}, false, 10, 4, rendered);
    EXPECT_EQ(alone.textSize, (eng::Vector2{100, 30}));
    EXPECT_FLOAT_EQ(alone.textX, 0);
}

}  // namespace
