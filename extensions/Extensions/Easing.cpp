/*
 * Maps a progress value k to an eased value, with In, Out and InOut variants for each curve
 * family. Most InOut methods double k into j, use the In shape while j is below 1 and a shifted
 * Out shape after that, each scaled to half height. Input is not clamped, and Elastic and Back can
 * leave the range 0 to 1 on purpose of their shape. Bounce builds In and InOut from its Out.
 */
#include "extensions/Extensions/Easing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kEasingPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

// The trigonometric, root and power helpers compute in double and round once to float on return.
float EaseCos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
float EaseSin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float EaseSqrt(float x) {
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}
float Pow2(float exponent) {
    return static_cast<float>(std::pow(2.0, static_cast<double>(exponent)));
}

// The platform's approximate float equality, against 1.
bool nearOne(float k) {
    // The scale is at least 1, so the tolerance never drops below 0.000001; 0.9999995 counts as 1.
    const float scale = std::max(std::fabs(k), 1.0f);
    return std::fabs(1.0f - k) < std::max(0.000001f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
}

}  // namespace

float Easing::Linear(float k) {
    return k;
}

float Easing::Quadratic::In(float k) {
    return k * k;
}
float Easing::Quadratic::Out(float k) {
    return k * (2.0f - k);
}
float Easing::Quadratic::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) return 0.5f * j * j;
    const float m = j - 1.0f;
    // For k = 0.75, j is 1.5 and m is 0.5, which gives -0.5 * (-0.75 - 1) = 0.875.
    return -0.5f * (m * (m - 2.0f) - 1.0f);
}

float Easing::Cubic::In(float k) {
    return k * k * k;
}
float Easing::Cubic::Out(float k) {
    const float m = k - 1.0f;
    return m * m * m + 1.0f;
}
float Easing::Cubic::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) return 0.5f * j * j * j;
    // Shifting by 2 makes m run from -1 to 0, so this half starts at 0.5 and ends at 1.
    const float m = j - 2.0f;
    return 0.5f * (m * m * m + 2.0f);
}

float Easing::Quartic::In(float k) {
    return k * k * k * k;
}
float Easing::Quartic::Out(float k) {
    const float m = k - 1.0f;
    // An even power loses the sign of m, so it is subtracted from 1 here, where the odd powers are
    // added.
    return 1.0f - m * m * m * m;
}
float Easing::Quartic::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) return 0.5f * j * j * j * j;
    const float m = j - 2.0f;
    return -0.5f * (m * m * m * m - 2.0f);
}

float Easing::Quintic::In(float k) {
    return k * k * k * k * k;
}
float Easing::Quintic::Out(float k) {
    const float m = k - 1.0f;
    return m * m * m * m * m + 1.0f;
}
float Easing::Quintic::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) return 0.5f * j * j * j * j * j;
    const float m = j - 2.0f;
    return 0.5f * (m * m * m * m * m + 2.0f);
}

float Easing::Sinusoidal::In(float k) {
    return 1.0f - EaseCos(k * kEasingPi * 0.5f);
}
float Easing::Sinusoidal::Out(float k) {
    return EaseSin(k * kEasingPi * 0.5f);
}
float Easing::Sinusoidal::InOut(float k) {
    return 0.5f * (1.0f - EaseCos(kEasingPi * k));
}

float Easing::Exponential::In(float k) {
    // The power alone would give 2^-10, about 0.001, at k = 0, so the start is returned as an
    // exact 0.
    return k == 0.0f ? 0.0f : Pow2(10.0f * (k - 1.0f));
}
float Easing::Exponential::Out(float k) {
    // Without the test, k = 1 would stop at 1 - 2^-10, just short of the end.
    return nearOne(k) ? 1.0f : 1.0f - Pow2(-10.0f * k);
}
float Easing::Exponential::InOut(float k) {
    if (k == 0.0f) return 0.0f;
    if (nearOne(k)) return 1.0f;
    const float j = k * 2.0f;
    if (j < 1.0f) return 0.5f * Pow2(10.0f * (j - 1.0f));
    return 0.5f * (2.0f - Pow2(-10.0f * (j - 1.0f)));
}

