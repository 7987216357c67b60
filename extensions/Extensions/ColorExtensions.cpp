/*
 * Compares colours channel by channel after rounding each channel to a whole step of 1/256.
 */
#include "extensions/Extensions/ColorExtensions.h"

#include <cmath>

namespace Quorrel::Extensions {

namespace {
bool sameStep(float a, float b) {
    // 0.5 and 0.501 both give 128, while 0.503 gives 129 and so differs.
    return std::nearbyint(a * 256.0f) == std::nearbyint(b * 256.0f);
}
}  // namespace

bool ColorExtensions::IsApproximately(const eng::Color& color, const eng::Color& colorToCompare) {
    return sameStep(color.r, colorToCompare.r) && sameStep(color.g, colorToCompare.g) &&
           sameStep(color.b, colorToCompare.b) && sameStep(color.a, colorToCompare.a);
}

}  // namespace Quorrel::Extensions
