#pragma once
// A pollen-flower bee: it wanders from room to room and, sent by its ability to a pollen flower, flies
// there, settles on it and bobs with the flower's working animation until the flower is harvested. The
// bumblebee and the carpenter bee differ only in their animation set and their ability id
// (SetupParameters). Its behaviour is a six-state machine (the platform's `EntityStateMachine`) driven by
// flags that touches, flights and the flower set; the frame step recomputes them, so at most one
// transition happens per frame.
//
// The ability cools down on the wall clock (`abilityTimeStamp`, `abilityInUse` in its record); the status
// panel uses it, recharges it with hard currency (spent through the player inventory, so the server's
// ledger follows the save) or hurries it by 30 minutes with a watched video.
//
// The class is split by concern: PollenFlowerBeeEntity.cpp (start-up, state machine, wandering, work on a
// flower, cooldown) and PollenFlowerBeeEntityDisplay.cpp (animations, bob, facing, glow, touch, panel,
// recharge).
//
// A component on its entity's object, made by its kind's template factory; its subscriptions are scoped
// connections, its flower callbacks and movement ends are handle-bound, and its waits are routines of its
// own object, so none outlives it. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "game/Entities/EntityDeps.h"
#include "game/Entities/IPollenFlowerWorker.h"
#include "platform/Entities/EntityStateMachine.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class BoxShape2;
class SceneObject;
}  // namespace eng
namespace VerrinGamePlatform::Entities {
class IGameEntityMovementController;
}
namespace VerrinGamePlatform::Managers {
class AbilityManager;
class EntityManager;
class RoomManager;
}  // namespace VerrinGamePlatform::Managers

namespace Glissom::Entities {

class PollenFlowerEntity;

class PollenFlowerBeeEntity : public VerrinGamePlatform::Entities::GameEntity, public IPollenFlowerWorker {
public:
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using AbilityManager = VerrinGamePlatform::Managers::AbilityManager;
    using EntityStateMachine = VerrinGamePlatform::Entities::EntityStateMachine;

