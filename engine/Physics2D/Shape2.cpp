/*
 * Registers each shape with the ray queries when it is created, and reads its depth and centre
 * from the transform on each call.
 */
#include "engine/Physics2D/Shape2.h"

#include "engine/Physics2D/Physics2D.h"
#include "engine/Scene/SceneObject.h"

namespace eng {

void Shape2::onCreate() {
    Physics2D::add(*this);
}

float Shape2::worldDepth() const {
    return sceneObject().transform().position().z;
}

Vector2 Shape2::worldCentre() const {
    const Vector3 centre = sceneObject().transform().transformPoint({offset.x, offset.y, 0.0f});
    return {centre.x, centre.y};
}

}  // namespace eng
