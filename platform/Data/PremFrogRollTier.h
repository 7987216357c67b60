#pragma once
// A premium frog-food roll tier: its chance and hard-currency range. (a row of MiscDictionaries)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscDictItem.h"

namespace VerrinGamePlatform::Data {

class PremFrogRollTier : public MiscDictItem {
public:
    int chance = 0;
    int startHC = 0;
    int endHC = 0;

    template <class = void>
    static void describe(eng::json::Members<PremFrogRollTier>& m) {
        m.base<MiscDictItem>()
            .member("chance", &PremFrogRollTier::chance)
            .member("startHC", &PremFrogRollTier::startHC)
            .member("endHC", &PremFrogRollTier::endHC);
    }
};

}  // namespace VerrinGamePlatform::Data
