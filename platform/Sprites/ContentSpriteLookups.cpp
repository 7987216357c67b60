/*
 * Fills the always-loaded picture tables by walking the content catalogue once per label. Load
 * starts from Empty, so the four pointers are set before anything is added. The first pass files
 * whole atlases under their address key, and the second splits atlases into single sprites filed
 * by name. Both passes block on LoadNow and skip an atlas that comes back null, so one failed load
 * does not stop the rest.
 */
#include "platform/Sprites/ContentSpriteLookups.h"

#include <string>

#include "engine/Content/AssetDatabase.h"
#include "engine/Logging/Log.h"

namespace VerrinGamePlatform::Sprites {

namespace {

// The atlas at the key, read now; null (with a warning) when it does not load.
std::shared_ptr<eng::SpriteAtlas> LoadNow(const std::string& key) {
    const eng::AsyncHandle<eng::SpriteAtlas> handle = eng::content().loadAsset<eng::SpriteAtlas>(key);
    std::shared_ptr<eng::SpriteAtlas> atlas = handle.waitForCompletion();
    // The shared pointer is taken before the handle is given back, so the result no longer depends
    // on the handle.
    if (handle.isValid()) handle.release();
    if (!atlas)
        eng::logWarning("[ContentSpriteLookups] The always-loaded atlas '" + key +
                        "' could not be loaded; its pictures are missing.");
    return atlas;
}

}  // namespace

ContentSpriteLookups ContentSpriteLookups::Empty() {
    ContentSpriteLookups lookups;
    lookups.addressableSpriteAtlases = std::make_shared<AddressableSpriteAtlasLookup>();
    lookups.staticSpriteAtlases = std::make_shared<StaticSpriteAtlasLookup>();
    lookups.addressableSpriteLookup = std::make_shared<AddressableSpriteLookup>();
    lookups.staticSpriteLookup = std::make_shared<StaticSpriteLookup>();
    return lookups;
}

ContentSpriteLookups ContentSpriteLookups::Load() {
    ContentSpriteLookups lookups = Empty();
    const eng::Catalogue& catalogue = eng::content().catalogue();
    for (const eng::ResourceLocation& location :
         catalogue.locations(StaticAtlasesLabel, eng::AssetType::Atlas))
        if (auto atlas = LoadNow(location.primaryKey))
            lookups.staticSpriteAtlases->Add(location.primaryKey, std::move(atlas));
    for (const eng::ResourceLocation& location :
         catalogue.locations(StaticSpritesLabel, eng::AssetType::Atlas))
        if (auto atlas = LoadNow(location.primaryKey))
            for (auto& sprite : atlas->getSprites()) {
                // The name is copied out in its own statement because the order in which a call's
                // arguments are built is unspecified: inside the Add call, the sprite could be
                // moved away before its name was read.
                std::string name = sprite->name();
                lookups.staticSpriteLookup->Add(std::move(name), std::move(sprite));
            }
    return lookups;
}

}  // namespace VerrinGamePlatform::Sprites
