#pragma once
// The darkening behind a reveal: after the camera's move (1.1 s) the sprite fades to `alphaMax` over
// `fadeInTime`, holds `fadeHoldTime` and fades back over `fadeOutTime`; then the object goes (3.6 s with
// the initial values). Main thread only.
#include "engine/Injection/Factory.h"
#include "game/Effects/FadeSequenceEffect.h"

namespace Glissom::Effects {

class BlackOut : public FadeSequenceEffect {
public:
    class Factory : public eng::Factory<BlackOut> {};

    eng::Ref<eng::SpriteRenderer> sprite;
    // Kept with the template; the fades take their own times.
    float duration = 1.0f;
    float alphaMin = 0.0f;
    float alphaMax = 0.4f;
    float fadeInTime = 1.0f;
    float fadeHoldTime = 0.5f;
    float fadeOutTime = 1.0f;

protected:
    void onStart() override;
};

}  // namespace Glissom::Effects
