#pragma once
// Sprites out of atlases. GetSpriteCached keeps, per atlas and sprite name, the sprite an atlas lookup
// gave, so every later call for the pair answers that same sprite object instead of a new one; the
// world and the interface take every atlas sprite through it. The cache lives in the current engine
// (empty in a new one, as at application start); it holds the sprites it handed out and, per atlas, a
// Ref that reads as missing once the atlas is freed: entries of freed atlases are dropped when the next
// new atlas is first seen, not on every call. The asynchronous lookups go through an asset reference to
// an atlas, which must outlive them. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Content/AssetReferenceT.h"
#include "engine/Objects/Ref.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace eng {
class Image;
class SpriteRenderer;
}  // namespace eng

namespace Quorrel::Extensions {

class SpriteAtlasExtensions {
public:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    class CachedAtlas {
    public:
        explicit CachedAtlas(const eng::SpriteAtlas& atlas) : Atlas(const_cast<eng::SpriteAtlas*>(&atlas)) {}
        // The atlas the entry was made for; missing once it is freed.
        eng::Ref<eng::SpriteAtlas> Atlas;
        // Only sprites that were found. Looked up by a view of the name, so a hit makes no string.
        std::unordered_map<std::string, std::shared_ptr<eng::Sprite>, NameHash, std::equal_to<>> Sprites;
    };
    // By the atlas's instance id, which no other object ever takes.
    using Cache = std::unordered_map<std::int32_t, CachedAtlas>;

    static Cache& SpriteCache();

    // The atlas's sprite of that name, the same object on every call until the atlas's entry goes;
    // null for a missing atlas, an empty name or a name the atlas lacks (which is looked up again on
    // every call and never stored). In the editor outside play mode, the atlas's own lookup, uncached.
    static std::shared_ptr<eng::Sprite> GetSpriteCached(const eng::SpriteAtlas* atlas,
                                                        std::string_view spriteName);
    static std::shared_ptr<eng::Sprite> GetSpriteCached(const std::shared_ptr<eng::SpriteAtlas>& atlas,
                                                        std::string_view spriteName) {
        return GetSpriteCached(atlas.get(), spriteName);
    }

    // The sprite of that name from the referenced atlas (the reference's own load, shared), looked up in
    // the atlas itself, not the cache. Null, with a warning, when the atlas or the sprite is missing;
    // null at once for an empty name or an invalid key. Only a cancellation of ct raises.
    static eng::Task<std::shared_ptr<eng::Sprite>> GetSpriteAsync(
        eng::AssetReferenceT<eng::SpriteAtlas>& atlasReference, std::string spriteName,
        eng::CancelToken ct = {});
    // Started without waiting: puts the result on the image or renderer, also when it is null (which clears
    // the picture); a target freed meanwhile, or a cancellation of ct, leaves it untouched.
    static void AssignSpriteAsync(eng::AssetReferenceT<eng::SpriteAtlas>& atlasReference,
                                  std::string spriteName, eng::Ref<eng::Image> image,
                                  eng::CancelToken ct = {});
    static void AssignSpriteAsync(eng::AssetReferenceT<eng::SpriteAtlas>& atlasReference,
                                  std::string spriteName, eng::Ref<eng::SpriteRenderer> renderer,
                                  eng::CancelToken ct = {});
    // A placeholder: a reference to a sprite inside an atlas is not built yet, so always none.
    static std::optional<eng::AssetReferenceT<eng::Sprite>> GetSpriteReference(
        const eng::AssetReferenceT<eng::SpriteAtlas>& atlas, std::string_view spriteName);

    static void ClearSpriteCache();
    // Drops the entries whose atlas has been freed.
    static void RemoveUnloadedAtlases();
};

}  // namespace Quorrel::Extensions
