#pragma once
// Where the tutorial banner flies to, and the owl picture it shows; the position's name forms the
// banner's clip names ("BannerFlyIntoMid").
#include <cstdint>
#include <string_view>

namespace VerrinGamePlatform::Tutorials {

enum class BannerPositions : std::int32_t { MidUp = 0, Mid = 1, MidBottom = 2 };

enum class OwlIconIndexes : std::int32_t { PointOut = 0, Introduce = 1, Happy = 2 };

constexpr std::string_view NameOf(BannerPositions pos) {
    switch (pos) {
        case BannerPositions::MidUp:
            return "MidUp";
        case BannerPositions::Mid:
            return "Mid";
        case BannerPositions::MidBottom:
            return "MidBottom";
    }
    return "Mid";
}

}  // namespace VerrinGamePlatform::Tutorials
