#pragma once
// Moves entities through the garden for the creatures that fly or walk: drags an entity after the
// player's finger, and migrates one to a point or along waypoints, straight from room to room or along a
// curve. Each entity (by GUID) has at most one current movement, stepped once a frame by a routine on the
// shared runner, and at most one waiting movement that takes over once the current one has stopped. Each
// frame the entity's position is written and the entity told its heading and speed; at its end a
// movement's completion callback runs. A replaced or cancelled movement ends on its next frame without
// its callback. Dragged butterflies report the yards they travel.
//
// One plain object per game scene. Its routines run on the shared runner and look at this object only
// while it lives (it stops them when it goes); entities are held by handle, and a movement whose entity
// has gone ends without its callback. Walls are tested only while ignoreWallsAndCollisions is cleared;
// the garden ignores walls and collisions. Main thread only.
//
// Route building lives in GameEntityMovementRoutes.cpp.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/IGameEntityMovementController.h"

namespace Gatewise {
class CoroutineManager;
}
namespace Quorrel::Groundwell {
class TouchManager;
}
namespace VerrinGamePlatform::Effects {
class DragTrailTemplate;
}
namespace VerrinGamePlatform::Managers {
class IEffectManager;
class IEntitySpawnManager;
class IPollenManager;
class RoomManager;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::Entities {

class GameEntityMovementController : public IGameEntityMovementController {
public:
    using Route = std::vector<eng::Vector2>;

    struct MovementCommand {
        eng::Ref<GameEntity> _entity;
        float _speed = 0.0f;
        MovementType _type = MovementType::dragging;
        bool _interruptible = false;
        // Shared by every copy of the record, so the stepping routine's copy extends the stored route.
        std::shared_ptr<Route> _routeNodes = std::make_shared<Route>();
        std::int32_t _reachedPointIndex = 0;
        Action _OnFinish;
        bool _finished = false;
        eng::Ref<Effects::DragTrailTemplate> _dragTrail;
        MigrationType _migrationType = MigrationType::BASIC;
        float _migrationLerp = 0.0f;
        float _lerpSpeed = 0.0f;
        // Tells the stored record of a movement from its replacement's (each command made gets its own).
        std::uint64_t _id = 0;

        MovementCommand() = default;
        MovementCommand(GameEntity& entity, float speed, MovementType type, bool interruptible, Action OnFinish,
                        MigrationType migrationType);

        bool _reachedEnd() const;
        void ReachNextNode();
        // Lets the trail finish its particles and go, and forgets it.
        void DestroyTrailAfterLifeTime();
        void SetDragTrailPos(eng::Vector3 position);
    };

    // The least touch travel before a drag adds a node, the push-back of wall corrections, curve samples
    // per unit of route length, world units per yard.
    static constexpr float _movementMinDistance = 0.5f;
    static constexpr float _correctionMod = 1.25f;
    static constexpr float _segDistance = 1.0f;
    static constexpr float UNIT_IN_YARD = 9.14f;
    // Draws debug curves only.
    bool DEBUG = false;
    // The game's setting (true): no wall step runs. Cleared, drags keep inside the outer wall and out of
    // obstacles and locked expansions.
    bool ignoreWallsAndCollisions = Constants::VerrinConstants::IgnoreWallsAndCollisions;

    using Inject = eng::Deps<Gatewise::CoroutineManager&, Managers::RoomManager&, Managers::IEffectManager&,
                             Quorrel::Groundwell::TouchManager&, Managers::IPollenManager&,
                             Managers::IEntitySpawnManager&>;

    GameEntityMovementController() = default;
    GameEntityMovementController(const GameEntityMovementController&) = delete;
    GameEntityMovementController& operator=(const GameEntityMovementController&) = delete;
    ~GameEntityMovementController() override;

    void Init(Gatewise::CoroutineManager& coroutineManager, Managers::RoomManager& roomManager,
              Managers::IEffectManager& effectManager, Quorrel::Groundwell::TouchManager& touchManager,
              Managers::IPollenManager& pollenManager, Managers::IEntitySpawnManager& entitySpawnManager);

    // ---- Drags ----
    void DragEntity(GameEntity& entity, float speed, bool interruptible, Action onFinish);
    void DragEntity(const std::string& guid, GameEntity& entity, float speed, bool interruptible,
                    Action onFinish) override;
    void QueueDrag(const std::string& guid, GameEntity& entity, float speed, bool interruptible, Action onFinish);
    void PlayDrag(const std::string& guid, GameEntity& entity, float speed, bool interruptible, Action onFinish);
    MovementCommand ComputeDrag(GameEntity& entity, float speed, bool interruptible, Action onFinish);
    // Adds the touch point to the route when it has moved far enough (always when forced); without a touch
    // the drag's trail ends and the dragged entity is forgotten.
    void AddMousePositionToDragRoute(MovementCommand& command, bool forceAdd);
    void CancelDrag(MovementCommand& command);
    void DragEntityEnded(GameEntity* entity) override;

