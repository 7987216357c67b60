// The swipe area: a drag inside its bounds longer than a tenth of the shorter screen side and more across
// than up or down turns a page (-1 to the right, +1 to the left), on touches or the mouse; a drag from
// outside raises nothing; turning the menu off ends a swipe under way.
#include "platform/UI/UISwipeController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input/Input.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "engine/UI/UiRect.h"
#include "tests/support/EngineTest.h"

namespace {
namespace swipe_test {

using VerrinGamePlatform::UI::UISwipeController;

// GoogleTest makes a new fixture for each test, so the engine, the recorded events and the
// connections start empty every time.
class UISwipeControllerTest : public test::EngineTest {
protected:
    // Make() runs after this, so the swipe area is created on a known screen: the shorter side is
    // 1080, which makes the minimum drag 108 pixels.
    UISwipeControllerTest() { eng::display().setSize(1080, 1920); }

    // An active swipe area over x 200..900 and y 200..1700, recording what it raises.
    UISwipeController& Make() {
        auto& swipe = engine.createObject("Swipe").addComponent<UISwipeController>();
        // Four corners in order round the rectangle, starting at x 200, y 200 and going up the
        // left side first.
        swipe.SetCustomBounds({eng::Vector3{200, 200, 0}, eng::Vector3{200, 1700, 0}, eng::Vector3{900, 1700, 0},
                               eng::Vector3{900, 200, 0}});
        swipe.SetMenuActive(true);
        // The handlers write into one list, so a test compares the order of the events as well as
        // their number; a page step is recorded as its number in text.
        connections.push_back(swipe.OnDragComplete.connect([this](int step) { raised.push_back(std::to_string(step)); }));
        connections.push_back(swipe.OnSwipeStart.connect([this](eng::Vector3) { raised.push_back("start"); }));
        connections.push_back(swipe.OnSwipeMove.connect([this](eng::Vector3) { raised.push_back("move"); }));
        connections.push_back(swipe.OnSwipeEnd.connect([this] { raised.push_back("end"); }));
        return swipe;
    }
    // Runs one frame for each point and one more for the release, hence the <= in the loop. A path
    // of two points takes three frames: start, move, end.
    void Drag(const std::vector<eng::Vector2>& path) {
        eng::input().script().drag(path);
        for (std::size_t i = 0; i <= path.size(); ++i) engine.tick(1.0 / 60.0);
    }
    using Raised = std::vector<std::string>;
    Raised raised;
    // Declared after raised and so destroyed before it, since the handlers write to raised.
    std::vector<eng::Connection> connections;
};

// A page step, when there is one, comes after the end event. The upright case moves 100 across and
// 400 up: about 412 pixels, well past the minimum, so it is its direction that stops the page from
// turning. The drag from outside starts at x 100 and passes into the area, which does not make it
// a swipe.
TEST_F(UISwipeControllerTest, AHorizontalDragPastTheMinimumTurnsThePageAndAShortOrUprightOneDoesNot) {
    UISwipeController& swipe = Make();
    EXPECT_FLOAT_EQ(swipe._minimumDragDistance, 108.0f) << "a tenth of the phone's 1080";
    struct Case {
        const char* what;
        std::vector<eng::Vector2> path;
        Raised expected;
    };
    const Case cases[] = {
        {"to the right", {{300, 500}, {500, 500}, {600, 520}}, {"start", "move", "move", "end", "-1"}},
        {"to the left", {{600, 500}, {300, 500}}, {"start", "move", "end", "1"}},
        {"90 pixels", {{300, 500}, {390, 500}}, {"start", "move", "end"}},
        {"mostly upright", {{300, 500}, {400, 900}}, {"start", "move", "end"}},
        {"from outside", {{100, 500}, {500, 500}}, {}},
    };
    // The cases share one controller, so each must leave it with no state and no valid start, or
    // the next case would begin from a half-finished swipe.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        raised.clear();
        Drag(c.path);
        EXPECT_EQ(raised, c.expected);
        EXPECT_EQ(swipe.State(), UISwipeController::States::None);
        EXPECT_FALSE(swipe._validSwipeStart);
    }
}

TEST_F(UISwipeControllerTest, ALongMoveSwipesAndOnlyOneFingerCounts) {
    UISwipeController& swipe = Make();
    // The first two frames read 300 and 350, a distance of 50; the third reads 450, which makes
    // 150 and passes the minimum of 108.
    eng::input().script().drag({{300, 500}, {350, 500}, {450, 500}, {450, 500}});
    engine.tick(1.0 / 60.0);
    engine.tick(1.0 / 60.0);
    EXPECT_EQ(swipe.State(), UISwipeController::States::None) << "50 pixels is not yet a swipe";
    engine.tick(1.0 / 60.0);
    EXPECT_EQ(swipe.State(), UISwipeController::States::Swiping);
    // Long enough to read the last point and the release, so that the pinch begins with no swipe
    // under way and the list is cleared after the first drag's events.
    engine.tickSeconds(0.1);
    raised.clear();
    eng::input().script().pinch({300, 500}, {400, 500}, {100, 500}, {800, 500});
    engine.tickSeconds(0.2);
    EXPECT_TRUE(raised.empty()) << "two fingers are no swipe";
}

TEST_F(UISwipeControllerTest, ADesktopSwipesWithTheMouseAndAnInactiveMenuReadsNothing) {
    // Set before Make(), so that the component is created on a desktop and takes its input from
    // the mouse.
    eng::input().setDeviceType(eng::DeviceType::Desktop);
    UISwipeController& swipe = Make();
    EXPECT_FALSE(swipe._isMobile);
    eng::input().script().mouseDrag({{700, 600}, {500, 600}, {350, 600}});
    engine.tickSeconds(0.1);
    EXPECT_EQ(raised, (Raised{"start", "move", "move", "end", "1"}));

    raised.clear();
    // No swipe is under way here, so turning the menu off raises no end. The drag that follows
    // goes 400 pixels across inside the area and would turn a page if it were read.
    swipe.SetMenuActive(false);
    eng::input().script().mouseDrag({{300, 600}, {700, 600}});
    engine.tickSeconds(0.1);
    EXPECT_TRUE(raised.empty());
}

TEST_F(UISwipeControllerTest, TurningTheMenuOffEndsAValidSwipeOnce) {
    UISwipeController& swipe = Make();
    eng::input().script().drag({{300, 500}, {400, 500}, {600, 500}});
    engine.tick(1.0 / 60.0);
    engine.tick(1.0 / 60.0);
    // Two frames have read the start and a move of 100 pixels, short of the minimum, but the start
    // was valid. The end therefore comes from this call and not from a release, and no page step
    // follows it.
    swipe.SetMenuActive(false);
    EXPECT_EQ(raised, (Raised{"start", "move", "end"}));
    EXPECT_FALSE(swipe._validSwipeStart);
    engine.tickSeconds(0.1);
    EXPECT_EQ(raised.size(), 3u) << "the rest of the drag is not read";
    // The valid start was already cleared, so a second call has nothing to end.
    swipe.SetMenuActive(false);
    EXPECT_EQ(raised.size(), 3u);
}

TEST_F(UISwipeControllerTest, WithoutCustomBoundsTheBoundsRectangleOnTheScreenIsTheArea) {
    eng::SceneObject& canvasObject = engine.createObject("Canvas");
    canvasObject.addComponent<eng::UiRect>();
    canvasObject.addComponent<eng::Canvas>().setScaleFactor(2.0f);
    eng::SceneObject& area = canvasObject.createChild("Area");
    auto& rect = area.addComponent<eng::UiRect>();
    // Anchors and pivot all sit at the lower-left corner, so the rectangle grows up and right from
    // there, and the canvas scale of 2 doubles its size in pixels.
    rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.setPivot({0.0f, 0.0f});
    rect.setSizeDelta({200.0f, 300.0f});  // 400 by 600 pixels from the lower-left corner
    auto& swipe = area.addComponent<UISwipeController>();
    swipe.SetBoundsParent(rect);
    swipe.SetMenuActive(true);
    std::vector<int> steps;
    const eng::Connection connection = swipe.OnDragComplete.connect([&steps](int step) { steps.push_back(step); });
    // Starts at x 350, inside the 400 pixel width, and goes 300 to the left: step 1. The next drag
    // is just as long but starts at 450, so it adds no step although it crosses the area.
    Drag({{350, 300}, {50, 300}});
    Drag({{450, 300}, {150, 300}});
    EXPECT_EQ(steps, (std::vector<int>{1})) << "the second began right of the area";
}

}  // namespace swipe_test
}  // namespace
