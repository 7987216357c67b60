#pragma once
// The platform's base of menu and dialog views: the foundation's view with one animator, which places
// the view where its in-animation starts. Without an animator the view is placed as the foundation's.
#include <optional>

#include "Groundwell/UI/UIViewBase.h"
#include "engine/Objects/Ref.h"
#include "platform/UI/UIAnimator.h"

namespace VerrinGamePlatform::UI {

class UIViewVGP : public Quorrel::Groundwell::UI::UIViewBase {
public:
    eng::Ref<UIAnimator> Animator;

    void LoadOffScreen(std::optional<int> customOffset = std::nullopt) override;
};

}  // namespace VerrinGamePlatform::UI
