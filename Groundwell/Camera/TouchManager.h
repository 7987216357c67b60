#pragma once
// Routes the player's touches (on a handheld) or the mouse (on a desktop) to the world: each frame it
// finds the objects under the finger with a 2D ray query (at most 10), and hands press, drag, release,
// cancel, wheel, two-finger press, pinch and two-finger release to the handlers that objects registered
// under their instance id, highest priority first. The first press handler that takes the press owns the
// gesture until the finger lifts; a drag the pressed object does not take goes to the camera's touch
// surface. Frames whose pointer is on the interface reach no world object.
//
// A scene component, made once for the run. Each entry keeps its object by handle and its handler as an
// eng::Func (bind handlers with eng::bindFunc on their component), so a handler is never called once its
// object is destroyed or its owner freed. Registration puts a TouchRemover on the object and hands it
// this manager, so the object's entries go when it does. What a handler throws is logged and the frame's
// touch step goes on (the thrower counts as having taken the touch). Main thread only.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "Groundwell/Fwd.h"
#include "engine/Input/TouchPhase.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Physics2D/RayHit2D.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Func.h"

namespace eng {
class Camera;
class GraphicRaycaster;
class SceneObject;
}  // namespace eng

namespace Quorrel::Groundwell {

class CameraManager;

class TouchManager : public eng::Component {
public:
    // Takes the touch point; says whether it took the input.
    using TouchAction = eng::Func<bool(eng::Vector2)>;
    // Takes the points of touch 1 and touch 2.
    using DoubleTouchAction = eng::Func<void(eng::Vector2, eng::Vector2)>;

    static constexpr float DragDistanceBufferEditor = 0.1f;
    static constexpr float DragDistanceBufferDevice = 10.0f;
    static constexpr std::size_t HitBufferSize = 10;

    // When set, a release always goes to the up handler, even when the finger left the pressed object.
    bool IGNORE_LASTTOUCHID = false;

    // Called by the camera manager's injected Init, which wires the pair: the two need each other, and
    // the container builds one before the other, so only the camera manager declares the dependency.
    void Init(CameraManager& cameraManager);

    void RegisterScrollButtonAction(eng::SceneObject& obj, TouchAction action, int priority = 0);
    void RegisterDownButtonAction(eng::SceneObject& obj, TouchAction action, int priority = 0);
    void RegisterUpButtonAction(eng::SceneObject& obj, TouchAction action, int priority = 0);
    void RegisterDragButtonAction(eng::SceneObject& obj, TouchAction action, int priority = 0);
    void RegisterCancelledButtonAction(eng::SceneObject& obj, TouchAction action, int priority = 0);
    void RegisterDownDoubleButtonAction(eng::SceneObject& obj, DoubleTouchAction action, int priority = 0);
    void RegisterPinchButtonAction(eng::SceneObject& obj, DoubleTouchAction action, int priority = 0);
    void RegisterExitDoubleButtonAction(eng::SceneObject& obj, DoubleTouchAction action, int priority = 0);
    // The first priority recorded for an object stays.
    void RegisterButtonPriority(eng::SceneObject& obj, int priority);
    void RegisterForAllTouches(eng::SceneObject& obj, TouchAction scrollAction, TouchAction downAction,
                               TouchAction dragAction, TouchAction upAction, DoubleTouchAction pinchAction,
                               DoubleTouchAction downDoubleAction, DoubleTouchAction exitDoubleAction,
                               int priority = 0);
    void RegisterGameEntityTouches(eng::SceneObject& obj, TouchAction downAction, TouchAction upAction,
                                   TouchAction dragAction, int priority = 0);
    void RegisterForPriority(eng::SceneObject& obj, int priority);
    void RemoveTouchesForInstanceID(eng::SceneObject& obj);
    void RemoveTouchesForInstanceID(int instanceId);
    // Adds a TouchRemover when the object has none, and hands it this manager.
    void TryAddTouchRemover(eng::SceneObject& obj);

    void EnableTouches(bool enable) { _touchesEnabled = enable; }
    bool TouchesEnabled() const { return _touchesEnabled; }
    void DestroyTouches();
    void CheckToRefreshGraphicsRayCasters();
    // Rebuilds the list of interface ray casters from the interface loaded now (the splash scene's
    // excepted); asked for after interface scenes are shown, loaded or unloaded.
    void FindGraphicRaycasters();
    void ForceReleaseDragging();
    bool HasMainCamera();
    bool TouchAvailable(int index);
    bool GetTouchPosition(int index, eng::Vector2& outPosition);
    eng::Vector3 GetWorldPositionOnPlane(eng::Vector2 screenPosition, float z);
    bool GetWorldPos(int index, eng::Vector2& outWorldPos, bool debug = false);
    eng::Vector3 GetTouchWorldPosition(const eng::SceneObject& button, bool& outSuccess);
    bool RaycastHitUI(eng::Vector2 pos);
    bool TouchHitUI();
    std::vector<int> GetOrderedHitIDs(int index);
    std::vector<int> GetOrderedScrollIDs();

