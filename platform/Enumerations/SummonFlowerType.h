/*
 * Numbers what a summoning flower's trait word can name and lists the JSON names.
 */
#pragma once
// What a summoning flower's trait word names.
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Json/EnumNames.h"

namespace VerrinGamePlatform::Enumerations {

enum class SummonFlowerType : std::int32_t {
    // These numbers do not line up with SummonTrait: Region is 0 here and 2 there, so a cast
    // between the two would turn Region into Egg.
    Region = 0,
    Rarity = 1,
    Size = 2,
    Special = 3,
};

}  // namespace VerrinGamePlatform::Enumerations

template <>
struct eng::json::EnumNames<VerrinGamePlatform::Enumerations::SummonFlowerType> {
    using E = VerrinGamePlatform::Enumerations::SummonFlowerType;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::Region, "Region"},
        {E::Rarity, "Rarity"},
        {E::Size, "Size"},
        {E::Special, "Special"},
    };
};
