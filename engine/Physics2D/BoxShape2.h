#pragma once
// A rectangle collider: size and offset in the object's units, scaled with the object.
#include "engine/Physics2D/Shape2.h"

namespace eng {

class BoxShape2 : public Shape2 {
public:
    Vector2 size{1.0f, 1.0f};

    Rect worldBounds() const override;
    bool containsPoint(Vector2 world) const override;
};

}  // namespace eng
