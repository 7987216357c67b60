#pragma once
// One interface graphic under a screen point, as a ray caster found it: its object, the graphic, and
// what orders it (the sorting order of its canvas, then its place in the drawing order: later is on top).
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"

namespace eng {

class SceneObject;
class Component;
class GraphicRaycaster;

struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<Component> graphic;
    Ref<GraphicRaycaster> module;
    int sortingOrder = 0;
    int drawOrder = 0;
    Vector2 screenPosition;

    // a lies above b.
    static bool above(const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.drawOrder > b.drawOrder;
    }
};

}  // namespace eng