    // Without the ability rules the bee has no cooldown and its panel's button does nothing.
    using Inject = EntityDeps<RoomManager&, eng::Optional<AbilityManager>>;
    template <class... Base>
    void Init(RoomManager& roomManager, AbilityManager* abilityManager, Base&&... base) {
        InitOwn(roomManager, abilityManager);
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(RoomManager& roomManager, AbilityManager* abilityManager);

    // A kind's template around its entity: the touch box on the root, the skeleton of the animation set
    // (the fourteen actions, each kind's skin) and the ability glow.
    static void BuildTemplate(eng::SceneObject& root, PollenFlowerBeeEntity& entity,
                              const char* animationName);

    // ---- Constants ----

    static constexpr int MIN_HOVER_TIME = 10;
    static constexpr int MAX_HOVER_TIME = 20;
    static constexpr float WORKING_Z_POS = -42.0f;
    static constexpr float FLYING_APPROX_Z_POS = -40.0f;
    static constexpr float INTERACTION_APPROX_Z_POS = -42.0f;
    // Seconds, despite the name.
    static constexpr std::int64_t VIDEO_HURRY_MINUTES = 1800;

    // ---- Fields ----

    eng::Ref<eng::BoxShape2> hitBox;
    eng::Ref<eng::SceneObject> abilityGlow;
    std::string _animationName;
    std::string _abilityID;
    std::optional<eng::Vector3> targetLocation;
    eng::Ref<PollenFlowerEntity> _targetWorkEntity;
    eng::RoutineHandle _hoverRoutine;
    eng::RoutineHandle _delayLaughRoutine;
    eng::RoutineHandle _delaySeekRoutine;
    eng::RoutineHandle _attachRoutine;
    eng::RoutineHandle _workRoutine;
    eng::RoutineHandle _abilityGlowRoutine;
    eng::RoutineHandle _initialFlyUpRoutine;
    float _stateTime = 0.0f;
    bool _takeOff = true;
    bool _touchesDown = false;
    bool dragging = false;
    int workChecks = 0;
    eng::Vector2 _hoverStartPosition;
    eng::Vector3 _baseWorkOffset{0.0f, 1.75f, 0.0f};
    float _initialFlyUpScalar = 1.3f;
    std::map<std::string, std::string> anim;
    float laughLength = 0.0f;
    bool disableAI = false;
    std::string _currentState = "None";
    EntityStateMachine _fsm;
    // The machine's own condition flags, in the order SetupFSM makes them.
    bool* _conditionFlags = nullptr;

    // ---- Interfaces ----

    void StartWorkSeek(const std::string& workTarget) override;
    bool IsFlying() const { return _currentState == "FlyToLocation"; }
    bool StateInteractable() const;
    bool IsRecharging() const { return data.abilityInUse; }
    virtual void SetupParameters() {}
    void RefreshAbilityInUse();
    void RefreshAbilityGlow();
    const std::string& _targetWorkID() const;
    eng::Vector3 _workOffset() const;
    void EmptyFunc() {}
    void OnStatusPanelSpotlight(bool) override {}
    // The room a wandering bee (and the bee-fly) flies to next: a low-population room away from the
    // butterflies' flights and hovers, outside the mission rooms, the perched butterflies' rooms and the
    // rooms the bees (and, when asked, the bee-flies) are in or flying to.
    static std::pair<int, eng::Vector2> RandomRoomAwayFromCreatures(
        RoomManager& rooms, VerrinGamePlatform::Managers::EntityManager& entities, bool withBeeFlies);
    // The end of a wanderer's hover: for a draw of 50 or below (of 1 to 99) it stays, and none is given;
    // above, it migrates to such a room's point, interruptibly, ending with onArrived, and the point is given.
    static std::optional<eng::Vector3> FlyOnAfterHover(
        GameEntity& flyer, RoomManager& rooms, VerrinGamePlatform::Managers::EntityManager& entities,
        VerrinGamePlatform::Entities::IGameEntityMovementController& movement, bool withBeeFlies,
        Action onArrived);
    // The ability's time left for this bee (0 without the ability rules).
    std::int64_t AbilityTimeLeft() const;

    // ---- Animation (PollenFlowerBeeEntityDisplay.cpp) ----

    void PlayHoverAnimation(bool playSmile, bool scheduleLaugh);
    void StopHoverAnimation();
    void PlayFlyUpAnimation();
    void PlayFlyAnimation();
    void PlayWorkAnimation();
    void PlayReadyAnimation();
    void PlaySmileAnimation();
    void Smile(int smileType, int numSmiles);
    void PlayLaughAnimation();
    void Laugh();
    // The action playing on track 0.
    std::string CurrentAction() const;

    // ---- Facing ----

    void UpdateMovingInfo(eng::Vector2 movingVector, float speed) override;
    void SwitchDisplayFlying(eng::Vector2 movingVector);
    void SwitchDisplayForMovementVector(float dirAngle);
    void FlipScaleX();

    // ---- Glow ----

    void StopAbilityGlowRoutine();

    // ---- Touch ----

    bool OnTouchDown(eng::Vector2 touchPosition);
    bool OnTouchDrag(eng::Vector2 touchPosition);
    bool OnTouchExit(eng::Vector2 touchPosition);
    void CleanDragging();

    // ---- Panel and ability ----

    void SetUpBumbleBeeStatusPanel();
    void HighlighAbility();
    // With too little hard currency the buy dialog opens and nothing changes; a cost above 0 asks first.
    // A confirmation that comes when the ability is no longer recharging spends nothing.
    void RechargeAbilityWithHC(Action OnComplete, bool free);
    void RechargeAbility();
    void VideoHurryButton();

    // ---- Movement ends ----

    void OnMovementComplete();
    void OnWorkSeekComplete();
    void OnFlowerReadyToHarvest();
    void OnFlowerHarvest();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void SetupFSM();
    void SaveRecord();
    void FrameStep(float deltaTime);
    void UpdateParameters();
    void HoverUpdate();
    void WorkingEnter();
    void SetDepth(float z);
    void OnOwnCleanup();
    void OnAbilityUsedByBee();
    void FinishWork();
    void StartWorkRoutine();
    void StopRoutineIfRunning(eng::RoutineHandle& handle);
    // The flower the record names, when it lives.
    PollenFlowerEntity* TargetFlower() const;
    bool FlowerNotReady(const PollenFlowerEntity& flower, int minimumTimeLeft) const;
    void Run(std::initializer_list<std::pair<const char*, int>> sequence);
    void StartBob();
    eng::Routine BobRoutine();
    eng::Routine WorkRoutine(float wait);
    eng::Routine LaughRoutine(float wait);
    eng::Routine SeekAgainRoutine(std::string workTarget);
    eng::Routine DelayedMigrateRoutine();
    eng::Routine AbilityGlowRoutine(eng::Ref<eng::SceneObject> GO, float angle, eng::Vector3 axis,
                                    float duration);
    void SpendRecharge(int cost, const Action& OnComplete);

    RoomManager* _rooms = nullptr;
    AbilityManager* _abilities = nullptr;
    eng::Connection _abilityConnection;
    bool _started = false;
};

}  // namespace Glissom::Entities
