#pragma once
// One arrow of the off-screen indicator panel, as the panel drives it. Main thread only.
#include "engine/Maths/Vector2.h"

namespace VerrinGamePlatform::HUD {

class IOffScreenIndicatorView {
public:
    virtual ~IOffScreenIndicatorView() = default;
    // Takes the arrow away.
    virtual void CleanUp() = 0;
    // Places the arrow at a screen position facing a direction, shown only while its target is off
    // screen and the panel is not hiding its arrows.
    virtual void UpdateIndicator(bool isOnScreen, eng::Vector2 newScreenPosition, eng::Vector2 facingDirection) = 0;
};

}  // namespace VerrinGamePlatform::HUD
