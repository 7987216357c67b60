#pragma once
// Turns its object about z from a start to an end angle each time it is enabled, the short way, with a
// tween of the tweening library. Main thread only.
#include "engine/Scene/Component.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tween.h"

namespace VerrinGamePlatform::UI {

class OnEnableRotator : public eng::Component {
public:
    float startRotation = 0.0f;
    float endRotation = 0.0f;
    eng::Ease ease = eng::Ease::OutQuad;
    float duration = 0.0f;
    eng::Tween tween;

protected:
    void onEnable() override;
    void onDestroy() override;
};

}  // namespace VerrinGamePlatform::UI
