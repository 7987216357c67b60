#pragma once
// The weighted rewards of one wisp capture goal. (a row of MiscDictionaries)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscDictItem.h"
#include "platform/Data/WeightedItem.h"

namespace VerrinGamePlatform::Data {

class WispCaptureGoalRewards : public MiscDictItem {
public:
    std::vector<WeightedItem> rewards;

    template <class = void>
    static void describe(eng::json::Members<WispCaptureGoalRewards>& m) {
        m.base<MiscDictItem>().member("rewards", &WispCaptureGoalRewards::rewards);
    }
};

}  // namespace VerrinGamePlatform::Data
