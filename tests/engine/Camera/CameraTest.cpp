#include "engine/Camera/Camera.h"

#include <cmath>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::Vector2;
using eng::Vector3;

class CameraTest : public test::EngineTest {
protected:
    eng::Camera& camera = engine.createObject("camera").addComponent<eng::Camera>();

    void SetUp() override {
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
    const float halfHeight = 100.0f * std::tan(3.14159265358979f / 6.0f);
    expectNear(camera.viewportToWorldPoint({0.5f, 0.5f, 100}), {10, 20, 0});
    expectNear(camera.viewportToWorldPoint({1, 1, 100}), {10 + 2 * halfHeight, 20 + halfHeight, 0});
    expectNear(camera.viewportToWorldPoint({0, 0, 50}), {10 - halfHeight, 20 - halfHeight / 2, -50});
    expectNear(camera.worldToViewportPoint({10 + 2 * halfHeight, 20, 0}), {1, 0.5f, 100});
    expectNear(camera.worldToScreenPoint({10, 20 + halfHeight, 0}), {400, 400, 100});
    camera.setAspect(1.0f);
    expectNear(camera.viewportToWorldPoint({1, 0.5f, 100}), {10 + halfHeight, 20, 0});
}

TEST_F(CameraTest, ScreenPointsAndWorldPointsRoundTrip) {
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
    const float along = (far.z - ray.origin.z) / ray.direction.z;
    expectNear(ray.getPoint(along), far, 1e-2f);  // a float walk of some 100 units
    EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-6f);
}

TEST_F(CameraTest, TheMainCameraIsTheLastEnabledOneMarkedMain) {
    EXPECT_EQ(eng::Camera::main(), &camera);
    auto& second = engine.createObject("second").addComponent<eng::Camera>();
    EXPECT_EQ(eng::Camera::main(), &second);
    second.isMain = false;
    EXPECT_EQ(eng::Camera::main(), &camera);
    second.isMain = true;
    second.sceneObject().setActive(false);
    EXPECT_EQ(eng::Camera::main(), &camera);
    camera.setEnabled(false);
    EXPECT_EQ(eng::Camera::main(), nullptr);
    second.sceneObject().setActive(true);
    second.sceneObject().destroy();
    EXPECT_EQ(eng::Camera::main(), nullptr);  // being destroyed
    engine.tick(0.02);
    EXPECT_EQ(eng::Camera::main(), nullptr);
    camera.setEnabled(true);
    EXPECT_EQ(eng::Camera::main(), &camera);
}

}  // namespace
