#pragma once
// The engine's approximate equality of floats: |a - b| below a millionth of the larger magnitude, and
// never below eight of the smallest denormals, so values near 0 compare equal only to near 0.
#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

inline bool approxEqual(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace eng
