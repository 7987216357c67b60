/*
 * Builds small canvases and checks how a screen point becomes a hit, an event or a link.
 * Rectangles are worked out in canvas units and scaled to pixels, the raycaster orders the
 * graphics under a point, and the event system sends press, release and click to a receiver at or
 * above the topmost one. Input is scripted and takes effect only as the engine ticks. The
 * fixture's canvas shows one unit as two pixels, so sizes are given in units while points are in
 * pixels.
 */
#include "engine/UI/EventSystem/EventSystem.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Content/FontAsset.h"
#include "engine/Input/Input.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/EventSystem/PointerClickHandler.h"
#include "engine/UI/EventSystem/PointerDownHandler.h"
#include "engine/UI/EventSystem/PointerUpHandler.h"
#include "engine/UI/EventSystem/ScreenRects.h"
#include "engine/UI/Group.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/TextLinks.h"
#include "engine/UI/UiRect.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::Vector2;

// Writes each event as the object's name and the event's kind, so a test can compare who got what
// and in which order.
class Receiver : public eng::Component,
                 public eng::PointerDownHandler,
                 public eng::PointerUpHandler,
                 public eng::PointerClickHandler {
public:
    // Must be set before an event arrives; the handlers use it unchecked.
    std::vector<std::string>* log = nullptr;
    void onPointerDown(const eng::PointerEventData&) override {
        log->push_back(sceneObject().name() + ".down");
    }
    void onPointerUp(const eng::PointerEventData& d) override {
        log->push_back(sceneObject().name() + ".up");
        pressedAt = d.pressPosition;
    }
    void onPointerClick(const eng::PointerEventData&) override {
        log->push_back(sceneObject().name() + ".click");
    }
    Vector2 pressedAt;
};

// A 1000 x 1000 screen with a canvas at half scale (500 x 500 units).
class EventSystemTest : public test::EngineTest {
protected:
    eng::SceneObject& canvasObject = engine.createObject("canvas");
    std::vector<std::string> log;

    void SetUp() override {
        eng::display().setSize(1000, 1000);
        canvasObject.addComponent<eng::UiRect>();
        canvasObject.addComponent<eng::Canvas>().setScaleFactor(2);
        canvasObject.addComponent<eng::GraphicRaycaster>();
    }

    // An image at a canvas position (its lower-left corner) and size, anchored to the lower left.
    eng::Image& image(eng::SceneObject& parent, const std::string& name, Vector2 at, Vector2 size) {
        // With anchors and pivot at the lower left, the anchored position is the corner itself and
        // the size delta is the whole size.
        eng::SceneObject& object = parent.createChild(name);
        auto& rect = object.addComponent<eng::UiRect>();
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        rect.setAnchoredPosition(at);
        rect.setSizeDelta(size);
        return object.addComponent<eng::Image>();
    }

    // Asks the raycaster of the fixture's canvas directly, without an event system, and keeps the
    // order of the hits.
    std::vector<std::string> namesAt(Vector2 screen) {
        std::vector<eng::RaycastResult> hits;
        canvasObject.getComponent<eng::GraphicRaycaster>()->raycast(screen, hits);
        std::vector<std::string> names;
        for (const auto& h : hits) names.push_back(h.gameObject->name());
        return names;
    }
};

TEST_F(EventSystemTest, RectanglesLieOnTheScreenThroughTheirParentsAndTheCanvasScale) {
    auto& panel = image(canvasObject, "panel", {100, 50}, {200, 100});
    auto& inner = panel.sceneObject().createChild("inner").addComponent<eng::UiRect>();
    // Anchored from the middle to the upper right corner with no extra size, it fills the upper
    // right quarter of the panel: 100 + 100 = 200 across, 50 + 50 = 100 up, 100 × 50 in size.
    inner.setAnchors({0.5f, 0.5f}, {1, 1});
    inner.setSizeDelta({0, 0});
    // The canvas scale of 2 doubles both the position and the size.
    EXPECT_EQ(eng::ScreenRects::screenRectOf(*panel.sceneObject().getComponent<eng::UiRect>()),
              (eng::Rect{200, 100, 400, 200}));
    EXPECT_EQ(eng::ScreenRects::canvasRectOf(inner), (eng::Rect{200, 100, 100, 50}));
}

TEST_F(EventSystemTest, TheRayCasterFindsRaycastTargetsTopFirstAndGroupsCanLetRaysThrough) {
    image(canvasObject, "back", {0, 0}, {500, 500});
    auto& front = image(canvasObject, "front", {0, 0}, {100, 100});
    auto& ghost = image(canvasObject, "ghost", {0, 0}, {100, 100});
    // The ghost was made last and would lie on top, but it takes no rays, so it must neither be
    // listed nor hide the front image.
    ghost.raycastTarget = false;
    EXPECT_EQ(namesAt({50, 50}), (std::vector<std::string>{"front", "back"}));
    // Pixel 300 is unit 150, outside the 100-unit front image but inside the back one.
    EXPECT_EQ(namesAt({300, 300}), (std::vector<std::string>{"back"}));
    // One pixel past the right edge of the screen.
    EXPECT_TRUE(namesAt({1001, 10}).empty());

    // A group that lets rays through hides its whole subtree.
    auto& group = front.sceneObject().addComponent<eng::Group>();
    group.blocksRaycasts = false;
    EXPECT_EQ(namesAt({50, 50}), (std::vector<std::string>{"back"}));
    group.blocksRaycasts = true;
    // A disabled image takes no rays, even though its group blocks them again.
    front.setEnabled(false);
    EXPECT_EQ(namesAt({50, 50}), (std::vector<std::string>{"back"}));

    // A canvas of a higher sorting order lies above, whatever the order of making.
    eng::SceneObject& top = engine.createObject("top canvas");
    top.addComponent<eng::UiRect>();
    top.addComponent<eng::Canvas>().sortingOrder = 3;
    top.addComponent<eng::GraphicRaycaster>();
    // This canvas keeps its own scale, so 1000 units are needed to cover the screen.
    image(top, "overlay", {0, 0}, {1000, 1000});
    std::vector<eng::RaycastResult> all;
    auto& events = engine.createObject("events").addComponent<eng::EventSystem>();
    events.raycastAll({50, 50}, all);
    // The overlay and the back image: the front one is still disabled and the ghost takes no rays.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject->name(), "overlay");
    EXPECT_EQ(eng::GraphicRaycaster::findAll().size(), 2u);
}

