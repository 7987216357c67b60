// The tool tip: it rises from its offset to half its button's height plus 20 above it in 1 s while its
// text fades in, fades out for 1 s and goes; a colour flag gives the text the tip's own colour; turning it
// off takes it and its container away.
#include "platform/UI/ToolTip.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UiRect.h"
#include "tests/support/EngineTest.h"

namespace {
namespace tooltip_test {

using VerrinGamePlatform::UI::ToolTip;

// A power of two is exact in binary, so 64 frames add up to one second without drift and the
// checks at phase boundaries hold.
constexpr double kTipFrame = 1.0 / 64;

class ToolTipTest : public test::EngineTest {
protected:
    // Set by Make() to the newest button. A tip is a child of its button, so destroying the button
    // takes the tip with it.
    eng::SceneObject* button = nullptr;

    // A tip under a button of the given height, as the interface root places it: at the button's centre.
    ToolTip& Make(float buttonHeight, eng::Vector3 offset = {}, bool invert = false) {
        button = &engine.createObject("Button");
        button->addComponent<eng::UiRect>().setSizeDelta({200.0f, buttonHeight});
        eng::SceneObject& object = button->createChild("ToolTip");
        object.addComponent<eng::Canvas>();
        ToolTip& tip = object.addComponent<ToolTip>();
        // The label is assigned before Setup(), which writes the text into it.
        tip.TextRenderer = object.createChild("Text").addComponent<eng::RichLabel>();
        tip.Setup("Locked", invert, *button, offset);
        return tip;
    }
    static float Y(const ToolTip& tip) { return tip.sceneObject().transform().localPosition().y; }
    static float Alpha(const ToolTip& tip) { return tip.TextRenderer.get()->color.a; }
};

TEST_F(ToolTipTest, ATipOverAnEightyHighButtonRisesSixtyInASecondAndIsGoneAfterTwo) {
    ToolTip& tip = Make(80.0f);
    // The handle turns false once the tip is destroyed; from then on `tip` dangles and must not be
    // read.
    const eng::Ref<ToolTip> handle(tip);
    EXPECT_EQ(tip.TextRenderer.get()->text, "Locked");
    engine.tick(kTipFrame);
    EXPECT_EQ(tip.sceneObject().getComponent<eng::Canvas>()->sortingOrder, 20);
    EXPECT_TRUE(tip.sceneObject().getComponent<eng::Canvas>()->overrideSorting) << "it draws above the HUD";
    EXPECT_GT(Alpha(tip), 0.0f);
    engine.tickSeconds(0.1, kTipFrame);
    EXPECT_FLOAT_EQ(Alpha(tip), 1.0f) << "faded in within 0.1 s";
    // Two frames are taken off: one was already ticked at the start, the other is left for the
    // single tick below. That puts this check one frame short of 1 s and the next one at 1 s,
    // where the height is 80 / 2 + 20 = 60.
    engine.tickSeconds(1.0 - 0.1 - 2 * kTipFrame, kTipFrame);
    EXPECT_GT(Y(tip), 55.0f) << "the elastic rise is near its end";
    engine.tick(kTipFrame);
    EXPECT_NEAR(Y(tip), 60.0f, 1e-3);
    EXPECT_GT(Alpha(tip), 0.9f) << "the fade-out starts as the rise ends";
    EXPECT_LT(Alpha(tip), 1.0f);
    engine.tickSeconds(0.5, kTipFrame);
    EXPECT_GT(Alpha(tip), 0.0f);
    EXPECT_LT(Alpha(tip), 0.9f);
    EXPECT_NEAR(Y(tip), 60.0f, 1e-3) << "it stays where it rose to";
    engine.tickSeconds(0.4, kTipFrame);
    EXPECT_TRUE(handle) << "still there at 1.9 s";
    engine.tickSeconds(0.1, kTipFrame);
    EXPECT_FALSE(handle) << "gone about 2 s after it appeared";
}

TEST_F(ToolTipTest, TheOffsetMovesTheStartAndTheColourFlagsGiveTheTipsOwnColour) {
    struct Case {
        bool invert, overrideColour, ownColour;
    };
    // Either flag alone is enough to give the tip's own colour; with neither, the white set below
    // must survive.
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.invert << c.overrideColour);
        ToolTip& tip = Make(40.0f, {10.0f, 50.0f, 99.0f}, c.invert);
        tip._shouldOverrideTextColour = c.overrideColour;
        // Overwrites the colour after Setup(), so the tip's own colour can appear here just by
        // being applied during the tick.
        tip.TextRenderer.get()->color = {1.0f, 1.0f, 1.0f, 1.0f};
        engine.tick(kTipFrame);
        const eng::Color colour = tip.TextRenderer.get()->color;
        // Alpha is left out of the comparison, because the fade-in is changing it at this moment.
        EXPECT_EQ(colour.r == tip._textColour.r && colour.g == tip._textColour.g && colour.b == tip._textColour.b,
                  c.ownColour);
        EXPECT_FLOAT_EQ(tip.sceneObject().transform().localPosition().x, 10.0f);
        EXPECT_FLOAT_EQ(tip.sceneObject().transform().localPosition().z, 0.0f) << "the offset's z is not used";
        engine.tickSeconds(1.0, kTipFrame);
        EXPECT_NEAR(Y(tip), 50.0f + 20.0f + 20.0f, 1e-3) << "from the offset, half of 40 and 20 up";
        // After about 1 s the tip is still fading out. Removing its button clears it away before
        // the next case makes a new pair.
        button->destroy();
        engine.tick(kTipFrame);
    }
}

TEST_F(ToolTipTest, TurningTheTipOffTakesItAndItsContainerAway) {
    ToolTip& tip = Make(80.0f);
    // The container is a separate object and not an ancestor of the tip, so it can go just because
    // the tip removes it.
    eng::SceneObject& container = engine.createObject("Container");
    tip._parentContainer = container;
    const eng::Ref<ToolTip> handle(tip);
    const eng::Ref<eng::SceneObject> held(container);
    engine.tick(kTipFrame);
    // Deactivated after one frame, long before its 2 s are up, so the removal checked below comes
    // from the switch-off and not from the end of the fades.
    tip.sceneObject().setActive(false);
    engine.tick(kTipFrame);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(held);
}

TEST_F(ToolTipTest, ATipWithoutATextStillGoesAfterItsFades) {
    button = &engine.createObject("Button");
    ToolTip& tip = button->createChild("ToolTip").addComponent<ToolTip>();
    // This tip has no label and no canvas. Setup() must still store the text on the tip itself,
    // and the timing must run without anything to fade.
    tip.Setup("Bare", false, *button, {});
    const eng::Ref<ToolTip> handle(tip);
    EXPECT_EQ(tip.text, "Bare");
    // Two spare frames past the 2 s keep the check off the exact frame of the removal.
    engine.tickSeconds(2.0 + 2 * kTipFrame, kTipFrame);
    EXPECT_FALSE(handle);
    EXPECT_NEAR(button->transform().localPosition().y, 0.0f, 1e-6) << "the button does not move";
}

}  // namespace tooltip_test
}  // namespace
