/*
 * Maps elapsed time to eased progress as a pure function: time over duration gives k, and the
 * chosen curve is evaluated at k. Nothing is clamped, so a time outside the duration carries the
 * curve beyond its ends.
 */
#include "engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {

float evaluateEase(Ease ease, float time, float duration, float overshoot) {
    // Written as a negation so that a NaN duration also counts as finished, and the division never
    // sees zero.
    if (!(duration > 0.0f)) return 1.0f;
    const float k = time / duration;
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear:
            return k;
        case Ease::InQuad:
            return k * k;
        case Ease::OutQuad:
            return -k * (k - 2.0f);
        case Ease::InOutQuad: {
            const float j = k * 2.0f;
            if (j < 1.0f) return 0.5f * j * j;
            // The second half is the first turned about the midpoint: k 0.75 gives j 1.5, m 0.5
            // and 0.875. At j 1 both halves meet at 0.5.
            const float m = j - 1.0f;
            return -0.5f * (m * (m - 2.0f) - 1.0f);
        }
        case Ease::InCubic:
            return k * k * k;
        case Ease::OutCubic: {
            const float m = k - 1.0f;
            return m * m * m + 1.0f;
        }
        case Ease::InOutCubic: {
            const float j = k * 2.0f;
            if (j < 1.0f) return 0.5f * j * j * j;
            const float m = j - 2.0f;
            return 0.5f * (m * m * m + 2.0f);
        }
        case Ease::InQuart:
            return k * k * k * k;
        case Ease::OutQuart: {
            const float m = k - 1.0f;
            // The even power loses the sign of m, hence the negation, unlike the cubic.
            return -(m * m * m * m - 1.0f);
        }
        case Ease::InOutQuart: {
            const float j = k * 2.0f;
            if (j < 1.0f) return 0.5f * j * j * j * j;
            const float m = j - 2.0f;
            return -0.5f * (m * m * m * m - 2.0f);
        }
        case Ease::InSine:
            return 1.0f - std::cos(k * std::numbers::pi_v<float> * 0.5f);
        case Ease::OutSine:
            return std::sin(k * std::numbers::pi_v<float> * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(std::numbers::pi_v<float> * k) - 1.0f);
        case Ease::InBack:
            // With a positive s the result is below 0 until k passes s / (s + 1).
            return k * k * ((s + 1.0f) * k - s);
        case Ease::OutBack: {
            const float m = k - 1.0f;
            return m * m * ((s + 1.0f) * m + s) + 1.0f;
        }
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            const float j = k * 2.0f;
            if (j < 1.0f) return 0.5f * (j * j * ((s2 + 1.0f) * j - s2));
            const float m = j - 2.0f;
            return 0.5f * (m * m * ((s2 + 1.0f) * m + s2) + 2.0f);
        }
    }
    // Reached only by a value outside the named eases, which runs as linear.
    return k;
}

}  // namespace eng
