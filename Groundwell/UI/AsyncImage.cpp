#include "Groundwell/UI/AsyncImage.h"

#include <utility>

#include "engine/Scene/SceneObject.h"
#include "engine/Text/ArgumentException.h"
#include "engine/UI/Image.h"
#include "extensions/Awaiting/TaskExtensions.h"

namespace Quorrel::Groundwell::UI {

void AsyncImage::onCreate() {
    if (!_image) _image = sceneObject().getComponent<eng::Image>();
}

eng::Image* AsyncImage::Image() const {
    return _image.get();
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
    ShowSprite(std::move(sprite));
}

void AsyncImage::LoadSpriteFromAtlasAsyncVoid(std::string atlasAddressablePath, std::string spriteName,
                                              eng::CancelToken token) {
    Quorrel::Awaiting::Forget(
        LoadSpriteFromAtlasAsync(std::move(atlasAddressablePath), std::move(spriteName), std::move(token)));
}

void AsyncImage::OnSpriteNotInAtlas(const std::string& atlasAddressablePath, const std::string& spriteName,
                                    bool atlasFound) {
    if (!atlasFound)
        throw eng::ArgumentException("SpriteAtlas not found at addressable path: (" + atlasAddressablePath +
                                     ")");
    throw eng::ArgumentException("Sprite with name: (" + spriteName +
                                 ") not found in atlas at addressable path: (" + atlasAddressablePath + ")");
}

}  // namespace Quorrel::Groundwell::UI
