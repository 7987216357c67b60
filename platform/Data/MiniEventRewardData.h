/*
 * Stores the player's points, the claim records and the contents of the reward path, and binds
 * them to JSON in describe.
 */
#pragma once
// The mini-event reward path: points, claims and each node's item strings; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MiniEventRewardData {
public:
    // Unset is distinct from 0 points, so test for a value before reading it.
    std::optional<std::int32_t> playerPoints;
    // std::vector<bool> packs its elements, so indexing yields a proxy and not a bool&; code that
    // needs a reference or pointer to one state will not compile.
    std::vector<bool> rewardClaimStates;
    std::vector<std::int32_t> rewardClaimCounts;
    std::optional<std::vector<std::vector<std::string>>> rewardContents;

    void Clear() { *this = MiniEventRewardData{}; }

    template <class = void>
    static void describe(eng::json::Members<MiniEventRewardData>& m) {
        using R = MiniEventRewardData;
        const auto replace = eng::json::MemberFlags::ReplaceOnRead;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("playerPoints", &R::playerPoints)
            .member("rewardClaimStates", &R::rewardClaimStates, replace)
            .member("rewardClaimCounts", &R::rewardClaimCounts, replace)
            .member("rewardContents", &R::rewardContents, replace);
    }
};

}  // namespace VerrinGamePlatform::Data
