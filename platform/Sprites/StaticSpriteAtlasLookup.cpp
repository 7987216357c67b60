/*
 * Answers sprite queries against the listed atlases. Single-sprite queries go through
 * GetSpriteCached, while the list forms read the atlas's own sprites through SpritesOf. The forms
 * that fill an array then pass that result to CopyInto, which limits it to the space there is.
 */
#include "platform/Sprites/StaticSpriteAtlasLookup.h"

#include <algorithm>
#include <stdexcept>

#include "extensions/Extensions/SpriteAtlasExtensions.h"

namespace VerrinGamePlatform::Sprites {

using Quorrel::Extensions::SpriteAtlasExtensions;
using SpriteList = std::vector<std::shared_ptr<eng::Sprite>>;

namespace {

// The sprites of the atlas, or only those of the name when one is given.
SpriteList SpritesOf(const eng::SpriteAtlas* atlas, const std::string_view* spriteKey) {
    SpriteList found;
    if (atlas == nullptr) return found;
    // A null spriteKey means no filter; a pointer to a name keeps each sprite of that name, so
    // duplicates all stay.
    for (auto& sprite : atlas->getSprites())
        if (spriteKey == nullptr || sprite->name() == *spriteKey) found.push_back(std::move(sprite));
    return found;
}

// Never resizes the target, so the caller must size it first. With 5 found and 3 slots it copies 3
// and returns 3; with 2 found it returns 2 and the third slot keeps what it held.
int CopyInto(const SpriteList& found, SpriteList& sprites) {
    const std::size_t count = std::min(found.size(), sprites.size());
    for (std::size_t i = 0; i < count; ++i) sprites[i] = found[i];
    return static_cast<int>(count);
}

}  // namespace

std::shared_ptr<eng::Sprite> StaticSpriteAtlasLookup::GetSprite(std::string_view atlasKey,
                                                                std::string_view spriteKey) const {
    return SpriteAtlasExtensions::GetSpriteCached(Item(atlasKey), spriteKey);
}

std::shared_ptr<eng::Sprite> StaticSpriteAtlasLookup::GetSpriteFromLevelAssets(
    std::string_view spriteKey) const {
    for (const std::string& name : _layerAtlasNames) {
        std::shared_ptr<eng::SpriteAtlas> atlas;
        // Names are checked only as the search reaches them: a sprite found in the first atlas
        // returns before a missing second name could throw.
        if (!TryGetAsset(name, atlas))
            throw std::out_of_range("Static Atlas name " + name +
                                    " not found, add it to level atlas list in inspector");
        if (auto sprite = SpriteAtlasExtensions::GetSpriteCached(atlas, spriteKey)) return sprite;
    }
    return nullptr;
}

SpriteList StaticSpriteAtlasLookup::GetSprites(std::string_view atlasKey) const {
    return SpritesOf(Item(atlasKey).get(), nullptr);
}

SpriteList StaticSpriteAtlasLookup::GetSprites(std::string_view atlasKey, std::string_view spriteKey) const {
    const auto atlas = Item(atlasKey);
    // Sized by the whole atlas, not by the matches: 10 sprites with 2 of that name give 10 slots,
    // the last 8 null, so callers must expect nulls.
    SpriteList sprites(atlas ? static_cast<std::size_t>(atlas->spriteCount()) : 0);
    CopyInto(SpritesOf(atlas.get(), &spriteKey), sprites);
    return sprites;
}

int StaticSpriteAtlasLookup::GetSprites(std::string_view atlasKey, SpriteList& sprites) const {
    return CopyInto(SpritesOf(Item(atlasKey).get(), nullptr), sprites);
}

int StaticSpriteAtlasLookup::GetSprites(std::string_view atlasKey, SpriteList& sprites,
                                        std::string_view spriteKey) const {
    return CopyInto(SpritesOf(Item(atlasKey).get(), &spriteKey), sprites);
}

}  // namespace VerrinGamePlatform::Sprites
