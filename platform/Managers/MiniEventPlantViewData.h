#pragma once
// The live view of one plant spot of the garden mini event. It keeps the spot's index, not the saved
// record, and reads the record through the garden rules at every call, so a save list that is replaced
// or grows never leaves a view pointing at a freed record. Its callbacks read the spot's seed type at
// call time, so one view serves every seed planted on its spot. Main thread only.
#include <cstdint>

namespace VerrinGamePlatform::Managers {

class MiniEventGardenSubmanager;

class MiniEventPlantViewData {
public:
    MiniEventPlantViewData(MiniEventGardenSubmanager& garden, int spotIndex)
        : _garden(&garden), _spotIndex(spotIndex) {}

    int SpotIndex() const { return _spotIndex; }

    // The saved seed type, 0 when absent; writing stores a present value.
    std::int32_t SeedType() const;
    void SetSeedType(std::int32_t value);
    // The saved plant time, 0 when absent (an empty spot); writing stores a present value.
    std::int64_t PlantTimeStamp() const;
    void SetPlantTimeStamp(std::int64_t value);

    // Ripe seconds, harvest points and the points buff's share of the spot's current seed type.
    int SeedRipeTime() const;
    int HarvestPoints() const;
    int BuffPoints() const;
    // Harvests the spot; false when it is empty or not ripe.
    bool TryHarvestAction();

private:
    MiniEventGardenSubmanager* _garden;
    int _spotIndex;
};

}  // namespace VerrinGamePlatform::Managers
