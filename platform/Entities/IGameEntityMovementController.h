#pragma once
// What the entities hold of the entity movement controller, which drags entities after the finger and moves
// them from room to room. The entity base keeps it for the entities derived from it, which add the calls they
// make. Main thread only.

namespace VerrinGamePlatform::Entities {

class IGameEntityMovementController {
public:
    virtual ~IGameEntityMovementController() = default;
};

}  // namespace VerrinGamePlatform::Entities
