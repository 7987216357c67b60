#include "Groundwell/UI/AsyncImage.h"

#include "Groundwell/Utilities/AssetLoader.h"
#include "engine/Core/InvalidOperationException.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Text/ArgumentException.h"
#include "engine/UI/Image.h"
#include "extensions/Awaiting/TaskExtensions.h"

namespace Quorrel::Groundwell::UI {

void AsyncImage::onCreate() {
    if (!_image) _image = sceneObject().getComponent<eng::Image>();
}

void AsyncImage::onDestroy() {
    ReleaseHandle();
}

eng::Image* AsyncImage::Image() const {
    return _image.get();
}

std::shared_ptr<eng::Sprite> AsyncImage::sprite() const {
    eng::Image* image = _image.get();
    return image ? image->sprite : nullptr;
}

void AsyncImage::set_sprite(std::shared_ptr<eng::Sprite> value) {
    if (eng::Image* image = _image.get()) image->sprite = std::move(value);
}

eng::Color AsyncImage::color() const {
    eng::Image* image = _image.get();
    return image ? image->color : eng::Color{};
}

void AsyncImage::setColor(eng::Color value) {
    if (eng::Image* image = _image.get()) image->color = value;
}

void AsyncImage::SetSprite(std::shared_ptr<eng::Sprite> sprite) {
    ReleaseHandle();
    set_sprite(std::move(sprite));
}

void AsyncImage::ReleaseHandle() {
    if (_handle.isValid()) _handle.release();
    _handle = {};
}

Utilities::AssetLoader& AsyncImage::Loader() const {
    if (!_assetLoader) throw eng::InvalidOperationException("AsyncImage has no asset loader.");
    return *_assetLoader;
}

eng::Task<> AsyncImage::LoadSpriteAsync(std::string addressableKey) {
    return LoadSpriteAsync(std::move(addressableKey), eng::CancelToken());
}

eng::Task<> AsyncImage::LoadSpriteAsync(std::string addressableKey, eng::CancelToken token) {
    return startTask(LoadSpriteRoutine(std::move(addressableKey), std::move(token)));
}

eng::Task<> AsyncImage::LoadSpriteFromAtlasAsync(std::string atlasAddressablePath, std::string spriteName) {
    return LoadSpriteFromAtlasAsync(std::move(atlasAddressablePath), std::move(spriteName),
                                    eng::CancelToken());
}

eng::Task<> AsyncImage::LoadSpriteFromAtlasAsync(std::string atlasAddressablePath, std::string spriteName,
                                                 eng::CancelToken token) {
    return startTask(
        LoadSpriteFromAtlasRoutine(std::move(atlasAddressablePath), std::move(spriteName), std::move(token)));
}

void AsyncImage::LoadSpriteAsyncVoid(std::string addressableKey) {
    Quorrel::Awaiting::Forget(LoadSpriteAsync(std::move(addressableKey)));
}

void AsyncImage::LoadSpriteAsyncVoid(std::string addressableKey, eng::CancelToken token) {
    Quorrel::Awaiting::Forget(LoadSpriteAsync(std::move(addressableKey), std::move(token)));
}

void AsyncImage::LoadSpriteFromAtlasAsyncVoid(std::string atlasAddressablePath, std::string spriteName,
                                              eng::CancelToken token) {
    Quorrel::Awaiting::Forget(
        LoadSpriteFromAtlasAsync(std::move(atlasAddressablePath), std::move(spriteName), std::move(token)));
}

eng::Task<> AsyncImage::LoadSpriteRoutine(std::string addressableKey, eng::CancelToken token) {
    // The load hears the caller's token and the component's destruction alike.
    eng::CancelSource linked = eng::CancelSource::createLinked(token, destroyToken());
    eng::AsyncHandle<eng::Sprite> handle = co_await Loader().LoadSpriteAsync(addressableKey, linked.token());
    if (!handle.isValid()) co_return;
    SetSprite(handle.result());
    _handle = handle;
}

eng::Task<> AsyncImage::LoadSpriteFromAtlasRoutine(std::string atlasAddressablePath, std::string spriteName,
                                                   eng::CancelToken token) {
    eng::CancelSource linked = eng::CancelSource::createLinked(token, destroyToken());
    eng::AsyncHandle<eng::SpriteAtlas> handle =
        co_await Loader().LoadAssetAsync<eng::SpriteAtlas>(atlasAddressablePath, linked.token());
    if (!handle.isValid()) co_return;
    std::shared_ptr<eng::SpriteAtlas> atlas = handle.result();
    std::shared_ptr<eng::Sprite> sprite = atlas ? atlas->getSprite(spriteName) : nullptr;
    if (!sprite) {
        // Nothing of this load is shown, so its handle goes now; the one held stays with its picture.
        handle.release();
        if (!atlas)
            throw eng::ArgumentException("SpriteAtlas not found at addressable path: (" +
                                         atlasAddressablePath + ")");
        throw eng::ArgumentException("Sprite with name: (" + spriteName +
                                     ") not found in atlas at addressable path: (" + atlasAddressablePath +
                                     ")");
    }
    SetSprite(std::move(sprite));
    _handle = handle;
}

}  // namespace Quorrel::Groundwell::UI
