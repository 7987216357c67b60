#pragma once
// The flare's presets, one per feedback moment; saved nowhere, so the values only order the presets.
#include <cstdint>

namespace Glissom::Effects {

enum class FlareEffectTypes : std::int32_t {
    HurryEntity = 0,
    SpentHC = 1,
    CollectNectar = 2,
    LayEgg = 3,
    FeedFrog = 4,
    LevelUpMoth = 5,
    UpgradeBeeFly = 6,
    PickupFlower = 7,
};

}  // namespace Glissom::Effects
