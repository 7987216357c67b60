#pragma once
// A 2D collider on a scene object: an outline in the object's x-y plane at its world depth, offset
// from the object's position and scaled with it. Shapes take part in Physics2D's ray queries while
// they are enabled on an active object; nothing moves or collides (there is no simulation). Made and
// freed with its object; Physics2D keeps shapes by handle. Main thread only.
#include "engine/Maths/Vector2.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Rect.h"

namespace eng {

class Shape2 : public Component {
public:
    Vector2 offset;

    // The world rectangle around the outline.
    virtual Rect worldBounds() const = 0;
    // A world point (x, y) on or inside the outline.
    virtual bool containsPoint(Vector2 world) const = 0;
    // The depth of the plane it lies in.
    float worldDepth() const;

protected:
    void onCreate() override;
    // The world centre: the object's position plus the scaled offset.
    Vector2 worldCentre() const;
};

}  // namespace eng
