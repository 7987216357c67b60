/*
 * Loads sprite atlases in the background and hands out their sprites by name. LoadAtlas turns the
 * key into an address and starts Load, which adds the atlas to the shared table once it has
 * arrived. Until then GetSprite and UnloadAtlas throw for a key not loaded before, so a call to
 * LoadAtlas does not make the atlas usable at once.
 */
#include "platform/Sprites/AddressableSpriteAtlasLookup.h"

#include <stdexcept>

#include "engine/Content/AssetDatabase.h"
#include "extensions/Awaiting/TaskExtensions.h"

namespace VerrinGamePlatform::Sprites {

void AddressableSpriteAtlasLookup::LoadAtlas(const std::string& key) {
    Quorrel::Awaiting::Forget(Load(_loadedAtlases, key, Item(key).runtimeKey()));
}

eng::Task<> AddressableSpriteAtlasLookup::Load(std::shared_ptr<LoadedAtlases> loaded, std::string key,
                                               std::string address) {
    eng::AsyncHandle<eng::SpriteAtlas> handle = eng::content().loadAsset<eng::SpriteAtlas>(address);
    co_await handle.task();
    // A load that reports success but yields no atlas also fails, so a null never enters the table
    // and GetSprite can use an entry unchecked.
    if (handle.status() != eng::AsyncStatus::Succeeded || !handle.result())
        throw std::runtime_error("atlas failed to load for key: " + key);
    (*loaded)[key] = handle.result();
}

void AddressableSpriteAtlasLookup::UnloadAtlas(const std::string& atlasKey) {
    auto it = _loadedAtlases->find(atlasKey);
    if (it == _loadedAtlases->end()) throw std::out_of_range("no atlas loaded for key " + atlasKey);
    _loadedAtlases->erase(it);
}

std::shared_ptr<eng::Sprite> AddressableSpriteAtlasLookup::GetSprite(const std::string& atlasKey,
                                                                     std::string_view spriteKey) const {
    auto it = _loadedAtlases->find(atlasKey);
    if (it == _loadedAtlases->end())
        throw std::out_of_range("no atlas loaded for key " + atlasKey +
                                ". make sure you call LoadAtlas(key) before using it");
    return it->second->getSprite(spriteKey);
}

}  // namespace VerrinGamePlatform::Sprites
