#pragma once
// A species' rarity, as the static data spells it in words (see RarityOperations).
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Json/EnumNames.h"

namespace VerrinGamePlatform::Enumerations {

enum class Rarity : std::int32_t {
    Common = 1,
    Uncommon = 2,
    Rare = 3,
    Epic = 4,
    Legendary = 5,
};

}  // namespace VerrinGamePlatform::Enumerations

template <>
struct eng::json::EnumNames<VerrinGamePlatform::Enumerations::Rarity> {
    using E = VerrinGamePlatform::Enumerations::Rarity;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::Common, "Common"}, {E::Uncommon, "Uncommon"},   {E::Rare, "Rare"},
        {E::Epic, "Epic"},     {E::Legendary, "Legendary"},
    };
};
