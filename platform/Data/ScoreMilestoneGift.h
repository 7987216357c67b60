/*
 * Pairs a score threshold with a gift text and binds both to JSON on top of the base row's
 * members.
 */
#pragma once
// A gift at a player-score milestone. (a row of MiscDictionaries)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscDictItem.h"

namespace VerrinGamePlatform::Data {

class ScoreMilestoneGift : public MiscDictItem {
public:
    int scoreThreshold = 0;
    // Kept as the text that was read; this class neither splits nor checks it, and it may be
    // empty.
    std::string gift;

    template <class = void>
    static void describe(eng::json::Members<ScoreMilestoneGift>& m) {
        m.base<MiscDictItem>()
            .member("scoreThreshold", &ScoreMilestoneGift::scoreThreshold)
            .member("gift", &ScoreMilestoneGift::gift);
    }
};

}  // namespace VerrinGamePlatform::Data
