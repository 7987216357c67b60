/*
 * Works out the rectangle a sprite covers. localBounds gives it around the pivot, and both world
 * versions start from that. One applies a given position and scale without rotation; the other
 * sends the corners through the object's transform.
 */
#include "engine/Rendering/SpriteRenderer.h"

#include "engine/Scene/SceneObject.h"

#include <algorithm>

#include "engine/Sprites/Sprite.h"

namespace eng {

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    Rect area = sprite->bounds();
    if (drawMode != SpriteDrawMode::Simple) {
        // The drawn size keeps the sprite's pivot where it is.
        const Vector2 pivot = sprite->pivot();
        // The pivot is a fraction of the size: pivot (0.5, 0.5) with size (2, 1) gives x -1, y
        // -0.5.
        area = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    // Mirroring is about the pivot, the object's origin.
    if (flipX) area.x = -area.xMax();
    // The old far edge, negated, becomes the near one: -0.25 to 0.75 turns into -0.75 to 0.25.
    if (flipY) area.y = -area.yMax();
    return area;
}

Rect SpriteRenderer::worldBounds(const Vector3& position, const Vector2& scale) const {
    const Rect local = localBounds();
    const float x0 = position.x + local.x * scale.x;
    const float x1 = position.x + local.xMax() * scale.x;
    const float y0 = position.y + local.y * scale.y;
    const float y1 = position.y + local.yMax() * scale.y;
    // A negative scale swaps the edges: 0 to 2 at position 5, scale -1, gives 5 and 3, so x is 3
    // and the width 2.
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) - std::min(x0, x1),
            std::max(y0, y1) - std::min(y0, y1)};
}

Rect SpriteRenderer::worldBounds() const {
    const Transform& transform = sceneObject().transform();
    const Rect local = localBounds();
    // The box around the four corners as placed, scaled and turned down the object's tree.
    const Vector3 corners[4] = {{local.x, local.y, 0.0f},
                                {local.xMax(), local.y, 0.0f},
                                {local.x, local.yMax(), 0.0f},
                                {local.xMax(), local.yMax(), 0.0f}};
    // Starts from a real corner, not zero, which would stretch the box to the world's origin.
    Vector3 first = transform.transformPoint(corners[0]);
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (int i = 1; i < 4; ++i) {
        const Vector3 p = transform.transformPoint(corners[i]);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
