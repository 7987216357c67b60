#pragma once
// A sprite bar that fills from 0 to 1, as the timer toast holds it. The widget implements it; main
// thread only.

namespace VerrinGamePlatform::HUD {

class ISpriteProgressBar {
public:
    virtual ~ISpriteProgressBar() = default;
    // The filled fraction, 0 to 1.
    virtual void SetProgress(float progress) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace VerrinGamePlatform::HUD
