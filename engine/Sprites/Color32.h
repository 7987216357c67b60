#pragma once
// A colour of four 8-bit channels (red, green, blue, alpha): one texel of a pixel buffer. A plain value.
#include <cstdint>

namespace eng {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace eng
