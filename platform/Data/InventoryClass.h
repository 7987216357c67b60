/*
 * Keeps four independent optional numbers and binds them to JSON under fixed lower-case names, so
 * a value that was never set stays distinct from a stored 0.
 */
#pragma once
// The player's level, currencies ("fb" hard, "hd" soft) and score; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class InventoryClass {
public:
    std::optional<std::int32_t> level;
    std::optional<std::int64_t> fb;
    std::optional<std::int64_t> hd;
    std::optional<std::int32_t> score;

    template <class = void>
    static void describe(eng::json::Members<InventoryClass>& m) {
        using R = InventoryClass;
        // The option covers the whole record: an empty optional leaves its name out, while an
        // optional holding 0 still counts as a value.
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("level", &R::level)
            .member("fb", &R::fb)
            .member("hd", &R::hd)
            .member("score", &R::score);
    }
};

}  // namespace VerrinGamePlatform::Data
