#include "game/Entities/MothEntity.h"

namespace Glissom::Entities {

bool MothEntity::CanFuse() { return false; }
bool MothEntity::CanBeTransitTarget(const GameEntity*) const { return false; }
void MothEntity::FuseWithSC() {}
void MothEntity::OpenFuseSelect() {}
void MothEntity::StartFuseAsPartner(MothEntity&) {}
void MothEntity::StartFuseSeek(const std::string&) {}
void MothEntity::StartFuseWait() {}
void MothEntity::OnFuseSeekComplete() {}
void MothEntity::FuseDance(MothEntity*, MothEntity*) {}
void MothEntity::FuseButterflies(MothEntity*, MothEntity*) {}
bool MothEntity::CanLayEgg() const { return false; }
void MothEntity::LayEggWithHC() {}
bool MothEntity::LayEgg(int) { return false; }
void MothEntity::OnLayEggArrival() {}
void MothEntity::OnLayEggComplete() {}
void MothEntity::OnEnterLayEgg() {}

}  // namespace Glissom::Entities
