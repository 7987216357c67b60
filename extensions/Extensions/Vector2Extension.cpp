#include "extensions/Extensions/Vector2Extension.h"

#include <cmath>

namespace Quorrel::Extensions {

eng::Vector2 Vector2Extension::Rotate(const eng::Vector2& v, float degrees) {
    const float r = degrees * 0.017453292f;
    // Evaluated in double and rounded once, so the last bit does not depend on a float maths library.
    const float cosR = static_cast<float>(std::cos(static_cast<double>(r)));
    const float sinR = static_cast<float>(std::sin(static_cast<double>(r)));
    return {v.x * cosR - v.y * sinR, v.x * sinR + v.y * cosR};
}

}  // namespace Quorrel::Extensions
