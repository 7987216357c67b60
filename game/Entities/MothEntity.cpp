#include "game/Entities/MothEntity.h"

#include "engine/Scene/SceneObject.h"

namespace Glissom::Entities {

void MothEntity::InitOwn(Managers::GameMarkerManager& gameMarkerManager,
                         Managers::GameParticleManager* gameParticleManager, RoomManager& roomManager,
                         ForestManager* forestManager, EntitySpawnManager* entitySpawnManager,
                         StorageManager* storageManager, AbilityManager* abilityManager, BuffManager* buffManager) {
    _gameMarkerManager = &gameMarkerManager;
    _gameParticleManager = gameParticleManager;
    _rooms = &roomManager;
    _forestManager = forestManager;
    _entitySpawnManager = entitySpawnManager;
    _storageManager = storageManager;
    _abilities = abilityManager;
    _buffManager = buffManager;
}

VerrinGamePlatform::Installers::ObjectTemplate MothEntity::Template() {
    return {"Moth", [](eng::SceneObject& root) { root.addComponent<MothEntity>(); }};
}

void MothEntity::onStart() {}
void MothEntity::onUpdate() {}
void MothEntity::SetupFSM() {}
void MothEntity::FrameStep(float) {}
void MothEntity::UpdateParameters() {}
void MothEntity::CleanPerchSlot() {}
void MothEntity::MigrateToNearestEmptyPerch() {}
void MothEntity::MigrateToRandomEmptyPerch() {}
void MothEntity::MigrateToRandomRoom() {}
std::pair<int, eng::Vector2> MothEntity::GetRandomRoomPoint() const { return {}; }
void MothEntity::OnMigrateComplete() {}
void MothEntity::OnMovementComplete(bool) {}
void MothEntity::AttachToPerchIfNearBy() {}
std::optional<MothEntity::SlotDataItem> MothEntity::PerchNearBy() const { return std::nullopt; }
void MothEntity::OnFlyToPerchComplete() {}
void MothEntity::OnDragMovementComplete() {}
void MothEntity::PlayHoverAnimation(bool) {}
void MothEntity::StopHoverAnimation() {}
void MothEntity::StartPerchAnimation() {}
void MothEntity::PerchingExit() {}
void MothEntity::SetFlyingDepth() {}
void MothEntity::OnOwnCleanup() {}
void MothEntity::ApplySizeTable() {}
void MothEntity::PlayAudio(const std::string&, float) {}

}  // namespace Glissom::Entities
