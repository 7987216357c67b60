/*
 * Checks how a perspective camera maps between viewport, screen and world, which camera counts as
 * main, and what cameras see. The fixture puts one camera at a known place before a display of
 * known size, so that expected points can be worked out by hand from the field of view. The static
 * queries look across the cameras that are enabled on active objects, and the tests change those
 * states step by step. Camera places used by anySees are refreshed by an engine tick, so the order
 * of moves and ticks matters.
 */
#include "engine/Camera/Camera.h"

#include <cmath>

#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Connection.h"
#include "engine/UI/Display.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::Vector2;
using eng::Vector3;

class CameraTest : public test::EngineTest {
protected:
    eng::Camera& camera = engine.createObject("camera").addComponent<eng::Camera>();

    void SetUp() override {
        // 800 by 400 gives an aspect of 2. The camera looks along +z from z = -100, so a point at
        // z = 0 has depth 100.
        eng::display().setSize(800, 400);
        camera.setPosition({10, 20, -100});
    }
};

void expectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, TheViewAtADistanceFollowsTheFieldOfViewAndTheScreensAspect) {
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    // Half of a vertical field of view of 60 degrees is pi / 6, so at depth 100 the view reaches
    // about 57.7 up and down, and twice that, 115.5, to either side.
    const float halfHeight = 100.0f * std::tan(3.14159265358979f / 6.0f);
    expectNear(camera.viewportToWorldPoint({0.5f, 0.5f, 100}), {10, 20, 0});
    expectNear(camera.viewportToWorldPoint({1, 1, 100}), {10 + 2 * halfHeight, 20 + halfHeight, 0});
    // At depth 50 both extents halve, so the half width there equals halfHeight.
    expectNear(camera.viewportToWorldPoint({0, 0, 50}), {10 - halfHeight, 20 - halfHeight / 2, -50});
    expectNear(camera.worldToViewportPoint({10 + 2 * halfHeight, 20, 0}), {1, 0.5f, 100});
    expectNear(camera.worldToScreenPoint({10, 20 + halfHeight, 0}), {400, 400, 100});
    // A set aspect takes the place of the display's: at 1 the half width shrinks to halfHeight.
    camera.setAspect(1.0f);
    expectNear(camera.viewportToWorldPoint({1, 0.5f, 100}), {10 + halfHeight, 20, 0});
}

TEST_F(CameraTest, ScreenPointsAndWorldPointsRoundTrip) {
    // The z of a screen point is its depth before the camera, not a world z, and must survive the
    // trip as well.
    for (Vector3 screen : {Vector3{0, 0, 5}, Vector3{800, 400, 150}, Vector3{123, 321, 1000}}) {
        SCOPED_TRACE(screen.x);
        expectNear(camera.worldToScreenPoint(camera.screenToWorldPoint(screen)), screen);
    }
}

TEST_F(CameraTest, TheRayThroughAScreenPointStartsOnTheNearPlaneAndPassesThroughItsWorldPoints) {
    const eng::Ray centre = camera.screenPointToRay({400, 200});
    expectNear(centre.origin, {10, 20, -100 + camera.nearClipPlane});
    expectNear(centre.direction, {0, 0, 1});
    const Vector2 corner{800, 0};
    const eng::Ray ray = camera.screenPointToRay(corner);
    const Vector3 far = camera.screenToWorldPoint({corner.x, corner.y, 100});
    // The ray has unit length and starts on the near plane, not at the camera, so the distance to
    // the far point is solved from z instead of being taken as 100.
    const float along = (far.z - ray.origin.z) / ray.direction.z;
    expectNear(ray.getPoint(along), far, 1e-2f);  // a float walk of some 100 units
    EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-6f);
}

TEST_F(CameraTest, TheMainCameraIsTheLastEnabledOneMarkedMain) {
    EXPECT_EQ(eng::Camera::main(), &camera);
    auto& second = engine.createObject("second").addComponent<eng::Camera>();
    // A new camera is marked main by default, so the one enabled later takes over.
    EXPECT_EQ(eng::Camera::main(), &second);
    second.isMain = false;
    EXPECT_EQ(eng::Camera::main(), &camera);
    second.isMain = true;
    second.sceneObject().setActive(false);
    EXPECT_EQ(eng::Camera::main(), &camera);
    camera.setEnabled(false);
    EXPECT_EQ(eng::Camera::main(), nullptr);
    // Back on an active object, second would be main again; the null after destroy() shows that an
    // object is passed over as soon as its destruction is asked for, before the tick.
    second.sceneObject().setActive(true);
    second.sceneObject().destroy();
    EXPECT_EQ(eng::Camera::main(), nullptr);  // being destroyed
    engine.tick(0.02);
    EXPECT_EQ(eng::Camera::main(), nullptr);
    camera.setEnabled(true);
    EXPECT_EQ(eng::Camera::main(), &camera);
}

