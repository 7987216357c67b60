#pragma once
// Moves the main camera over the 2D world: the player drags to pan and pinches or turns the wheel to
// zoom (the touch manager calls the touch handlers), the game pans it to positions, and the view is kept
// inside the map's bounds. Zoom is the camera's depth (negative), given to callers as a level from 0
// (minZoom, nearest) to 1 (maxZoom, farthest). Every operation only sets the tracked position; each fixed
// step moves the camera part of the way toward it (half the way, or the pan's eased fraction).
//
// A scene component, made once for the run; it keeps the touch manager, the camera and its touch surface
// by handle, and registers its handlers bound to itself, so none outlives it. Main thread only.
#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Delegate.h"
#include "engine/Signals/Multicast.h"
#include "engine/UI/Rect.h"
#include "extensions/Extensions/Easing.h"

namespace eng {
class Camera;
class SceneObject;
}  // namespace eng

namespace Quorrel::Groundwell {

class TouchManager;

class CameraManager : public eng::Component {
public:
    static constexpr float DEFAULT_DURATION = 1.0f;

    bool dragging = false;
    bool pinching = false;
    eng::Vector2 startPos;
    float startPinchDist = 0.0f;
    eng::Vector3 cameraStartPosition;
    eng::Multicast<> onButtonUp;
    eng::Multicast<> onButtonDown;
    eng::Multicast<> onZoomMin;
    eng::Multicast<> onZoomMax;
    float minZoom = -50.0f;
    float maxZoom = -1000.0f;
    bool panning = false;
    eng::Vector3 trackedPosition;
    eng::Vector3 targetPanPosition;
    float xMapBoundary = 0.0f;
    float yMapBoundary = 0.0f;
    eng::Ref<eng::SceneObject> cameraTouchObject;
    bool lockPlayerCameraPan = false;
    bool persistentCameraLock = false;
    Easing::Function currentEasementFunc = nullptr;
    float duration = DEFAULT_DURATION;
    float timePassed = 0.0f;

    using Inject = eng::Deps<TouchManager&>;
    // Also hands this manager to the touch manager (see TouchManager::Init).
    void Init(TouchManager& touchManager);

    // The camera that is moved: the engine's main camera when none is kept (or it went).
    eng::Camera* mainCamera();
    void setMainCamera(eng::Camera* camera);
    void EnsureMainCamera();

    void ManualStart(float cameraStartZoom, eng::Vector3 cameraStartPos);
    void CleanupManager();
    void SetZoomBoundaries(float minZoomLevel, float maxZoomLevel);
    // Half the rectangle's width and height; its position is not used.
    void SetDragBoundaries(eng::Rect bounds);
    // Makes the object the camera's touch surface, with every touch handler at priority 5.
    void RegisterForAllTouches(eng::SceneObject& go);
    eng::SceneObject* GetCameraTouchObject() const;

    void SetZoomLevel(float zoomLevel, bool forceZoom = true);
    float GetZoomLevel() const;
    float GetCameraZPosition() const;
    void PanToPosition(eng::Vector3 position, bool zoom = false, bool lockCamera = false,
                       float panDuration = DEFAULT_DURATION, Easing::Function easement = nullptr);
    void SetTrackedPosition(eng::Vector3 position);
    void CheckToSnapCameraBackInBounds();
    // Whether the view from the position sticks out of the map; outCorrection moves it back in.
    bool CameraOutOfBounds(eng::Vector3 position, eng::Vector3& outCorrection);
    static eng::Vector3 ComputeCorrection(float minX, float maxX, float minY, float maxY, float limitX,
                                          float limitY, float depth = 0.0f);
    static eng::Vector3 ComputeDepthCorrection(float depth, float maxX, float limitX);
    static eng::Vector3 ComputeDelta(float coordX, float limitX, float coordY, float limitY);
    // None: Easing::Quadratic::InOut.
    void SetPanEasementFunction(Easing::Function easement = nullptr);
    void SetPersistentCameraLock(bool isLocked);

    // Each holds a callback at most once: an earlier copy is removed first.
    void AddOnButtonDown(const eng::Delegate<>& callback);
    void AddOnButtonUp(const eng::Delegate<>& callback);
    void AddOnZoomMin(const eng::Delegate<>& callback);
    void AddOnZoomMax(const eng::Delegate<>& callback);
    void RemoveOnZoomMin(const eng::Delegate<>& callback);
    void RemoveOnZoomMax(const eng::Delegate<>& callback);

    // The touch handlers; the single-touch ones say whether they took the input.
    bool OnScroll(eng::Vector2 delta);
    bool OnTouchDown(eng::Vector2 p);
    bool OnTouchUp(eng::Vector2 p);
    bool OnDrag(eng::Vector2 p);
    void OnTouchDoubleDown(eng::Vector2 p1, eng::Vector2 p2);
    void OnTouchDoubleUp(eng::Vector2 p1, eng::Vector2 p2);
    void OnPinch(eng::Vector2 p1, eng::Vector2 p2);

    bool initialised() const { return _initialised; }

protected:
    void onCreate() override;
    void onStart() override;
    void onFixedUpdate() override;

private:
    // The camera's depth now, or the tracked depth without a camera.
    float currentDepth();
    void zoomToDepth(float z);

    eng::Ref<TouchManager> _touchManager;
    eng::Ref<eng::Camera> _mainCamera;
    bool _initialised = false;
};

}  // namespace Quorrel::Groundwell
