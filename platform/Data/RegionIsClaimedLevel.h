/*
 * Holds four optional claim flags and binds them to JSON, so each tier can be unset, false or
 * true.
 */
#pragma once
// Which tiers of a region's collection reward were claimed; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class RegionIsClaimedLevel {
public:
    std::optional<bool> t1;
    std::optional<bool> t2;
    std::optional<bool> t3;
    std::optional<bool> t4;

    template <class = void>
    static void describe(eng::json::Members<RegionIsClaimedLevel>& m) {
        using R = RegionIsClaimedLevel;
        // An empty flag leaves no key, but one holding false is still a value: t1 = true and t2 =
        // false gives two keys and no t3 or t4.
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("t1", &R::t1)
            .member("t2", &R::t2)
            .member("t3", &R::t3)
            .member("t4", &R::t4);
    }
};

}  // namespace VerrinGamePlatform::Data
