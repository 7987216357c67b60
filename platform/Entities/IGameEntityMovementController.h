#pragma once
// What the entities ask of the entity movement controller, which drags entities after the finger and
// migrates them to a point or along waypoints, from room to room or along a curve. Each entity (by its
// GUID) has at most one current movement and one waiting to replace it; a request while a movement that
// may not be interrupted runs is dropped, and a migration that cannot be built finishes at once. Main
// thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Maths/Vector3.h"

namespace VerrinGamePlatform::Entities {

class GameEntity;

enum class MovementType : std::int32_t { dragging = 0, migrating = 1 };
// BASIC goes straight from room to room, CURVE along one curve through the rooms; the guided kinds follow
// given waypoints, straight or along a curve.
enum class MigrationType : std::int32_t { BASIC = 0, CURVE = 1, GUIDED_BASIC = 2, GUIDED_CURVE = 3 };

class IGameEntityMovementController {
public:
    using Action = std::function<void()>;
    using Points = std::vector<eng::Vector3>;

    virtual ~IGameEntityMovementController() = default;

    // A drag after the finger, recording the finger's path; after DragEntityEnded the entity finishes the
    // path and onFinish runs at its end.
    virtual void DragEntity(const std::string& guid, GameEntity& entity, float speed, bool interruptible,
                            Action onFinish) = 0;
    // The finger has lifted (the entity is not used).
    virtual void DragEntityEnded(GameEntity* entity) = 0;
    // Through the route points when there are any (curved or straight), else to the target through the
    // rooms (curved or straight).
    virtual void MigrateEntity(const std::string& guid, GameEntity& entity, float speed, bool interruptible,
                               eng::Vector3 target, const std::optional<Points>& routePoints, Action onFinish,
                               bool curveRoute) = 0;
    virtual void MigrateEntity(const std::string& guid, GameEntity& entity, float speed, bool interruptible,
                               const Points& routePoints, Action onFinish, MigrationType type) = 0;
    virtual void MigrateEntity(const std::string& guid, GameEntity& entity, float speed, bool interruptible,
                               eng::Vector3 target, Action onFinish, MigrationType type) = 0;
    // The current movement stops on the next frame; its onFinish never runs.
    virtual void ForceCancelMovement(const std::string& guid, GameEntity& entity) = 0;
    virtual bool EntityInOrAwaitingMovement(const std::string& guid) const = 0;
    virtual bool EntityAlreadyInMovement(const std::string& guid) const = 0;
    virtual bool EntityMovementInterruptible(const std::string& guid) const = 0;
    virtual bool MovementInterrupted(const std::string& guid) const = 0;
    // The nodes of the current movement's route; 0 without one.
    virtual int EntityRouteNodes(const std::string& guid) const = 0;
    // The same for the entity asking about its own movement (the one under its GUID), asked every frame:
    // the controller finds it by the entity's handle rather than by the GUID's text.
    virtual int OwnRouteNodes(const GameEntity& entity) const = 0;
};

}  // namespace VerrinGamePlatform::Entities
