#pragma once
// The tutorial banner's view: fades its canvas group in (0.8 s, exponential in) or out (0.5 s,
// exponential out), a new fade ending the one running. Main thread only.
#include <functional>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Group;
}

namespace VerrinGamePlatform::Tutorials {

class BannerCanvas : public UI::UIViewVGP {
public:
    eng::Ref<eng::Group> canvasGroup;
    float _fadeInDuration = 0.8f;
    float _fadeOutDuration = 0.5f;

    void FadeCanvasGroup(bool fadeIn, std::function<void()> onCompleteAction = {});
    bool Fading() const { return _fading; }

private:
    eng::Routine Fade(bool fadeIn, std::function<void()> onCompleteAction);
    eng::RoutineHandle _fade;
    bool _fading = false;
};

}  // namespace VerrinGamePlatform::Tutorials
