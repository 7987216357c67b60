#pragma once
// A sprite atlas: one texture and the named sprites cut from it. A lookup makes a new sprite object on
// every call (sharing the atlas's texture), which the caller then owns; callers that ask often keep what
// they got (the foundation's cached lookup does).
//
// An atlas file (catalogue type "atlas") is
//   {"texture": {...texture object...}, "sprites": [{"name": "Leaf", "rect": [0, 0, 32, 32], ...}, ...]}
// with one sprite definition (SpriteDefinition.h) per entry; names are unique within an atlas. Shared
// like every asset; it holds no sprite it handed out. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Content/Asset.h"
#include "engine/Content/AssetType.h"
#include "engine/Sprites/SpriteDefinition.h"

namespace eng {

class Sprite;
class Texture;

class SpriteAtlas : public Asset {
public:
    static constexpr AssetType Type = AssetType::Atlas;

    // Definitions whose name an earlier one already has are left out (logged as a warning).
    SpriteAtlas(std::string name, std::shared_ptr<Texture> texture, std::vector<SpriteDefinition> sprites);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    int spriteCount() const { return static_cast<int>(definitions_.size()); }
    // A new sprite of that name, or null when the atlas has none (or the name is empty).
    std::shared_ptr<Sprite> getSprite(std::string_view name) const;
    // A new sprite for every entry, in the atlas's order.
    std::vector<std::shared_ptr<Sprite>> getSprites() const;
    // The names, in the atlas's order.
    std::vector<std::string> spriteNames() const;
    const std::vector<SpriteDefinition>& definitions() const { return definitions_; }

    // Reads an atlas file. Null, with the reason in outError, when the text is not one.
    static std::shared_ptr<SpriteAtlas> fromText(std::string name, std::string_view text,
                                                 std::string& outError);
    // The file form; reads back as the same atlas.
    std::string toText() const;

private:
    std::shared_ptr<Texture> texture_;
    std::vector<SpriteDefinition> definitions_;
};

}  // namespace eng
