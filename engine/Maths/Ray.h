#pragma once
// A half-line from an origin along a direction of length 1: a plain value (a camera's ray through a
// screen point, the 2D ray queries).
#include "engine/Maths/Vector3.h"

namespace eng {

struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    constexpr Ray() = default;
    // The direction is scaled to length 1 (a zero one stays zero).
    Ray(Vector3 from, Vector3 along) : origin(from), direction(along) {
        const float length = along.magnitude();
        if (length > 0.0f) direction = along / length;
    }

    constexpr Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
