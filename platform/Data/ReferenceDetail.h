#pragma once
// Number and text helpers that more than one of the game database's sources (Reference*.cpp) use.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace VerrinGamePlatform::Data::detail {

// Nearest integer of a single-precision product, halves to the even neighbour.
inline int Rounded(float value) {
    return static_cast<int>(std::nearbyint(static_cast<double>(value)));
}

inline bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

// The pieces of the text between any of the separators, empty pieces kept.
inline std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

}  // namespace VerrinGamePlatform::Data::detail
