/*
 * Puts regions, set kinds, rarities and sizes into one numbering and lists the member names.
 * TraitOperations maps set types into it and orders parts of it. The numbers are separate from
 * those of the narrower enums, so converting needs a mapping and not a cast: Size::Small is 1,
 * while Trait::Small is 19.
 */
#pragma once
// A trait value of a species or set: region, set kind, rarity or size (see TraitOperations).
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Json/EnumNames.h"

namespace VerrinGamePlatform::Enumerations {

enum class Trait : std::int32_t {
    // Also what GetTrait returns for SetType::NORMAL, so None is an ordinary result there and not
    // a failure.
    None = 0,
    America = 1,
    Asia = 2,
    Europe = 3,
    Africa = 4,
    Oceania = 5,
    Event = 6,
    UnlockedSocial = 7,
    Frog = 8,
    Beefly = 9,
    Lunar = 10,
    Zodiac = 11,
    LockedSocial = 12,
    MiniEventReward = 13,
    Common = 14,
    Uncommon = 15,
    Rare = 16,
    Epic = 17,
    Legendary = 18,
    Small = 19,
    Medium = 20,
    Large = 21,
    // Standard, Birthstone and SpecialChange appear neither in TraitOrders nor among the results
    // of GetTrait.
    Standard = 22,
    Birthstone = 23,
    SpecialChange = 24,
};

}  // namespace VerrinGamePlatform::Enumerations

template <>
struct eng::json::EnumNames<VerrinGamePlatform::Enumerations::Trait> {
    using E = VerrinGamePlatform::Enumerations::Trait;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::None, "None"},
        {E::America, "America"},
        {E::Asia, "Asia"},
        {E::Europe, "Europe"},
        {E::Africa, "Africa"},
        {E::Oceania, "Oceania"},
        {E::Event, "Event"},
        {E::UnlockedSocial, "UnlockedSocial"},
        {E::Frog, "Frog"},
        {E::Beefly, "Beefly"},
        {E::Lunar, "Lunar"},
        {E::Zodiac, "Zodiac"},
        {E::LockedSocial, "LockedSocial"},
        {E::MiniEventReward, "MiniEventReward"},
        {E::Common, "Common"},
        {E::Uncommon, "Uncommon"},
        {E::Rare, "Rare"},
        {E::Epic, "Epic"},
        {E::Legendary, "Legendary"},
        {E::Small, "Small"},
        {E::Medium, "Medium"},
        {E::Large, "Large"},
        {E::Standard, "Standard"},
        {E::Birthstone, "Birthstone"},
        {E::SpecialChange, "SpecialChange"},
    };
};
