#pragma once
// A beefly stage: its minimum hard-currency reward and pollen target. (a row of MiscDictionaries)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscDictItem.h"

namespace VerrinGamePlatform::Data {

class RewardStageItem : public MiscDictItem {
public:
    int stage = 0;
    int level = 0;
    int minHC = 0;
    int pollenTarget = 0;

    template <class = void>
    static void describe(eng::json::Members<RewardStageItem>& m) {
        m.base<MiscDictItem>()
            .member("stage", &RewardStageItem::stage)
            .member("level", &RewardStageItem::level)
            .member("minHC", &RewardStageItem::minHC)
            .member("pollenTarget", &RewardStageItem::pollenTarget);
    }
};

}  // namespace VerrinGamePlatform::Data
