/*
 * Rescales textures on the CPU. Each public method checks the requested size first, then has draw
 * resample a window of the source into a new pixel buffer. Scale puts that buffer back into the
 * source, while the copying methods pass it to readInto for a new texture. Copying changes the
 * source too, since draw sets its filter mode and applies it again.
 */
#include "extensions/Extensions/TextureExtensions.h"

#include <vector>

#include "engine/Sprites/Texture.h"
#include "engine/Text/ArgumentException.h"

namespace Mossbrook::Managers {

namespace {

// Runs before the source is touched, so a refused size changes nothing, and draw never casts a
// negative size to size_t or divides by zero.
void requireSize(int width, int height) {
    if (width < 1 || height < 1 || width > eng::Texture::MaxSize || height > eng::Texture::MaxSize)
        throw eng::ArgumentException("Cannot scale a texture to " + std::to_string(width) + " x " +
                                     std::to_string(height) + ".");
}

// The drawing step: the window (left..right, bottom..top as fractions of src) drawn over width × height.
std::vector<eng::Color32> draw(eng::Texture& src, int width, int height, float left, float right,
                               float bottom, float top, eng::FilterMode mode) {
    src.setFilterMode(mode);
    src.apply(true);
    std::vector<eng::Color32> target(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // The half texel moves the sample to the texel's centre: with height 2 over 0..1 the rows
        // read v = 0.25 and 0.75. Row 0 is the one next to bottom.
        const float v = bottom + (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * (top - bottom);
        for (int x = 0; x < width; ++x) {
            const float u =
                left + (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * (right - left);
            target[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = src.sample(u, v, mode);
        }
    }
    return target;
}

std::shared_ptr<eng::Texture> readInto(const eng::Texture& src, int width, int height,
                                       std::vector<eng::Color32> pixels) {
    auto result = std::make_shared<eng::Texture>(src.name(), width, height, std::move(pixels), true);
    result->apply(true);
    return result;
}

}  // namespace

void TextureExtensions::Scale(eng::Texture& src, int width, int height, eng::FilterMode mode) {
    requireSize(width, height);
    // Must come before reinitialize, because draw samples the old pixels at the old size.
    std::vector<eng::Color32> pixels = draw(src, width, height, 0.0f, 1.0f, 0.0f, 1.0f, mode);
    src.reinitialize(width, height);
    src.setPixels(std::move(pixels));
    src.apply(true);
}

std::shared_ptr<eng::Texture> TextureExtensions::CopyAndScale(eng::Texture& src, int width, int height,
                                                              eng::FilterMode mode) {
    requireSize(width, height);
    return readInto(src, width, height, draw(src, width, height, 0.0f, 1.0f, 0.0f, 1.0f, mode));
}

std::shared_ptr<eng::Texture> TextureExtensions::CopyAndScaleArea(eng::Texture& src, int width, int height,
                                                                  const eng::Rect& sourceRect,
                                                                  eng::FilterMode mode) {
    requireSize(width, height);
    const float w = static_cast<float>(src.width());
    const float h = static_cast<float>(src.height());
    // Pixels become fractions: x 50 and width 100 in a source 200 wide give left 0.25 and right
    // 0.75. Nothing is clamped here, so a rectangle reaching past the source gives fractions
    // outside 0..1.
    const float left = sourceRect.x / w;
    const float right = sourceRect.x / w + sourceRect.width / w;
    const float bottom = sourceRect.y / h;
    const float top = sourceRect.y / h + sourceRect.height / h;
    return readInto(src, width, height, draw(src, width, height, left, right, bottom, top, mode));
}

}  // namespace Mossbrook::Managers
