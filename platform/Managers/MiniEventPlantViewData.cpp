/*
 * Presents one garden spot by its index: seed and planting time are read from and written to the
 * garden's record on each call. Ripe time and points are looked up from the current seed, and a
 * harvest is handed to the garden. The garden pointer must be set, as no method tests it.
 */
#include "platform/Managers/MiniEventPlantViewData.h"

#include "platform/Data/MiniEventPlantSpotData.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"

namespace VerrinGamePlatform::Managers {

std::int32_t MiniEventPlantViewData::SeedType() const {
    // A spot without a seed reads as 0, and that 0 also goes into the ripe time and points
    // lookups.
    return _garden->SpotRecord(_spotIndex).seedType.value_or(0);
}

void MiniEventPlantViewData::SetSeedType(std::int32_t value) {
    _garden->SpotRecord(_spotIndex).seedType = value;
}

std::int64_t MiniEventPlantViewData::PlantTimeStamp() const {
    return _garden->SpotRecord(_spotIndex).plantTimeStamp.value_or(0);
}

void MiniEventPlantViewData::SetPlantTimeStamp(std::int64_t value) {
    _garden->SpotRecord(_spotIndex).plantTimeStamp = value;
}

int MiniEventPlantViewData::SeedRipeTime() const {
    return _garden->SeedRipeTime(SeedType());
}

int MiniEventPlantViewData::HarvestPoints() const {
    return _garden->SeedPoints(SeedType());
}

int MiniEventPlantViewData::BuffPoints() const {
    return _garden->_buffManager != nullptr ? _garden->_buffManager->GetGardenEventBuffPoints(HarvestPoints())
                                            : 0;
}

bool MiniEventPlantViewData::TryHarvestAction() {
    return _garden->HarvestSpot(*this);
}

}  // namespace VerrinGamePlatform::Managers
