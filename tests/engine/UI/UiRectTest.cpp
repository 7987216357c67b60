/*
 * Checks how rectangles get their size from the screen, the canvas scale, their parent and their
 * anchors, and who is told when that size changes. A change of the display reaches the root canvas
 * first and then the descendants whose size depends on it. The scaler tests put a computed scale
 * factor on top, and the display tests cover the source of the changes. The display is reached
 * through a global accessor, so each test sets the screen size it needs.
 */
#include "engine/UI/UiRect.h"

#include <cmath>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Display.h"
#include "tests/support/EngineTest.h"

namespace {

class UiRectTest : public test::EngineTest {
protected:
    // The declaration order matters: the rectangle and the canvas are added to the object made
    // just before them.
    eng::SceneObject& canvasObject = engine.createObject("canvas");
    eng::UiRect& canvasRect = canvasObject.addComponent<eng::UiRect>();
    eng::Canvas& canvas = canvasObject.addComponent<eng::Canvas>();

    // Makes a child that fills its parent: the anchors span the whole parent and a size delta of
    // zero adds nothing, so it follows each change of the parent's size.
    eng::UiRect& stretched(eng::SceneObject& parent, const char* name) {
        auto& rect = parent.createChild(name).addComponent<eng::UiRect>();
        rect.setAnchors({0, 0}, {1, 1});
        rect.setSizeDelta({0, 0});
        return rect;
    }
};

TEST_F(UiRectTest, ARootCanvasSpansTheScreenInItsOwnUnits) {
    eng::display().setSize(1080, 1920);
    EXPECT_EQ(canvasRect.size(), (eng::Vector2{1080, 1920}));
    canvas.setScaleFactor(2);
    EXPECT_EQ(canvasRect.size(), (eng::Vector2{540, 960}));
    // The rectangle is given relative to its pivot. With the pivot in the middle, the lower left
    // corner is at minus half the size: -540 / 2 = -270 and -960 / 2 = -480.
    EXPECT_EQ(canvasRect.rect(), (eng::Rect{-270, -480, 540, 960}));
}

TEST_F(UiRectTest, ChildrenTakeTheirParentsSizeBetweenTheAnchorsPlusTheSizeDelta) {
    eng::display().setSize(1000, 2000);
    auto& panel = stretched(canvasObject, "panel");
    auto& half = panel.sceneObject().createChild("half").addComponent<eng::UiRect>();
    half.setAnchors({0, 0}, {0.5f, 1});
    half.setSizeDelta({-100, 20});
    auto& fixed = panel.sceneObject().createChild("fixed").addComponent<eng::UiRect>();
    fixed.setSizeDelta({300, 40});
    // The pivot changes only where the rectangle lies around its origin, not its size. At (0, 1)
    // the origin is the top left corner, so the 2020 units of height run down from 0 to -2020.
    half.setPivot({0, 1});
    EXPECT_EQ(panel.size(), (eng::Vector2{1000, 2000}));
    // The width is half of 1000 less 100, and the height is the full 2000 plus 20.
    EXPECT_EQ(half.size(), (eng::Vector2{400, 2020}));
    EXPECT_EQ(half.rect(), (eng::Rect{0, -2020, 400, 2020}));
    // Its default anchors span nothing of the parent, so the size delta alone is the size.
    EXPECT_EQ(fixed.size(), (eng::Vector2{300, 40}));
    // A rectangle without one above it is its size delta.
    auto& loose = engine.createObject("loose").addComponent<eng::UiRect>();
    EXPECT_EQ(loose.size(), (eng::Vector2{100, 100}));
}

TEST_F(UiRectTest, AScreenChangeReachesTheRectanglesWhoseSizeItChanges) {
    eng::display().setSize(1080, 1920);
    auto& panel = stretched(canvasObject, "panel");
    auto& fixed = panel.sceneObject().createChild("fixed").addComponent<eng::UiRect>();
    std::vector<std::string> fired;
    canvasRect.sizeChanged.add([&fired] { fired.push_back("canvas"); });
    panel.sizeChanged.add([&fired] { fired.push_back("panel"); });
    fixed.sizeChanged.add([&fired] { fired.push_back("fixed"); });

    eng::display().setSize(1920, 1080);
    // The parent is told before its child, and the fixed rectangle is not told because its size
    // doesn't depend on the parent's.
    EXPECT_EQ(fired, (std::vector<std::string>{"canvas", "panel"}));
    EXPECT_EQ(panel.size(), (eng::Vector2{1920, 1080}));
    fired.clear();
    eng::display().setSize(1920, 1080);  // no change, no call
    eng::display().setDpi(300);          // a change that leaves the sizes
    EXPECT_TRUE(fired.empty());

    // A disabled canvas no longer follows the screen.
    canvas.setEnabled(false);
    eng::display().setSize(1080, 1920);
    EXPECT_TRUE(fired.empty());
}

TEST_F(UiRectTest, AHandlerThatChangesItsOwnRectangleSettles) {
    auto& panel = stretched(canvasObject, "panel");
    int calls = 0;
    panel.sizeChanged.add([&panel, &calls] {
        ++calls;
        // The first call halves the height to 640, which is a change and raises the signal again.
        // The second call sets the same anchors, changes no size, and so the chain ends. A handler
        // that set something new on each call would not settle this way.
        panel.setAnchors({0, 0}, {1, 0.5f});  // the same every time
    });
    eng::display().setSize(720, 1280);
    EXPECT_EQ(calls, 2);  // the screen's change, then its own
    EXPECT_EQ(panel.size(), (eng::Vector2{720, 640}));
}

// Uses its own engine and canvas instead of the fixture's, since the scaler has to sit on the
// canvas object.
TEST(CanvasScalerTest, ToReferenceBlendsWidthAndHeightInLogSpace) {
    eng::Engine engine{test::engineOptions()};
    auto& object = engine.createObject("canvas");
    auto& rect = object.addComponent<eng::UiRect>();
    object.addComponent<eng::Canvas>();
    auto& scaler = object.addComponent<eng::CanvasScaler>();
    EXPECT_EQ(scaler.scaleFactor(), 1.0f);
    scaler.setScaleMode(eng::CanvasScaleMode::ToReference);
    scaler.setReferenceResolution({1080, 1920});
    struct Case {
        int width, height;
        float match, scale;
    };
    // A match of 0 takes the width ratio, 1 takes the height ratio, and values between blend their
    // logarithms. For 540 x 3840 the ratios are 0.5 and 2, which cancel out to a scale of 1 at a
    // match of 0.5; a plain average would give 1.25.
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f}, {2160, 1920, 0.0f, 2.0f},
        {2160, 1920, 1.0f, 1.0f}, {2160, 3840, 0.5f, 2.0f},
        {4320, 1920, 0.5f, 2.0f},  // sqrt(4 * 1)
        {540, 3840, 0.5f, 1.0f},  {1536, 2048, 1.0f, 2048.0f / 1920.0f},
    };
    for (const auto& c : cases) {
        eng::display().setSize(c.width, c.height);
        scaler.setMatch(c.match);
        EXPECT_NEAR(scaler.scaleFactor(), c.scale, 1e-5f)
            << c.width << "x" << c.height << " match " << c.match;
    }
    eng::display().setSize(1080, 1920);
    scaler.setMatch(0);
    EXPECT_EQ(rect.size(), (eng::Vector2{1080, 1920}));
    // A reference without area would mean dividing by zero, so the scale falls back to 1.
    scaler.setReferenceResolution({0, 0});  // no area to scale to
    EXPECT_EQ(scaler.scaleFactor(), 1.0f);
}

TEST(DisplayTest, TheSafeAreaFollowsTheScreenUntilSetAndChangesAreRaisedOnce) {
    eng::Engine engine{test::engineOptions()};
    auto& screen = eng::display();
    int changes = 0;
    screen.changed.add([&changes] { ++changes; });
    screen.setSize(800, 600);
    EXPECT_EQ(screen.safeArea(), (eng::Rect{0, 0, 800, 600}));
    screen.setSafeArea({0, 40, 800, 520});
    screen.setSafeArea({0, 40, 800, 520});
    screen.setSize(600, 800);
    // A safe area that was set explicitly stays as it is, even when the new screen is narrower
    // than it.
    EXPECT_EQ(screen.safeArea(), (eng::Rect{0, 40, 800, 520}));
    screen.setOrientation(eng::DisplayOrientation::LandscapeLeft);
    // The four changes are the two sizes, the first safe area and the orientation. The repeated
    // safe area is equal to the stored one and raises nothing.
    EXPECT_EQ(changes, 4);
}

}  // namespace
