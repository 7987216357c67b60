#pragma once
// The 2D ray queries over the shapes (BoxShape2, CircleShape2) of the current engine. Shapes join when
// they are made and are kept by handle, so a freed one simply drops out. Main thread only.
#include <span>

#include "engine/Maths/Ray.h"
#include "engine/Physics2D/RayHit2D.h"

namespace eng {

class Shape2;

class Physics2D {
public:
    // Meets the ray with each shape's plane (its world depth) in front of the origin and keeps the
    // shapes whose outline holds that point: enabled shapes on active objects not being destroyed, nearest
    // first, at most out.size() of them. Fills out from the start, clears the slots after the last hit,
    // allocates nothing (for the usual number of shapes) and returns the number of hits. A ray parallel to
    // the planes finds nothing.
    static int rayHits2D(const Ray& ray, std::span<RayHit2D> out);

    // Called by Shape2 when it is made.
    static void add(Shape2& shape);
};

}  // namespace eng
