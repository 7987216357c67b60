#pragma once
// One plant spot of the mini-event garden; both values unset for an empty spot; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MiniEventPlantSpotData {
public:
    // The seed's rarity, 0 to 4.
    std::optional<std::int32_t> seedType;
    std::optional<std::int64_t> plantTimeStamp;

    void Clear() { *this = MiniEventPlantSpotData{}; }

    template <class = void>
    static void describe(eng::json::Members<MiniEventPlantSpotData>& m) {
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("seedType", &MiniEventPlantSpotData::seedType)
            .member("plantTimeStamp", &MiniEventPlantSpotData::plantTimeStamp);
    }
};

}  // namespace VerrinGamePlatform::Data
