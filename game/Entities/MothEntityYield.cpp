#include "game/Entities/MothEntity.h"

namespace Glissom::Entities {

void MothEntity::UpdateWaitTime() {}
int MothEntity::GetMaxLevel() const { return 0; }
bool MothEntity::HasReachedMaxLevel() const { return false; }
bool MothEntity::CheckMothNotMaxFuseLevel() const { return false; }
void MothEntity::InitialiseCurrentLevel() {}
void MothEntity::InitialiseFuseLevel() {}
int MothEntity::GetNextHarvestMultiplier() { return 1; }
void MothEntity::Harvest() {}
void MothEntity::TryHarvest() {}
void MothEntity::TryHarvestDelay(float) {}
void MothEntity::NectarCollected(int, int) {}
void MothEntity::RefreshScoreAndFireParticles() {}
void MothEntity::CheckToDisplayLevelGlowGuidance() {}
void MothEntity::ShowFullFeedback() {}
void MothEntity::ShowFeedback(const std::string&) {}
void MothEntity::OnStatusPanelSpotlight(bool) {}

}  // namespace Glissom::Entities
