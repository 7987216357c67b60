/*
 * Lists the kinds of collection set with their data numbers and the names the JSON code uses for
 * them.
 */
#pragma once
// The kind of a collection set; the numbers are the static data's setType values.
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Json/EnumNames.h"

namespace VerrinGamePlatform::Enumerations {

// Numbering starts at 1, so a zeroed value matches no kind. The two social kinds are 3 and 8, so
// test them by name and not by range.
enum class SetType : std::int32_t {
    NORMAL = 1,
    EVENT = 2,
    UNLOCKED_SOCIAL = 3,
    FROG = 4,
    BEEFLY = 5,
    LUNAR = 6,
    ZODIAC = 7,
    LOCKED_SOCIAL = 8,
    MINI_EVENT_REWARD = 9,
};

}  // namespace VerrinGamePlatform::Enumerations

template <>
struct eng::json::EnumNames<VerrinGamePlatform::Enumerations::SetType> {
    using E = VerrinGamePlatform::Enumerations::SetType;
    // Keep one entry for each enumerator.
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::NORMAL, "NORMAL"},
        {E::EVENT, "EVENT"},
        {E::UNLOCKED_SOCIAL, "UNLOCKED_SOCIAL"},
        {E::FROG, "FROG"},
        {E::BEEFLY, "BEEFLY"},
        {E::LUNAR, "LUNAR"},
        {E::ZODIAC, "ZODIAC"},
        {E::LOCKED_SOCIAL, "LOCKED_SOCIAL"},
        {E::MINI_EVENT_REWARD, "MINI_EVENT_REWARD"},
    };
};
