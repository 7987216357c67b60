#pragma once
// A world sprite on a scene object: the sprite it shows (shared; none draws nothing), a tint with alpha,
// mirroring on either axis, its place in the draw order (sorting layer, then order within the layer), the
// draw mode and drawn size, the material's name, and whether it draws (the component's enabled flag).
// Nothing draws here: the fields are visual state that tests and a later picture writer read.
// Plain data on the main thread.
#include <memory>
#include <string>

#include "engine/Fwd.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Rendering/SpriteDrawMode.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Color.h"
#include "engine/UI/Rect.h"

namespace eng {

class SpriteRenderer : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // The drawn size in world units, for the Sliced and Tiled modes.
    Vector2 size{1.0f, 1.0f};
    std::string sharedMaterial = "Sprites-Default";

    // The drawn area in the object's own space, the sprite's pivot at the origin, mirrored by the flips;
    // an empty rectangle at the origin without a sprite.
    Rect localBounds() const;
    // The drawn area in the world for an object placed at `position` with `scale` (negative scales
    // mirror); z is the plane it lies in.
    Rect worldBounds(const Vector3& position, const Vector2& scale = {1.0f, 1.0f}) const;
    // The same where the object stands: the box around the drawn area as its tree places, scales and
    // turns it (a quarter turn swaps width and height).
    Rect worldBounds() const;
};

}  // namespace eng
