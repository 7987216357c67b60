#pragma once
// The base component of every garden creature and object: its saved record (shared with the save, so a
// change here is a change of the save), the nectar target the game database writes, and its place in
// the world and in the registry.
#include "engine/Maths/Vector3.h"
#include "engine/Scene/Component.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Entities/EntityFSMState.h"
#include "platform/Entities/EntityFSMTransition.h"

namespace VerrinGamePlatform::Managers {
class EntityManager;
class IRoomManager;
class MapManager;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::Entities {

class GameEntity : public eng::Component {
public:
    using EntityFSMState = Entities::EntityFSMState;
    using EntityFSMTransition = Entities::EntityFSMTransition;
    Data::EntityDataItem data;
    int storedNectarTarget = 0;

    // Puts the object where its record says, on the record's layer, after finding its home room;
    // broadcasts that the entity exists. Nothing without a record.
    void PlaceEntityInWorld();
    void RegisterEntityWithEntityManager();
    // The home room nearest to the record's position, told to the registry before it is stored.
    void SetHomeRoomID();
    // The object's world position becomes (x, y) of the point, keeping its own z.
    void ResetEntityPosition(eng::Vector3 position);
    // Leaves the registry, tells the others, runs the creators' clean-up and destroys the object.
    void Cleanup();

protected:
    Managers::MapManager* _mapManager = nullptr;
    Managers::EntityManager* _entityManager = nullptr;
    Managers::IRoomManager* _roomManager = nullptr;
};

}  // namespace VerrinGamePlatform::Entities
