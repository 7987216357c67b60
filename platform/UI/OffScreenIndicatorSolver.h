#pragma once
// The screen geometry of the off-screen indicators: a world point on the screen, whether a screen point
// lies inside the panel's bounds, and where on the bounds' edge an arrow towards a point outside stands
// and which way it faces. No state; main thread only.
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/UI/Rect.h"

namespace eng {
class Camera;
}

namespace VerrinGamePlatform::HUD {

class OffScreenIndicatorSolver {
public:
    // Where an arrow stands, in screen units, and the unit direction it faces.
    struct Indicator {
        eng::Vector2 position;
        eng::Vector2 direction;
    };

    // The camera's screen point of the world position; a missing camera throws NullReferenceException.
    eng::Vector3 WorldToScreenPoint(const eng::Camera* camera, eng::Vector3 worldPoint) const;
    // Inside on the left and bottom edges, outside on the right and top ones.
    static bool IsPointOnScreen(eng::Vector2 screenPoint, const eng::Rect& bounds);
    // The crossing of the line from the bounds' centre to the target with the bounds' edge, facing the
    // target; a target within the bounds stays where it is. Bounds without area throw ArgumentException.
    Indicator CalculateIndicator(eng::Vector2 targetScreenPosition, const eng::Rect& bounds) const;
};

}  // namespace VerrinGamePlatform::HUD
