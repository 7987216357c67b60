#pragma once
// A sprite: a named rectangle of a texture with a pivot, pixels per world unit and a border. Its size in
// the world is its pixel size divided by pixels per unit, placed so that the pivot sits at the origin.
//
// A sprite file (catalogue type "sprite") is a sprite definition (SpriteDefinition.h) with its texture
// inline: {"texture": {...texture object...}, "rect": [...], "pivot": [...], ...}; the name defaults to
// the asset's. Shared like every asset; a sprite keeps its texture alive. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Content/Asset.h"
#include "engine/Content/AssetType.h"
#include "engine/Maths/Vector2.h"
#include "engine/Sprites/SpriteBorder.h"
#include "engine/Sprites/SpriteDefinition.h"
#include "engine/UI/Rect.h"

namespace eng {

class Texture;

class Sprite : public Asset {
public:
    static constexpr AssetType Type = AssetType::Sprite;

    // The sprite is named after the definition. The texture must be there.
    Sprite(const SpriteDefinition& definition, std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The rectangle on the texture, in pixels from its lower-left corner.
    const Rect& rect() const { return rect_; }
    // Width and height in pixels.
    Vector2 pixelSize() const { return {rect_.width, rect_.height}; }
    // The pivot as a fraction of the rectangle, and in pixels from the rectangle's lower-left corner.
    Vector2 pivot() const { return pivot_; }
    Vector2 pivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& border() const { return border_; }
    // The sprite's extent in its own space, in world units, with the pivot at the origin.
    Rect bounds() const;
    // The definition this sprite was made from (its current name included).
    SpriteDefinition definition() const;

    // Reads a sprite file. Null, with the reason in outError, when the text is not one.
    static std::shared_ptr<Sprite> fromText(std::string name, std::string_view text, std::string& outError);
    // The file form, with the texture inline; reads back as the same sprite.
    std::string toText() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    SpriteBorder border_;
};

}  // namespace eng
