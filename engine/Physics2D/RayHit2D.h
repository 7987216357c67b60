#pragma once
// One shape found by a 2D ray query: the shape, where the ray met its plane and how far along the ray.
// A buffer slot the query did not fill holds no shape. Read it within the frame of the query.
#include "engine/Maths/Vector2.h"

namespace eng {

class Shape2;
class SceneObject;

struct RayHit2D {
    Shape2* collider = nullptr;
    Vector2 point;
    float distance = 0.0f;

    // The shape's object, or null for an empty slot.
    SceneObject* sceneObject() const;
};

}  // namespace eng