// The first camera enabled while none is tells its waiters; a second one, or one enabled beside it, does not.
TEST_F(CameraTest, TheFirstCameraEnabledWhileNoneIsTellsItsWaiters) {
    int told = 0;
    const eng::Connection waits = eng::Camera::onFirstEnabled().connect([&told] { ++told; });
    auto& second = engine.createObject("second").addComponent<eng::Camera>();
    EXPECT_EQ(told, 0) << "one was enabled already";
    camera.setEnabled(false);
    second.setEnabled(false);
    EXPECT_FALSE(eng::Camera::anyEnabled());
    // The enabled flag alone does not count on an inactive object, so camera is still the first
    // one when it is enabled below.
    second.sceneObject().setActive(false);
    second.setEnabled(true);
    EXPECT_EQ(told, 0) << "on an inactive object it is not enabled";
    camera.setEnabled(true);
    EXPECT_EQ(told, 1);
    second.sceneObject().setActive(true);
    EXPECT_EQ(told, 1);
}

// A box is seen while any part of it lies in the view at its depth, between the near and far planes.
TEST_F(CameraTest, ABoxIsSeenWhilePartOfItLiesInTheViewAtItsDepth) {
    const float halfHeight = 100.0f * std::tan(3.14159265358979f / 6.0f);  // at depth 0
    const float halfWidth = 2.0f * halfHeight;
    struct Case {
        const char* what;
        Vector3 centre;
        Vector2 halfSize;
        bool seen;
    };
    // The last three cases have depths of 0.2, -50 and 1001, outside the near and far planes, and
    // a half size of 5 across the view does not help them. At the right edge a centre 0.5 outside
    // with a half width of 1 reaches 0.5 inside.
    for (const Case& c : {
             Case{"the middle", {10, 20, 0}, {0, 0}, true},
             Case{"just inside the right edge", {10 + halfWidth - 0.5f, 20, 0}, {0, 0}, true},
             Case{"just past the right edge", {10 + halfWidth + 0.5f, 20, 0}, {0, 0}, false},
             Case{"past the edge, its half inside", {10 + halfWidth + 0.5f, 20, 0}, {1, 0}, true},
             Case{"above the top", {10, 20 + halfHeight + 0.5f, 0}, {0, 0}, false},
             Case{"below the bottom, reaching in", {10, 20 - halfHeight - 0.5f, 0}, {0, 1}, true},
             Case{"nearer than the near plane", {10, 20, -99.8f}, {5, 5}, false},
             Case{"behind the camera", {10, 20, -150}, {5, 5}, false},
             Case{"beyond the far plane", {10, 20, 901}, {5, 5}, false},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(camera.sees(c.centre, c.halfSize), c.seen);
        EXPECT_EQ(eng::Camera::anySees(c.centre, c.halfSize), c.seen);
    }
}

// Any enabled camera counts; none sees nothing. The cameras' places are read once a frame.
TEST_F(CameraTest, AnyEnabledCameraSeesForAllAndTheirPlacesAreReadOnceAFrame) {
    // From x = 10 the view at this depth spans about -105 to 125, so -500 lies well outside it.
    const Vector3 left{-500, 20, 0};
    EXPECT_FALSE(eng::Camera::anySees(left, {0, 0}));
    auto& second = engine.createObject("second").addComponent<eng::Camera>();
    second.isMain = false;
    second.setPosition({-500, 20, -100});
    EXPECT_TRUE(eng::Camera::anySees(left, {0, 0})) << "a camera enabled counts at once";
    second.setPosition({0, 20, -100});
    EXPECT_TRUE(eng::Camera::anySees(left, {0, 0})) << "moved within the frame: where it stood";
    engine.tick(0.02);
    EXPECT_FALSE(eng::Camera::anySees(left, {0, 0}));
    // Moved back and read again by the tick, second would see the point, so the false below comes
    // from its being inactive and not from its place.
    second.setPosition({-500, 20, -100});
    engine.tick(0.02);
    second.sceneObject().setActive(false);
    EXPECT_FALSE(eng::Camera::anySees(left, {0, 0})) << "an inactive camera sees nothing";
    camera.setEnabled(false);
    EXPECT_FALSE(eng::Camera::anyEnabled());
    // The point lies straight ahead of camera, which is disabled by now.
    EXPECT_FALSE(eng::Camera::anySees({10, 20, 0}, {0, 0}));
}

}  // namespace
