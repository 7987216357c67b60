/*
 * Numbers the three size classes and gives their names for JSON, with the same words that Trait
 * uses for its size members.
 */
#pragma once
// A species' size class.
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Json/EnumNames.h"

namespace VerrinGamePlatform::Enumerations {

enum class Size : std::int32_t {
    // Numbering starts at 1, so a zero-initialised Size equals no member.
    Small = 1,
    Medium = 2,
    Large = 3,
};

}  // namespace VerrinGamePlatform::Enumerations

template <>
struct eng::json::EnumNames<VerrinGamePlatform::Enumerations::Size> {
    using E = VerrinGamePlatform::Enumerations::Size;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::Small, "Small"},
        {E::Medium, "Medium"},
        {E::Large, "Large"},
    };
};
