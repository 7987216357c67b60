#pragma once
// Fades a graphic in each time it is enabled, after a delay, and optionally out again after a while;
// with onlyFadeOnce only until one fade has completed. The fade is a sequence of the tweening library
// on this component. Main thread only.
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tween/Sequence.h"
#include "engine/UI/Graphic.h"

namespace VerrinGamePlatform::UI {

class GraphicFader : public eng::Component {
public:
    float fadeDelay = 0.5f;
    float fadeDuration = 0.5f;
    // 0: stays faded in.
    float fadeOutDelay = 0.0f;
    bool onlyFadeOnce = false;
    eng::Ref<eng::Graphic> graphic;
    // The graphic's alpha as made; 1 without a graphic. Read at the first frame.
    float startAlpha = 1.0f;
    eng::Sequence tween;
    bool hasFaded = false;

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    void BeginFade();
    bool _started = false;
};

}  // namespace VerrinGamePlatform::UI
