/*
 * Runs a leaf that is dragged to a caterpillar and eaten. Touch handlers set animator flags and
 * move the container, the shared controller turns the flags into a state, and the fixed step
 * starts the scaling or gliding that belongs to that state. "animating" links the two sides: it is
 * set when a scaling starts and cleared at its end, which lets the next one begin. Nothing moves
 * by itself until SetupLeaf has supplied the end position and the callbacks.
 */
#include "game/Entities/CaterpillarLeafEntity.h"


#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "Groundwell/Camera/TouchManager.h"
#include "audio/IAudioController.h"
#include "engine/Animation/Animator.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/CaterpillarLeafController.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/RoomManager.h"

namespace Glissom::Entities {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;

namespace {

// Skips the root, so limits must be squared too: 2 across and 2 up gives 8, the default eat
// distance. Depth is left out because dragging puts the container at z 0 wherever the end points
// lie.
float SquaredDistance2D(eng::Vector3 a, eng::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

const std::map<std::string, std::string>& CaterpillarLeafEntity::states() {
    static const std::map<std::string, std::string> names = {
        {"GO", "GrowingOut"}, {"GI", "GrowingIn"}, {"D", "Dragging"}, {"R", "Returning"}, {"I", "Idling"}};
    return names;
}

void CaterpillarLeafEntity::InitOwn(RoomManager& roomManager) { _rooms = &roomManager; }

void CaterpillarLeafEntity::onStart() {
    OnCleanup.add(eng::bind(this, &CaterpillarLeafEntity::OnOwnCleanup));
    // The root stays at this place while only the container is dragged, so this is where a
    // released leaf returns to.
    _startPosition = sceneObject().transform().position();
    // Zero scale differs from _minScale, which is what makes the first GrowingIn step start the
    // growth.
    if (eng::SceneObject* container = leafContainer.get()) container->transform().setLocalScale({0.0f, 0.0f, 0.0f});
    // A touch sets the tolerance to 0, so the normal value is kept here for the release to
    // restore.
    _originalClampDistance = _clampDistance;
    const int priority = VerrinConstants::touchPriorityDraggableEntity;
    _touchManager->RegisterDownButtonAction(sceneObject(), eng::bindFunc(this, &CaterpillarLeafEntity::OnTouchDown),
                                            priority);
    _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &CaterpillarLeafEntity::OnTouchUp),
                                          priority);
    _touchManager->RegisterCancelledButtonAction(
        sceneObject(), eng::bindFunc(this, &CaterpillarLeafEntity::OnTouchCancelled), priority);
    _touchManager->RegisterDragButtonAction(sceneObject(), eng::bindFunc(this, &CaterpillarLeafEntity::OnTouchDrag),
                                            priority);
    setTicks(eng::TickFixedUpdate | eng::TickUpdate);
}

void CaterpillarLeafEntity::OnOwnCleanup() {
    if (_rooms != nullptr) _rooms->RemoveEntityFromSlot(*this, SlotType::leaf, std::nullopt, false, false, false);
}

void CaterpillarLeafEntity::SetupLeaf(eng::Vector3 endPosition, Action onDragStart, Action onDragEnd,
                                      Action onFeed) {
    _endPosition = endPosition;
    onDragStarted = std::move(onDragStart);
    onDragEnded = std::move(onDragEnd);
    onFeedComplete = std::move(onFeed);
    // Set last: the fixed step does nothing before this, so it never works with an unset end
    // position.
    initialised = true;
}

std::string CaterpillarLeafEntity::CurrentState() const {
    const eng::Animator* animator = _leafFSM.get();
    return animator != nullptr ? animator->currentStateInfo().name : std::string();
}

bool CaterpillarLeafEntity::CanTouch() const { return CurrentState() == "Idling" && GameEntityInteractable(); }

void CaterpillarLeafEntity::SetBool(const char* name, bool value) {
    if (eng::Animator* animator = _leafFSM.get()) animator->setBool(eng::Animator::stringToHash(name), value);
}

bool CaterpillarLeafEntity::GetBool(const char* name) const {
    const eng::Animator* animator = _leafFSM.get();
    return animator != nullptr && animator->getBool(eng::Animator::stringToHash(name));
}

// Without a container it answers true, so no scaling is asked for. With the default 0.001, a scale
// of 1.02 on both axes matches 1.0 (0.0008) and 1.03 does not (0.0018). The comparison includes
// equality because the tolerance is 0 during a touch, when only an exact scale can match.
bool CaterpillarLeafEntity::AtScale(eng::Vector2 scale) const {
    const eng::SceneObject* container = leafContainer.get();
    if (container == nullptr) return true;
    const eng::Vector3 now = container->transform().localScale();
    const float dx = now.x - scale.x, dy = now.y - scale.y;
    return dx * dx + dy * dy <= _clampDistance;
}

void CaterpillarLeafEntity::onFixedUpdate() {
    eng::SceneObject* container = leafContainer.get();
    if (!initialised || container == nullptr || _fed) return;
    eng::Transform& transform = container->transform();
    const eng::Vector3 at = transform.position();
    const float toStart = SquaredDistance2D(_startPosition, at);
    // Both flags are refreshed here only, so the controller judges a release by the position at
    // the latest fixed step.
    SetBool("atStartingPosition", toStart < _clampDistance);
    SetBool("atEndingPosition", SquaredDistance2D(_endPosition, at) < _eatDistance);
    const std::string state = CurrentState();
    const bool animating = GetBool("animating");
    if (state == "GrowingIn") {
        if (!AtScale(_minScale) && !animating) ShowGrowingInAnimation();
    } else if (state == "Dragging") {
        // The callback shares the scale test, so it runs once per drag: when the scaling ends the
        // scale is exactly _maxScale and the test fails from then on.
        if (!AtScale(_maxScale) && !animating) {
            if (onDragStarted) onDragStarted();
            ShowScalingUpAnimation();
        }
    } else if (state == "GrowingOut") {
        // A scale-up still running at the release finishes first. This path does not run
        // onDragEnded; the feeding callback takes its place.
        if (!animating) ShowGrowingOutAnimation();
    } else {
        // Covers Idling and Returning. After a drag the leaf is still enlarged, so the first step
        // that finds no scaling under way reports the end of the drag and shrinks it.
        if (!AtScale(_minScale) && !animating) {
            if (onDragEnded) onDragEnded();
            ShowScalingDownAnimation();
        }
        if (state == "Returning") {
            // Each step covers a quarter of what is left, so 4 units become 3, then 2.25, and
            // would never reach 0. Once the squared distance is within the tolerance, about 0.03
            // units, the leaf snaps home, and the next step raises "atStartingPosition" to end the
            // return.
            if (toStart > _clampDistance) {
                const float part = std::clamp(_returnSpeed, 0.0f, 1.0f);
                transform.setPosition(at + (_startPosition - at) * part);
            } else {
                transform.setPosition(_startPosition);
            }
        }
    }
}

void CaterpillarLeafEntity::onUpdate() {
    if (!_dragging) return;
    // Each drag event refills this time, so it runs out only when the events stop. OnTouchUp then
    // clears _dragging, which stops the countdown.
    _currentDragStallTime -= eng::engine().time().delta;
    if (_currentDragStallTime >= 0.0f) return;
    // Held still too long: the drag ends as a release where the leaf is.
    _touchManager->ForceReleaseDragging();
    const eng::SceneObject* container = leafContainer.get();
    const eng::Vector3 at = container != nullptr ? container->transform().position() : eng::Vector3{};
    OnTouchUp({at.x, at.y});
}

// ---- Touch ----

bool CaterpillarLeafEntity::OnTouchDown(eng::Vector2) {
    if (!CanTouch()) return false;
    SetBool("touchesDown", true);
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Caterpillar/Caterpillar_Pickup_Leaf");
    // With a tolerance of 0 the strict test for the start position cannot pass, so a held leaf
    // does not count as being home.
    _clampDistance = 0.0f;
    return CanTouch();
}

bool CaterpillarLeafEntity::OnTouchDrag(eng::Vector2) {
    _dragging = true;
    // Refilled even when no world point is found below, so a missed point does not count as
    // holding still.
    _currentDragStallTime = DRAG_TIMEOUT_ALLOWANCE;
    if (const eng::SceneObject* container = leafContainer.get()) {
        bool found = false;
        const eng::Vector3 point = _touchManager->GetTouchWorldPosition(*container, found);
        if (found) DragTo(point);
    }
    return true;
}

void CaterpillarLeafEntity::DragTo(eng::Vector3 worldPoint) {
    if (eng::SceneObject* container = leafContainer.get())
        container->transform().setPosition({worldPoint.x, worldPoint.y, 0.0f});
}

bool CaterpillarLeafEntity::OnTouchUp(eng::Vector2) {
    _dragging = false;
    SetBool("touchesDown", false);
    // Must be restored before the leaf glides back: with 0 it would keep closing in on the start
    // without being accepted there.
    _clampDistance = _originalClampDistance;
    return true;
}

// Being cancelled counts as a release, so a leaf that is within eating distance at that moment
// still feeds the caterpillar.
bool CaterpillarLeafEntity::OnTouchCancelled(eng::Vector2 position) { return OnTouchUp(position); }

// ---- Scale animations ----

void CaterpillarLeafEntity::ScaleBetween(eng::Vector2 from, eng::Vector2 to, bool keepZ) {
    // Raised before the routine starts, so the following fixed steps do not start the same scaling
    // again.
    SetBool("animating", true);
    // The callback holds the leaf by reference handle and looks it up at the end, as the leaf may
    // be gone by then.
    const eng::Ref<CaterpillarLeafEntity> self(this);
    ShowAnimation({from.x, from.y, 0.0f}, {to.x, to.y, 0.0f}, [self, to, keepZ] {
        CaterpillarLeafEntity* me = self.get();
        if (me == nullptr) return;
        me->SetBool("animating", false);
        if (eng::SceneObject* container = me->leafContainer.get()) {
            const float z = keepZ ? container->transform().localScale().z : 0.0f;
            container->transform().setLocalScale({to.x, to.y, z});
        }
    });
}

void CaterpillarLeafEntity::ShowGrowingInAnimation() { ScaleBetween({0.0f, 0.0f}, _minScale, true); }

void CaterpillarLeafEntity::ShowScalingUpAnimation() { ScaleBetween(_minScale, _maxScale, false); }

void CaterpillarLeafEntity::ShowGrowingOutAnimation() {
    SetBool("animating", true);
    const eng::SceneObject* container = leafContainer.get();
    // Starts from the present scale, so the shrinking has no jump whatever size the leaf was
    // released at.
    const eng::Vector3 from = container != nullptr ? container->transform().localScale() : eng::Vector3{};
    const eng::Ref<CaterpillarLeafEntity> self(this);
    ShowAnimation(from, {0.0f, 0.0f, 0.0f}, [self] {
        CaterpillarLeafEntity* me = self.get();
        if (me == nullptr || me->_fed) return;
        // Once per leaf: the leaf ends with its feeding.
        me->_fed = true;
        me->SetBool("animating", false);
        // A copy, so the action outlives the leaf's own member if the feeding destroys the leaf
        // while it runs.
        Action fed = me->onFeedComplete;
        if (fed) fed();
        // The feeding may already have removed the leaf, so the handle is looked up again and a
        // pending destruction is not followed by a second cleanup.
        if (CaterpillarLeafEntity* still = self.get(); still != nullptr && !still->sceneObject().isPendingDestroy())
            still->Cleanup();
    });
}

void CaterpillarLeafEntity::ShowScalingDownAnimation() { ScaleBetween(_maxScale, _minScale, false); }

void CaterpillarLeafEntity::ShowAnimation(eng::Vector3 from, eng::Vector3 to, Action onComplete) {
    // A stopped routine does not reach its completion action, so a scaling cut off here leaves
    // "animating" to be cleared by its successor. The fixed step avoids this by starting one only
    // while the flag is down.
    stopAllRoutines();
    startRoutine(ScaleRoutine(from, to, std::move(onComplete)));
}

eng::Routine CaterpillarLeafEntity::ScaleRoutine(eng::Vector3 from, eng::Vector3 to, Action onComplete) {
    float elapsed = 0.0f;
    for (;;) {
        elapsed += eng::engine().time().delta;
        // A time of 0 or less finishes in the first pass instead of dividing by it.
        const float progress = _animationTime > 0.0f ? std::min(1.0f, elapsed / _animationTime) : 1.0f;
        // Fast at first, then slowing: halfway through, sin(45°) is about 0.71, so growing from
        // 1.0 to 1.5 has already reached about 1.35.
        const float eased = std::sin(progress * std::numbers::pi_v<float> / 2.0f);
        if (eng::SceneObject* container = leafContainer.get())
            container->transform().setLocalScale(from + (to - from) * eased);
        if (progress >= 1.0f) break;
        co_yield nullptr;
    }
    if (onComplete) onComplete();
}

// ---- Template ----

VerrinGamePlatform::Installers::ObjectTemplate CaterpillarLeafEntity::Template() {
    return {"CaterpillarLeaf", [](eng::SceneObject& root) {
                auto& leaf = root.addComponent<CaterpillarLeafEntity>();
                // The touch routing finds the leaf, to drag it, by its shape.
                root.addComponent<eng::BoxShape2>().size = {1.5f, 1.5f};
                auto& animator = root.addComponent<eng::Animator>();
                animator.setController(CaterpillarLeafController::Shared());
                // Touches depend on this link: without an animator the state name is empty, and
                // CanTouch accepts only "Idling".
                leaf._leafFSM = animator;
                eng::SceneObject& container = root.createChild("LeafContainer");
                container.createChild("Leaf").addComponent<eng::SpriteRenderer>();
                leaf.leafContainer = container;
            }};
}

}  // namespace Glissom::Entities
