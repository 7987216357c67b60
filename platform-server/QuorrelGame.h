#pragma once
// The maker's games: the server's calendars are kept per game, and the platform code branches on the one
// it runs in. Written by name where a record stores it.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Json/EnumNames.h"

namespace Stagehold {

enum class QuorrelGame : std::int32_t {
    Glissom = 0,
    Nocterra = 1,
    Wavendel = 2,
    Mirabow = 3,
    GlissomVR = 4,
    Nestory = 5,
    Kindlewood = 6,
    Plumaro = 7,
    Tuftmere = 8,
    Ambrelle = 9,
    Reedwick = 10,
    Wyrmfell = 11,
};

}  // namespace Stagehold

template <>
struct eng::json::EnumNames<Stagehold::QuorrelGame> {
    using E = Stagehold::QuorrelGame;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::Glissom, "Glissom"},       {E::Nocterra, "Nocterra"},   {E::Wavendel, "Wavendel"},
        {E::Mirabow, "Mirabow"},       {E::GlissomVR, "GlissomVR"}, {E::Nestory, "Nestory"},
        {E::Kindlewood, "Kindlewood"}, {E::Plumaro, "Plumaro"},     {E::Tuftmere, "Tuftmere"},
        {E::Ambrelle, "Ambrelle"},     {E::Reedwick, "Reedwick"},   {E::Wyrmfell, "Wyrmfell"},
    };
};

namespace Stagehold {

// The game's enumeration name ("Plumaro"), or its number as text for a value outside the list.
inline std::string QuorrelGameName(QuorrelGame game) {
    for (const auto& [value, name] : eng::json::EnumNames<QuorrelGame>::names)
        if (value == game) return std::string(name);
    return std::to_string(static_cast<std::int32_t>(game));
}

}  // namespace Stagehold
