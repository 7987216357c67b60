/*
 * Wraps the list of plant spots as one saved object; the spots are held by value, so the list owns
 * them.
 */
#pragma once
// The plant spots of the mini-event garden; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiniEventPlantSpotData.h"

namespace VerrinGamePlatform::Data {

class MiniEventGardenData {
public:
    std::vector<MiniEventPlantSpotData> plantSpotList;

    void Clear() {
        // Resets each spot first, unsetting its seed and time stamp, and then the list itself is
        // emptied. With no spots the loop does nothing.
        for (auto& spot : plantSpotList) spot.Clear();
        plantSpotList = {};
    }

    template <class = void>
    static void describe(eng::json::Members<MiniEventGardenData>& m) {
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("plantSpotList", &MiniEventGardenData::plantSpotList,
                    eng::json::MemberFlags::ReplaceOnRead);
    }
};

}  // namespace VerrinGamePlatform::Data
