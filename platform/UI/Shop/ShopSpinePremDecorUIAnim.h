#pragma once
// The premium decoration's pack display: "Idle" loops on track 0 once shown, and every 6 s of frame time
// a tick ("Tick_1" to "Tick_3" by default, picked on the shared random generator) plays once on track 1
// over it. Main thread only.
#include "platform/UI/Shop/ShopSpineUIAnim.h"

namespace VerrinGamePlatform::UI {

class ShopSpinePremDecorUIAnim : public ShopSpineUIAnim {
public:
    static constexpr float ANIMATION_TICK_COOLDOWN = 6.0f;

    // The ticks played are numbered _tickMin + 1 to _tickMax.
    int _tickMin = 0;
    int _tickMax = 3;
    float _timeSinceLastTick = 0.0f;

    void RefreshDisplay() override;
    void OnUpdate() override;
};

}  // namespace VerrinGamePlatform::UI
