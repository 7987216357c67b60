#pragma once

namespace eng {

// How a sprite renderer fills its area: the sprite at its own size, or stretched to the renderer's size
// with the border kept (Sliced) or repeated (Tiled).
enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

}  // namespace eng
