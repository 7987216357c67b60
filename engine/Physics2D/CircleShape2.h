#pragma once
// A circle collider: radius and offset in the object's units; the radius scales with the larger of the
// object's x and y scales.
#include "engine/Physics2D/Shape2.h"

namespace eng {

class CircleShape2 : public Shape2 {
public:
    float radius = 0.5f;

    float worldRadius() const;
    Rect worldBounds() const override;
    bool containsPoint(Vector2 world) const override;
};

}  // namespace eng
