#pragma once
// The stretched "routine" pointer that draws a path between two things: placed as any pointer, but
// parked off screen for the frame when the path is too short for its thickness (its width over height
// at most `minXYRatio`).
#include "platform/Tutorials/GuidanceWidget.h"

namespace VerrinGamePlatform::Tutorials {

class GuidanceWidgetRoutine : public GuidanceWidget {
public:
    float minXYRatio = 0.5f;
    void Following() override;
};

}  // namespace VerrinGamePlatform::Tutorials
