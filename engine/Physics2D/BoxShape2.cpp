/*
 * Builds an upright rectangle from the object's current scale and centre on each call; the point
 * test uses that same rectangle, edges included.
 */
#include "engine/Physics2D/BoxShape2.h"

#include <cmath>

#include "engine/Scene/SceneObject.h"

namespace eng {

Rect BoxShape2::worldBounds() const {
    const Vector3 scale = sceneObject().transform().lossyScale();
    // A mirrored object has a negative scale; without fabs the rectangle would turn inside out.
    const float width = std::fabs(size.x * scale.x);
    const float height = std::fabs(size.y * scale.y);
    const Vector2 centre = worldCentre();
    return Rect{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
}

bool BoxShape2::containsPoint(Vector2 world) const {
    const Rect r = worldBounds();
    return world.x >= r.x && world.x <= r.xMax() && world.y >= r.y && world.y <= r.yMax();
}

}  // namespace eng