// Without an argument the question is about the mouse, which counts only on a desktop; with a
// number it is about the finger of that id.
TEST_F(EventSystemTest, ThePointerIsOverTheInterfaceForTheMouseOnADesktopAndForEachFinger) {
    image(canvasObject, "button", {0, 0}, {100, 100});
    auto& events = engine.createObject("events").addComponent<eng::EventSystem>();
    EXPECT_EQ(eng::EventSystem::current(), &events);
    eng::Input& in = eng::input();
    eng::InputFrame frame;
    // The finger and the mouse are put on the same spot, so the answers below differ by device and
    // id, not by place.
    frame.touches = {{3, {50, 50}, eng::TouchPhase::Began}};
    frame.mousePosition = Vector2{50, 50};
    in.script().push(frame);
    engine.tick(0.02);
    EXPECT_FALSE(events.isPointerOverGameObject());  // the mouse, on a handheld
    EXPECT_TRUE(events.isPointerOverGameObject(3));
    EXPECT_FALSE(events.isPointerOverGameObject(4));
    // The answer changes without another tick, because the device type is looked at when the
    // question is asked.
    in.setDeviceType(eng::DeviceType::Desktop);
    EXPECT_TRUE(events.isPointerOverGameObject());
    events.setEnabled(false);
    // Only an enabled event system counts as the current one.
    EXPECT_EQ(eng::EventSystem::current(), nullptr);
}

TEST_F(EventSystemTest, PressReleaseAndClickGoToTheReceiversAboveTheTopmostGraphic) {
    auto& parent = image(canvasObject, "button", {0, 0}, {200, 200});
    auto& receiver = parent.sceneObject().addComponent<Receiver>();
    receiver.log = &log;
    image(parent.sceneObject(), "icon", {0, 0}, {50, 50});  // no receiver: the event goes up to the button
    engine.createObject("events").addComponent<eng::EventSystem>();
    eng::Input& in = eng::input();
    in.script().tap({20, 20});
    // One frame for the press and one for the release; the click follows the release in the same
    // frame.
    engine.tickFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.up", "button.click"}));
    // The press position is in screen pixels, not canvas units.
    EXPECT_EQ(receiver.pressedAt, (Vector2{20, 20}));

    // Released away from it: the release still comes, the click does not.
    log.clear();
    // The button ends at pixel 400, so the release at 900 is well outside. It still goes to the
    // receiver that got the press, which can then end its pressed state.
    in.script().drag({{20, 20}, {900, 900}});
    engine.tickFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.up"}));

    // The mouse on a desktop.
    log.clear();
    in.setDeviceType(eng::DeviceType::Desktop);
    in.script().click({100, 100});
    engine.tickFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.up", "button.click"}));
}

TEST_F(EventSystemTest, TheLinkUnderAPointIsFoundFromTheFontsMeasures) {
    // At size 20 (half the record's 40) a character is 10 units wide and a line 20 high; the canvas
    // shows a unit as 2 pixels.
    eng::SceneObject& object = canvasObject.createChild("text");
    auto& rect = object.addComponent<eng::UiRect>();
    rect.setAnchors({0, 0}, {0, 0});
    rect.setPivot({0, 0});
    rect.setAnchoredPosition({0, 0});
    rect.setSizeDelta({200, 40});  // screen: 0..400 by 0..80
    auto& label = object.addComponent<eng::RichLabel>();
    label.font = std::make_shared<eng::FontAsset>("F", eng::FontMetrics{{"F"}, 40, 20, 40, false});
    label.fontSize = 20;
    // Links are numbered in the order of the text from 0, and their names may be quoted or bare.
    // The tags take up no width, so "c" is the third character and covers pixels 40 to 60.
    label.text = "ab<link=\"terms\">cd</link>e\n<link=privacy>fgh</link>";
    struct Case {
        Vector2 point;
        int link;
    };
    // A line is 40 pixels high, so the first covers y 40 to 80 and the second 0 to 40. The pairs
    // 79 and 81, and 59 and 61, lie on either side of a link's right edge; −1 means no link.
    const Case cases[] = {
        {{10, 70}, -1},  // "a"
        {{45, 70}, 0},   // "c": the third character of the first line
        {{79, 70}, 0},   // "d"
        {{81, 70}, -1},  // "e"
        {{5, 30}, 1},    // "f", on the second line
        {{59, 1}, 1},    // "h"
        {{61, 30}, -1},  // past the line's end
        {{10, -5}, -1},  // below the label
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.x);
        EXPECT_EQ(eng::TextLinks::findIntersectingLink(label, c.point), c.link);
    }
    // Without a font there are no measures, so a point that hit link 0 before now finds none.
    label.font = nullptr;
    EXPECT_EQ(eng::TextLinks::findIntersectingLink(label, {45, 70}), -1);
}

}  // namespace
