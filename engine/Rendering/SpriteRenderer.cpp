#include "engine/Rendering/SpriteRenderer.h"

#include <algorithm>

#include "engine/Sprites/Sprite.h"

namespace eng {

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    Rect area = sprite->bounds();
    if (drawMode != SpriteDrawMode::Simple) {
        // The drawn size keeps the sprite's pivot where it is.
        const Vector2 pivot = sprite->pivot();
        area = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    // Mirroring is about the pivot, the object's origin.
    if (flipX) area.x = -area.xMax();
    if (flipY) area.y = -area.yMax();
    return area;
}

Rect SpriteRenderer::worldBounds(const Vector3& position, const Vector2& scale) const {
    const Rect local = localBounds();
    const float x0 = position.x + local.x * scale.x;
    const float x1 = position.x + local.xMax() * scale.x;
    const float y0 = position.y + local.y * scale.y;
    const float y1 = position.y + local.yMax() * scale.y;
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) - std::min(x0, x1),
            std::max(y0, y1) - std::min(y0, y1)};
}

}  // namespace eng
