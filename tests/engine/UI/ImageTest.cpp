/*
 * Checks how an image clamps its fill amount and how its raycast padding changes where a tap
 * counts as a click. The fill test needs only a bare image. The padding tests send a scripted tap
 * through the input, let the engine tick, and read a counter raised by the button's click signal,
 * so canvas, raycaster, event system and button take part in the answer. The fixture shares one
 * image and one counter across the cases, and the padding is set just before each tap.
 */
#include "engine/UI/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Input/Input.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Connection.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "engine/UI/EventSystem/EventSystem.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/UiRect.h"
#include "tests/support/EngineTest.h"

namespace {

TEST(ImageFill, FillAmountIsKeptBetweenEmptyAndFull) {
    eng::Image image;
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    // Out-of-range amounts land on the nearest end, so -0.5 reads 0 and 1.5 reads 1. NaN has no
    // nearest end and must read as 0, because plain comparisons with NaN are false and could let
    // it through a clamp.
    const float cases[][2] = {{0.4f, 0.4f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {NAN, 0.0f}};
    for (const auto& c : cases) {
        image.setFillAmount(c[0]);
        EXPECT_FLOAT_EQ(image.fillAmount(), c[1]) << c[0];
    }
}

// A 200 x 200 button image at the lower left of a 1000 x 1000 screen, on a canvas at scale 2 (so the
// padding, in the rectangle's units, counts twice on the screen).
class ImagePaddingTest : public test::EngineTest {
protected:
    void SetUp() override {
        eng::display().setSize(1000, 1000);
        eng::SceneObject& canvas = engine.createObject("canvas");
        canvas.addComponent<eng::UiRect>();
        canvas.addComponent<eng::Canvas>().setScaleFactor(2.0f);
        canvas.addComponent<eng::GraphicRaycaster>();
        eng::SceneObject& object = canvas.createChild("button");
        auto& rect = object.addComponent<eng::UiRect>();
        // With both anchors and the pivot at the lower left, the 100 units of size run from pixel
        // 0 to pixel 200 at scale 2, which is what the tapped points below rely on.
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        rect.setSizeDelta({100, 100});
        image = &object.addComponent<eng::Image>();
        auto& button = object.addComponent<eng::Button>();
        engine.createObject("events").addComponent<eng::EventSystem>();
        connection = button.onClick.connect([this] { ++clicks; });
    }
    // Compares the click counter before and after the tap, so earlier clicks don't matter. The tap
    // is only queued here, and the two frames give it time to go through the event system.
    bool hits(eng::Vector2 point) {
        const int before = clicks;
        eng::input().script().tap(point);
        engine.tickFrames(2);
        return clicks > before;
    }
    eng::Image* image = nullptr;
    int clicks = 0;
    eng::Connection connection;
};

TEST_F(ImagePaddingTest, PaddingShrinksOrGrowsTheHitAreaOnItsSide) {
    struct Case {
        eng::Vector4 padding;
        eng::Vector2 point;
        bool hit;
    };
    // The padding runs left, bottom, right, top in x, y, z, w, and a positive number cuts the area
    // while a negative one extends it. A bottom of 30 removes 60 pixels, so y = 40 misses; a top
    // of 30 leaves the area ending at 200 - 60 = 140, so y = 180 misses. A right side of -20 moves
    // the edge to 240, which takes in 220 but not 260.
    const Case cases[] = {
        {{}, {20, 100}, true},
        {{20, 0, 0, 0}, {20, 100}, false},    // the left 40 screen pixels are out
        {{20, 0, 0, 0}, {60, 100}, true},
        {{0, 0, -20, 0}, {220, 100}, true},   // the right side reaches 40 pixels further
        {{0, 0, -20, 0}, {260, 100}, false},
        {{0, 30, 0, 0}, {100, 40}, false},    // bottom
        {{0, 0, 0, 30}, {100, 180}, false},   // top
    };
    for (const Case& c : cases) {
        image->raycastPadding = c.padding;
        EXPECT_EQ(hits(c.point), c.hit) << c.padding.x << "," << c.padding.y << "," << c.padding.z << ","
                                        << c.padding.w << " at " << c.point.x << "," << c.point.y;
    }
}

}  // namespace
