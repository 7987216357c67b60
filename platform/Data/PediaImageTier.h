#pragma once
// The book button picture from a player score. (a row of MiscDictionaries)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscDictItem.h"

namespace VerrinGamePlatform::Data {

class PediaImageTier : public MiscDictItem {
public:
    int score = 0;
    std::string rank;

    template <class = void>
    static void describe(eng::json::Members<PediaImageTier>& m) {
        m.base<MiscDictItem>().member("score", &PediaImageTier::score).member("rank", &PediaImageTier::rank);
    }
};

}  // namespace VerrinGamePlatform::Data
