#pragma once
// The egg-laying cost of a rarity (a key of the rarity table). (a row of MiscDictionaries)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscDictItem.h"

namespace VerrinGamePlatform::Data {

class LayEggRarityCost : public MiscDictItem {
public:
    std::string rarity;
    int cost = 0;

    template <class = void>
    static void describe(eng::json::Members<LayEggRarityCost>& m) {
        m.base<MiscDictItem>()
            .member("rarity", &LayEggRarityCost::rarity)
            .member("cost", &LayEggRarityCost::cost);
    }
};

}  // namespace VerrinGamePlatform::Data
