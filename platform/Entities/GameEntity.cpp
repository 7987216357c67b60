#include "platform/Entities/GameEntity.h"

#include "engine/Scene/SceneObject.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IRoomManager.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"

namespace VerrinGamePlatform::Entities {

void GameEntity::SetHomeRoomID() {
    const auto pos = data.GetPos();
    std::optional<std::string> room;
    if (_roomManager) room = _roomManager->GetNearestRoomToPoint({pos[0], pos[1], pos[2]});
    if (_entityManager) _entityManager->UpdateEntityHomeRoomIDLookup(*this, data.homeRoomID, room);
    data.homeRoomID = room;
}

void GameEntity::PlaceEntityInWorld() {
    const auto pos = data.GetPos();
    SetHomeRoomID();
    if (_mapManager)
        _mapManager->PlaceObjectInWorld(sceneObject(), {pos[0], pos[1], pos[2]}, data.rotation,
                                        data.layerID.value_or(""), data.scaleX, data.scaleY);
    Managers::MessagePost<std::string>::Instance().Broadcast(Managers::MessageIDs::OnEntityCreated,
                                                             data.GUID.value_or(""));
}

void GameEntity::RegisterEntityWithEntityManager() {
    if (_entityManager) _entityManager->AddEntityToEntityList(*this);
}

void GameEntity::ResetEntityPosition(eng::Vector3 position) {
    auto& transform = sceneObject().transform();
    transform.setPosition({position.x, position.y, transform.position().z});
}

void GameEntity::Cleanup() {
    if (_entityManager) _entityManager->RemoveEntityFromEntityList(*this);
    Managers::MessagePost<std::string>::Instance().Broadcast(Managers::MessageIDs::OnEntityDestroyed,
                                                             data.GUID.value_or(""));
    sceneObject().destroy();
}

}  // namespace VerrinGamePlatform::Entities
