/*
 * Steers the camera by way of a tracked position. Touch handlers, zoom calls and pans all end in
 * SetTrackedPosition, which corrects the target against the map bounds, and the fixed step then
 * moves the camera part of the remaining way. SetTrackedPosition also cancels a pan and restores
 * the default easing and duration, so code that starts a pan sets those fields after calling it.
 * Nothing moves in the fixed step until ManualStart has run, and CleanupManager stops it again.
 * Two locks hold the player off: one lasts for a pan, the other until it is lifted.
 */
#include "Groundwell/Camera/CameraManager.h"

#include <cmath>

#include "Groundwell/Camera/TouchManager.h"
#include "engine/Camera/Camera.h"
#include "engine/Logging/Log.h"
#include "engine/Maths/FloatCompare.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Func.h"

namespace Quorrel::Groundwell {

namespace {
// The platform's clamp: below the lower bound gives the lower bound, else above the upper the upper.
float clampTo(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

void addOnce(eng::Multicast<>& list, const eng::Delegate<>& callback) {
    list.remove(callback);
    list.add(callback);
}
}  // namespace

void CameraManager::Init(TouchManager& touchManager) {
    // Kept before the call below, so it is already set if the touch manager calls back during its
    // Init.
    _touchManager = eng::Ref<TouchManager>(&touchManager);
    touchManager.Init(*this);
}

void CameraManager::onCreate() {
    // Asks for the fixed step alone, the one tick this class handles.
    setTicks(eng::TickFixedUpdate);
}

void CameraManager::onStart() {
    eng::logger().write(eng::LogType::Log, "Initialising CameraManager");
    // Replaces whatever camera was kept before the start, including one given to setMainCamera.
    _mainCamera = eng::Ref<eng::Camera>(eng::Camera::main());
}

eng::Camera* CameraManager::mainCamera() {
    EnsureMainCamera();
    return _mainCamera.get();
}

void CameraManager::setMainCamera(eng::Camera* camera) {
    _mainCamera = eng::Ref<eng::Camera>(camera);
}

// Looks the camera up again only when the handle has lost it. The engine may have none either, so
// callers still test for null.
void CameraManager::EnsureMainCamera() {
    if (_mainCamera.isMissing()) _mainCamera = eng::Ref<eng::Camera>(eng::Camera::main());
}

void CameraManager::ManualStart(float cameraStartZoom, eng::Vector3 cameraStartPos) {
    SetPanEasementFunction();
    // The camera is placed first because SetZoomLevel takes x and y from it. With the default
    // limits, a start zoom of 0.5 gives a depth of -50 + (-950 * 0.5) = -525.
    if (eng::Camera* camera = mainCamera())
        camera->setPosition(
            {cameraStartPos.x, cameraStartPos.y, minZoom + (maxZoom - minZoom) * cameraStartZoom});
    SetZoomLevel(cameraStartZoom, true);
    SetTrackedPosition({cameraStartPos.x, cameraStartPos.y, trackedPosition.z});
    SetPanEasementFunction();
    targetPanPosition = trackedPosition;
    duration = DEFAULT_DURATION;
    timePassed = 0.0f;
    // Has to come after SetTrackedPosition, which turns panning off.
    panning = true;
    _initialised = true;
}

// Drops the listeners too, so they must be added again before the next ManualStart if they are to
// hear it. Zoom limits, map bounds and the touch manager are kept.
void CameraManager::CleanupManager() {
    _initialised = false;
    _mainCamera = nullptr;
    cameraStartPosition = {};
    startPos = {};
    trackedPosition = {};
    targetPanPosition = {};
    onButtonUp.clear();
    onButtonDown.clear();
    onZoomMin.clear();
    onZoomMax.clear();
    cameraTouchObject = nullptr;
    dragging = false;
    pinching = false;
    panning = false;
    SetPanEasementFunction();
    lockPlayerCameraPan = false;
    persistentCameraLock = false;
    duration = DEFAULT_DURATION;
}

// The two must differ, since GetZoomLevel and zoomToDepth divide by their difference. Both are
// depths, so the farther limit is the smaller number.
void CameraManager::SetZoomBoundaries(float minZoomLevel, float maxZoomLevel) {
    minZoom = minZoomLevel;
    maxZoom = maxZoomLevel;
}

// The bounds are taken as centred on the origin: 200 by 100 allows x from -100 to 100 and y from
// -50 to 50. A zero width or height switches the bounds check off.
void CameraManager::SetDragBoundaries(eng::Rect bounds) {
    xMapBoundary = std::fabs(bounds.width / 2.0f);
    yMapBoundary = std::fabs(bounds.height / 2.0f);
}

void CameraManager::RegisterForAllTouches(eng::SceneObject& go) {
    cameraTouchObject = eng::Ref<eng::SceneObject>(&go);
    TouchManager* touches = _touchManager.get();
    if (!touches) return;
    touches->RegisterForAllTouches(
        go, eng::bindFunc(this, &CameraManager::OnScroll), eng::bindFunc(this, &CameraManager::OnTouchDown),
        eng::bindFunc(this, &CameraManager::OnDrag), eng::bindFunc(this, &CameraManager::OnTouchUp),
        eng::bindFunc(this, &CameraManager::OnPinch), eng::bindFunc(this, &CameraManager::OnTouchDoubleDown),
        eng::bindFunc(this, &CameraManager::OnTouchDoubleUp), 5);
}

eng::SceneObject* CameraManager::GetCameraTouchObject() const {
    return cameraTouchObject.get();
}

// Takes x and y from the camera as it stands, not from the tracked position, so zooming drops what
// is left of a pan. The depth is set whatever forceZoom says; the flag only decides whether the
// limit callbacks run.
void CameraManager::SetZoomLevel(float zoomLevel, bool forceZoom) {
    const eng::Camera* camera = mainCamera();
    const eng::Vector3 at = camera ? camera->position() : trackedPosition;
    SetTrackedPosition({at.x, at.y, minZoom + (maxZoom - minZoom) * zoomLevel});
    if (!forceZoom) return;
    if (eng::approxEqual(zoomLevel, 0.0f))
        onZoomMin();
    else if (eng::approxEqual(zoomLevel, 1.0f))
        onZoomMax();
}

// The inverse of the formula in SetZoomLevel, on the tracked depth, which the camera may not have
// reached yet.
float CameraManager::GetZoomLevel() const {
    return (trackedPosition.z - minZoom) / (maxZoom - minZoom);
}

float CameraManager::GetCameraZPosition() const {
    return trackedPosition.z;
}

void CameraManager::PanToPosition(eng::Vector3 position, bool zoom, bool lockCamera, float panDuration,
                                  Easing::Function easement) {
    if (!zoom) position.z = trackedPosition.z;
    SetTrackedPosition(position);
    // Passing false leaves an existing lock in place; the fixed step lifts it when a pan runs out.
    if (lockCamera) lockPlayerCameraPan = true;
    SetPanEasementFunction(easement);
    duration = panDuration;
    timePassed = 0.0f;
    targetPanPosition = trackedPosition;
    panning = true;
}

void CameraManager::SetTrackedPosition(eng::Vector3 position) {
    SetPanEasementFunction();
    duration = DEFAULT_DURATION;
    panning = false;
    eng::Vector3 correction;
    trackedPosition = CameraOutOfBounds(position, correction) ? position + correction : position;
}

// Moves the camera at once, without easing, and makes the corrected place the new target so that
// the next step does not pull it back.
void CameraManager::CheckToSnapCameraBackInBounds() {
    eng::Camera* camera = mainCamera();
    if (!camera) return;
    eng::Vector3 correction;
    if (!CameraOutOfBounds(camera->position(), correction)) return;
    camera->setPosition(camera->position() + correction);
    trackedPosition = camera->position();
}

bool CameraManager::CameraOutOfBounds(eng::Vector3 position, eng::Vector3& outCorrection) {
    outCorrection = {};
    if (xMapBoundary == 0.0f || yMapBoundary == 0.0f) return false;
    const eng::Camera* camera = mainCamera();
    if (!camera) return false;
    // The map lies at z = 0, so the view is measured at the distance |z|. Only the differences
    // between corners are used, and the resulting half sizes are then laid around the given
    // position.
    const float d = std::fabs(position.z);
    const eng::Vector3 topLeft = camera->viewportToWorldPoint({0.0f, 1.0f, d});
    const eng::Vector3 topRight = camera->viewportToWorldPoint({1.0f, 1.0f, d});
    const eng::Vector3 bottomLeft = camera->viewportToWorldPoint({0.0f, 0.0f, d});
    const float w = (topRight.x - topLeft.x) / 2.0f;
    const float h = (topLeft.y - bottomLeft.y) / 2.0f;
    const float minX = position.x - w, maxX = position.x + w;
    const float minY = position.y - h, maxY = position.y + h;
    const bool outRight = maxX > xMapBoundary, outLeft = minX < -xMapBoundary;
    if (!outRight && !outLeft && !(maxY > yMapBoundary) && !(minY < -yMapBoundary)) return false;
    // Only a view too wide on both sides needs a change of depth; 0 makes ComputeDepthCorrection
    // return nothing.
    const float depth = outRight && outLeft ? position.z : 0.0f;
    outCorrection = ComputeCorrection(minX, maxX, minY, maxY, xMapBoundary, yMapBoundary, depth);
    return true;
}

// Shifts each axis by its overshoot: with limitX 100, a view from 40 to 120 moves by -20.
eng::Vector3 CameraManager::ComputeCorrection(float minX, float maxX, float minY, float maxY, float limitX,
                                              float limitY, float depth) {
    eng::Vector3 correction{(maxX > limitX ? limitX - maxX : 0.0f) + (minX < -limitX ? -limitX - minX : 0.0f),
                            (maxY > limitY ? limitY - maxY : 0.0f) + (minY < -limitY ? -limitY - minY : 0.0f),
                            0.0f};
    if (maxX > limitX && minX < -limitX) correction += ComputeDepthCorrection(depth, maxX, limitX);
    return correction;
}

// Scales the depth by limitX / maxX and returns the difference as a positive z, which brings a
// negative depth nearer. Depth -400, limit 100 and maxX 200 give 200, so the camera ends at -200.
eng::Vector3 CameraManager::ComputeDepthCorrection(float depth, float maxX, float limitX) {
    if (depth == 0.0f) return {};
    return {0.0f, 0.0f, std::fabs(depth - depth * limitX / maxX)};
}

eng::Vector3 CameraManager::ComputeDelta(float coordX, float limitX, float coordY, float limitY) {
    return {limitX - coordX, limitY - coordY, 0.0f};
}

void CameraManager::SetPanEasementFunction(Easing::Function easement) {
    currentEasementFunc = easement ? easement : &Easing::Quadratic::InOut;
}

void CameraManager::SetPersistentCameraLock(bool isLocked) {
    persistentCameraLock = isLocked;
    // The touch-up handlers return early while locked, so a drag or pinch under way has to be
    // ended here.
    if (isLocked) {
        dragging = false;
        pinching = false;
    }
}

void CameraManager::AddOnButtonDown(const eng::Delegate<>& callback) {
    addOnce(onButtonDown, callback);
}

void CameraManager::AddOnButtonUp(const eng::Delegate<>& callback) {
    addOnce(onButtonUp, callback);
}

void CameraManager::AddOnZoomMin(const eng::Delegate<>& callback) {
    addOnce(onZoomMin, callback);
}

void CameraManager::AddOnZoomMax(const eng::Delegate<>& callback) {
    addOnce(onZoomMax, callback);
}

void CameraManager::RemoveOnZoomMin(const eng::Delegate<>& callback) {
    onZoomMin.remove(callback);
}

void CameraManager::RemoveOnZoomMax(const eng::Delegate<>& callback) {
    onZoomMax.remove(callback);
}

float CameraManager::currentDepth() {
    const eng::Camera* camera = mainCamera();
    return camera ? camera->position().z : trackedPosition.z;
}

void CameraManager::zoomToDepth(float z) {
    // Depths are negative, so maxZoom is the lower bound. With the defaults, -1200 becomes -1000,
    // which is level 1 and runs onZoomMax; each further call at the limit runs it again.
    z = clampTo(z, maxZoom, minZoom);
    SetZoomLevel((z - minZoom) / (maxZoom - minZoom), true);
}

bool CameraManager::OnScroll(eng::Vector2 delta) {
    if (persistentCameraLock) return false;
    float z = currentDepth();
    // The step is proportional to the depth: at -100, a delta of 1 gives -95, which is nearer.
    z = z + delta.y * z * -0.05f;
    zoomToDepth(z);
    return true;
}

bool CameraManager::OnTouchDown(eng::Vector2 p) {
    if (persistentCameraLock) return false;
    // OnDrag measures from this touch point and camera position, so both are taken together.
    startPos = p;
    const eng::Camera* camera = mainCamera();
    cameraStartPosition = camera ? camera->position() : trackedPosition;
    dragging = true;
    pinching = false;
    onButtonDown();
    return true;
}

bool CameraManager::OnTouchUp(eng::Vector2) {
    if (persistentCameraLock) return false;
    dragging = false;
    onButtonUp();
    return true;
}

bool CameraManager::OnDrag(eng::Vector2 p) {
    if (persistentCameraLock || lockPlayerCameraPan) return false;
    // Uses the whole offset since touch-down, so repeated calls do not add up. Moving the finger
    // 30 to the right puts the target 30 to the left, and the world follows the finger.
    if (dragging)
        SetTrackedPosition({startPos.x - p.x + cameraStartPosition.x,
                            startPos.y - p.y + cameraStartPosition.y, cameraStartPosition.z});
    return true;
}

void CameraManager::OnTouchDoubleDown(eng::Vector2 p1, eng::Vector2 p2) {
    if (persistentCameraLock || lockPlayerCameraPan) return;
    // A second finger turns the drag into a pinch, so OnDrag stops moving the target.
    dragging = false;
    pinching = true;
    startPinchDist = (p1 - p2).magnitude();
}

void CameraManager::OnTouchDoubleUp(eng::Vector2, eng::Vector2) {
    if (persistentCameraLock || lockPlayerCameraPan) return;
    pinching = false;
}

void CameraManager::OnPinch(eng::Vector2 p1, eng::Vector2 p2) {
    if (persistentCameraLock || lockPlayerCameraPan || !pinching) return;
    float z = currentDepth();
    // At depth -100, fingers 2 farther apart than at the start give -100 + (-2 * -100 * 0.05) =
    // -90, which is nearer. The start distance stays fixed while z is the present depth, so
    // fingers held apart keep zooming.
    z = z + (startPinchDist - (p1 - p2).magnitude()) * z * 0.05f;
    zoomToDepth(z);
}

void CameraManager::onFixedUpdate() {
    if (!_initialised) return;
    eng::Camera* camera = mainCamera();
    if (!camera) return;
    // Without a pan, each step halves the gap: 80 becomes 40, then 20.
    float fraction = 0.5f;
    if (panning) {
        timePassed += eng::engine().time().fixedDelta;
        // The eased value is a share of the remaining gap, not of the whole way. Because of the
        // factor 3, k is only about a third when the pan's time is up; the halving steps then
        // close the rest.
        const float k = clampTo(timePassed / (duration * 3.0f), 0.0f, 1.0f);
        fraction = currentEasementFunc ? currentEasementFunc(k) : k;
        if (duration <= timePassed) {
            lockPlayerCameraPan = false;
            panning = false;
            timePassed = 0.0f;
        }
    }
    // An easing function may return values outside 0 to 1; the clamp keeps the camera from
    // overshooting or backing away.
    fraction = clampTo(fraction, 0.0f, 1.0f);
    const eng::Vector3 at = camera->position();
    camera->setPosition(at + (trackedPosition - at) * fraction);
}

}  // namespace Quorrel::Groundwell
