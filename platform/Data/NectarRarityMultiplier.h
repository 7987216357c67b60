#pragma once
// The nectar multiplier of a rarity (a key of the rarity table). (a row of MiscDictionaries)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscDictItem.h"

namespace VerrinGamePlatform::Data {

class NectarRarityMultiplier : public MiscDictItem {
public:
    std::string rarity;
    int multiplier = 0;

    template <class = void>
    static void describe(eng::json::Members<NectarRarityMultiplier>& m) {
        m.base<MiscDictItem>()
            .member("rarity", &NectarRarityMultiplier::rarity)
            .member("multiplier", &NectarRarityMultiplier::multiplier);
    }
};

}  // namespace VerrinGamePlatform::Data