    // ---- Migrations ----
    void MigrateEntity(const std::string& guid, GameEntity& entity, float speed, bool interruptible,
                       eng::Vector3 target, const std::optional<Points>& routePoints, Action onFinish,
                       bool curveRoute) override;
    void MigrateEntity(const std::string& guid, GameEntity& entity, float speed, bool interruptible,
                       const Points& routePoints, Action onFinish, MigrationType type) override;
    void MigrateEntity(const std::string& guid, GameEntity& entity, float speed, bool interruptible,
                       eng::Vector3 target, Action onFinish, MigrationType type) override;
    MovementCommand ComputeMigration(GameEntity& entity, float speed, bool interruptible, const Points& routePoints,
                                     Action onFinish, MigrationType type);
    MovementCommand ComputeMigration(GameEntity& entity, float speed, bool interruptible, eng::Vector3 target,
                                     Action onFinish, MigrationType type);
    void ComputeBasicMigration(float speed, int reachedIndex, eng::Vector2 start, eng::Vector2 end, int startRoomID,
                               int endRoomID, Route& route, float& lerpSpeed);
    void ComputeCurveMigration(float speed, int reachedIndex, eng::Vector2 start, eng::Vector2 end,
                               int startRoomID, int endRoomID, Route& route, float& lerpSpeed);
    // One weight per node: 1, raised at sharp turns that come close in angle to another turn; the end
    // weights follow the raised ones.
    static std::vector<float> ComputeBezierWeights(const Route& routeNodes);
    // Speed over the segment after the reached node; half the speed without one.
    static float ComputeLerpSpeed(float speed, int reachedIndex, const Route& route);

    // ---- Control and queries ----
    static bool ValidMovement(const MovementCommand& command);
    void DeQueueMovement(const std::string& guid);
    void StopMovementCommand(const std::string& guid);
    void ForceCancelMovement(GameEntity& entity);
    void ForceCancelMovement(const std::string& guid, GameEntity& entity) override;
    bool EntityInOrAwaitingMovement(const std::string& guid) const override;
    bool EntityAlreadyInMovement(const std::string& guid) const override;
    bool EntityMovementInterruptible(const std::string& guid) const override;
    bool MovementInterrupted(const std::string& guid) const override;
    int EntityRouteNodes(const std::string& guid) const override;
    // Read through the entity's own slot, without the GUID's text: the entity's handle finds it.
    int OwnRouteNodes(const GameEntity& entity) const override;
    eng::Routine PlayMovementCommand(std::string guid, MovementCommand command);

    // Dragged butterfly distance not yet reported, in yards.
    float TotalDistance() const { return _totalDist; }

private:
    enum class Start { Play, Queue, Drop };
    Start HowToStart(const std::string& guid) const;
    MovementCommand MakeCommand(GameEntity& entity, float speed, MovementType type, bool interruptible,
                                Action onFinish, MigrationType migrationType);
    // The command becomes the current one and its routine starts; an invalid one is not started and
    // reported false.
    bool Play(const std::string& guid, MovementCommand command);
    // Queued behind the current movement (which it removes) or played; one that cannot be built
    // finishes at once.
    void StartMigration(const std::string& guid, MovementCommand command, bool queue);
    // The curve through the corners, one sample per unit of their length, from start to end; the corners
    // themselves when that is under one unit.
    static Route CurveThrough(const Route& corners, eng::Vector2 start, eng::Vector2 end);
    // The open rooms' path, else the path over every room.
    std::vector<int> RoomPath(int startRoomID, int endRoomID);
    void PlayMigrationMovement(MovementCommand& command, eng::Vector2 world, eng::Vector2& position,
                               eng::Vector2& direction, float& speed) const;
    void PlayDragMovement(MovementCommand& command, eng::Vector2 world, eng::Vector2& position,
                          eng::Vector2& direction, float& speed) const;
    void CountButterflyTravel(const GameEntity& entity, float distance);
    // The entity's box at the point against the garden's walls: whether it is out of bounds, the size the
    // test reports and the correction that brings it back.
    struct WallTest {
        bool outOfBounds = false;
        eng::Vector2 size;
        eng::Vector2 correction;
    };
    WallTest TestWalls(const GameEntity& entity, eng::Vector2 point) const;
    // The point may be in the garden: inside the outer wall, outside every obstacle and locked expansion.
    bool InsideWalls(eng::Vector2 point) const;

    // What the frame asks of a current movement, found by its entity's handle instead of its GUID's text:
    // one slot per handle index, valid while it holds the entity's handle (a freed entity's index taken by
    // a new object does not match). Set when a movement becomes current, cleared when it leaves.
    struct CurrentSlot {
        eng::ObjectHandle entity;
        std::uint64_t id = 0;
        std::shared_ptr<Route> route;
    };
    using Movements = std::unordered_map<std::string, MovementCommand>;
    // The command becomes the GUID's current movement (replacing the one there, whose slot is cleared).
    void SetCurrent(const std::string& guid, const MovementCommand& command);
    // The GUID's current movement leaves, with its slot.
    void EraseCurrent(Movements::iterator current);
    void ClearSlot(const MovementCommand& command);
    // The entity's slot while it holds the entity's current movement, else null.
    const CurrentSlot* SlotOf(const GameEntity& entity) const;

    eng::Ref<Gatewise::CoroutineManager> _coroutineManager;
    Managers::RoomManager* _roomManager = nullptr;
    Managers::IEffectManager* _effectManager = nullptr;
    Quorrel::Groundwell::TouchManager* _touchManager = nullptr;
    Managers::IPollenManager* _pollenManager = nullptr;
    Managers::IEntitySpawnManager* _entitySpawnManager = nullptr;

    eng::Ref<GameEntity> _draggingEntity;
    eng::Vector2 _lastRecordedMousePos;
    Movements _currentMovements;
    Movements _awaitingMovements;
    std::vector<CurrentSlot> _currentSlots;
    // One bit per slot, set while the slot may hold a movement: every butterfly asks each frame, most
    // have none, and the bits of a whole garden fit in a few lines where the slots take one each.
    std::vector<std::uint64_t> _slotMarks;
    float _totalDist = 0.0f;
    std::uint64_t _lastCommandID = 0;
    // The routines started, ended when this object goes; a routine looks at this object only while the
    // token lives.
    std::vector<eng::RoutineHandle> _routines;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace VerrinGamePlatform::Entities
