/*
 * Runs the sprite loads of a component and keeps the handle of the picture on show. The public
 * overloads all end in one of two routines, started as tasks of the component, which wait for the
 * asset loader, hand the sprite to the derived SetSprite and only then store the new handle. The
 * held handle is the one piece of state the loads share, so it changes only once a sprite is ready
 * to show.
 */
#include "Groundwell/Utilities/AsyncSprite.h"

#include <utility>

#include "Groundwell/Utilities/AssetLoader.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/UI/Image.h"
#include "extensions/Awaiting/TaskExtensions.h"

namespace Quorrel::Groundwell::Utilities {

template <class TTarget>
std::shared_ptr<eng::Sprite> AsyncSprite<TTarget>::sprite() const {
    TTarget* target = Target();
    return target ? target->sprite : nullptr;
}

template <class TTarget>
void AsyncSprite<TTarget>::ShowSprite(std::shared_ptr<eng::Sprite> sprite) {
    if (TTarget* target = Target()) target->sprite = std::move(sprite);
}

template <class TTarget>
void AsyncSprite<TTarget>::ReleaseHandle() {
    // Clearing the handle after the release makes a second call do nothing, for instance a destroy
    // that follows a replaced picture.
    if (_handle.isValid()) _handle.release();
    _handle = {};
}

template <class TTarget>
void AsyncSprite<TTarget>::onDestroy() {
    // Covers only the handle of the picture on show. A load still under way has not stored its
    // handle yet; it is cancelled through destroyToken and released by the loader.
    ReleaseHandle();
}

// By default a missing sprite is no error: the load completes normally with the old picture in
// place. A derived component that wants a failure throws from its override.
template <class TTarget>
void AsyncSprite<TTarget>::OnSpriteNotInAtlas(const std::string&, const std::string&, bool) {}

template <class TTarget>
AssetLoader& AsyncSprite<TTarget>::Loader() const {
    // Reached from inside the load routines, so a missing Init shows up as a failed load task.
    if (!_assetLoader)
        throw eng::InvalidOperationException(std::string(_componentName) + " has no asset loader.");
    return *_assetLoader;
}

template <class TTarget>
eng::Task<> AsyncSprite<TTarget>::LoadSpriteAsync(std::string addressableKey) {
    // An empty token never cancels, which leaves the component's destruction as the one thing that
    // can cancel this load.
    return LoadSpriteAsync(std::move(addressableKey), eng::CancelToken());
}

template <class TTarget>
eng::Task<> AsyncSprite<TTarget>::LoadSpriteAsync(std::string addressableKey, eng::CancelToken token) {
    return startTask(LoadSpriteRoutine(std::move(addressableKey), std::move(token)));
}

template <class TTarget>
eng::Task<> AsyncSprite<TTarget>::LoadSpriteFromAtlasAsync(std::string addressableAtlasKey,
                                                           std::string spriteName) {
    return LoadSpriteFromAtlasAsync(std::move(addressableAtlasKey), std::move(spriteName),
                                    eng::CancelToken());
}

template <class TTarget>
eng::Task<> AsyncSprite<TTarget>::LoadSpriteFromAtlasAsync(std::string addressableAtlasKey,
                                                           std::string spriteName, eng::CancelToken token) {
    return startTask(
        LoadSpriteFromAtlasRoutine(std::move(addressableAtlasKey), std::move(spriteName), std::move(token)));
}

template <class TTarget>
void AsyncSprite<TTarget>::LoadSpriteAsyncVoid(std::string addressableKey) {
    Quorrel::Awaiting::Forget(LoadSpriteAsync(std::move(addressableKey)));
}

template <class TTarget>
void AsyncSprite<TTarget>::LoadSpriteAsyncVoid(std::string addressableKey, eng::CancelToken token) {
    Quorrel::Awaiting::Forget(LoadSpriteAsync(std::move(addressableKey), std::move(token)));
}

template <class TTarget>
eng::Task<> AsyncSprite<TTarget>::LoadSpriteRoutine(std::string addressableKey, eng::CancelToken token) {
    // The load hears the caller's token and the component's destruction alike.
    eng::CancelSource linked = eng::CancelSource::createLinked(token, destroyToken());
    eng::AsyncHandle<eng::Sprite> handle = co_await Loader().LoadSpriteAsync(addressableKey, linked.token());
    if (!handle.isValid()) co_return;
    // SetSprite must come before the new handle is stored, since it releases the held one. With A
    // on show and B loaded, it shows B and releases A's handle, and then B's is stored; the other
    // way round it would release B's.
    SetSprite(handle.result());
    _handle = handle;
}

template <class TTarget>
eng::Task<> AsyncSprite<TTarget>::LoadSpriteFromAtlasRoutine(std::string addressableAtlasKey,
                                                             std::string spriteName, eng::CancelToken token) {
    eng::CancelSource linked = eng::CancelSource::createLinked(token, destroyToken());
    AssetLoader& loader = Loader();
    eng::AsyncHandle<eng::SpriteAtlas> handle =
        co_await loader.LoadAssetAsync<eng::SpriteAtlas>(addressableAtlasKey, linked.token());
    if (!handle.isValid()) co_return;
    std::shared_ptr<eng::SpriteAtlas> atlas = handle.result();
    // A missing atlas and a missing sprite both end up as null here; the hook below tells them
    // apart by its last argument, false for no atlas and true for an atlas without that name.
    std::shared_ptr<eng::Sprite> sprite = atlas ? atlas->getSprite(spriteName) : nullptr;
    if (!sprite) {
        // Nothing of this load is shown, so its handle goes now; the one held stays with its picture.
        handle.release();
        // Called after the release, so an override that throws leaves no handle behind.
        OnSpriteNotInAtlas(addressableAtlasKey, spriteName, atlas != nullptr);
        co_return;
    }
    // The same order as for a single sprite, but the handle stored next is the atlas's, which
    // keeps the whole atlas loaded while one of its sprites is on show.
    SetSprite(std::move(sprite));
    _handle = handle;
}

// The member definitions live in this source file, so a further target type needs its own line
// here or its users will not link.
template class AsyncSprite<eng::SpriteRenderer>;
template class AsyncSprite<eng::Image>;

}  // namespace Quorrel::Groundwell::Utilities
