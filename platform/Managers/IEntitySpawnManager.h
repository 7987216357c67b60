#pragma once
// What the movement asks of the spawn pools: a dragged entity collects the spawned pick-ups under it. The
// world's spawn manager implements it; main thread only.
namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::Managers {

class IEntitySpawnManager {
public:
    virtual ~IEntitySpawnManager() = default;
    virtual void CheckPickupWithEntity(Entities::GameEntity& entity) = 0;
};

}  // namespace VerrinGamePlatform::Managers
