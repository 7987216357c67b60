#pragma once
// Rescaling textures. Nothing renders here, so the drawing into a temporary target is a resampling of
// the pixel buffer: each new texel takes the source sampled at its centre with the filter mode given,
// which is also set on the source (and the source re-uploaded, as the drawing would). Source rectangles
// are in pixels of the source from its lower-left corner, like sprite rectangles. Stateless; main
// thread only.
#include <memory>

#include "engine/Sprites/FilterMode.h"
#include "engine/UI/Rect.h"

namespace eng {
class Texture;
}

namespace Mossbrook::Managers {

class TextureExtensions {
public:
    // Depth-buffer bits of the temporary target the drawing would use.
    static constexpr int DEPTH_BUFFER = 32;

    // Resizes src in place (then uploads it with mipmaps). Sizes outside the texture limits raise
    // eng::ArgumentException, leaving src as it was.
    static void Scale(eng::Texture& src, int width, int height,
                      eng::FilterMode mode = eng::FilterMode::Trilinear);
    // A new texture of width × height (with mipmaps, uploaded) from the whole of src.
    static std::shared_ptr<eng::Texture> CopyAndScale(eng::Texture& src, int width, int height,
                                                      eng::FilterMode mode = eng::FilterMode::Trilinear);
    // The same from the rectangle sourceRect of src.
    static std::shared_ptr<eng::Texture> CopyAndScaleArea(eng::Texture& src, int width, int height,
                                                          const eng::Rect& sourceRect,
                                                          eng::FilterMode mode = eng::FilterMode::Trilinear);
};

}  // namespace Mossbrook::Managers
