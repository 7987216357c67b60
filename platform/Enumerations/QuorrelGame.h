#pragma once
// The maker's family of games; the platform code branches on the one it runs in.
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Json/EnumNames.h"

namespace VerrinGamePlatform::Enumerations {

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

}  // namespace VerrinGamePlatform::Enumerations

template <>
struct eng::json::EnumNames<VerrinGamePlatform::Enumerations::QuorrelGame> {
    using E = VerrinGamePlatform::Enumerations::QuorrelGame;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::Glissom, "Glissom"},       {E::Nocterra, "Nocterra"},   {E::Wavendel, "Wavendel"},
        {E::Mirabow, "Mirabow"},       {E::GlissomVR, "GlissomVR"}, {E::Nestory, "Nestory"},
        {E::Kindlewood, "Kindlewood"}, {E::Plumaro, "Plumaro"},     {E::Tuftmere, "Tuftmere"},
        {E::Ambrelle, "Ambrelle"},     {E::Reedwick, "Reedwick"},   {E::Wyrmfell, "Wyrmfell"},
    };
};
