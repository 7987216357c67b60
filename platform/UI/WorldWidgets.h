#pragma once
// How a widget made from a template hangs itself on what it belongs to: the template's topmost root
// becomes a child of the parent without keeping its world position (its local values stay), optionally
// turned back by the parent's local rotation so that it stays upright. Stateless; main thread only.
#include "engine/Fwd.h"

namespace VerrinGamePlatform::UI {

class WorldWidgets {
public:
    // The widget's topmost ancestor (itself when it has none).
    static eng::SceneObject& TopmostRoot(eng::SceneObject& widget);
    // Moves the topmost root under the parent and answers it.
    static eng::SceneObject& Attach(eng::SceneObject& widget, eng::SceneObject& parent);
    // The same, the root also taking the inverse of the parent's local rotation.
    static eng::SceneObject& AttachUpright(eng::SceneObject& widget, eng::SceneObject& parent);
    // The object's local z angle in degrees, 0 up to 360.
    static float ZDegrees(const eng::SceneObject& object);
};

}  // namespace VerrinGamePlatform::UI
