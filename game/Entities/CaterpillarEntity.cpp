#include "game/Entities/CaterpillarEntity.h"

namespace Glissom::Entities {

void CaterpillarEntity::ExternalTouchCall(eng::Vector2) {}

void CaterpillarEntity::PlayHatchSequence() {}

void CaterpillarEntity::ShowToastForAMoment(const std::string&) {}

bool CaterpillarEntity::IsCaterpillarInIncubator() const { return false; }

}  // namespace Glissom::Entities
