#pragma once
// Sprite atlases in addressable content, by name, as references to load; atlases loaded through it are
// kept by name until unloaded. Nothing in this game reads it.
//
// The loaded atlases live in a table the lookup shares with its loads, so a load that ends after the
// lookup is gone touches nothing of it. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Content/AssetReferenceT.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Tasks/Task.h"
#include "platform/Sprites/AssetLookup.h"

namespace VerrinGamePlatform::Sprites {

class AddressableSpriteAtlasLookup : public AssetLookup<eng::AssetReferenceT<eng::SpriteAtlas>> {
public:
    using LoadedAtlases = std::map<std::string, std::shared_ptr<eng::SpriteAtlas>, std::less<>>;

    AddressableSpriteAtlasLookup() : _loadedAtlases(std::make_shared<LoadedAtlases>()) {}

    // Starts loading the atlas the key's entry references, without waiting; once loaded it is kept under
    // the key. A failed load raises "atlas failed to load for key: <key>" to the unhandled-error log.
    void LoadAtlas(const std::string& key);
    // Forgets the atlas; std::out_of_range when none is kept under the key.
    void UnloadAtlas(const std::string& atlasKey);
    // The kept atlas's own sprite of that name (null when it has none); std::out_of_range when no atlas
    // is kept under the key.
    std::shared_ptr<eng::Sprite> GetSprite(const std::string& atlasKey, std::string_view spriteKey) const;

    const LoadedAtlases& loadedAtlases() const { return *_loadedAtlases; }

private:
    static eng::Task<> Load(std::shared_ptr<LoadedAtlases> loaded, std::string key, std::string address);

    std::shared_ptr<LoadedAtlases> _loadedAtlases;
};

}  // namespace VerrinGamePlatform::Sprites