float Easing::Circular::In(float k) {
    // k must stay within -1 to 1, or the root of a negative number gives NaN.
    return 1.0f - EaseSqrt(1.0f - k * k);
}
float Easing::Circular::Out(float k) {
    const float m = k - 1.0f;
    return EaseSqrt(1.0f - m * m);
}
float Easing::Circular::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) return -0.5f * (EaseSqrt(1.0f - j * j) - 1.0f);
    const float m = j - 2.0f;
    return 0.5f * (EaseSqrt(1.0f - m * m) + 1.0f);
}

float Easing::Elastic::In(float k) {
    if (nearOne(k)) return 1.0f;
    if (k == 0.0f) return 0.0f;
    const float m = k - 1.0f;
    // The sine has a period of 0.4, and the 0.1 offset is a quarter of it, so the wave peaks as k
    // reaches 1. At k = 0.8 the result is about -0.25.
    return Pow2(10.0f * m) * EaseSin((m - 0.1f) * -kTwoPi / 0.4f);
}
float Easing::Elastic::Out(float k) {
    if (nearOne(k)) return 1.0f;
    if (k == 0.0f) return 0.0f;
    return Pow2(-10.0f * k) * EaseSin((k - 0.1f) * kTwoPi / 0.4f) + 1.0f;
}
float Easing::Elastic::InOut(float k) {
    const float j = k * 2.0f;
    const float m = j - 1.0f;
    // Both halves share this wave. At j = 1 it is -1, so each formula gives 0.5 and they join
    // without a jump.
    const float w = EaseSin((m - 0.1f) * kTwoPi / 0.4f);
    if (j < 1.0f) return -0.5f * Pow2(10.0f * m) * w;
    return 0.5f * Pow2(-10.0f * m) * w + 1.0f;
}

float Easing::Back::In(float k) {
    // The terms in s cancel at k = 1, so the curve ends at 1 whatever the value of s.
    return k * k * ((s + 1.0f) * k - s);
}
float Easing::Back::Out(float k) {
    const float m = k - 1.0f;
    return m * m * ((s + 1.0f) * m + s) + 1.0f;
}
float Easing::Back::InOut(float k) {
    const float j = k * 2.0f;
    if (j < 1.0f) return 0.5f * (j * j * ((s2 + 1.0f) * j - s2));
    const float m = j - 2.0f;
    return 0.5f * (m * m * ((s2 + 1.0f) * m + s2) + 2.0f);
}

float Easing::Bounce::In(float k) {
    // Out turned around in both time and value: In(0.25) is 1 - Out(0.75), about 0.027.
    return 1.0f - Out(1.0f - k);
}
float Easing::Bounce::Out(float k) {
    // The floats nearest to 1/2.75, 2/2.75, 2.5/2.75 and the offsets 1.5/2.75, 2.25/2.75, 2.625/2.75.
    if (k < 0.36363637f) return 7.5625f * k * k;
    if (k < 0.72727275f) {
        // Centring the parabola on the offset puts its low point at 0.75, and it meets the
        // previous arc at 1. The bounds must be tested in rising order, since each test assumes
        // the earlier ones failed.
        const float m = k - 0.54545456f;
        return 7.5625f * m * m + 0.75f;
    }
    if (k < 0.9090909f) {
        const float m = k - 0.8181818f;
        return 7.5625f * m * m + 0.9375f;
    }
    const float m = k - 0.95454544f;
    return 7.5625f * m * m + 0.984375f;
}
float Easing::Bounce::InOut(float k) {
    // Each half runs a full curve at half height: k = 0.25 gives In(0.5) * 0.5, about 0.117.
    if (k < 0.5f) return In(k * 2.0f) * 0.5f;
    return Out(k * 2.0f - 1.0f) * 0.5f + 0.5f;
}
