/*
 * The returned closure owns the moved-in easing, so it does not depend on the caller's function
 * object.
 */
#include "platform/Utilities/EaseUtils.h"

namespace VerrinGamePlatform::Utilities {

eng::EaseFunction EaseUtils::Custom(std::function<float(float)> easeFunc) {
    return [easeFunc = std::move(easeFunc)](float time, float duration, float, float) {
        return easeFunc(time / duration);
    };
}

}  // namespace VerrinGamePlatform::Utilities