    bool ButtonDown(int id, eng::Vector2 position);
    bool ButtonUp(int id, eng::Vector2 position);
    bool ButtonCancel(int id, eng::Vector2 position);
    bool ButtonDrag(int id, eng::Vector2 position);
    bool ButtonScroll(int id, eng::Vector2 delta);
    void ButtonDoubleDown(const std::vector<int>& hits1, const std::vector<int>& hits2,
                          eng::Vector2 position1, eng::Vector2 position2);
    void ButtonDoubleExit(const std::vector<int>& hits1, const std::vector<int>& hits2,
                          eng::Vector2 position1, eng::Vector2 position2);
    void ButtonPinch(const std::vector<int>& hits1, const std::vector<int>& hits2, eng::Vector2 position1,
                     eng::Vector2 position2);

    static bool SingleTouchBegan(eng::TouchPhase phase);
    static bool SingleTouchExit(eng::TouchPhase phase);
    static bool Dragging(eng::TouchPhase phase);
    static bool DoubleTouchBegan(eng::TouchPhase p1, eng::TouchPhase p2);
    static bool DoubleTouchExit(eng::TouchPhase p1, eng::TouchPhase p2);
    static bool Pinching(eng::TouchPhase p1, eng::TouchPhase p2);

    void PrintAllRegisteredTouches() const;

    // The gesture state, for the camera and for tests.
    int LastDownID() const { return _lastDownID; }
    eng::Vector2 LastDownPos() const { return _lastDownPos; }
    bool DragActive() const { return _dragActive; }
    float DragDist() const { return _dragDist; }
    bool IsMobile() const { return _isMobile; }
    std::size_t GraphicRaycasterCount() const { return graphicRaycasters.size(); }
    // The instance ids of the objects under the screen point with a press handler, in the order a press
    // tries them: where another object lies over the one aimed at, it is pressed first.
    std::vector<int> PressOrderAt(eng::Vector2 screenPoint);

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    template <class Action>
    struct Entry {
        eng::Ref<eng::SceneObject> object;
        Action action;
    };
    using Table = std::unordered_map<int, Entry<TouchAction>>;
    using DoubleTable = std::unordered_map<int, Entry<DoubleTouchAction>>;

    void wakeUp();
    void put(Table& table, eng::SceneObject& obj, TouchAction action, int priority);
    void put(DoubleTable& table, eng::SceneObject& obj, DoubleTouchAction action, int priority);
    // The entry's handler, when there is one whose object is still there and not being destroyed.
    static bool call(const Table& table, int id, eng::Vector2 position);
    static void callDouble(DoubleTable& table, const std::vector<int>& hits1, const std::vector<int>& hits2,
                           eng::Vector2 position1, eng::Vector2 position2);
    void sortByPriority(std::vector<int>& ids) const;
    std::vector<int> hitIdsThrough(eng::Vector2 screenPoint);

    void oneFingerStep();
    void twoFingerStep();
    void mouseStep();
    // A drag past the threshold: the pressed object's drag handler, else the camera's touch surface.
    void dragPastThreshold(eng::Vector2 point);
    void release();
    void resetGesture();

    eng::Ref<CameraManager> _cameraManager;
    eng::Ref<eng::Camera> _mainCamera;
    int _lastDownID = -1;
    eng::Vector2 _lastDownPos;
    std::vector<eng::Ref<eng::GraphicRaycaster>> graphicRaycasters;
    bool _isMobile = false;
    Table _scrollButtons, _downButtons, _upButtons, _dragButtons, _cancelButtons;
    DoubleTable _pinchButtons, _downDoubleButtons, _exitDoubleButtons;
    std::unordered_map<int, int> _touchPriority;
    bool _touchesEnabled = true;
    bool _dragActive = false;
    float _dragDist = 0.0f;
    bool _initialised = false;
    bool _gameWasReloaded = false;
    std::array<eng::RayHit2D, HitBufferSize> _hitsInfo{};
};

}  // namespace Quorrel::Groundwell
