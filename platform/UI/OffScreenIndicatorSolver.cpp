/*
 * Does the screen arithmetic for the indicator panel, keeping nothing between calls. The panel
 * projects a world point, tests it against the bounds and, if it lies outside, asks for the
 * arrow's position and direction. The edge calculation works relative to the bounds' centre and
 * adds the centre back at the end.
 */
#include "platform/UI/OffScreenIndicatorSolver.h"

#include <cmath>
#include <string>

#include "engine/Camera/Camera.h"
#include "engine/Runtime/NullReferenceException.h"
#include "engine/Text/ArgumentException.h"

namespace VerrinGamePlatform::HUD {

namespace {

std::string Describe(const eng::Rect& bounds) {
    return "(x:" + std::to_string(bounds.x) + ", y:" + std::to_string(bounds.y) +
           ", width:" + std::to_string(bounds.width) + ", height:" + std::to_string(bounds.height) + ")";
}

}  // namespace

eng::Vector3 OffScreenIndicatorSolver::WorldToScreenPoint(const eng::Camera* camera, eng::Vector3 worldPoint) const {
    if (camera == nullptr) throw eng::NullReferenceException("camera");
    return camera->worldToScreenPoint(worldPoint);
}

bool OffScreenIndicatorSolver::IsPointOnScreen(eng::Vector2 screenPoint, const eng::Rect& bounds) {
    return screenPoint.x >= bounds.x && screenPoint.x < bounds.x + bounds.width && screenPoint.y >= bounds.y &&
           screenPoint.y < bounds.y + bounds.height;
}

OffScreenIndicatorSolver::Indicator OffScreenIndicatorSolver::CalculateIndicator(eng::Vector2 targetScreenPosition,
                                                                                 const eng::Rect& bounds) const {
    if (!(bounds.width > 0.0f) || !(bounds.height > 0.0f))
        throw eng::ArgumentException("bounds: The given bounds must have width and height greater than zero!\n" +
                                     Describe(bounds));
    const eng::Vector2 centre{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
    const eng::Vector2 d{targetScreenPosition.x - centre.x, targetScreenPosition.y - centre.y};
    const float hw = bounds.width * 0.5f;
    const float hh = bounds.height * 0.5f;
    eng::Vector2 point = d;
    // A target straight above or below has no slope to divide by, so it is clamped on its own.
    if (d.x == 0.0f) {
        if (d.y > hh)
            point.y = hh;
        else if (d.y < -hh)
            point.y = -hh;
    } else {
        // Example with bounds 200 by 100 and an offset of (300, 100): the slope is 1/3, the side
        // crossing is (100, 33.3) and the top crossing is (150, 50). Below, 150/200 exceeds
        // 33.3/100, so the side crossing wins; the other lies beyond the corner.
        const float m = d.y / d.x;
        eng::Vector2 horizontal, vertical;
        if (d.x > hw)
            horizontal = {hw, m * hw};
        else if (d.x < -hw)
            horizontal = {-hw, -m * hw};
        if (horizontal.x != 0.0f) point = horizontal;
        // Dividing by the slope is sound here, because an offset beyond the half height is not
        // zero and so neither is the slope.
        if (d.y > hh)
            vertical = {hh / m, hh};
        else if (d.y < -hh)
            vertical = {-hh / m, -hh};
        if (vertical.y != 0.0f) point = vertical;
        // Beyond a corner both lines are crossed; the one crossed on the rectangle's edge is the nearer.
        if (vertical.x != 0.0f && horizontal.y != 0.0f)
            point = std::fabs(vertical.x) / bounds.width > std::fabs(horizontal.y) / bounds.height ? horizontal
                                                                                                    : vertical;
    }
    // A point almost at the centre has no useful direction, so the arrow faces up. The limit
    // applies to the squared length.
    const eng::Vector2 direction = point.sqrMagnitude() > 0.05f ? point.normalized() : eng::Vector2{0.0f, 1.0f};
    return {{centre.x + point.x, centre.y + point.y}, direction};
}

}  // namespace VerrinGamePlatform::HUD
