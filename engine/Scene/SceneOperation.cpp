/*
 * Turns waited frames into a fraction: with framesTotal 4 and framesLeft 1 it gives 0.675, while 1
 * needs the done flag.
 */
#include "engine/Scene/SceneOperation.h"

#include <algorithm>

namespace eng {

float SceneOperation::progress() const {
    if (state_->done) return 1.0f;
    if (state_->kind != detail::SceneOperationState::Kind::Load || state_->framesTotal <= 0) return 0.0f;
    const int waited = std::clamp(state_->framesTotal - state_->framesLeft, 0, state_->framesTotal);
    return 0.9f * static_cast<float>(waited) / static_cast<float>(state_->framesTotal);
}

}  // namespace eng
