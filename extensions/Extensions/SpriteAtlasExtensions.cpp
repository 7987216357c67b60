/*
 * Finds sprites by name in atlases, along two separate paths. The direct path goes through a cache
 * held in the engine's state, keyed by atlas instance id and then by sprite name. The asynchronous
 * path loads the atlas through its asset reference and asks it directly, neither reading nor
 * filling that cache. Both AssignSpriteAsync overloads start one shared coroutine, which awaits
 * the lookup and then writes to its target if that still exists.
 */
#include "extensions/Extensions/SpriteAtlasExtensions.h"

#include <vector>

#include "engine/Logging/Log.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/UI/Image.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "extensions/Extensions/AssetReferenceExtensions.h"

namespace Quorrel::Extensions {

namespace {

struct SpriteCacheSlot {
    SpriteAtlasExtensions::Cache cache;
};

// The name, target and token are taken by value because the coroutine outlives the call that
// starts it. The atlas reference is not copied, so its owner must keep it alive until the task
// ends.
template <class Target>
eng::Task<> AssignSprite(eng::AssetReferenceT<eng::SpriteAtlas>& atlasReference, std::string spriteName,
                         eng::Ref<Target> target, eng::CancelToken ct) {
    std::shared_ptr<eng::Sprite> sprite =
        co_await SpriteAtlasExtensions::GetSpriteAsync(atlasReference, std::move(spriteName), ct);
    // Checked again after the await, since cancellation may arrive once the lookup has already
    // finished; throwing here keeps the sprite from being assigned.
    if (ct.isCancellationRequested()) throw eng::OperationCanceledException();
    if (Target* still = target.get()) still->sprite = std::move(sprite);
}

}  // namespace

SpriteAtlasExtensions::Cache& SpriteAtlasExtensions::SpriteCache() {
    return eng::engine().state().get<SpriteCacheSlot>().cache;
}

std::shared_ptr<eng::Sprite> SpriteAtlasExtensions::GetSpriteCached(const eng::SpriteAtlas* atlas,
                                                                    std::string_view spriteName) {
    if (!atlas || spriteName.empty()) return nullptr;
    const eng::Application& application = eng::engine().application();
    if (application.isEditor && !application.isPlaying) return atlas->getSprite(spriteName);

    Cache& cache = SpriteCache();
    auto entry = cache.find(atlas->instanceId());
    // A matching id is not enough: the entry must still refer to this very atlas, otherwise it is
    // replaced by an empty one. The purge may erase the element that entry points to, so entry is
    // assigned anew before it is used again.
    if (entry == cache.end() || entry->second.Atlas.get() != atlas) {
        RemoveUnloadedAtlases();
        entry = cache.insert_or_assign(atlas->instanceId(), CachedAtlas(*atlas)).first;
    }
    auto& sprites = entry->second.Sprites;
    if (auto found = sprites.find(spriteName); found != sprites.end() && found->second) return found->second;
    std::shared_ptr<eng::Sprite> sprite = atlas->getSprite(spriteName);
    if (sprite) sprites.insert_or_assign(std::string(spriteName), sprite);
    return sprite;
}

eng::Task<std::shared_ptr<eng::Sprite>> SpriteAtlasExtensions::GetSpriteAsync(
    eng::AssetReferenceT<eng::SpriteAtlas>& atlasReference, std::string spriteName, eng::CancelToken ct) {
    std::shared_ptr<eng::Sprite> none;
    if (spriteName.empty() || !atlasReference.runtimeKeyIsValid()) co_return none;
    std::shared_ptr<eng::SpriteAtlas> atlas =
        co_await AssetReferenceExtensions::LoadOrGetAssetAsync(atlasReference, std::move(ct));
    if (!atlas) {
        eng::logWarning("Atlas for sprite '" + spriteName + "' was null");
        co_return none;
    }
    std::shared_ptr<eng::Sprite> sprite = atlas->getSprite(spriteName);
    if (!sprite) eng::logWarning("Sprite '" + spriteName + "' not found in atlas " + atlas->name());
    co_return sprite;
}

void SpriteAtlasExtensions::AssignSpriteAsync(eng::AssetReferenceT<eng::SpriteAtlas>& atlasReference,
                                              std::string spriteName, eng::Ref<eng::Image> image,
                                              eng::CancelToken ct) {
    Quorrel::Awaiting::Forget(AssignSprite(atlasReference, std::move(spriteName), image, std::move(ct)));
}

void SpriteAtlasExtensions::AssignSpriteAsync(eng::AssetReferenceT<eng::SpriteAtlas>& atlasReference,
                                              std::string spriteName, eng::Ref<eng::SpriteRenderer> renderer,
                                              eng::CancelToken ct) {
    Quorrel::Awaiting::Forget(AssignSprite(atlasReference, std::move(spriteName), renderer, std::move(ct)));
}

std::optional<eng::AssetReferenceT<eng::Sprite>> SpriteAtlasExtensions::GetSpriteReference(
    const eng::AssetReferenceT<eng::SpriteAtlas>&, std::string_view) {
    return std::nullopt;
}

// Sprites already handed out stay alive through their shared owners, but a later GetSpriteCached
// call asks the atlas again and may answer a different object.
void SpriteAtlasExtensions::ClearSpriteCache() {
    SpriteCache().clear();
}

void SpriteAtlasExtensions::RemoveUnloadedAtlases() {
    Cache& cache = SpriteCache();
    // Ids are gathered first because erasing an element inside the loop would invalidate the
    // iterator it stands on.
    std::vector<std::int32_t> unloaded;
    for (const auto& [id, entry] : cache)
        if (entry.Atlas.isMissing()) unloaded.push_back(id);
    for (const auto id : unloaded) cache.erase(id);
}

}  // namespace Quorrel::Extensions
