#pragma once
// A hurry price tier: up to numIterations steps of seconds, one hard currency a step. (a row of
// MiscDictionaries)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscDictItem.h"

namespace VerrinGamePlatform::Data {

class HurryTierItem : public MiscDictItem {
public:
    int numIterations = 0;
    int seconds = 0;

    template <class = void>
    static void describe(eng::json::Members<HurryTierItem>& m) {
        m.base<MiscDictItem>()
            .member("numIterations", &HurryTierItem::numIterations)
            .member("seconds", &HurryTierItem::seconds);
    }
};

}  // namespace VerrinGamePlatform::Data
