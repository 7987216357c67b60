/*
 * Turns the pointer state of each frame into handler calls on registered world objects.
 * Registration fills one table per gesture kind, keyed by instance id, beside one priority map
 * that the tables share. Each frame casts a ray through the pointer, sorts the hits by priority
 * and looks the ids up in those tables. An accepted press stores its id in _lastDownID, and later
 * drag, release and cancel calls go to that id until resetGesture clears it. DestroyTouches
 * empties the tables and the ray caster list, and raises a flag that
 * CheckToRefreshGraphicsRayCasters uses to rebuild the list.
 */
#include "Groundwell/Camera/TouchManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>
#include <span>

#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchRemover.h"
#include "Groundwell/Core/CLog.h"
#include "engine/Camera/Camera.h"
#include "engine/Input/Input.h"
#include "engine/Logging/Log.h"
#include "engine/Maths/FloatCompare.h"
#include "engine/Physics2D/Physics2D.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "engine/UI/EventSystem/EventSystem.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"

namespace Quorrel::Groundwell {

using Log::CLog;

namespace {
// A handle can still resolve to an object that is already queued for destruction, so both tests
// have to pass before a handler may run.
bool live(const eng::Ref<eng::SceneObject>& object) {
    const eng::SceneObject* o = object.get();
    return o && !o->isPendingDestroy();
}

bool containsId(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

void TouchManager::Init(CameraManager& cameraManager) {
    _cameraManager = eng::Ref<CameraManager>(&cameraManager);
}

void TouchManager::onCreate() {
    setTicks(eng::TickUpdate);
    wakeUp();
}

void TouchManager::wakeUp() {
    CLog::Log(eng::format("Initialising TouchManager: {0}", _initialised));
    // The flag makes a repeated call stop here, before the platform, the camera or the caster list
    // is read again.
    if (_initialised) return;
    _initialised = true;
    _isMobile = !eng::input().isDesktop();
    _mainCamera = eng::Ref<eng::Camera>(eng::Camera::main());
    FindGraphicRaycasters();
}

void TouchManager::onDestroy() {
    DestroyTouches();
}

void TouchManager::FindGraphicRaycasters() {
    // Emptied first, so that calling this again does not list the same caster twice.
    graphicRaycasters.clear();
    for (eng::GraphicRaycaster* caster : eng::GraphicRaycaster::findAll()) {
        const eng::Scene* scene = caster->sceneObject().scene();
        // A caster whose object belongs to no scene is kept; the test drops one only when its
        // scene is known and has this name.
        if (scene && scene->name() == "SplashScene") continue;
        graphicRaycasters.emplace_back(caster);
    }
}

// Registration.

void TouchManager::put(Table& table, eng::SceneObject& obj, TouchAction action, int priority) {
    // Assigning replaces an earlier handler for the same object, so a table holds at most one
    // handler per object and the latest wins.
    table[obj.instanceId()] = Entry<TouchAction>{eng::Ref<eng::SceneObject>(&obj), std::move(action)};
    TryAddTouchRemover(obj);
    RegisterButtonPriority(obj, priority);
}

void TouchManager::put(DoubleTable& table, eng::SceneObject& obj, DoubleTouchAction action, int priority) {
    table[obj.instanceId()] = Entry<DoubleTouchAction>{eng::Ref<eng::SceneObject>(&obj), std::move(action)};
    TryAddTouchRemover(obj);
    RegisterButtonPriority(obj, priority);
}

void TouchManager::RegisterScrollButtonAction(eng::SceneObject& obj, TouchAction action, int priority) {
    put(_scrollButtons, obj, std::move(action), priority);
}

void TouchManager::RegisterDownButtonAction(eng::SceneObject& obj, TouchAction action, int priority) {
    put(_downButtons, obj, std::move(action), priority);
}

void TouchManager::RegisterUpButtonAction(eng::SceneObject& obj, TouchAction action, int priority) {
    put(_upButtons, obj, std::move(action), priority);
}

void TouchManager::RegisterDragButtonAction(eng::SceneObject& obj, TouchAction action, int priority) {
    put(_dragButtons, obj, std::move(action), priority);
}

void TouchManager::RegisterCancelledButtonAction(eng::SceneObject& obj, TouchAction action, int priority) {
    put(_cancelButtons, obj, std::move(action), priority);
}

void TouchManager::RegisterDownDoubleButtonAction(eng::SceneObject& obj, DoubleTouchAction action,
                                                  int priority) {
    put(_downDoubleButtons, obj, std::move(action), priority);
}

void TouchManager::RegisterPinchButtonAction(eng::SceneObject& obj, DoubleTouchAction action, int priority) {
    put(_pinchButtons, obj, std::move(action), priority);
}

void TouchManager::RegisterExitDoubleButtonAction(eng::SceneObject& obj, DoubleTouchAction action,
                                                  int priority) {
    put(_exitDoubleButtons, obj, std::move(action), priority);
}

// Every put ends here, and try_emplace ignores a second value: an object registered first at 0 and
// then at 5 gets the new handler but still sorts at 0. To change a priority, the old record has to
// be erased first, as RegisterForPriority does.
void TouchManager::RegisterButtonPriority(eng::SceneObject& obj, int priority) {
    _touchPriority.try_emplace(obj.instanceId(), priority);
}

void TouchManager::RegisterForAllTouches(eng::SceneObject& obj, TouchAction scrollAction,
                                         TouchAction downAction, TouchAction dragAction, TouchAction upAction,
                                         DoubleTouchAction pinchAction, DoubleTouchAction downDoubleAction,
                                         DoubleTouchAction exitDoubleAction, int priority) {
    // Erasing first lets the given priority take effect even if the object already had one, and
    // drops handlers left from an earlier registration.
    RemoveTouchesForInstanceID(obj);
    RegisterButtonPriority(obj, priority);
    RegisterScrollButtonAction(obj, std::move(scrollAction), priority);
    RegisterDownButtonAction(obj, std::move(downAction), priority);
    RegisterDragButtonAction(obj, std::move(dragAction), priority);
    // Copied here and moved only in the cancel call below, because the same handler serves both
    // release and cancel. Moving it here would leave the cancel table with a moved-from handler.
    RegisterUpButtonAction(obj, upAction, priority);
    RegisterCancelledButtonAction(obj, std::move(upAction), priority);
    RegisterDownDoubleButtonAction(obj, std::move(downDoubleAction), priority);
    RegisterPinchButtonAction(obj, std::move(pinchAction), priority);
    RegisterExitDoubleButtonAction(obj, std::move(exitDoubleAction), priority);
}

void TouchManager::RegisterGameEntityTouches(eng::SceneObject& obj, TouchAction downAction,
                                             TouchAction upAction, TouchAction dragAction, int priority) {
    RemoveTouchesForInstanceID(obj);
    RegisterButtonPriority(obj, priority);
    RegisterDownButtonAction(obj, std::move(downAction), priority);
    // Copied for the same reason as in RegisterForAllTouches: the next line still needs the
    // handler.
    RegisterUpButtonAction(obj, upAction, priority);
    RegisterCancelledButtonAction(obj, std::move(upAction), priority);
    RegisterDragButtonAction(obj, std::move(dragAction), priority);
}

// The object's handlers are erased together with its old priority, so this has to be called before
// its handlers are registered, not after. Those registrations then keep the priority set here,
// whatever value they pass.
void TouchManager::RegisterForPriority(eng::SceneObject& obj, int priority) {
    RemoveTouchesForInstanceID(obj);
    RegisterButtonPriority(obj, priority);
}

void TouchManager::RemoveTouchesForInstanceID(eng::SceneObject& obj) {
    RemoveTouchesForInstanceID(obj.instanceId());
}

// Erasing an id that a table lacks does nothing, so an object may have registered for just some
// gestures. A gesture that this id owns is not reset: _lastDownID keeps the id, and later lookups
// in call find no entry and return false.
void TouchManager::RemoveTouchesForInstanceID(int instanceId) {
    for (Table* table : {&_scrollButtons, &_downButtons, &_upButtons, &_dragButtons, &_cancelButtons})
        table->erase(instanceId);
    for (DoubleTable* table : {&_pinchButtons, &_downDoubleButtons, &_exitDoubleButtons})
        table->erase(instanceId);
    _touchPriority.erase(instanceId);
}

void TouchManager::TryAddTouchRemover(eng::SceneObject& obj) {
    TouchRemover* remover = obj.getComponent<TouchRemover>();
    if (!remover) remover = &obj.addComponent<TouchRemover>();
    // Handed over here, so the entries go with the object however it was made.
    if (!remover->HasTouchManager()) remover->Init(*this);
}

// Control and queries.

void TouchManager::DestroyTouches() {
    CLog::Log("destroy all touches");
    for (Table* table : {&_scrollButtons, &_downButtons, &_upButtons, &_dragButtons, &_cancelButtons})
        *table = Table();
    for (DoubleTable* table : {&_pinchButtons, &_downDoubleButtons, &_exitDoubleButtons})
        *table = DoubleTable();
    // The priorities go with the handlers, so an object that registers again can record a new one.
    // The camera handle, the enabled flag and the initialised flag keep their values, and
    // registering can start again without another wakeUp.
    _touchPriority = {};
    _lastDownPos = {};
    _dragActive = false;
    _dragDist = 0.0f;
    _lastDownID = -1;
    graphicRaycasters.clear();
    // Until the caster list is rebuilt it is empty, and RaycastHitUI reports no interface hit.
    _gameWasReloaded = true;
}

void TouchManager::CheckToRefreshGraphicsRayCasters() {
    // One rebuild for each DestroyTouches at most: the flag is lowered on the first call, and
    // further calls return here.
    if (!_gameWasReloaded) return;
    _gameWasReloaded = false;
    FindGraphicRaycasters();
}

// Drops the owner without telling it, as neither its up nor its cancel handler runs. If the finger
// stays down, its further moves do nothing, because dragPastThreshold stops at an id of -1.
void TouchManager::ForceReleaseDragging() {
    _dragActive = false;
    _lastDownID = -1;
}

// Looks the camera up again once the held one is gone. Methods that dereference _mainCamera rely
// on this having returned true, either directly or through GetTouchPosition.
bool TouchManager::HasMainCamera() {
    if (_mainCamera.isMissing()) _mainCamera = eng::Ref<eng::Camera>(eng::Camera::main());
    return static_cast<bool>(_mainCamera);
}

bool TouchManager::TouchAvailable(int index) {
    if (!HasMainCamera()) return false;
    const eng::Input& in = eng::input();
    if (_isMobile) return index >= 0 && index < in.touchCount();
    // On a desktop the index is ignored and the mouse stands for every touch. The button-up test
    // gives the frame of the release a position too; release needs it to call the up handler
    // instead of the cancel handler.
    return in.mouseButton(0) || in.mouseButtonDown(0) || in.mouseButtonUp(0);
}

bool TouchManager::GetTouchPosition(int index, eng::Vector2& outPosition) {
    outPosition = {};
    if (!TouchAvailable(index)) return false;
    const eng::Input& in = eng::input();
    outPosition = _isMobile ? in.touch(index).position : in.mousePosition();
    return true;
}

// The result is an offset from the camera in x and y, with the camera's own z, not an absolute
// point. With the camera and ray origin at (10, 0, -20), a direction of (0.6, 0, 0.8) and z = 50,
// the distance is 70 / 0.8 = 87.5, the point's x is 10 + 52.5 = 62.5, and the result is (52.5, 0,
// -20).
eng::Vector3 TouchManager::GetWorldPositionOnPlane(eng::Vector2 screenPosition, float z) {
    if (!HasMainCamera()) return {};
    const eng::Camera& camera = *_mainCamera;
    const eng::Ray ray = camera.screenPointToRay(screenPosition);
    // The plane through (0, 0, z) facing along +z.
    const float along = ray.direction.z;
    // A ray parallel to the plane never meets it, so the ray's origin is used instead of dividing
    // by a value near zero.
    const float distance = eng::approxEqual(along, 0.0f) ? 0.0f : (z - ray.origin.z) / along;
    const eng::Vector3 point = ray.getPoint(distance);
    const eng::Vector3 at = camera.position();
    return {point.x - at.x, point.y - at.y, at.z};
}

// Produces the point that press, drag, release and two-finger handlers receive: camera-relative,
// and measured on the plane at z = 50 whatever the depth of the object. On failure the output is
// (0, 0).
bool TouchManager::GetWorldPos(int index, eng::Vector2& outWorldPos, bool debug) {
    outWorldPos = {};
    eng::Vector2 position;
    if (!GetTouchPosition(index, position)) return false;
    const eng::Vector3 world = GetWorldPositionOnPlane(position, 50.0f);
    outWorldPos = {world.x, world.y};
    if (debug) {
        const eng::Vector2 mouse = eng::input().mousePosition();
        eng::logger().write(eng::LogType::Log,
                            eng::format("x:{0}, y:{1} -- x:{2}, y:{3}", mouse.x, mouse.y, world.x, world.y));
    }
    return true;
}

// Unlike GetWorldPos, this gives an absolute point, on the plane at the object's own depth. When
// there is no touch or no camera, x and y are 0, the depth is kept and outSuccess is false.
eng::Vector3 TouchManager::GetTouchWorldPosition(const eng::SceneObject& button, bool& outSuccess) {
    const float depth = button.transform().position().z;
    eng::Vector2 position;
    outSuccess = GetTouchPosition(0, position);
    if (!outSuccess) return {0.0f, 0.0f, depth};
    // GetTouchPosition succeeds only when HasMainCamera does, so the handle can be dereferenced
    // here.
    const eng::Camera& camera = *_mainCamera;
    const eng::Ray ray = camera.screenPointToRay(position);
    // Where the ray meets the object's plane, so the point stays under the finger away from the screen's
    // centre too (a length along the slanted ray falls short of the plane there).
    const float along = ray.direction.z;
    const float distance =
        eng::approxEqual(along, 0.0f) ? std::fabs(camera.position().z - depth) : (depth - ray.origin.z) / along;
    const eng::Vector3 point = ray.getPoint(distance);
    return {point.x, point.y, depth};
}

bool TouchManager::RaycastHitUI(eng::Vector2 pos) {
    // Casters can disappear along with their scenes. They are dropped first because the loop
    // dereferences each handle without testing it.
    std::erase_if(graphicRaycasters, [](const eng::Ref<eng::GraphicRaycaster>& c) { return c.isMissing(); });
    for (const auto& ref : graphicRaycasters) {
        std::vector<eng::RaycastResult> results;
        ref->raycast(pos, results);
        if (!results.empty()) return true;
    }
    return false;
}

bool TouchManager::TouchHitUI() {
    const eng::Input& in = eng::input();
    eng::Vector2 position;
    if (_isMobile) {
        const int count = in.touchCount();
        if (count == 0) return false;
        // With two touches, either finger on the interface is enough. With any other count above
        // zero, only the first touch is tested.
        if (count == 2) {
            eng::Vector2 second;
            if (!GetTouchPosition(0, position) || !GetTouchPosition(1, second)) return false;
            return RaycastHitUI(position) || RaycastHitUI(second);
        }
        return GetTouchPosition(0, position) && RaycastHitUI(position);
    }
    // With no key or button down there is nothing to test, so a hovering mouse is not reported
    // here. A keyboard key gets past this line, but GetTouchPosition still asks for mouse button
    // 0.
    if (!in.anyKey()) return false;
    return GetTouchPosition(0, position) && RaycastHitUI(position);
}

// Ids without a recorded priority count as -1 and so fall below the default of 0. The stable sort
// keeps the order of the ray query among equals: hits 7, 8, 9 with 7 at 0, 8 at 5 and 9 unrecorded
// become 8, 7, 9.
void TouchManager::sortByPriority(std::vector<int>& ids) const {
    auto priorityOf = [this](int id) {
        auto it = _touchPriority.find(id);
        return it == _touchPriority.end() ? -1 : it->second;
    };
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return priorityOf(a) > priorityOf(b); });
}

// The caller must have checked HasMainCamera. The query fills the shared _hitsInfo buffer, so hits
// beyond HitBufferSize are not seen. The ids are copied out, and a handler that causes another
// query cannot change the list being walked.
std::vector<int> TouchManager::hitIdsThrough(eng::Vector2 screenPoint) {
    const eng::Ray ray = _mainCamera->screenPointToRay(screenPoint);
    const int count = eng::Physics2D::rayHits2D(ray, std::span<eng::RayHit2D>(_hitsInfo));
    std::vector<int> ids;
    ids.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        if (const eng::SceneObject* hit = _hitsInfo[static_cast<std::size_t>(i)].sceneObject())
            ids.push_back(hit->instanceId());
    return ids;
}

std::vector<int> TouchManager::PressOrderAt(eng::Vector2 screenPoint) {
    if (!HasMainCamera()) return {};
    std::vector<int> ids = hitIdsThrough(screenPoint);
    // The same conditions that call checks before it runs a handler, so the list holds just the
    // ids whose press handler would be run. No handler runs here.
    std::erase_if(ids, [this](int id) {
        const auto it = _downButtons.find(id);
        return it == _downButtons.end() || !live(it->second.object);
    });
    sortByPriority(ids);
    return ids;
}

// The ids are not filtered by handler. Objects that registered nothing stay in the list, and call
// returns false for them, which lets a press pass on to the next id.
std::vector<int> TouchManager::GetOrderedHitIDs(int index) {
    eng::Vector2 position;
    if (!HasMainCamera() || !GetTouchPosition(index, position)) return {};
    std::vector<int> ids = hitIdsThrough(position);
    sortByPriority(ids);
    return ids;
}

std::vector<int> TouchManager::GetOrderedScrollIDs() {
    if (_isMobile || !HasMainCamera()) return {};
    // Reads the mouse directly because GetTouchPosition fails unless mouse button 0 is in use,
    // while the wheel is turned with no button down.
    std::vector<int> ids = hitIdsThrough(eng::input().mousePosition());
    std::erase_if(ids, [this](int id) { return !_scrollButtons.contains(id); });
    sortByPriority(ids);
    return ids;
}

// Dispatch.

// What a handler throws is logged, as the engine does for a script, and the touch step goes on: the
// gesture still ends, and the other finger's object is still told. A handler that threw counts as having
// taken the touch, so no other object is handed one this handler may have half acted on.
bool TouchManager::call(const Table& table, int id, eng::Vector2 position) {
    auto it = table.find(id);
    if (it == table.end() || !live(it->second.object)) return false;
    // A copy: the handler may change the tables.
    const TouchAction action = it->second.action;
    try {
        return action(position);
    } catch (...) {
        eng::logException(std::current_exception());
        return true;
    }
}

void TouchManager::callDouble(DoubleTable& table, const std::vector<int>& hits1,
                              const std::vector<int>& hits2, eng::Vector2 position1, eng::Vector2 position2) {
    // Picks, for one finger, the first hit in priority order that has an entry in this table. Hits
    // without one are passed over, so an object on top does not block the one below.
    auto firstWithHandler = [&table](const std::vector<int>& hits) {
        for (int id : hits)
            if (table.contains(id)) return id;
        return -1;
    };
    const int key1 = firstWithHandler(hits1);
    const int key2 = firstWithHandler(hits2);
    // Both fingers need an object with a handler for this gesture. If one has none, the other's
    // object is not told either.
    if (key1 == -1 || key2 == -1) return;
    for (int key : {key1, key2}) {
        // Looked up afresh for each key, since the first handler may have removed the second entry
        // or destroyed its object.
        auto it = table.find(key);
        if (it == table.end() || !live(it->second.object)) continue;
        const DoubleTouchAction action = it->second.action;
        try {
            action(position1, position2);
        } catch (...) {
            eng::logException(std::current_exception());
        }
    }
}

bool TouchManager::ButtonDown(int id, eng::Vector2 position) {
    return call(_downButtons, id, position);
}

// Callers pass _lastDownID unchecked, even at -1 for no owner: an id without an entry makes call
// return false and nothing runs. The same holds for cancel and drag.
bool TouchManager::ButtonUp(int id, eng::Vector2 position) {
    return call(_upButtons, id, position);
}

bool TouchManager::ButtonCancel(int id, eng::Vector2 position) {
    return call(_cancelButtons, id, position);
}

bool TouchManager::ButtonDrag(int id, eng::Vector2 position) {
    return call(_dragButtons, id, position);
}

bool TouchManager::ButtonScroll(int id, eng::Vector2 delta) {
    return call(_scrollButtons, id, delta);
}

void TouchManager::ButtonDoubleDown(const std::vector<int>& hits1, const std::vector<int>& hits2,
                                    eng::Vector2 position1, eng::Vector2 position2) {
    callDouble(_downDoubleButtons, hits1, hits2, position1, position2);
}

void TouchManager::ButtonDoubleExit(const std::vector<int>& hits1, const std::vector<int>& hits2,
                                    eng::Vector2 position1, eng::Vector2 position2) {
    callDouble(_exitDoubleButtons, hits1, hits2, position1, position2);
}

void TouchManager::ButtonPinch(const std::vector<int>& hits1, const std::vector<int>& hits2,
                               eng::Vector2 position1, eng::Vector2 position2) {
    callDouble(_pinchButtons, hits1, hits2, position1, position2);
}

bool TouchManager::SingleTouchBegan(eng::TouchPhase phase) {
    return phase == eng::TouchPhase::Began;
}

bool TouchManager::SingleTouchExit(eng::TouchPhase phase) {
    return phase == eng::TouchPhase::Ended || phase == eng::TouchPhase::Canceled;
}

bool TouchManager::Dragging(eng::TouchPhase phase) {
    return phase == eng::TouchPhase::Moved;
}

// One finger starting is enough, because the second usually lands while the first is already
// moving or resting.
bool TouchManager::DoubleTouchBegan(eng::TouchPhase p1, eng::TouchPhase p2) {
    return p1 == eng::TouchPhase::Began || p2 == eng::TouchPhase::Began;
}

// The gesture ends as soon as either finger lifts or is cancelled.
bool TouchManager::DoubleTouchExit(eng::TouchPhase p1, eng::TouchPhase p2) {
    return SingleTouchExit(p1) || SingleTouchExit(p2);
}

bool TouchManager::Pinching(eng::TouchPhase p1, eng::TouchPhase p2) {
    using eng::TouchPhase;
    return ((p1 == TouchPhase::Moved || p1 == TouchPhase::Stationary) && p2 == TouchPhase::Moved) ||
           p1 == TouchPhase::Moved || p2 == TouchPhase::Stationary;
}

void TouchManager::PrintAllRegisteredTouches() const {
    // The set lists an object once even if it is in several tables, and in ascending id order. The
    // two-finger tables are not read.
    std::set<int> ids;
    for (const Table* table : {&_scrollButtons, &_downButtons, &_upButtons, &_dragButtons, &_cancelButtons})
        for (const auto& [id, entry] : *table) ids.insert(id);
    CLog::Log("---------");
    for (int id : ids) CLog::Log(eng::format("{0}", id));
    CLog::Log(eng::format("{0}", static_cast<int>(ids.size())));
}

// The frame.

void TouchManager::onUpdate() {
    const eng::EventSystem* events = eng::EventSystem::current();
    // Short-circuiting spares the ray casts of TouchHitUI when an earlier test already rejects the
    // frame. Without an event system nothing is dispatched at all.
    if (!events || events->isPointerOverGameObject() || !_touchesEnabled || TouchHitUI()) return;
    if (_isMobile) {
        const int count = eng::input().touchCount();
        if (count == 2)
            twoFingerStep();
        else if (count == 1)
            oneFingerStep();
        // On a handheld, no touches or more than two reach neither step, and the mouse path is
        // never used.
        return;
    }
    mouseStep();
}

// _lastDownPos is left as it was, since the next accepted press writes it anew.
void TouchManager::resetGesture() {
    _dragActive = false;
    _dragDist = 0.0f;
    _lastDownID = -1;
}

void TouchManager::dragPastThreshold(eng::Vector2 point) {
    // The owner is asked again on every move past the threshold. As long as its handler returns
    // true, the camera is not involved.
    if (ButtonDrag(_lastDownID, point)) {
        _dragActive = true;
        return;
    }
    // An id of -1 means that no object took the press, or that ForceReleaseDragging dropped the
    // owner. Such a drag is not handed to the camera.
    if (_lastDownID == -1) return;
    CameraManager* camera = _cameraManager.get();
    if (!camera) return;
    // The touch-down is sent first, at the same point, so the camera gets a press before the drag
    // that follows from this hand-over.
    camera->OnTouchDown(point);
    camera->OnDrag(point);
    const eng::SceneObject* surface = camera->GetCameraTouchObject();
    // Ownership moves to the camera's touch object, so later drag and release calls look up its
    // handlers rather than those of the object first pressed. If there is no such object, the id
    // becomes -1 and the remaining moves are ignored.
    _lastDownID = surface ? surface->instanceId() : -1;
    _lastDownPos = point;
    _dragActive = true;
}

void TouchManager::oneFingerStep() {
    eng::Vector2 point;
    // Without a camera or a touch there is no current point, so the owner gets a cancel at the
    // last recorded position and the gesture ends.
    if (!GetWorldPos(0, point)) {
        ButtonCancel(_lastDownID, _lastDownPos);
        resetGesture();
        return;
    }
    const std::vector<int> hits = GetOrderedHitIDs(0);
    const eng::Touch& touch = eng::input().touch(0);
    switch (touch.phase) {
        case eng::TouchPhase::Began:
            // A handler that returns false passes the press on to the next object in priority
            // order; the first to return true becomes the owner and ends the search.
            for (int id : hits) {
                if (ButtonDown(id, point)) {
                    _lastDownID = id;
                    _lastDownPos = point;
                    break;
                }
            }
            break;
        case eng::TouchPhase::Moved:
            // Adds up the path travelled, not the distance from the press. Moves of 4, 4 and 3
            // total 11, so the third one starts the drag, while a total of exactly 10 does not.
            // Once passed, the threshold stays passed until resetGesture.
            _dragDist += touch.deltaPosition.magnitude();
            if (_dragDist > DragDistanceBufferDevice) dragPastThreshold(point);
            break;
        case eng::TouchPhase::Ended:
        case eng::TouchPhase::Canceled:
            // A drag may end anywhere and still counts as a release. Without one, the finger must
            // still be over the pressed object: if 7 was pressed and the hits are now just 9,
            // object 7 gets a cancel at its press position.
            if (_dragActive || containsId(hits, _lastDownID) || IGNORE_LASTTOUCHID)
                ButtonUp(_lastDownID, point);
            else
                ButtonCancel(_lastDownID, _lastDownPos);
            resetGesture();
            break;
        case eng::TouchPhase::Stationary:
            break;
    }
}

void TouchManager::release() {
    eng::Vector2 point;
    // The camera may have gone since the press; the owner is then sent a cancel at the recorded
    // position, as there is no current point for a release.
    if (GetWorldPos(0, point))
        ButtonUp(_lastDownID, point);
    else
        ButtonCancel(_lastDownID, _lastDownPos);
}

void TouchManager::mouseStep() {
    const eng::Input& in = eng::input();
    const bool pressed = in.mouseButtonDown(0);
    const bool released = in.mouseButtonUp(0);
    const bool held = in.mouseButton(0);
    // An active drag ends with no hit test, since the pointer may have left the object by now. The
    // test comes before the other branches so that none of them returns first.
    if (released && _dragActive) {
        release();
        resetGesture();
        return;
    }
    if (pressed) {
        for (int id : GetOrderedHitIDs(0)) {
            eng::Vector2 point;
            if (GetWorldPos(0, point) && ButtonDown(id, point)) {
                _lastDownID = id;
                _lastDownPos = point;
                break;
            }
        }
        // Returning here keeps the mouse movement of the press frame out of the drag distance.
        return;
    }
    if (held) {
        eng::Vector2 point;
        const float x = in.axis("Mouse X");
        const float y = in.axis("Mouse Y");
        // A button held over a still mouse does nothing, so drag handlers are called just for
        // frames with movement.
        if (!GetWorldPos(0, point) || (x == 0.0f && y == 0.0f)) return;
        // Path length again, but against the desktop threshold: steps of 0.06 and 0.06 make 0.12,
        // which passes 0.1.
        _dragDist += std::sqrt(x * x + y * y);
        if (_dragDist > DragDistanceBufferEditor) dragPastThreshold(point);
        return;
    }
    // With the button neither pressed, held nor released, the wheel is the only input left to look
    // at.
    if (!released) {
        const eng::Vector2 scroll = in.mouseScrollDelta();
        if (scroll.y == 0.0f) return;
        const std::vector<int> ids = GetOrderedScrollIDs();
        // Just the highest-ranked object gets the wheel. Its result is ignored, so unlike a press
        // the scroll is not offered to the next object.
        if (!ids.empty()) ButtonScroll(ids.front(), scroll);
        return;
    }
    // A release without a drag follows the rule of oneFingerStep: off the pressed object it is a
    // cancel, unless IGNORE_LASTTOUCHID is set.
    if (!containsId(GetOrderedHitIDs(0), _lastDownID) && !IGNORE_LASTTOUCHID)
        ButtonCancel(_lastDownID, _lastDownPos);
    else
        release();
    resetGesture();
}

// Neither reads nor writes the single-finger fields, so an owner recorded before the second finger
// landed is still there when oneFingerStep runs again.
void TouchManager::twoFingerStep() {
    const std::vector<int> hits1 = GetOrderedHitIDs(0);
    const std::vector<int> hits2 = GetOrderedHitIDs(1);
    eng::Vector2 p1, p2;
    const bool has1 = GetWorldPos(0, p1);
    const bool has2 = GetWorldPos(1, p2);
    if (!has1 || !has2) {
        ButtonDoubleExit(hits1, hits2, p1, p2);
        return;
    }
    const eng::TouchPhase phase1 = eng::input().touch(0).phase;
    const eng::TouchPhase phase2 = eng::input().touch(1).phase;
    // The order decides mixed phases. Began with Ended counts as a press, and Moved with Ended
    // counts as an exit; Pinching is also true for that last pair, so testing it earlier would
    // report a lifted finger as a pinch.
    if (DoubleTouchBegan(phase1, phase2)) {
        if (!hits1.empty() && !hits2.empty()) ButtonDoubleDown(hits1, hits2, p1, p2);
    } else if (DoubleTouchExit(phase1, phase2)) {
        ButtonDoubleExit(hits1, hits2, p1, p2);
    } else if (Pinching(phase1, phase2) && !hits1.empty() && !hits2.empty()) {
        ButtonPinch(hits1, hits2, p1, p2);
    }
}

}  // namespace Quorrel::Groundwell
