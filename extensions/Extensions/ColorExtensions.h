#pragma once
// Colour comparison at 8-bit precision and alpha replacement. Stateless.
#include "engine/UI/Color.h"

namespace Quorrel::Extensions {

class ColorExtensions {
public:
    // Each of red, green, blue and alpha, times 256 and rounded half to even, is the same in both.
    static bool IsApproximately(const eng::Color& color, const eng::Color& colorToCompare);
    static constexpr eng::Color WithAlpha(eng::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
};

}  // namespace Quorrel::Extensions
