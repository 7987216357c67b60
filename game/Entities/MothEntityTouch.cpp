#include "game/Entities/MothEntity.h"

namespace Glissom::Entities {

bool MothEntity::OnTouchDown(eng::Vector2) { return false; }
bool MothEntity::OnTouchDrag(eng::Vector2) { return false; }
bool MothEntity::OnTouchExit(eng::Vector2) { return false; }
void MothEntity::OpenMothStatus() {}
bool MothEntity::IsStoringBlocked() const { return GameEntity::IsStoringBlocked() || IsFusingOrLaying(); }
bool MothEntity::IsSellingBlocked() const { return GameEntity::IsSellingBlocked() || IsFusingOrLaying(); }
bool MothEntity::CanStore() const { return false; }
void MothEntity::StoreEntity() {}
bool MothEntity::CanToggleForm() const { return false; }
void MothEntity::ToggleNewForm() {}
void MothEntity::ForceTakeOff() {}
void MothEntity::ForceLand() {}
bool MothEntity::CanForceFlyToMissionPerch() const { return !_missioning && !IsFusingOrLaying(); }
void MothEntity::ForceFlyToMissionPerch() {}
void MothEntity::FlyToMissionPerch(bool) {}
void MothEntity::FlyAwayFromMissionPerch() {}
bool MothEntity::CanBeAbilityTargetOutString(const GameEntity*, std::optional<std::string>& abilityID) const {
    abilityID.reset();
    return false;
}
void MothEntity::TutorialShowToastForAMoment() {}
void MothEntity::CleanDragging() {}

}  // namespace Glissom::Entities
