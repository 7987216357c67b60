#pragma once
// The twelve zodiac signs from Aries; Nil for no sign.
#include <cstdint>

namespace VerrinGamePlatform::Utilities {

enum class ZodiacPhaseID : std::int32_t {
    Nil = -1,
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

}  // namespace VerrinGamePlatform::Utilities
