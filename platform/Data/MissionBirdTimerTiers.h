#pragma once
// A mission bird timer tier (a row of MissionBirdTextItem).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MissionBirdTimerTiers {
public:
    int startTime = 0;
    int endTime = 0;

    template <class = void>
    static void describe(eng::json::Members<MissionBirdTimerTiers>& m) {
        m.member("startTime", &MissionBirdTimerTiers::startTime)
            .member("endTime", &MissionBirdTimerTiers::endTime);
    }
};

}  // namespace VerrinGamePlatform::Data
