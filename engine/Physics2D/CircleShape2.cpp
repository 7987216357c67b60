/*
 * Derives the circle's radius and centre from the object's transform on each call, for both the
 * bounds and the point test.
 */
#include "engine/Physics2D/CircleShape2.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene/SceneObject.h"

namespace eng {

float CircleShape2::worldRadius() const {
    const Vector3 scale = sceneObject().transform().lossyScale();
    return std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Rect CircleShape2::worldBounds() const {
    const float r = worldRadius();
    const Vector2 centre = worldCentre();
    return Rect{centre.x - r, centre.y - r, 2.0f * r, 2.0f * r};
}

bool CircleShape2::containsPoint(Vector2 world) const {
    const float r = worldRadius();
    // Comparing squares avoids a square root; a point exactly on the outline counts as inside.
    return (world - worldCentre()).sqrMagnitude() <= r * r;
}

}  // namespace eng
