#pragma once
// The caterpillar leaf: the food of a hungry caterpillar, standing in the leaf slot of its room. The
// player drags it onto the caterpillar; released within about 2.83 of the caterpillar it shrinks away and
// the caterpillar is fed, once; released farther it glides back to its place. A drag held still for more
// than a second is released.
//
// Its state machine is the engine animator of its object, over the controller `CaterpillarLeafController`
// ("GrowingIn", "Idling", "Dragging", "GrowingOut", "Returning"); the leaf sets the controller's four
// bool parameters and acts on its current state each fixed step. The scale animations are routines of
// the leaf, so none outlives it. A component made by its kind's template factory; main thread only.
#include <map>
#include <string>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class Animator;
class SceneObject;
}  // namespace eng
namespace VerrinGamePlatform::Managers {
class RoomManager;
}

namespace Glissom::Entities {

class CaterpillarLeafEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<CaterpillarLeafEntity> {};
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;

    // The shipped template: the entity and its animator on the root, the moving part "LeafContainer"
    // with the leaf's sprite below it.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    // The rooms' slots first, then the base's collaborators.
    using Inject = EntityDeps<RoomManager&>;
    template <class... Base>
    void Init(RoomManager& roomManager, Base&&... base) {
        InitOwn(roomManager);
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(RoomManager& roomManager);

    // ---- Fields ----

    eng::Vector3 _startPosition;
    eng::Vector3 _endPosition;
    // Squared 2D distance to the end under which the leaf is at the caterpillar.
    float _eatDistance = 8.0f;
    float _animationTime = 0.125f;
    // Squared tolerance for being at the start and at a scale; 0 while touched.
    float _clampDistance = 0.001f;
    // The part of the remaining way back covered per fixed step.
    float _returnSpeed = 0.25f;
    eng::Vector2 _maxScale{1.5f, 1.5f};
    eng::Vector2 _minScale{1.0f, 1.0f};
    bool initialised = false;
    Action onFeedComplete;
    Action onDragStarted;
    Action onDragEnded;
    bool _dragging = false;
    static constexpr float DRAG_TIMEOUT_ALLOWANCE = 1.0f;
    float _currentDragStallTime = 0.0f;
    eng::Ref<eng::SceneObject> leafContainer;
    eng::Ref<eng::Animator> _leafFSM;
    float _originalClampDistance = 0.0f;
    static const std::map<std::string, std::string>& states();

    // ---- Operations ----

    void SetupLeaf(eng::Vector3 endPosition, Action onDragStart, Action onDragEnd, Action onFeed);
    void SetLeafReady() {}
    // Only an idle, interactable leaf takes a touch.
    bool CanTouch() const;
    bool OnTouchDown(eng::Vector2 position);
    bool OnTouchUp(eng::Vector2 position);
    bool OnTouchCancelled(eng::Vector2 position);
    // Follows the finger: the container goes to the touch's point in the world.
    bool OnTouchDrag(eng::Vector2 position);
    // The drag's move to a world point (z 0); the touch handler's own step.
    void DragTo(eng::Vector3 worldPoint);
    // The animator's current state by its full name; empty without one.
    std::string CurrentState() const;

    void ShowGrowingInAnimation();
    void ShowScalingUpAnimation();
    void ShowGrowingOutAnimation();
    void ShowScalingDownAnimation();
    // Scales the container from one scale to another over the animation time (sinusoidal out), then
    // runs the action; first stops every routine of the leaf.
    void ShowAnimation(eng::Vector3 from, eng::Vector3 to, Action onComplete);

protected:
    void onStart() override;
    void onFixedUpdate() override;
    void onUpdate() override;

private:
    void OnOwnCleanup();
    void SetBool(const char* name, bool value);
    bool GetBool(const char* name) const;
    bool AtScale(eng::Vector2 scale) const;
    // A scale animation between two scales, "animating" set while it runs; at its end the scale is the
    // target's, z kept or 0.
    void ScaleBetween(eng::Vector2 from, eng::Vector2 to, bool keepZ);
    eng::Routine ScaleRoutine(eng::Vector3 from, eng::Vector3 to, Action onComplete);

    RoomManager* _rooms = nullptr;
    // Fed once: the grow-out ends the leaf.
    bool _fed = false;
};

}  // namespace Glissom::Entities
