/*
 * Numbers the zodiac signs in their customary order from Aries and lists their names for JSON. The
 * signs fill 0 to 11 without gaps, so a sign can serve as an index into twelve entries once Nil is
 * ruled out.
 */
#pragma once
// The twelve zodiac signs; Nil is none.
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Json/EnumNames.h"

namespace VerrinGamePlatform::Enumerations {

enum class ZodiacPhaseID : std::int32_t {
    Nil = -1,
    // Zero is a real sign: a value-initialised ZodiacPhaseID is Aries, so "no sign" must be set to
    // Nil explicitly.
    Aries = 0,
    Taurus = 1,
    Gemini = 2,
    Cancer = 3,
    Leo = 4,
    Virgo = 5,
    Libra = 6,
    Scorpio = 7,
    Sagittarius = 8,
    Capricorn = 9,
    Aquarius = 10,
    Pisces = 11,
};

}  // namespace VerrinGamePlatform::Enumerations

template <>
struct eng::json::EnumNames<VerrinGamePlatform::Enumerations::ZodiacPhaseID> {
    using E = VerrinGamePlatform::Enumerations::ZodiacPhaseID;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::Nil, "Nil"},
        {E::Aries, "Aries"},
        {E::Taurus, "Taurus"},
        {E::Gemini, "Gemini"},
        {E::Cancer, "Cancer"},
        {E::Leo, "Leo"},
        {E::Virgo, "Virgo"},
        {E::Libra, "Libra"},
        {E::Scorpio, "Scorpio"},
        {E::Sagittarius, "Sagittarius"},
        {E::Capricorn, "Capricorn"},
        {E::Aquarius, "Aquarius"},
        {E::Pisces, "Pisces"},
    };
};
