/*
 * Adds a weight and a reward kind to the common dictionary row and binds both to JSON.
 */
#pragma once
// A weighted reward kind. (a row of MiscDictionaries)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscDictItem.h"

namespace VerrinGamePlatform::Data {

class RewardItemTier : public MiscDictItem {
public:
    int chance = 0;
    std::string rewardType;

    template <class = void>
    static void describe(eng::json::Members<RewardItemTier>& m) {
        // Brings in the members of the base row; without it only the two members below would be
        // bound.
        m.base<MiscDictItem>()
            .member("chance", &RewardItemTier::chance)
            .member("rewardType", &RewardItemTier::rewardType);
    }
};

}  // namespace VerrinGamePlatform::Data
