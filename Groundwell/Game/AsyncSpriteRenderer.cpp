#include "Groundwell/Game/AsyncSpriteRenderer.h"

#include "Groundwell/Utilities/AssetLoader.h"
#include "engine/Core/InvalidOperationException.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "extensions/Awaiting/TaskExtensions.h"

namespace Quorrel::Groundwell::Game {

void AsyncSpriteRenderer::onCreate() {
    if (!_spriteRenderer) _spriteRenderer = sceneObject().getComponent<eng::SpriteRenderer>();
}

void AsyncSpriteRenderer::onDestroy() {
    ReleaseHandle();
}

eng::SpriteRenderer* AsyncSpriteRenderer::SpriteRenderer() const {
    return _spriteRenderer.get();
}

std::shared_ptr<eng::Sprite> AsyncSpriteRenderer::sprite() const {
    eng::SpriteRenderer* renderer = _spriteRenderer.get();
    return renderer ? renderer->sprite : nullptr;
}

void AsyncSpriteRenderer::SetSprite(std::shared_ptr<eng::Sprite> sprite) {
    if (eng::SpriteRenderer* renderer = _spriteRenderer.get()) renderer->sprite = std::move(sprite);
    ReleaseHandle();
}

void AsyncSpriteRenderer::ReleaseHandle() {
    if (_handle.isValid()) _handle.release();
    _handle = {};
}

Utilities::AssetLoader& AsyncSpriteRenderer::Loader() const {
    if (!_assetLoader) throw eng::InvalidOperationException("AsyncSpriteRenderer has no asset loader.");
    return *_assetLoader;
}

eng::Task<> AsyncSpriteRenderer::LoadSpriteAsync(std::string addressableKey) {
    return LoadSpriteAsync(std::move(addressableKey), eng::CancelToken());
}

eng::Task<> AsyncSpriteRenderer::LoadSpriteAsync(std::string addressableKey, eng::CancelToken token) {
    return startTask(LoadSpriteRoutine(std::move(addressableKey), std::move(token)));
}

eng::Task<> AsyncSpriteRenderer::LoadSpriteFromAtlasAsync(std::string addressableAtlasKey,
                                                          std::string spriteName) {
    return LoadSpriteFromAtlasAsync(std::move(addressableAtlasKey), std::move(spriteName),
                                    eng::CancelToken());
}

eng::Task<> AsyncSpriteRenderer::LoadSpriteFromAtlasAsync(std::string addressableAtlasKey,
                                                          std::string spriteName, eng::CancelToken token) {
    return startTask(
        LoadSpriteFromAtlasRoutine(std::move(addressableAtlasKey), std::move(spriteName), std::move(token)));
}

void AsyncSpriteRenderer::LoadSpriteAsyncVoid(std::string addressableKey) {
    Quorrel::Awaiting::Forget(LoadSpriteAsync(std::move(addressableKey)));
}

void AsyncSpriteRenderer::LoadSpriteAsyncVoid(std::string addressableKey, eng::CancelToken token) {
    Quorrel::Awaiting::Forget(LoadSpriteAsync(std::move(addressableKey), std::move(token)));
}

eng::Task<> AsyncSpriteRenderer::LoadSpriteRoutine(std::string addressableKey, eng::CancelToken token) {
    // The load hears the caller's token and the component's destruction alike.
    eng::CancelSource linked = eng::CancelSource::createLinked(token, destroyToken());
    eng::AsyncHandle<eng::Sprite> handle = co_await Loader().LoadSpriteAsync(addressableKey, linked.token());
    if (!handle.isValid()) co_return;
    SetSprite(handle.result());
    _handle = handle;
}

eng::Task<> AsyncSpriteRenderer::LoadSpriteFromAtlasRoutine(std::string addressableAtlasKey,
                                                            std::string spriteName, eng::CancelToken token) {
    eng::CancelSource linked = eng::CancelSource::createLinked(token, destroyToken());
    eng::AsyncHandle<eng::SpriteAtlas> handle =
        co_await Loader().LoadAssetAsync<eng::SpriteAtlas>(addressableAtlasKey, linked.token());
    if (!handle.isValid()) co_return;
    std::shared_ptr<eng::SpriteAtlas> atlas = handle.result();
    std::shared_ptr<eng::Sprite> sprite = atlas ? atlas->getSprite(spriteName) : nullptr;
    if (!sprite) {
        // The picture stays as it was, with the handle it holds; nothing of this load is shown.
        handle.release();
        co_return;
    }
    SetSprite(std::move(sprite));
    _handle = handle;
}

}  // namespace Quorrel::Groundwell::Game
