#include "game/Entities/MothEntity.h"

namespace Glissom::Entities {

void MothEntity::UpdateMovingInfo(eng::Vector2, float) {}
void MothEntity::SwitchDisplayFlying(eng::Vector2) {}
void MothEntity::SwitchDisplayHovering() {}
const MothEntity::AngleMapping& MothEntity::ViewForAngle(float) const {
    static const AngleMapping none{MS_L2, "MiddleSideView", 1};
    return none;
}
void MothEntity::InitSwitchDisplay(eng::Vector2) {}
void MothEntity::UpdateFlapVariance() {}
void MothEntity::UpdateRPS(float, int) {}
void MothEntity::UpdateCurrentAngle(float) {}
void MothEntity::UpdateDisplay(float, float) {}
void MothEntity::UpdateAnimation() {}
void MothEntity::UpdateXScale() {}
void MothEntity::UpdateRotation(float, float) {}
void MothEntity::FlipScaleX() {}

}  // namespace Glissom::Entities
