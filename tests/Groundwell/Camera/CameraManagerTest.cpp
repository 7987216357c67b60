#include "Groundwell/Camera/CameraManager.h"

#include <cmath>

#include "engine/Injection/Container.h"
#include "engine/Injection/Made.h"
#include "tests/Groundwell/Camera/TouchFixture.h"

namespace {

using namespace touchtest;
using eng::Vector2;
using eng::Vector3;

// The camera's fixed step is 0.02 s; one tick of 0.02 s runs one.
constexpr double step = 0.02;

class CameraManagerTest : public ::testing::Test {
protected:
    TouchWorld w;
    CameraManager* cameras = nullptr;
    int zoomMin = 0;
    int zoomMax = 0;

    void SetUp() override {
        w.start();
        cameras = w.cameras;
        cameras->onZoomMin.add([this] { ++zoomMin; });
        cameras->onZoomMax.add([this] { ++zoomMax; });
    }
    void placeCamera(Vector3 at) { w.camera.setPosition(at); }
};

TEST_F(CameraManagerTest, ZoomLevelsAreDepthsBetweenTheBounds) {
    cameras->SetZoomLevel(0.25f, false);
    EXPECT_FLOAT_EQ(cameras->GetZoomLevel(), 0.25f);
    EXPECT_FLOAT_EQ(cameras->GetCameraZPosition(), -287.5f);
    EXPECT_EQ(zoomMin + zoomMax, 0);
    cameras->SetZoomBoundaries(-10, -110);
    cameras->SetZoomLevel(0.5f, false);
    EXPECT_FLOAT_EQ(cameras->GetCameraZPosition(), -60.0f);
}

// The wheel: each step moves the depth by 5 % of itself, held to the bounds; reaching a bound raises
// its event.
TEST_F(CameraManagerTest, TheWheelStepsTheDepthAndStopsAtTheLimitsWithTheirEvents) {
    struct Case {
        float depth, wheel, aimed;
        int mins, maxes;
    };
    const Case cases[] = {
        {-100, 1, -95, 0, 0},     // nearer
        {-100, -1, -105, 0, 0},   // farther
        {-52, 1, -50, 1, 0},      // stops at the nearest view
        {-50, 1, -50, 1, 0},      // already there: the event again
        {-990, -1, -1000, 0, 1},  // stops at the farthest view
        {-500, 0, -500, 0, 0},    // no movement
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        zoomMin = zoomMax = 0;
        placeCamera({3, 4, c.depth});
        EXPECT_TRUE(cameras->OnScroll({0, c.wheel}));
        EXPECT_NEAR(cameras->GetCameraZPosition(), c.aimed, 1e-3f);
        EXPECT_EQ(cameras->trackedPosition.x, 3.0f);
        EXPECT_EQ(zoomMin, c.mins);
        EXPECT_EQ(zoomMax, c.maxes);
    }
    cameras->SetPersistentCameraLock(true);
    EXPECT_FALSE(cameras->OnScroll({0, 1}));
}

TEST_F(CameraManagerTest, ACallbackAddedTwiceIsRaisedOnce) {
    int raised = 0;
    eng::Delegate<> callback([&raised] { ++raised; });
    cameras->AddOnZoomMax(callback);
    cameras->AddOnZoomMax(callback);
    cameras->SetZoomLevel(1.0f);
    EXPECT_EQ(raised, 1);
    cameras->RemoveOnZoomMax(callback);
    cameras->SetZoomLevel(1.0f);
    EXPECT_EQ(raised, 1);
}

TEST_F(CameraManagerTest, TheFixedStepCoversHalfTheRemainingDistance) {
    cameras->ManualStart(0.0f, {0, 0, 0});
    EXPECT_TRUE(cameras->initialised());
    cameras->SetTrackedPosition({8, 0, -50});
    placeCamera({0, 0, -50});
    w.engine.tick(step);
    EXPECT_FLOAT_EQ(w.camera.position().x, 4.0f);
    w.engine.tick(step);
    EXPECT_FLOAT_EQ(w.camera.position().x, 6.0f);
    // Not before ManualStart, and not after the clean-up.
    cameras->CleanupManager();
    w.engine.tick(step);
    EXPECT_FLOAT_EQ(w.camera.position().x, 6.0f);
}

// The eased pan: the fraction per step is the easing of the time over three times the duration, so with
// the default quadratic in-out it grows from near 0 to about 0.22 when the pan ends after one duration.
TEST_F(CameraManagerTest, TheEasedPanRunsForItsDurationAndThenFallsBackToTheHalfStep) {
    cameras->ManualStart(0.0f, {0, 0, 0});
    w.engine.tickSeconds(1.2, step);
    ASSERT_FALSE(cameras->panning);
    cameras->PanToPosition({100, 0, -500});
    EXPECT_TRUE(cameras->panning);
    EXPECT_EQ(cameras->targetPanPosition, (Vector3{100, 0, -50}));  // without zoom the depth stays
    const Vector3 before = w.camera.position();
    w.engine.tick(step);
    const float k = 0.02f / 3.0f;
    EXPECT_NEAR(w.camera.position().x, before.x + (100 - before.x) * Easing::Quadratic::InOut(k), 1e-4f);
    int steps = 1;
    while (cameras->panning && steps < 200) {
        w.engine.tick(step);
        ++steps;
    }
    EXPECT_NEAR(steps, 50, 1);
    EXPECT_FLOAT_EQ(cameras->timePassed, 0.0f);
    const float x = w.camera.position().x;
    w.engine.tick(step);
    EXPECT_FLOAT_EQ(w.camera.position().x, x + (100 - x) * 0.5f);
    // With an easing of its own, and a zoom.
    cameras->PanToPosition({0, 0, -200}, true, false, 2.0f, &Easing::Linear);
    EXPECT_EQ(cameras->currentEasementFunc, &Easing::Linear);
    EXPECT_FLOAT_EQ(cameras->duration, 2.0f);
    EXPECT_FLOAT_EQ(cameras->GetCameraZPosition(), -200.0f);
}

TEST_F(CameraManagerTest, ALockedPanBlocksDraggingUntilItsDurationHasPassed) {
    cameras->ManualStart(0.0f, {0, 0, 0});
    cameras->PanToPosition({10, 0, 0}, false, true, 0.5f);
    EXPECT_TRUE(cameras->OnTouchDown({0, 0}));  // presses, releases and the wheel still go through
    EXPECT_FALSE(cameras->OnDrag({5, 0}));
    w.engine.tickSeconds(0.4, step);
    EXPECT_TRUE(cameras->lockPlayerCameraPan);
    EXPECT_FALSE(cameras->OnDrag({5, 0}));
    w.engine.tickSeconds(0.2, step);
    EXPECT_FALSE(cameras->lockPlayerCameraPan);
    EXPECT_TRUE(cameras->OnDrag({5, 0}));
}

TEST_F(CameraManagerTest, SettingTheTrackedPositionOrTheZoomDuringAPanEndsIt) {
    cameras->ManualStart(0.0f, {0, 0, 0});
    w.engine.tickSeconds(1.2, step);
    cameras->PanToPosition({40, 0, 0});
    w.engine.tickFrames(3, step);
    const Vector3 during = w.camera.position();
    cameras->SetZoomLevel(0.5f, false);
    EXPECT_FALSE(cameras->panning);
    EXPECT_EQ(cameras->trackedPosition.x, during.x);  // where the camera is, not the pan's target
    EXPECT_FLOAT_EQ(cameras->trackedPosition.z, -525.0f);
    w.engine.tick(step);
    EXPECT_FLOAT_EQ(w.camera.position().z, during.z + (-525.0f - during.z) * 0.5f);
}

TEST_F(CameraManagerTest, TheDragPansFromWhereThePressFoundTheCamera) {
    placeCamera({10, 20, -100});
    int downs = 0, ups = 0;
    cameras->AddOnButtonDown(eng::Delegate<>([&downs] { ++downs; }));
    cameras->AddOnButtonUp(eng::Delegate<>([&ups] { ++ups; }));
    EXPECT_TRUE(cameras->OnTouchDown({1, 1}));
    EXPECT_TRUE(cameras->OnDrag({4, -1}));
    EXPECT_EQ(cameras->trackedPosition, (Vector3{7, 22, -100}));
    EXPECT_TRUE(cameras->OnTouchUp({4, -1}));
    EXPECT_TRUE(cameras->OnDrag({9, 9}));  // not dragging: taken, but nothing moves
    EXPECT_EQ(cameras->trackedPosition, (Vector3{7, 22, -100}));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    // The persistent lock blocks everything, so the touch manager does not count the drag as taken.
    EXPECT_TRUE(cameras->OnTouchDown({1, 1}));
    cameras->SetPersistentCameraLock(true);
    EXPECT_FALSE(cameras->dragging);
    EXPECT_FALSE(cameras->OnDrag({2, 2}));
    EXPECT_FALSE(cameras->OnTouchDown({1, 1}));
    EXPECT_FALSE(cameras->OnTouchUp({1, 1}));
}

TEST_F(CameraManagerTest, ThePinchZoomsFromItsStartDistanceOnEveryFrame) {
    placeCamera({0, 0, -100});
    cameras->OnTouchDoubleDown({0, 0}, {10, 0});
    EXPECT_TRUE(cameras->pinching);
    EXPECT_FLOAT_EQ(cameras->startPinchDist, 10.0f);
    cameras->OnPinch({0, 0}, {12, 0});  // apart by 2: nearer by 2 x 5 %
    EXPECT_FLOAT_EQ(cameras->GetCameraZPosition(), -90.0f);
    placeCamera({0, 0, -90});
    cameras->OnPinch({0, 0}, {12, 0});  // held apart: nearer again
    EXPECT_FLOAT_EQ(cameras->GetCameraZPosition(), -81.0f);
    cameras->OnTouchDoubleUp({0, 0}, {12, 0});
    EXPECT_FALSE(cameras->pinching);
    cameras->OnPinch({0, 0}, {20, 0});
    EXPECT_FLOAT_EQ(cameras->GetCameraZPosition(), -81.0f);
    // A locked pan blocks the two-finger gestures.
    cameras->PanToPosition({0, 0, 0}, false, true);
    cameras->OnTouchDoubleDown({0, 0}, {10, 0});
    EXPECT_FALSE(cameras->pinching);
}

// The map spans -100..100 by -50..50. At depth d the view is d tan(30 degrees) wide on each side of
// the centre (the screen is square).
TEST_F(CameraManagerTest, TheTrackedPositionIsKeptInsideTheMap) {
    cameras->SetDragBoundaries(eng::Rect{-7, 3, 200, -100});
    EXPECT_FLOAT_EQ(cameras->xMapBoundary, 100.0f);
    EXPECT_FLOAT_EQ(cameras->yMapBoundary, 50.0f);
    placeCamera({0, 0, -50});
    const float half50 = 50.0f * std::tan(3.14159265358979f / 6.0f);
    struct Case {
        Vector3 asked, kept;
    };
    const Case cases[] = {
        {{0, 0, -50}, {0, 0, -50}},
        {{90, 0, -50}, {100 - half50, 0, -50}},
        {{-90, -40, -50}, {-100 + half50, -50 + half50, -50}},
        {{10, 49, -50}, {10, 50 - half50, -50}},
    };
    for (const Case& c : cases) {
        cameras->SetTrackedPosition(c.asked);
        EXPECT_NEAR(cameras->trackedPosition.x, c.kept.x, 1e-3f);
        EXPECT_NEAR(cameras->trackedPosition.y, c.kept.y, 1e-3f);
        EXPECT_NEAR(cameras->trackedPosition.z, c.kept.z, 1e-3f);
    }
    // A view wider than the map on both sides is brought nearer until it fits the width.
    const float half300 = 300.0f * std::tan(3.14159265358979f / 6.0f);
    cameras->SetTrackedPosition({0, 0, -300});
    EXPECT_NEAR(cameras->trackedPosition.z, -300.0f + std::fabs(-300.0f + 300.0f * 100.0f / half300), 1e-2f);
    EXPECT_NEAR(cameras->trackedPosition.z * -std::tan(3.14159265358979f / 6.0f), 100.0f, 1e-2f);

    // The snap-back moves the camera itself at once.
    placeCamera({95, 0, -50});
    cameras->CheckToSnapCameraBackInBounds();
    EXPECT_NEAR(w.camera.position().x, 100 - half50, 1e-3f);
    EXPECT_EQ(cameras->trackedPosition, w.camera.position());
    // Bounds of 0 switch the test off.
    cameras->SetDragBoundaries(eng::Rect{0, 0, 0, 100});
    cameras->SetTrackedPosition({500, 0, -50});
    EXPECT_FLOAT_EQ(cameras->trackedPosition.x, 500.0f);
}

TEST_F(CameraManagerTest, TheCorrectionFormulas) {
    EXPECT_EQ(CameraManager::ComputeCorrection(-5, 15, 0, 1, 10, 10), (Vector3{-5, 0, 0}));
    EXPECT_EQ(CameraManager::ComputeCorrection(-15, 5, -12, 1, 10, 10), (Vector3{5, 2, 0}));
    // Out on both sides: the two terms add up, and the depth term comes in.
    EXPECT_EQ(CameraManager::ComputeCorrection(-40, 40, 0, 1, 10, 10, -100), (Vector3{0, 0, 75}));
    EXPECT_EQ(CameraManager::ComputeDepthCorrection(0, 40, 10), (Vector3{}));
    EXPECT_EQ(CameraManager::ComputeDelta(1, 5, 2, 10), (Vector3{4, 8, 0}));
}

TEST_F(CameraManagerTest, TheCleanUpResetsWhatTheGameSetAndKeepsTheBounds) {
    eng::SceneObject& surface = w.surface();
    EXPECT_EQ(cameras->GetCameraTouchObject(), &surface);
    cameras->SetZoomBoundaries(-20, -200);
    cameras->SetDragBoundaries(eng::Rect{0, 0, 10, 10});
    cameras->ManualStart(0.5f, {1, 2, 0});
    cameras->SetPersistentCameraLock(true);
    cameras->CleanupManager();
    EXPECT_FALSE(cameras->initialised());
    EXPECT_EQ(cameras->GetCameraTouchObject(), nullptr);
    EXPECT_EQ(cameras->trackedPosition, (Vector3{}));
    EXPECT_FALSE(cameras->persistentCameraLock);
    EXPECT_EQ(cameras->currentEasementFunc, &Easing::Quadratic::InOut);
    EXPECT_TRUE(cameras->onButtonDown.empty());
    EXPECT_FLOAT_EQ(cameras->minZoom, -20.0f);
    EXPECT_FLOAT_EQ(cameras->xMapBoundary, 5.0f);
    EXPECT_NE(cameras->mainCamera(), nullptr);  // taken again when asked
}

// Each manager is a component on a new object of its own, as the project-wide installer binds them.
template <class T>
void bindOnNewObject(eng::Container& container, const char* name) {
    container.bind<T>().fromFactory([name](eng::Container&) {
        return eng::Made<T>(&eng::engine().createObject(name).addComponent<T>(), nullptr);
    });
}

TEST(CameraManagerInjectionTest, TheContainerWiresThePairWhicheverIsAskedForFirst) {
    for (bool cameraFirst : {true, false}) {
        SCOPED_TRACE(cameraFirst);
        TouchWorld w;
        eng::Container container;
        bindOnNewObject<CameraManager>(container, "CameraManager");
        bindOnNewObject<TouchManager>(container, "TouchManager");
        if (!cameraFirst) container.resolve<TouchManager>();
        w.cameras = &container.resolve<CameraManager>();
        w.touches = &container.resolve<TouchManager>();
        w.surface();
        w.entity("B", 0, 0, 10, 10).takeDrag = false;
        // The drag B does not take can only reach the camera if the touch manager knows it.
        w.script().drag({{500, 500}, {506, 500}, {512, 500}, {518, 500}});
        w.run();
        EXPECT_EQ(w.log.calls, (std::vector<std::string>{"B.down", "B.drag", "camera.down", "camera.up"}));
        EXPECT_LT(w.cameras->trackedPosition.x, 0.0f);
    }
}

}  // namespace
