#pragma once
// Turns an easing of progress (0 to 1) into the tweens' custom-ease form. Stateless.
#include <functional>

#include "engine/Tween/Ease.h"

namespace VerrinGamePlatform::Utilities {

class EaseUtils {
public:
    // Answers easeFunc(elapsed / duration); the two shape parameters are ignored.
    static eng::EaseFunction Custom(std::function<float(float)> easeFunc);
};

}  // namespace VerrinGamePlatform::Utilities
