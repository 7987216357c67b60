#pragma once
// Tests a screen point against the graphics of the canvas on its object: images that are raycast
// targets, and rich and legacy labels that are, each on an active object with a rectangle, enabled,
// and not below a Group that lets rays through (blocksRaycasts off). Made and freed with its object.
// Main thread only.
#include <vector>

#include "engine/Maths/Vector2.h"
#include "engine/Scene/Component.h"
#include "engine/UI/EventSystem/RaycastResult.h"

namespace eng {

class GraphicRaycaster : public Component {
public:
    // Appends the graphics under the point, top first; nothing while this is not active and enabled or
    // its object has no canvas.
    void raycast(Vector2 screenPoint, std::vector<RaycastResult>& out) const;

    // Every ray caster of the loaded scenes, on active objects or not, in the order they were made.
    static std::vector<GraphicRaycaster*> findAll();

protected:
    void onCreate() override;
};

}  // namespace eng
