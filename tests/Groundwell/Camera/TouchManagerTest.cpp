/*
 * Plays scripted finger and mouse frames into a small world and compares the handler calls it
 * records, in order, with the expected list. A typical test builds a TouchWorld, starts it, places
 * probes that answer whether they take a press or a drag, queues frames through script(), and lets
 * run() or single ticks feed them to the touch manager. The probes append names such as "B.down"
 * to w.log.calls and the points they were given to w.log.points. The manager's own state, such as
 * LastDownID and DragActive, is read afterwards to see whether the gesture has ended.
 */
#include "Groundwell/Camera/TouchManager.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Groundwell/Camera/TouchRemover.h"
#include "tests/Groundwell/Camera/TouchFixture.h"

namespace {

using namespace touchtest;
using eng::TouchPhase;
using eng::Vector2;

// The screen point over the world's origin, where the entities placed at (0, 0) are hit.
const Vector2 centre{500, 500};

// Steps are relative and horizontal: from centre, {6, 6, 300} gives x = 500, 506, 512, 812 with y
// fixed at 500. The starting point is included, so there is one point more than there are steps.
std::vector<Vector2> path(Vector2 from, std::vector<float> steps) {
    std::vector<Vector2> points{from};
    for (float dx : steps) points.push_back(points.back() + Vector2{dx, 0});
    return points;
}

// One gesture per row. The world: A (20 wide) and B (10 wide) overlap around the origin, C lies apart at
// (40, 0) with priority 20, and the camera's touch surface (priority 5) lies under everything unless the
// row leaves it out.
struct GestureCase {
    const char* name;
    int priorityA, priorityB;
    // A probe that does not take the press lets the manager ask the next object under the point. A
    // drag that B does not take passes to the camera's surface.
    bool aTakesDown, bTakesDown, bTakesDrag;
    // The script receives the world because screenOf needs its camera to turn a world position
    // into a screen point.
    std::function<void(TouchWorld&)> script;
    // The whole log must equal this list, so an extra call fails a row just as a missing one does.
    std::vector<std::string> calls;
    // Rows fill these last three by position: to switch the surface off, a row has to spell out
    // desktop first, and to set ignoreLastTouchId it has to spell out both.
    bool desktop = false;
    bool surface = true;
    bool ignoreLastTouchId = false;
};

// Each row runs in a world of its own, so no press or camera state leaks from one gesture to the
// next. Whatever the route, a finished gesture must leave no pressed object and no active drag.
TEST(TouchManagerTest, GesturesReachTheirHandlersAsTheRoutingRulesSay) {
    const std::vector<GestureCase> cases = {
        {"the higher priority is asked first and the first taker owns the gesture",
         20,
         10,
         false,
         true,
         true,
         [](auto& w) { w.script().tap(centre); },
         {"A.down", "B.down", "B.up"}},
        {"the priorities, not the sizes, give the order",
         10,
         20,
         true,
         true,
         true,
         [](auto& w) { w.script().tap(centre); },
         {"B.down", "B.up"}},
        {"nobody takes the press: no drag or release reaches anyone",
         20,
         10,
         false,
         false,
         true,
         [](auto& w) {
             // The 24 pixels are well past the drag threshold, so the missing drag calls come from
             // the untaken press and not from too short a path. The surface is left out here
             // because it would take the declined press.
             w.script().drag(path(centre, {8, 8, 8}));
         },
         {"A.down", "B.down"},
         false,
         false},
        {"declined by every object, the press goes on to the camera's surface",
         20,
         10,
         false,
         false,
         true,
         [](auto& w) { w.script().tap(centre); },
         {"A.down", "B.down", "camera.down", "camera.up"}},
        {"under 10 pixels there is no drag",
         20,
         10,
         false,
         true,
         true,
         [](auto& w) {
             // The steps add up to exactly 10 pixels and still no drag is called: the distance has
             // to exceed 10, not just reach it.
             w.script().drag(path(centre, {4, 4, 2}));
         },
         {"A.down", "B.down", "B.up"}},
        {"past 10 pixels the pressed object drags, and its release ends the drag wherever it is",
         20,
         10,
         false,
         true,
         true,
         [](auto& w) {
             // After 6 pixels nothing happens, at 12 B gets its first drag and at 312 its second.
             // By then the finger is about 36 units to the right at B's distance, far outside B,
             // yet the release is B.up and not B.cancel: once a drag runs, its owner no longer has
             // to lie under the finger.
             w.script().drag(path(centre, {6, 6, 300}));
         },
         {"A.down", "B.down", "B.drag", "B.drag", "B.up"}},
        {"an untaken drag goes to the camera's surface, and so do the rest of it and the release",
         20,
         10,
         false,
         true,
         false,
         [](auto& w) {
             // B refuses at 12 pixels, and the surface gets its camera.down at that moment, in the
             // middle of the gesture. B is not offered the third step, and the release goes to the
             // camera, so B receives neither an up nor a cancel.
             w.script().drag(path(centre, {6, 6, 6}));
         },
         {"A.down", "B.down", "B.drag", "camera.down", "camera.up"}},
        {"a finger lifting away from the pressed object cancels it",
         20,
         10,
         false,
         true,
         true,
         [](auto& w) {
             // The finger jumps with no moved frame in between, so no drag has begun and the
             // release is judged by what lies under it. It lands on C, which gets nothing because
             // it did not take the press.
             w.script().push(TouchWorld::fingers({{0, centre, TouchPhase::Began}}));
             w.script().push(TouchWorld::fingers({{0, w.screenOf(40, 0), TouchPhase::Ended}}));
         },
         {"A.down", "B.down", "B.cancel"}},
        {"with IGNORE_LASTTOUCHID a finger lifting away releases instead",
         20,
         10,
         false,
         true,
         true,
         [](auto& w) {
             // The same two frames as in the row above; the flag alone turns the cancel into an
             // up.
             w.script().push(TouchWorld::fingers({{0, centre, TouchPhase::Began}}));
             w.script().push(TouchWorld::fingers({{0, w.screenOf(40, 0), TouchPhase::Ended}}));
         },
         {"A.down", "B.down", "B.up"},
         false,
         true,
         true},
        {"three fingers: neither the one- nor the two-finger step runs",
         20,
         10,
         true,
         true,
         true,
         [](auto& w) {
             // Both frames carry all three fingers, so the count does not pass through one or two,
             // where a step would run. A and B would take the press if they were asked.
             w.script().push(TouchWorld::fingers({{0, centre, TouchPhase::Began},
                                                  {1, centre, TouchPhase::Began},
                                                  {2, centre, TouchPhase::Began}}));
             w.script().push(TouchWorld::fingers({{0, centre, TouchPhase::Ended},
                                                  {1, centre, TouchPhase::Ended},
                                                  {2, centre, TouchPhase::Ended}}));
         },
         {}},
        {"mouse: 0.1 of axis movement is not yet a drag",
         20,
         10,
         false,
         true,
         true,
         [](auto& w) { w.script().mouseDrag(path(centre, {1})); },
         {"A.down", "B.down", "B.up"},
         true},
        {"mouse: past 0.1 the pressed object drags",
         20,
         10,
         false,
         true,
         true,
         [](auto& w) {
             // One pixel counts as 0.1 of axis movement, as the row above has it, and that is not
             // enough. The second step passes the threshold and gives the single B.drag.
             w.script().mouseDrag(path(centre, {1, 1}));
         },
         {"A.down", "B.down", "B.drag", "B.up"},
         true},
        {"mouse: an untaken drag goes to the camera",
         20,
         10,
         false,
         true,
         false,
         [](auto& w) {
             // The second step offers B the drag; B refuses, so the camera takes over and keeps
             // the third step and the release.
             w.script().mouseDrag(path(centre, {1, 1, 1}));
         },
         {"A.down", "B.down", "B.drag", "camera.down", "camera.up"},
         true},
        {"mouse: released away from the pressed object cancels",
         20,
         10,
         false,
         true,
         true,
         [](auto& w) {
             // The frames are built by hand so that the pointer can jump to (40, 0) with zero axis
             // movement. With no movement on the axes no drag starts, and the release is judged by
             // position alone, which makes it a cancel.
             eng::InputFrame down;
             down.mousePosition = centre;
             down.mouseHeld[0] = true;
             w.script().push(down);
             eng::InputFrame up;
             up.mousePosition = w.screenOf(40, 0);
             up.mouseAxes = Vector2{};
             w.script().push(up);
         },
         {"A.down", "B.down", "B.cancel"},
         true},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        TouchWorld w;
        w.start(c.desktop ? eng::DeviceType::Desktop : eng::DeviceType::Handheld);
        if (c.surface) w.surface();
        Probe& a = w.entity("A", 0, 0, 20, c.priorityA);
        Probe& b = w.entity("B", 0, 0, 10, c.priorityB);
        w.entity("C", 40, 0, 10, 20);
        // The answers are set after the probes are registered but before any frame is played,
        // which is early enough because a probe gives its answer when its handler is called.
        a.takeDown = c.aTakesDown;
        b.takeDown = c.bTakesDown;
        b.takeDrag = c.bTakesDrag;
        w.touches->IGNORE_LASTTOUCHID = c.ignoreLastTouchId;
        c.script(w);
        w.run();
        EXPECT_EQ(w.log.calls, c.calls);
        // This holds for the rows where nobody took the press and for the three-finger row as
        // well.
        EXPECT_EQ(w.touches->LastDownID(), -1);
        EXPECT_FALSE(w.touches->DragActive());
    }
}

// Checks the amount as well as the direction of the pan. The first two steps, 12 pixels, are used
// up before B refuses the drag; the camera's press point is taken there, so only the last 6 pixels
// pan. They are worth 6 / 500 * 150 * tan(30°), about 1.04 units, and the camera ends at about x =
// -1.04.
TEST(TouchManagerTest, AHandedOverDragPansTheCameraAgainstTheFinger) {
    TouchWorld w;
    w.start();
    w.surface();
    w.entity("B", 0, 0, 10, 10).takeDrag = false;
    w.script().drag(path(centre, {6, 6, 6}));
    w.run();
    // The press point stays while the camera moves; 6 pixels on the plane 150 units away.
    const float sixPixels = 6.0f / 500.0f * 150.0f * std::tan(3.14159265358979f / 6.0f);
    EXPECT_NEAR(w.cameras->trackedPosition.x, -sixPixels, 1e-3f);
    EXPECT_FALSE(w.cameras->dragging);
}

TEST(TouchManagerTest, HandlersGetThePointRelativeToTheCameraAndACancelGetsThePressPoint) {
    TouchWorld w;
    w.start();
    Probe& b = w.entity("B", 0, 0, 30, 10);
    // Camera and object are both moved off the origin so that a world position and a
    // camera-relative one differ: the expected x is 15, where the world position would be 115.
    w.cameraObject.transform().setPosition({100, 0, -100});
    b.sceneObject().transform().setPosition({110, 0, 0});
    w.script().push(TouchWorld::fingers({{0, w.screenOf(110, 0), TouchPhase::Began}}));
    // 400 pixels to the right and up are about 46 units at B's distance, while B's edge is 25
    // units right of the camera, so this release misses B and becomes a cancel.
    w.script().push(TouchWorld::fingers({{0, {900, 900}, TouchPhase::Ended}}));
    w.run();
    ASSERT_EQ(w.log.calls, (std::vector<std::string>{"B.down", "B.cancel"}));
    // On the plane at depth 50, 150 units from the camera, the ray through B (10 right of the camera at
    // 100 units) lies 15 right of the camera.
    const Vector2 pressed = w.log.points[0];
    EXPECT_NEAR(pressed.x, 15.0f, 1e-3f);
    EXPECT_NEAR(pressed.y, 0.0f, 1e-3f);
    // Compared exactly, without a tolerance: the cancel hands back the point kept from the press
    // and does not compute one from the release at (900, 900).
    EXPECT_EQ(w.log.points[1], pressed);
}

// The world point under the finger at an object's depth, also far from the screen's centre; none without
// a touch.
TEST(TouchManagerTest, TheTouchsWorldPointLiesUnderTheFingerOnTheObjectsPlane) {
    TouchWorld w;
    w.start();
    eng::SceneObject& object = w.box("dragged", 0, 0, 1);
    // A depth other than zero shows that the result lies on this object's plane and not on the
    // plane z = 0.
    object.transform().setPosition({0, 0, 3});
    // An out parameter. It starts as true so that the first call has to clear it; starting at
    // false would prove nothing.
    bool touching = true;
    w.touches->GetTouchWorldPosition(object, touching);
    EXPECT_FALSE(touching) << "no touch yet";
    // The finger is far from the object itself, which stands at x = 0 and y = 0: the object
    // supplies the depth, and it need not be under the touch.
    const eng::Vector3 under{40, -30, 3};
    const eng::Vector3 screen = w.camera.worldToScreenPoint(under);
    w.script().push(TouchWorld::fingers({{0, {screen.x, screen.y}, TouchPhase::Began}}));
    // A single tick plays the Began frame, so the finger is still down when the point is asked
    // for.
    w.engine.tick(0.02);
    const eng::Vector3 point = w.touches->GetTouchWorldPosition(object, touching);
    EXPECT_TRUE(touching);
    EXPECT_NEAR(point.x, under.x, 0.01f);
    EXPECT_NEAR(point.y, under.y, 0.01f);
    EXPECT_EQ(point.z, 3.0f);
}

TEST(TouchManagerTest, TouchesOverTheInterfaceReachNoWorldObjectForTheWholeFrame) {
    TouchWorld w;
    // The interface has to exist before start(). Ray casters added later are not picked up until
    // DestroyTouches() and a refresh, as the splash scene test shows.
    w.interfaceOverLeftHalf(w.engine.activeScene());
    w.start();
    w.entity("L", -30, 0, 10, 10);
    w.entity("R", 30, 0, 10, 10);
    // L lies right under the tap and would take the press; the interface over the left half is
    // what keeps it from being asked.
    w.script().tap(w.screenOf(-30, 0));
    w.run();
    EXPECT_TRUE(w.log.calls.empty());

    // A press on the world whose release comes over the interface: that frame is skipped, so neither
    // the release nor the cancel comes, and the press stays recorded until the next gesture ends.
    w.script().push(TouchWorld::fingers({{0, w.screenOf(30, 0), TouchPhase::Began}}));
    w.script().push(TouchWorld::fingers({{0, w.screenOf(-30, 0), TouchPhase::Ended}}));
    w.run();
    EXPECT_EQ(w.log.calls, (std::vector<std::string>{"R.down"}));
    // The manager still names R as pressed because the frame with the release was skipped as a
    // whole. Code that reads LastDownID cannot take it as proof that a finger is still down.
    EXPECT_NE(w.touches->LastDownID(), -1);

    // The query works on any screen point and needs no touch in progress.
    EXPECT_TRUE(w.touches->RaycastHitUI(w.screenOf(-30, 0)));
    EXPECT_FALSE(w.touches->RaycastHitUI(w.screenOf(30, 0)));
}

TEST(TouchManagerTest, OnADesktopTheMouseOverTheInterfaceReachesNoWorldObject) {
    TouchWorld w;
    w.interfaceOverLeftHalf(w.engine.activeScene());
    w.start(eng::DeviceType::Desktop);
    w.entity("L", -30, 0, 10, 10);
    w.entity("R", 30, 0, 10, 10);
    // The same interface test has to apply to the mouse: the left click is swallowed, while the
    // right one gives R a complete press and release.
    w.script().click(w.screenOf(-30, 0));
    w.script().click(w.screenOf(30, 0));
    w.run();
    EXPECT_EQ(w.log.calls, (std::vector<std::string>{"R.down", "R.up"}));
}

TEST(TouchManagerTest, TheSplashScenesInterfaceNeverBlocksAndRayCastersComeBackAfterAReload) {
    TouchWorld w;
    // The scene's name decides: an interface in "SplashScene" is not counted among the ray
    // casters, so the tap on the left half reaches L.
    eng::Scene& splash = w.engine.createScene("SplashScene");
    w.interfaceOverLeftHalf(splash);
    w.start();
    w.entity("L", -30, 0, 10, 10);
    w.script().tap(w.screenOf(-30, 0));
    w.run();
    EXPECT_EQ(w.log.calls, (std::vector<std::string>{"L.down", "L.up"}));
    EXPECT_EQ(w.touches->GraphicRaycasterCount(), 0u);

    // This interface sits in the active scene and does count, but the manager has already gathered
    // its ray casters and finds it only on a refresh.
    w.interfaceOverLeftHalf(w.engine.activeScene());
    w.touches->CheckToRefreshGraphicsRayCasters();  // nothing to refresh before a reload
    EXPECT_EQ(w.touches->GraphicRaycasterCount(), 0u);
    // DestroyTouches() is what makes the next refresh do any work. The count then becomes 1 and
    // not 2, as the splash scene's interface is still left out.
    w.touches->DestroyTouches();
    w.touches->CheckToRefreshGraphicsRayCasters();
    EXPECT_EQ(w.touches->GraphicRaycasterCount(), 1u);
}

TEST(TouchManagerTest, PinchAndTheTwoFingerGesturesReachTheObjectsUnderBothFingers) {
    TouchWorld w;
    w.start();
    // The box is 40 wide, so fingers that spread to 15 on either side stay within its edges at 20
    // for the whole pinch.
    eng::SceneObject& object = w.box("P", 0, 0, 40);
    Probe& p = w.probe(object, "P");
    w.touches->RegisterDownDoubleButtonAction(object, eng::bindFunc(&p, &Probe::OnDoubleDown));
    w.touches->RegisterPinchButtonAction(object, eng::bindFunc(&p, &Probe::OnPinch));
    w.touches->RegisterExitDoubleButtonAction(object, eng::bindFunc(&p, &Probe::OnDoubleExit));
    // The pinch has one frame to press, two to spread and one to lift. With two calls in each
    // frame this gives the eight entries below: two downs, four pinches and two exits.
    w.script().pinch(w.screenOf(-5, 0), w.screenOf(5, 0), w.screenOf(-15, 0), w.screenOf(15, 0), 2);
    w.run();
    // Both fingers rest on the same object, so each handler runs twice a frame.
    EXPECT_EQ(w.log.calls, (std::vector<std::string>{"P.doubleDown", "P.doubleDown", "P.pinch", "P.pinch",
                                                     "P.pinch", "P.pinch", "P.doubleExit", "P.doubleExit"}));

    // One finger off every object: nothing.
    w.log.calls.clear();
    // The second finger stays at x = 50, outside the box. The first one is on the box throughout,
    // but that is not enough to call its handlers.
    w.script().pinch(w.screenOf(-5, 0), w.screenOf(50, 0), w.screenOf(-15, 0), w.screenOf(50, 0), 1);
    w.run();
    EXPECT_TRUE(w.log.calls.empty());
}

// The mended fault: a handler's exception left the touch step, so the gesture never ended (the pressed
// object kept it) and the second finger's object was not told.
TEST(TouchManagerTest, AThrowingHandlerIsLoggedAndTheTouchStepGoesOn) {
    TouchWorld w;
    w.start();
    Probe& b = w.entity("B", 0, 0, 10, 10);
    // The probe records the call before it throws, so a throwing handler still shows up in the log
    // of calls.
    b.throwOn = {"up"};
    w.script().tap(centre);
    w.run();
    EXPECT_EQ(w.touches->LastDownID(), -1);
    EXPECT_FALSE(w.touches->DragActive());
    ASSERT_EQ(w.logs.lines(eng::LogType::Exception).size(), 1u);
    EXPECT_NE(w.logs.lines(eng::LogType::Exception)[0].find("B cannot take up"), std::string::npos);
    // A throwing press handler returns no answer. The manager counts the press as taken, and so
    // the release still goes to B.
    b.throwOn = {"down"};
    w.script().tap(centre);
    w.run();
    EXPECT_EQ(w.log.calls, (std::vector<std::string>{"B.down", "B.up", "B.down", "B.up"}))
        << "a press whose handler threw is still the thrower's";

    // A world of its own for the two-finger step: L's handler throws first, and R must be told in
    // the same frame all the same.
    TouchWorld two;
    two.start();
    Probe& left = two.probe(two.box("L", -10, 0, 8), "L");
    Probe& right = two.probe(two.box("R", 10, 0, 8), "R");
    for (Probe* p : {&left, &right})
        two.touches->RegisterDownDoubleButtonAction(p->sceneObject(), eng::bindFunc(p, &Probe::OnDoubleDown));
    left.throwOn = {"doubleDown"};
    // The fingers start and end at the same places, so they do not spread. Neither object
    // registers a pinch or exit handler, which leaves the two downs as the complete log.
    two.script().pinch(two.screenOf(-10, 0), two.screenOf(10, 0), two.screenOf(-10, 0), two.screenOf(10, 0),
                       1);
    two.run();
    EXPECT_EQ(two.log.calls, (std::vector<std::string>{"L.doubleDown", "R.doubleDown"}));
}

TEST(TouchManagerTest, ThePinchZoomsTheCameraThroughItsSurface) {
    TouchWorld w;
    w.start();
    w.surface();
    w.cameras->ManualStart(0.0f, {0, 0, 0});
    w.engine.tickFrames(5, 0.02);
    // The comparison value is read after a few frames have run from the manual start, just before
    // the pinch.
    const float before = w.cameras->GetCameraZPosition();
    w.script().pinch(w.screenOf(-5, 0), w.screenOf(5, 0), w.screenOf(-25, 0), w.screenOf(25, 0), 2);
    w.run();
    EXPECT_FALSE(w.cameras->pinching);
    // The camera's z is negative, and a larger value is nearer. The fingers spread from 10 to 50
    // units apart, which asks for a nearer view, but the start was already the nearest. The result
    // therefore has to stay between the far bound and the starting value.
    EXPECT_GT(w.cameras->GetCameraZPosition(), -1000.0f);
    EXPECT_LE(w.cameras->GetCameraZPosition(), before);  // the starting view was the nearest
}

TEST(TouchManagerTest, OnADesktopTheWheelGoesOnlyToTheHighestScrollHandler) {
    TouchWorld w;
    w.start(eng::DeviceType::Desktop);
    // The lower priority is registered first, so neither the order of registration nor the box
    // decides who gets the wheel. Unlike a press, the wheel is not passed on to the next handler.
    for (auto [label, priority] : {std::pair{"low", 1}, std::pair{"high", 9}}) {
        eng::SceneObject& object = w.box(label, 0, 0, 10);
        Probe& p = w.probe(object, label);
        w.touches->RegisterScrollButtonAction(object, eng::bindFunc(&p, &Probe::OnScroll), priority);
    }
    w.script().scroll({0, 1}, centre);
    w.script().scroll({0, 0}, centre);  // no scroll: nothing
    w.run();
    EXPECT_EQ(w.log.calls, (std::vector<std::string>{"high.scroll"}));
    // For a scroll the recorded point is the wheel's movement and not the pointer's position.
    EXPECT_EQ(w.log.points[0], (Vector2{0, 1}));
}

TEST(TouchManagerTest, TheWheelZoomsTheCameraOnADesktop) {
    TouchWorld w;
    w.start(eng::DeviceType::Desktop);
    w.surface();
    w.cameras->SetZoomLevel(0.5f, false);
    const float before = w.cameras->GetCameraZPosition();
    // The camera is placed at the z that belongs to the zoom level, so the wheel step starts from
    // there.
    w.camera.setPosition({0, 0, before});
    w.script().scroll({0, 1}, centre);
    w.run();
    // One wheel unit brings the camera 5 percent nearer: from z = -200, for example, it would go
    // to -200 + 10 = -190.
    EXPECT_FLOAT_EQ(w.cameras->GetCameraZPosition(), before + before * -0.05f);
}

TEST(TouchManagerTest, TheFirstPriorityOfAnObjectStays) {
    TouchWorld w;
    w.start();
    Probe& a = w.entity("A", 0, 0, 10, 1);
    Probe& b = w.entity("B", 0, 0, 10, 5);
    // Both must decline, otherwise the first taker would end the search and the order would not
    // show.
    a.takeDown = b.takeDown = false;
    // A already has priority 1, so the 50 given here is ignored and B, with 5, is still asked
    // first. A.down also appears once in the log although its handler has now been registered
    // twice.
    w.touches->RegisterDownButtonAction(a.sceneObject(), eng::bindFunc(&a, &Probe::OnDown), 50);
    w.script().tap(centre);
    w.run();
    EXPECT_EQ(w.log.calls, (std::vector<std::string>{"B.down", "A.down"}));
    // RegisterForPriority starts the object over: its handlers go, its new priority holds.
    w.touches->RegisterForPriority(a.sceneObject(), 50);
    EXPECT_FALSE(w.touches->ButtonDown(a.sceneObject().instanceId(), {}));
}

// The mended fault: the remover always knows its manager, and no handler of a destroyed object runs.
TEST(TouchManagerTest, ADestroyedObjectsHandlersGoWithItAndAreNeverCalled) {
    TouchWorld w;
    w.start();
    Probe& b = w.entity("B", 0, 0, 10, 10);
    eng::SceneObject& object = b.sceneObject();
    // The id is copied while the object lives, because it is needed after destroy() and the object
    // must not be read by then.
    const int id = object.instanceId();
    ASSERT_NE(object.getComponent<TouchRemover>(), nullptr);
    EXPECT_TRUE(object.getComponent<TouchRemover>()->HasTouchManager());

    // Pressed, then destroyed during the gesture.
    w.script().push(TouchWorld::fingers({{0, centre, TouchPhase::Began}}));
    w.engine.tick(0.02);
    ASSERT_EQ(w.touches->LastDownID(), id);
    object.destroy();
    // Still there until the end of the frame, but no longer called.
    EXPECT_FALSE(w.touches->ButtonUp(id, {}));
    // This tick ends the frame in which destroy() was called, after which the object is really
    // gone. The release played next finds nobody to call.
    w.engine.tick(0.02);
    w.script().push(TouchWorld::fingers({{0, centre, TouchPhase::Ended}}));
    w.run();
    EXPECT_EQ(w.log.calls, (std::vector<std::string>{"B.down"}));
    w.logs.clear();
    w.touches->PrintAllRegisteredTouches();
    // The count printed after the ruled line is 0: the destroyed object has left no entry in the
    // manager.
    EXPECT_EQ(w.logs.lines(eng::LogType::Log), (std::vector<std::string>{"---------", "0"}));
}

TEST(TouchManagerTest, AHandlerWhoseOwnerIsFreedIsSkipped) {
    TouchWorld w;
    w.start();
    eng::SceneObject& object = w.box("B", 0, 0, 10);
    // The handler lives on another object, which goes while the registered one stays.
    eng::SceneObject& other = w.engine.createObject("other");
    Probe& p = w.probe(other, "B");
    w.touches->RegisterDownButtonAction(object, eng::bindFunc(&p, &Probe::OnDown), 10);
    // The registered box survives and keeps its entry, so the tap still finds it. The handler is
    // tied to the life of the probe, and once that is gone the call is skipped.
    other.destroy();
    w.engine.tick(0.02);
    w.script().tap(centre);
    w.run();
    EXPECT_TRUE(w.log.calls.empty());
}

TEST(TouchManagerTest, ForceReleaseDraggingEndsTheGestureWithoutCallingAnyone) {
    TouchWorld w;
    w.start();
    w.entity("B", 0, 0, 10, 10);
    // The loop below stops while one frame is still queued, the one with the release, so the drag
    // is caught in progress.
    w.script().drag(path(centre, {6, 6}));
    while (w.script().size() > 1) w.engine.tick(0.02);
    ASSERT_TRUE(w.touches->DragActive());
    w.touches->ForceReleaseDragging();
    EXPECT_EQ(w.touches->LastDownID(), -1);
    // The distance of 6 + 6 pixels outlives the forced release; what is cleared is the pressed
    // object. The release frame that follows therefore reaches nobody, and no B.up is logged.
    EXPECT_FLOAT_EQ(w.touches->DragDist(), 12.0f);
    w.run();
    EXPECT_EQ(w.log.calls, (std::vector<std::string>{"B.down", "B.drag"}));
}

}  // namespace

// The press order under a point, as a press would try it: by priority, objects without a press handler
// left out, so an aimed tap can tell whether another object lies over its target.
TEST(TouchManagerTest, ThePressOrderUnderAPointListsOnlyPressHandlersByPriority) {
    TouchWorld w;
    w.start();
    Probe& low = w.entity("Low", 0, 0, 10, 1);
    // High covers x from 0 to 4 and Low from -5 to 5. The point at 2 thus hits both, the one at -3
    // hits Low alone, and (9, 9) hits just Bare, which has no press handler and so gives an empty
    // list.
    Probe& high = w.entity("High", 2, 0, 4, 9);
    w.box("Bare", 0, 0, 20);
    const int lowId = low.sceneObject().instanceId();
    const int highId = high.sceneObject().instanceId();
    EXPECT_EQ(w.touches->PressOrderAt(w.screenOf(2, 0)), (std::vector<int>{highId, lowId}));
    EXPECT_EQ(w.touches->PressOrderAt(w.screenOf(-3, 0)), (std::vector<int>{lowId}));
    EXPECT_TRUE(w.touches->PressOrderAt(w.screenOf(9, 9)).empty());
}
