/*
 * Two plain counters bound to JSON by name.
 */
#pragma once
// Community-goal tallies of the summon bucket.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class ComGoalAttrbs {
public:
    // Starts at 0 and has no unset state, so a tally of zero and one never recorded look the same.
    std::int32_t personalGoalTally = 0;
    std::int32_t rewardCounter = 0;

    template <class = void>
    static void describe(eng::json::Members<ComGoalAttrbs>& m) {
        m.member("personalGoalTally", &ComGoalAttrbs::personalGoalTally)
            .member("rewardCounter", &ComGoalAttrbs::rewardCounter);
    }
};

}  // namespace VerrinGamePlatform::Data
