#pragma once
// The player inventory over a save of its own, its buckets assigned as the game's start-up wires them,
// for benchmarks that read and change saved state without the rest of the inventory's services.
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/PlayerInventory.h"

namespace bench {

class SaveInventory : public VerrinGamePlatform::Managers::PlayerInventory {
public:
    explicit SaveInventory(VerrinGamePlatform::Data::VerrinGameSaveData& save) {
        _saveData = &save;
        AssignBuckets(save, save.userData);
    }
};

}  // namespace bench
