#pragma once
// A texture as a pixel buffer: width × height texels of RGBA8, row by row from the bottom row up, with
// the filter mode it is sampled with. Nothing draws here, so "uploading" to the graphics processor
// (apply) only counts, for tests that check a change was handed over.
//
// A texture file (catalogue type "texture"; also the "texture" member of sprite and atlas files) is
//   {"width": 64, "height": 32, "filterMode": "Bilinear", "mipmaps": true, "pixels": "<Base64>"}
// where "pixels" holds width × height × 4 bytes (r, g, b, a per texel), or instead
//   "fill": [r, g, b, a]   (0 to 255) for a texture of one colour.
// Shared like every asset: sprites and atlases keep their texture alive. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Content/Asset.h"
#include "engine/Content/AssetType.h"
#include "engine/Json/Fwd.h"
#include "engine/Sprites/Color32.h"
#include "engine/Sprites/FilterMode.h"

namespace eng {

class Texture : public Asset {
public:
    static constexpr AssetType Type = AssetType::Texture;
    // Largest width or height a texture may have.
    static constexpr int MaxSize = 4096;

    // Transparent black texels. Sizes outside 1..MaxSize raise eng::ArgumentException.
    Texture(std::string name, int width, int height, bool mipmaps = true);
    // The texels must number width × height (else eng::ArgumentException).
    Texture(std::string name, int width, int height, std::vector<Color32> pixels, bool mipmaps = true);

    int width() const { return width_; }
    int height() const { return height_; }
    bool hasMipmaps() const { return mipmaps_; }
    // Levels of the mipmap chain: 1 without mipmaps, else down to 1 × 1.
    int mipmapCount() const;
    FilterMode filterMode() const { return filterMode_; }
    void setFilterMode(FilterMode mode) { filterMode_ = mode; }

    // The texel at (x, y), with coordinates clamped to the edges.
    Color32 getPixel(int x, int y) const;
    // Out-of-range coordinates change nothing.
    void setPixel(int x, int y, Color32 colour);
    const std::vector<Color32>& pixels() const { return pixels_; }
    // Replaces every texel; the count must be width × height (else eng::ArgumentException).
    void setPixels(std::vector<Color32> pixels);
    // Samples at (u, v) in 0..1 across the texture (clamped), with the mode given: Point takes the
    // texel under the point, Bilinear and Trilinear blend the four texel centres around it.
    Color32 sample(float u, float v, FilterMode mode) const;
    Color32 sample(float u, float v) const { return sample(u, v, filterMode_); }

    // Gives the texture a new size, its texels transparent black. False (nothing changed) for sizes
    // outside 1..MaxSize.
    bool reinitialize(int width, int height);
    // Hands the texels to the graphics processor; with updateMipmaps the chain is rebuilt from level 0.
    void apply(bool updateMipmaps = true);
    int uploadCount() const { return uploadCount_; }
    int mipmapRebuildCount() const { return mipmapRebuildCount_; }

    // Reads a texture object (the file form above). Null, with the reason in outError, when a member is
    // missing or of the wrong kind, the size is out of range or the pixel data does not fit the size.
    static std::shared_ptr<Texture> fromJson(std::string name, const json::Value& value,
                                             std::string& outError);
    static std::shared_ptr<Texture> fromText(std::string name, std::string_view text, std::string& outError);
    // The file form, with the texels as "pixels"; reads back as the same texture.
    json::Value toJson() const;

private:
    int width_;
    int height_;
    bool mipmaps_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    std::vector<Color32> pixels_;
    int uploadCount_ = 0;
    int mipmapRebuildCount_ = 0;
};

}  // namespace eng
