/*
 * Carries one prize-wheel slot as optional fields bound to JSON by describe, with no logic of its
 * own.
 */
#pragma once
// One slot of the player's prize wheel; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class PlayerWheelReward {
public:
    std::optional<std::string> tier;
    std::optional<std::int64_t> index;
    // Has three states: true, false and not given. Testing the optional itself asks only whether a
    // value exists, so a stored false still passes that test; read the inner value as well.
    std::optional<bool> isActive;
    std::optional<std::int64_t> quantity;
    std::optional<std::string> item;

    template <class = void>
    static void describe(eng::json::Members<PlayerWheelReward>& m) {
        using R = PlayerWheelReward;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("tier", &R::tier)
            .member("index", &R::index)
            .member("isActive", &R::isActive)
            .member("quantity", &R::quantity)
            .member("item", &R::item);
    }
};

}  // namespace VerrinGamePlatform::Data
