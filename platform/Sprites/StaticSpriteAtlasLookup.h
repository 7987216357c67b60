#pragma once
// Sprite atlases that are always loaded, by name ("SetSymbols", "Buttons", "LevelIndicator", ...), and
// the names of those that hold the rooms' level sprites, in the order they are searched. Sprites come
// out through the cached atlas lookup, so one name answers one sprite object per atlas.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "platform/Sprites/AssetLookup.h"

namespace VerrinGamePlatform::Sprites {

class StaticSpriteAtlasLookup : public AssetLookup<std::shared_ptr<eng::SpriteAtlas>> {
public:
    std::vector<std::string> _layerAtlasNames;

    // The sprite of that name in the named atlas; null for an atlas or sprite the lookup lacks.
    std::shared_ptr<eng::Sprite> GetSprite(std::string_view atlasKey, std::string_view spriteKey) const;
    // The first level atlas, in _layerAtlasNames order, holding the name; null when none does. A level
    // atlas name the lookup lacks stops the search with std::out_of_range.
    std::shared_ptr<eng::Sprite> GetSpriteFromLevelAssets(std::string_view spriteKey) const;

    // Every sprite of the atlas (none for an atlas the lookup lacks).
    std::vector<std::shared_ptr<eng::Sprite>> GetSprites(std::string_view atlasKey) const;
    // An array as long as the atlas's sprite count, holding the sprites of that name first.
    std::vector<std::shared_ptr<eng::Sprite>> GetSprites(std::string_view atlasKey,
                                                         std::string_view spriteKey) const;
    // Fill the caller's array from its start, as far as it reaches; the number filled.
    int GetSprites(std::string_view atlasKey, std::vector<std::shared_ptr<eng::Sprite>>& sprites) const;
    int GetSprites(std::string_view atlasKey, std::vector<std::shared_ptr<eng::Sprite>>& sprites,
                   std::string_view spriteKey) const;
};

}  // namespace VerrinGamePlatform::Sprites
