#pragma once
// The population cap: how many butterflies, at every life stage, the garden may hold and holds now. The
// cap is the number of butterfly perches (moth slots) of the open rooms, at least 1, so opening rooms
// raises it. Both numbers are counted afresh on every call, so they follow the garden at once. The game
// derives its own forest manager and gives it its start step. Main thread only.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Tasks/Task.h"
#include "platform/Data/DatabaseReference.h"

namespace VerrinGamePlatform::Managers {

class EntityManager;
class IMissionManager;
class RoomManager;

class ForestManager : public Data::DatabaseReference {
public:
    using Inject = eng::Deps<EntityManager&, RoomManager&, eng::Optional<IMissionManager>>;

    void Init(EntityManager& entityManager, RoomManager& roomManager, IMissionManager* missionManager);
    // Nothing here; the game's forest manager gives its own.
    virtual eng::Task<> ManualStart();

    // The active butterflies, pupae, caterpillars, eggs and fake eggs, and the butterfly away on a
    // mission. Visitors and other creatures do not count.
    int GetCurrentPopulation() const;
    // The moth slots of the open rooms, occupied or not; at least 1.
    int GetCurrentMaxPopulation() const;
    bool PopulationBelowMax() const { return GetCurrentPopulation() < GetCurrentMaxPopulation(); }

protected:
    EntityManager* _entityManager = nullptr;
    RoomManager* _roomManager = nullptr;
    IMissionManager* _missionManager = nullptr;
};

}  // namespace VerrinGamePlatform::Managers
