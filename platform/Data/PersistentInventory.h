/*
 * Stores event item counts as optional numbers and gives access to the two seed packs by type
 * number. Increment, Decrement and Get share pack() to turn a type into a field; the other counts
 * are reached directly as public members.
 */
#pragma once
// The player's mini-event inventory, kept between events; nulls omitted. A count without value reads
// 0, and an increment sets it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class PersistentInventory {
public:
    std::optional<std::int32_t> fertiliserA;
    std::optional<std::int32_t> seedPackA;
    std::optional<std::int32_t> seedPackB;
    std::optional<std::int32_t> fertiliserB;
    std::optional<std::int32_t> wispNets;
    std::optional<std::int32_t> wispHurryItems;
    std::optional<std::int32_t> PlatinumMedals;
    std::optional<std::int32_t> GoldMedals;
    std::optional<std::int32_t> SilverMedals;
    std::optional<std::int32_t> BronzeMedals;

    // Seed-pack type 0 is "seedPackA", 1 "seedPackB"; other types change nothing and read 0.
    void Increment(std::int32_t type, std::int32_t amount) {
        // The sum is not range-checked, so callers must keep it within 32 bits. An absent count
        // raised by 3 becomes 3.
        if (auto* c = pack(type)) *c = c->value_or(0) + amount;
    }
    void Decrement(std::int32_t type, std::int32_t amount) {
        // Needs both a known type and a stored count, so an absent count stays absent instead of
        // turning negative. There is no floor at zero: 2 less 5 leaves -3.
        if (auto* c = pack(type); c && *c) **c -= amount;
    }
    std::int32_t Get(std::int32_t type) const {
        // pack() is non-const because the writers need a changeable field; the cast lets Get reuse
        // it, and the result is only read.
        const auto* c = const_cast<PersistentInventory*>(this)->pack(type);
        return c ? c->value_or(0) : 0;
    }
    // Assigning a fresh object empties all the counts, medals included, so none is left to write.
    void Clear() { *this = PersistentInventory{}; }

    template <class = void>
    static void describe(eng::json::Members<PersistentInventory>& m) {
        using R = PersistentInventory;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("fertiliserA", &R::fertiliserA)
            .member("seedPackA", &R::seedPackA)
            .member("seedPackB", &R::seedPackB)
            .member("fertiliserB", &R::fertiliserB)
            .member("wispNets", &R::wispNets)
            .member("wispHurryItems", &R::wispHurryItems)
            .member("PlatinumMedals", &R::PlatinumMedals)
            .member("GoldMedals", &R::GoldMedals)
            .member("SilverMedals", &R::SilverMedals)
            .member("BronzeMedals", &R::BronzeMedals);
    }

private:
    // Returns the field's address, not its value, so that Increment can fill an empty one; null
    // means an unknown type, and callers must test for it.
    std::optional<std::int32_t>* pack(std::int32_t type) {
        if (type == 0) return &seedPackA;
        if (type == 1) return &seedPackB;
        return nullptr;
    }
};

}  // namespace VerrinGamePlatform::Data
