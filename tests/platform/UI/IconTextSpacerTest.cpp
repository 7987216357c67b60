// The cost spacer: the text takes what the icon leaves and the icon sits just before its first character,
// or the text alone across the container.
#include "platform/UI/IconTextSpacer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Content/FontAsset.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::UI::IconTextSpacer;

// No set-up of its own: each case builds its container from scratch, so no layout carries over
// from the case before.
class IconTextSpacerTest : public test::EngineTest {};

TEST_F(IconTextSpacerTest, TheTextFitsBesideTheIconAndThePairIsCentred) {
    // A container 200 wide, an icon 40 wide, 10 between; each character of the text 20 wide.
    struct Case {
        const char* text;
        bool iconShown;
        float textWidth, iconX, textX;
        const char* why;
    };
    // With the icon shown, the text gets 200 - 40 - 10 = 150 and its middle moves to 100 - 75 =
    // 25, against the right edge. The second text is 200 wide, more than its 150, and the icon is
    // placed by that full width, uncut.
    const Case cases[] = {
        {"123", true, 150, -5, 25, "the icon sits 10 before the centred 60 of text"},
        {"1234567890", true, 150, -75, 25, "a text wider than its room still has the icon 10 before it"},
        {"123", false, 200, 0, 0, "without the icon the text takes the width"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        eng::SceneObject& container = engine.createObject("Cost");
        container.addComponent<eng::UiRect>().setSizeDelta({200, 50});
        eng::SceneObject& iconObject = container.createChild("Icon");
        iconObject.addComponent<eng::UiRect>().setSizeDelta({40, 40});
        auto& icon = iconObject.addComponent<eng::Image>();
        // The icon is always assigned to the spacer; whether its object is active decides the
        // layout.
        iconObject.setActive(c.iconShown);
        eng::SceneObject& textObject = container.createChild("Text");
        // The starting size of 10 by 30 matches no expected value, so width and height must both
        // come from UpdateSpacing.
        textObject.addComponent<eng::UiRect>().setSizeDelta({10, 30});
        auto& label = textObject.addComponent<eng::RichLabel>();
        eng::FontMetrics metrics;
        metrics.pointSize = 36;
        metrics.advance = 20;
        metrics.lineHeight = 40;
        label.setFont(std::make_shared<eng::FontAsset>("Digits", metrics));
        label.text = c.text;
        auto& spacer = container.addComponent<IconTextSpacer>();
        spacer.rectTransform = *container.getComponent<eng::UiRect>();
        spacer.iconImage = icon;
        spacer.text = label;
        spacer.spacing = 10;
        // Called directly and with no frame run, so the results below come from this one call.
        spacer.UpdateSpacing();
        const auto* textRect = textObject.getComponent<eng::UiRect>();
        EXPECT_FLOAT_EQ(textRect->sizeDelta().x, c.textWidth);
        EXPECT_FLOAT_EQ(textRect->sizeDelta().y, 50) << "the container's height";
        EXPECT_FLOAT_EQ(textRect->anchoredPosition().x, c.textX);
        // A hidden icon's position doesn't matter, so it isn't checked.
        if (c.iconShown) {
            EXPECT_FLOAT_EQ(iconObject.getComponent<eng::UiRect>()->anchoredPosition().x, c.iconX);
        }
    }
}

}  // namespace
