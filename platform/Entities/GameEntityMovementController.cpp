/*
 * Moves entities along routes of 2D nodes, either drags that follow the finger or migrations along
 * a curve, with at most one current movement for each GUID. A start request plays at once, waits
 * in _awaitingMovements while an interruptible movement gives way, or is dropped. Each playing
 * command has a coroutine that steps its own copy of the record, while the copy in
 * _currentMovements says which command is current and shares the route nodes. Stopping a movement
 * therefore only erases that record: the coroutine notices on its next step, ends itself and
 * starts whatever waits. Init must come before any movement is requested.
 */
#include "platform/Entities/GameEntityMovementController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/RoutineRunner.h"
#include "extensions/Extensions/CatmullRomSpline.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Effects/DragTrailTemplate.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/IEffectManager.h"
#include "platform/Managers/IEntitySpawnManager.h"
#include "platform/Managers/IPollenManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Utilities/MathUtils.h"

namespace VerrinGamePlatform::Entities {

namespace {

eng::Vector2 flat(eng::Vector3 point) {
    return {point.x, point.y};
}

float movementFrameTime() {
    return eng::engine().time().delta;
}

}  // namespace

// ---- The record ----

GameEntityMovementController::MovementCommand::MovementCommand(GameEntity& entity, float speed, MovementType type,
                                                               bool interruptible, Action OnFinish,
                                                               MigrationType migrationType)
    : _entity(entity),
      _speed(speed),
      _type(type),
      _interruptible(interruptible),
      _OnFinish(std::move(OnFinish)),
      _migrationType(migrationType) {}

// The index counts from zero, so in a route of 4 nodes index 3 is the end (3 + 1 >= 4) and index 2
// is not. A drag's route can still grow, so a command at its end may later have a next node again.
bool GameEntityMovementController::MovementCommand::_reachedEnd() const {
    return static_cast<std::size_t>(_reachedPointIndex) + 1 >= _routeNodes->size();
}

// Clamped to the last node: with 4 nodes, index 3 stays 3 however often this is called. An empty
// route would give -1, but ValidMovement keeps such a route from being played.
void GameEntityMovementController::MovementCommand::ReachNextNode() {
    const auto last = static_cast<std::int32_t>(_routeNodes->size()) - 1;
    _reachedPointIndex = std::min(_reachedPointIndex + 1, last);
}

// The reference is cleared after use, so a second call on the same record does nothing. Copies of
// the record hold their own reference to the trail and rely on get() giving null once it has gone.
void GameEntityMovementController::MovementCommand::DestroyTrailAfterLifeTime() {
    if (Effects::DragTrailTemplate* trail = _dragTrail.get()) trail->DestroyAfterLifeTime();
    _dragTrail = {};
}

void GameEntityMovementController::MovementCommand::SetDragTrailPos(eng::Vector3 position) {
    if (Effects::DragTrailTemplate* trail = _dragTrail.get())
        trail->SetPositionAndRotation(position, eng::Quaternion::identity());
}

// ---- Set-up ----

GameEntityMovementController::~GameEntityMovementController() {
    // Expires the weak pointer held by each routine first, so a routine that is resumed after this
    // leaves its loop before it touches the controller, even when the coroutine manager is already
    // gone and cannot end it.
    _alive.reset();
    if (Gatewise::CoroutineManager* runner = _coroutineManager.get())
        for (const eng::RoutineHandle& routine : _routines) runner->EndCoroutine(routine);
}

// The coroutine manager is kept as a reference that can turn null and is tested at each use. The
// others are plain pointers used without a test, so they must outlive this controller.
void GameEntityMovementController::Init(Gatewise::CoroutineManager& coroutineManager,
                                        Managers::RoomManager& roomManager, Managers::IEffectManager& effectManager,
                                        Quorrel::Groundwell::TouchManager& touchManager,
                                        Managers::IPollenManager& pollenManager,
                                        Managers::IEntitySpawnManager& entitySpawnManager) {
    _coroutineManager = eng::Ref<Gatewise::CoroutineManager>(coroutineManager);
    _roomManager = &roomManager;
    _effectManager = &effectManager;
    _touchManager = &touchManager;
    _pollenManager = &pollenManager;
    _entitySpawnManager = &entitySpawnManager;
}

// The id is what tells one command from another under the same GUID or entity. Copies keep it, so
// the routine's copy and the one in _currentMovements still match, while a replacement never does.
GameEntityMovementController::MovementCommand GameEntityMovementController::MakeCommand(
    GameEntity& entity, float speed, MovementType type, bool interruptible, Action onFinish,
    MigrationType migrationType) {
    MovementCommand command(entity, speed, type, interruptible, std::move(onFinish), migrationType);
    command._id = ++_lastCommandID;
    return command;
}

// Only the current movement decides, not a waiting one. On Drop the callers return without calling
// the new request's callback.
GameEntityMovementController::Start GameEntityMovementController::HowToStart(const std::string& guid) const {
    const auto current = _currentMovements.find(guid);
    if (current == _currentMovements.end()) return Start::Play;
    return current->second._interruptible ? Start::Queue : Start::Drop;
}

// Returns false, with nothing changed, for a command that ValidMovement rejects. The command is
// taken by value, so a caller that passes a copy can still use its trail or callback after a
// refusal.
bool GameEntityMovementController::Play(const std::string& guid, MovementCommand command) {
    if (!ValidMovement(command)) return false;
    // Registered before the routine is started, because the routine ends itself when it does not
    // find its id as the current one. It also has to copy the command before the move below
    // empties it.
    SetCurrent(guid, command);
    Gatewise::CoroutineManager* runner = _coroutineManager.get();
    if (runner == nullptr) return true;
    // Keep only the handles of routines still running, so the list stays as long as the movements.
    std::erase_if(_routines, [](const eng::RoutineHandle& h) { return !eng::engine().routines().isRunning(h); });
    _routines.push_back(runner->RunCoroutine(PlayMovementCommand(guid, std::move(command))));
    return true;
}

// ---- Drags ----

void GameEntityMovementController::DragEntity(GameEntity& entity, float speed, bool interruptible,
                                              Action onFinish) {
    DragEntity(entity.data.GUID.value_or(""), entity, speed, interruptible, std::move(onFinish));
}

// A request that meets a movement that may not be interrupted is dropped before ComputeDrag, so no
// trail is created and _draggingEntity keeps its value.
void GameEntityMovementController::DragEntity(const std::string& guid, GameEntity& entity, float speed,
                                              bool interruptible, Action onFinish) {
    switch (HowToStart(guid)) {
        case Start::Play:
            PlayDrag(guid, entity, speed, interruptible, std::move(onFinish));
            break;
        case Start::Queue:
            QueueDrag(guid, entity, speed, interruptible, std::move(onFinish));
            break;
        case Start::Drop:
            break;
    }
}

void GameEntityMovementController::QueueDrag(const std::string& guid, GameEntity& entity, float speed,
                                             bool interruptible, Action onFinish) {
    // Removes the current record first. Its routine finds it missing on the next step and calls
    // DeQueueMovement, which is what starts the command stored below.
    StopMovementCommand(guid);
    MovementCommand command = ComputeDrag(entity, speed, interruptible, std::move(onFinish));
    if (ValidMovement(command)) {
        _awaitingMovements.insert_or_assign(guid, std::move(command));
    } else {
        // Dropped: its trail goes too, rather than stay in the garden.
        command.DestroyTrailAfterLifeTime();
    }
}

void GameEntityMovementController::PlayDrag(const std::string& guid, GameEntity& entity, float speed,
                                            bool interruptible, Action onFinish) {
    MovementCommand command = ComputeDrag(entity, speed, interruptible, std::move(onFinish));
    // Play gets a copy, so on refusal this record still refers to the trail that ComputeDrag made
    // and can have it destroyed.
    if (!Play(guid, command)) CancelDrag(command);
}

GameEntityMovementController::MovementCommand GameEntityMovementController::ComputeDrag(GameEntity& entity,
                                                                                        float speed,
                                                                                        bool interruptible,
                                                                                        Action onFinish) {
    // Set before the first touch is read, since AddMousePositionToDragRoute clears it again
    // through CancelDrag when there is no touch. The route is then left empty, which makes the
    // command invalid.
    _draggingEntity = eng::Ref<GameEntity>(entity);
    MovementCommand command =
        MakeCommand(entity, speed, MovementType::dragging, interruptible, std::move(onFinish), MigrationType::BASIC);
    command._dragTrail = eng::Ref<Effects::DragTrailTemplate>(_effectManager->CreateDragTrail(entity.sceneObject()));
    // The first point is forced because _lastRecordedMousePos still holds the end of an earlier
    // drag: a new drag that begins close to it would otherwise get no node.
    AddMousePositionToDragRoute(command, true);
    return command;
}

// Appends the finger's place to the route, which the playing routine sees because the nodes are
// shared. A lost touch or a gone entity cancels the drag; a point beyond the walls is only skipped
// and the drag goes on.
void GameEntityMovementController::AddMousePositionToDragRoute(MovementCommand& command, bool forceAdd) {
    GameEntity* entity = command._entity.get();
    bool touching = false;
    const eng::Vector3 touch =
        entity != nullptr ? _touchManager->GetTouchWorldPosition(entity->sceneObject(), touching) : eng::Vector3{};
    if (!touching) {
        CancelDrag(command);
        return;
    }
    // Done before the wall tests, so the trail follows the finger even where the route refuses the
    // point.
    command.SetDragTrailPos(touch);
    const eng::Vector2 point = flat(touch);
    if (!ignoreWallsAndCollisions) {
        if (!InsideWalls(point)) return;
        const WallTest walls = TestWalls(*entity, point);
        if (walls.outOfBounds) {
            // Near a wall: the point pushed back in stands for the finger, when the push fits the box.
            if (walls.size.magnitude() >= walls.correction.magnitude()) {
                _lastRecordedMousePos = point + walls.correction * _correctionMod;
                command._routeNodes->push_back(_lastRecordedMousePos);
            }
            return;
        }
    }
    // Keeps a resting finger from filling the route. Were the minimum distance 0.5, a point 0.3
    // from the last recorded one would add nothing and one 0.6 away would add a node. Points
    // pushed back from a wall have returned above and do not pass this test.
    if (!forceAdd && (point - _lastRecordedMousePos).magnitude() <= _movementMinDistance) return;
    command._routeNodes->push_back(point);
    _lastRecordedMousePos = point;
}

void GameEntityMovementController::CancelDrag(MovementCommand& command) {
    command.DestroyTrailAfterLifeTime();
    _draggingEntity = {};
}

// Does not stop the movement: the entity still travels the nodes left in its route, and
// PlayDragMovement finishes the command at the last one. The argument is not looked at.
void GameEntityMovementController::DragEntityEnded(GameEntity*) {
    _draggingEntity = {};
}

// ---- Migrations ----

void GameEntityMovementController::MigrateEntity(const std::string& guid, GameEntity& entity, float speed,
                                                 bool interruptible, eng::Vector3 target,
                                                 const std::optional<Points>& routePoints, Action onFinish,
                                                 bool curveRoute) {
    // An empty list counts as no list. When there are points, the target is not used at all.
    if (routePoints && !routePoints->empty()) {
        MigrateEntity(guid, entity, speed, interruptible, *routePoints, std::move(onFinish),
                      curveRoute ? MigrationType::GUIDED_CURVE : MigrationType::GUIDED_BASIC);
    } else {
        MigrateEntity(guid, entity, speed, interruptible, target, std::move(onFinish),
                      curveRoute ? MigrationType::CURVE : MigrationType::BASIC);
    }
}

void GameEntityMovementController::MigrateEntity(const std::string& guid, GameEntity& entity, float speed,
                                                 bool interruptible, const Points& routePoints, Action onFinish,
                                                 MigrationType type) {
    const Start how = HowToStart(guid);
    if (how == Start::Drop) return;
    StartMigration(guid, ComputeMigration(entity, speed, interruptible, routePoints, std::move(onFinish), type),
                   how == Start::Queue);
}

void GameEntityMovementController::MigrateEntity(const std::string& guid, GameEntity& entity, float speed,
                                                 bool interruptible, eng::Vector3 target, Action onFinish,
                                                 MigrationType type) {
    // The target takes the entity's own depth, so the distance to it lies in the plane in which
    // the entity moves.
    target.z = entity.sceneObject().transform().position().z;
    const Start how = HowToStart(guid);
    if (how == Start::Drop) return;
    StartMigration(guid, ComputeMigration(entity, speed, interruptible, target, std::move(onFinish), type),
                   how == Start::Queue);
}

// The callback runs here at once when the command cannot be played, for instance with a speed of
// 0, so a caller waiting for the arrival is not left hanging. A command that plays or waits keeps
// its callback for later.
void GameEntityMovementController::StartMigration(const std::string& guid, MovementCommand command, bool queue) {
    if (queue) {
        // The computed command replaces the current one even when it turns out invalid.
        StopMovementCommand(guid);
        if (ValidMovement(command)) {
            _awaitingMovements.insert_or_assign(guid, std::move(command));
            return;
        }
    } else if (Play(guid, command)) {
        return;
    }
    if (command._OnFinish) command._OnFinish();
}

// ---- Control and queries ----

bool GameEntityMovementController::ValidMovement(const MovementCommand& command) {
    // The stepping code relies on this test: it reads route.back() without checking for an empty
    // route, and a speed of 0 would never bring the entity to a node.
    if (command._routeNodes->empty() || command._speed == 0.0f) return false;
    switch (command._type) {
        case MovementType::dragging:
            return true;
        case MovementType::migrating:
            // With a zero _lerpSpeed the position within the segment would never advance and the
            // migration would never end.
            return command._lerpSpeed != 0.0f;
    }
    return false;
}

// Takes the command out of the waiting list before playing it. Play's refusal is ignored on
// purpose of the cancel case: the placeholder from ForceCancelMovement has speed 0 and simply
// disappears here.
void GameEntityMovementController::DeQueueMovement(const std::string& guid) {
    const auto waiting = _awaitingMovements.find(guid);
    if (waiting == _awaitingMovements.end()) return;
    MovementCommand command = std::move(waiting->second);
    _awaitingMovements.erase(waiting);
    Play(guid, std::move(command));
}

// Ends a movement without its callback. The routine is not ended here; it finds its record gone on
// its next step.
void GameEntityMovementController::StopMovementCommand(const std::string& guid) {
    const auto current = _currentMovements.find(guid);
    if (current == _currentMovements.end()) return;
    if (current->second._type == MovementType::dragging) current->second.DestroyTrailAfterLifeTime();
    EraseCurrent(current);
}

void GameEntityMovementController::ForceCancelMovement(GameEntity& entity) {
    ForceCancelMovement(entity.data.GUID.value_or(""), entity);
}

void GameEntityMovementController::ForceCancelMovement(const std::string& guid, GameEntity& entity) {
    // Without a current movement nothing is cancelled, and a command that is already waiting stays
    // as it is.
    if (!_currentMovements.contains(guid)) return;
    // A cancelled drag's trail goes with it.
    StopMovementCommand(guid);
    // The invalid placeholder stops the running routine on its next frame and is then dropped.
    _awaitingMovements.insert_or_assign(
        guid, MakeCommand(entity, 0.0f, MovementType::dragging, true, {}, MigrationType::BASIC));
}

// Between a stop and the old routine's next step a queued movement is only in the waiting list, so
// both lists have to be asked.
bool GameEntityMovementController::EntityInOrAwaitingMovement(const std::string& guid) const {
    return _currentMovements.contains(guid) || _awaitingMovements.contains(guid);
}

bool GameEntityMovementController::EntityAlreadyInMovement(const std::string& guid) const {
    return _currentMovements.contains(guid);
}

bool GameEntityMovementController::EntityMovementInterruptible(const std::string& guid) const {
    const auto current = _currentMovements.find(guid);
    return current != _currentMovements.end() && current->second._interruptible;
}

// True as well for a GUID that never moved, as it only says that nothing is current.
bool GameEntityMovementController::MovementInterrupted(const std::string& guid) const {
    return !_currentMovements.contains(guid);
}

int GameEntityMovementController::EntityRouteNodes(const std::string& guid) const {
    // Asked by every butterfly every frame: with nothing on its way the id need not be hashed.
    if (_currentMovements.empty()) return 0;
    const auto current = _currentMovements.find(guid);
    return current == _currentMovements.end() ? 0 : static_cast<int>(current->second._routeNodes->size());
}

// Answers from the entity's handle without hashing a GUID. The count is the whole route, including
// nodes already passed.
int GameEntityMovementController::OwnRouteNodes(const GameEntity& entity) const {
    const CurrentSlot* slot = SlotOf(entity);
    return slot == nullptr ? 0 : static_cast<int>(slot->route->size());
}

void GameEntityMovementController::SetCurrent(const std::string& guid, const MovementCommand& command) {
    const auto [current, added] = _currentMovements.try_emplace(guid, command);
    if (!added) {
        // The record being replaced may belong to another entity under the same GUID, so its slot
        // is cleared by its own entity before it is overwritten.
        ClearSlot(current->second);
        current->second = command;
    }
    if (GameEntity* entity = command._entity.get()) {
        const eng::ObjectHandle handle = entity->handle();
        // Slots and marks grow together, so an index below _currentSlots.size() has its mark word
        // too. Index 130 needs 131 slots and 130 / 64 + 1 = 3 words, and its mark is bit 2 of word
        // 2.
        if (handle.index >= _currentSlots.size()) {
            _currentSlots.resize(handle.index + 1);
            _slotMarks.resize(handle.index / 64 + 1);
        }
        _currentSlots[handle.index] = {handle, command._id, command._routeNodes};
        _slotMarks[handle.index / 64] |= std::uint64_t{1} << (handle.index % 64);
    }
}

void GameEntityMovementController::EraseCurrent(Movements::iterator current) {
    // Must come before the erase, which destroys the record that ClearSlot reads.
    ClearSlot(current->second);
    _currentMovements.erase(current);
}

void GameEntityMovementController::ClearSlot(const MovementCommand& command) {
    // A gone entity's slot matches no live handle; its route goes when the index is taken again.
    const GameEntity* entity = command._entity.get();
    if (entity == nullptr) return;
    const std::uint32_t index = entity->handle().index;
    // The id is compared so that an older command of this entity cannot wipe the slot after a
    // newer command has taken it.
    if (index < _currentSlots.size() && _currentSlots[index].id == command._id) {
        _currentSlots[index] = {};
        _slotMarks[index / 64] &= ~(std::uint64_t{1} << (index % 64));
    }
}

// Reads the mark bit first, so an entity that is not moving costs no look at its slot. The full
// handle is compared because an index can be taken again by another entity. The pointer is only
// good until SetCurrent next grows the vector.
const GameEntityMovementController::CurrentSlot* GameEntityMovementController::SlotOf(
    const GameEntity& entity) const {
    const eng::ObjectHandle handle = entity.handle();
    if (handle.index >= _currentSlots.size()) return nullptr;
    if ((_slotMarks[handle.index / 64] >> (handle.index % 64) & 1) == 0) return nullptr;
    const CurrentSlot& slot = _currentSlots[handle.index];
    return slot.route != nullptr && slot.entity == handle ? &slot : nullptr;
}

// ---- Stepping ----

eng::Routine GameEntityMovementController::PlayMovementCommand(std::string guid, MovementCommand command) {
    const std::weak_ptr<int> alive = _alive;
    while (!alive.expired() && !command._finished) {
        // Fetched anew on each pass, since the entity may have gone while the routine was
        // suspended.
        GameEntity* entity = command._entity.get();
        // Still current while its entity's slot holds it; otherwise the GUID's text tells.
        const CurrentSlot* slot = entity != nullptr ? SlotOf(*entity) : nullptr;
        if (slot == nullptr || slot->id != command._id) {
            const auto current = _currentMovements.find(guid);
            if (current == _currentMovements.end() || current->second._id != command._id) {
                // Replaced or cancelled: the waiting movement takes over, without this one's callback.
                command._routeNodes.reset();
                // Only when nothing is current: if another command already holds the GUID, that
                // one has its own routine and the waiting list is left alone.
                if (current == _currentMovements.end()) DeQueueMovement(guid);
                co_return;
            }
            // An entity that is gone or about to go ends its movement without the callback.
            if (entity == nullptr || entity->isPendingDestroy()) {
                EraseCurrent(current);
                co_return;
            }
        } else if (entity->isPendingDestroy()) {
            if (const auto current = _currentMovements.find(guid); current != _currentMovements.end())
                EraseCurrent(current);
            co_return;
        }
        eng::Transform& transform = entity->sceneObject().transform();
        const eng::Vector2 start = flat(transform.position());
        eng::Vector2 position, direction;
        float speed = 0.0f;
        if (command._type == MovementType::migrating) {
            PlayMigrationMovement(command, start, position, direction, speed);
        } else {
            if (!ignoreWallsAndCollisions) {
                const eng::Vector3 local = transform.localPosition();
                const WallTest walls = TestWalls(*entity, flat(local));
                if (walls.outOfBounds && walls.size.magnitude() >= walls.correction.magnitude())
                    transform.setLocalPosition({local.x + walls.correction.x * _correctionMod,
                                                local.y + walls.correction.y * _correctionMod, local.z});
            }
            _pollenManager->CheckPickupWithEntity(*entity);
            _entitySpawnManager->CheckPickupWithEntity(*entity);
            PlayDragMovement(command, start, position, direction, speed);
            // Comes after the step, so a node added now is first aimed at on the next pass. When
            // the touch is lost, this clears _draggingEntity and the next passes only play out the
            // remaining route.
            if (_draggingEntity.get() == entity) AddMousePositionToDragRoute(command, false);
            CountButterflyTravel(*entity, (position - start).magnitude());
        }
        transform.setLocalPosition({position.x, position.y, transform.localPosition().z});
        entity->UpdateMovingInfo(direction, speed);
        if (command._finished) {
            command.DestroyTrailAfterLifeTime();
            // The record is erased before the callback runs, so a callback that starts a new
            // movement for the same GUID finds the way free and plays at once instead of being
            // queued or dropped.
            if (const auto current = _currentMovements.find(guid); current != _currentMovements.end())
                EraseCurrent(current);
            if (command._OnFinish) command._OnFinish();
        }
        // One step for each resume. After it the loop tests alive before anything else, so a
        // controller destroyed in the meantime is not touched.
        co_yield nullptr;
    }
}

// The total is shared by all butterflies. Steps of 0.7 and 0.6 yards make 1.3, which broadcasts 1
// and starts again from 0; a total of exactly 1 is not yet sent, and a broadcast is never 0.
void GameEntityMovementController::CountButterflyTravel(const GameEntity& entity, float distance) {
    if (entity.data.entityType != Constants::VerrinConstants::entityTypes().at("TYPE_BUTTERFLY")) return;
    _totalDist += distance / UNIT_IN_YARD;
    if (_totalDist <= 1.0f) return;
    const int yards = static_cast<int>(_totalDist);
    _totalDist = 0.0f;
    Managers::MessagePost<int>::Instance().Broadcast(Managers::MessageIDs::Goal_ButterflyTravel, yards);
}

// Moves at most one step towards the node after the last one reached. With speed 3 and a frame of
// 0.1 the step is 0.3: a node 1.0 away brings the entity 0.3 closer, one 0.2 away is landed on
// exactly and counted as reached.
void GameEntityMovementController::PlayDragMovement(MovementCommand& command, eng::Vector2 world,
                                                    eng::Vector2& position, eng::Vector2& direction,
                                                    float& speed) const {
    const Route& route = *command._routeNodes;
    eng::Vector2 target;
    if (command._reachedEnd()) {
        target = route.back();
        // The finger has lifted: the drag ends at the last node.
        if (command._entity.get() != _draggingEntity.get()) command._finished = true;
    } else {
        target = route[static_cast<std::size_t>(command._reachedPointIndex) + 1];
    }
    direction = target - world;
    const float step = command._speed * movementFrameTime();
    // A strict comparison, so a target at zero distance takes the other branch and no zero vector
    // is normalized here.
    if (direction.magnitude() > step) {
        position = world + direction.normalized() * step;
    } else {
        position = target;
        command.ReachNextNode();
    }
    if (!ignoreWallsAndCollisions && !command._finished) {
        const WallTest walls = TestWalls(*command._entity.get(), position);
        if (walls.outOfBounds) {
            if (walls.correction.magnitude() <= Constants::VerrinConstants::maxCorrection) {
                // A graze: pushed off the wall, then on along the way.
                position = position + walls.correction * _correctionMod + direction.normalized() * step;
            } else {
                // Into the wall: back out, and on to the next node.
                const eng::Vector3 local = command._entity->sceneObject().transform().localPosition();
                position = flat(local) + walls.correction;
                direction = {};
                command.ReachNextNode();
            }
        }
    }
    // The value tells UpdateMovingInfo the state: -1 once finished, 0 while the entity waits at
    // the last node for the finger to move on, otherwise the command's speed.
    speed = command._finished ? -1.0f : command._reachedEnd() ? 0.0f : command._speed;
}

// An entity without a box shape is tested with an empty box. The size and correction are filled in
// by the call, and callers act on them only when outOfBounds is set.
GameEntityMovementController::WallTest GameEntityMovementController::TestWalls(const GameEntity& entity,
                                                                              eng::Vector2 point) const {
    std::optional<Utilities::MathUtils::Box> box;
    if (const auto* shape = entity.sceneObject().getComponent<eng::BoxShape2>())
        box = Utilities::MathUtils::Box{shape->size, shape->offset};
    WallTest test;
    test.outOfBounds = Utilities::MathUtils::BoundariesOutOfBounds(
        box, point, _roomManager->GetOuterWalls(), _roomManager->GetInnerWalls(), _roomManager->GetExpansionWalls(),
        test.size, test.correction);
    return test;
}

// Tests the bare point and not the entity's box, so a point that passes here can still be out of
// bounds for TestWalls.
bool GameEntityMovementController::InsideWalls(eng::Vector2 point) const {
    return Utilities::MathUtils::PointInPolygon(point, _roomManager->GetOuterWalls()) &&
           Utilities::MathUtils::PointOutsidePolygons(point, _roomManager->GetInnerWalls()) &&
           Utilities::MathUtils::PointOutsidePolygons(point, _roomManager->GetExpansionWalls());
}

// _migrationLerp is the fraction of the way from the reached node to the next. The position is
// worked out before the fraction advances, so each pass shows the place that the previous one
// arrived at.
void GameEntityMovementController::PlayMigrationMovement(MovementCommand& command, eng::Vector2 world,
                                                         eng::Vector2& position, eng::Vector2& direction,
                                                         float& speed) const {
    const Route& route = *command._routeNodes;
    if (command._migrationLerp >= 1.0f) {
        command.ReachNextNode();
        if (command._reachedEnd()) {
            command._migrationLerp = 1.0f;
            command._finished = true;
        } else {
            // Carries the overshoot into the next segment, 1.04 becoming 0.04, so the movement
            // does not hesitate at a node.
            command._migrationLerp -= 1.0f;
            float segmentSpeed = command._speed;
            if (command._migrationType == MigrationType::CURVE) {
                // Slower at the ends of the route, fastest in its middle.
                const float k = 2.0f * ((world - route.front()).magnitude() / (route.back() - route.front()).magnitude()) -
                                1.0f;
                segmentSpeed *= Utilities::MathUtils::GaussianParam(k, 2.0f, 0.0f, 0.70710677f);
            }
            const auto index = static_cast<std::size_t>(command._reachedPointIndex);
            // Turns a speed in distance into a fraction of the segment per second, so long and
            // short segments are crossed equally fast: speed 2 over a length of 4 gives 0.5, which
            // is two seconds. Node index + 1 exists because the end was ruled out above.
            command._lerpSpeed = segmentSpeed / (route[index + 1] - route[index]).magnitude();
        }
    }
    position = Quorrel::Extensions::CatmullRomSpline::CalculateCatmullRomPoint(
        command._migrationLerp, command._reachedPointIndex, route, false);
    const float dt = movementFrameTime();
    // Limits a frame to one segment, as the code above moves on by one node at a time. With a
    // frame of 0.02 the cap is 50, and 50 * 0.02 is exactly 1. The test keeps a frame time of 0
    // from dividing.
    if (dt > 0.0f) command._lerpSpeed = std::min(command._lerpSpeed, 1.0f / dt);
    command._migrationLerp += command._lerpSpeed * dt;
    direction = position - world;
    speed = command._finished ? -1.0f : command._speed;
}

}  // namespace VerrinGamePlatform::Entities
