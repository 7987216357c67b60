/*
 * Numbers the traits a summoning flower can attract by and lists their JSON names, which are
 * capitalised, unlike the words in SummonTraitOperations.
 */
#pragma once
// What a summoning flower attracts by (see SummonTraitOperations).
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Json/EnumNames.h"

namespace VerrinGamePlatform::Enumerations {

enum class SummonTrait : std::int32_t {
    // There is no none member: a zero-initialised SummonTrait is Egg, so absence has to be
    // represented outside the enum.
    Egg = 0,
    Set = 1,
    Region = 2,
    Rarity = 3,
    Size = 4,
    SetEgg = 5,
};

}  // namespace VerrinGamePlatform::Enumerations

template <>
struct eng::json::EnumNames<VerrinGamePlatform::Enumerations::SummonTrait> {
    using E = VerrinGamePlatform::Enumerations::SummonTrait;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::Egg, "Egg"},       {E::Set, "Set"},   {E::Region, "Region"},
        {E::Rarity, "Rarity"}, {E::Size, "Size"}, {E::SetEgg, "SetEgg"},
    };
};
