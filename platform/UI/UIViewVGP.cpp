/*
 * Places a view off screen: by its animator, which ignores customOffset, else by the base view.
 */
#include "platform/UI/UIViewVGP.h"

namespace VerrinGamePlatform::UI {

void UIViewVGP::LoadOffScreen(std::optional<int> customOffset) {
    if (UIAnimator* animator = Animator.get()) {
        animator->SetToInitialSizeOrPosition(false);
        return;
    }
    UIViewBase::LoadOffScreen(customOffset);
}

}  // namespace VerrinGamePlatform::UI
