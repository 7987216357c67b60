#pragma once
// What the entities ask of the pollen rules. The nectar economy's manager implements it; main thread
// only.

namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::Managers {

class IPollenManager {
public:
    virtual ~IPollenManager() = default;
    // A butterfly or the bee-fly collects the nectar of a pollen clump within 2 units; others nothing.
    virtual void CheckPickupWithEntity(Entities::GameEntity& entity) = 0;
};

}  // namespace VerrinGamePlatform::Managers
