/*
 * Starts loads of objects and sprites with their types fixed, and leaves the waiting, the checks
 * and the errors to the shared templates of the class.
 */
#include "Groundwell/Utilities/AssetLoader.h"

#include "engine/Sprites/Sprite.h"

namespace Quorrel::Groundwell::Utilities {

eng::Task<eng::AsyncHandle<eng::SceneObject>> AssetLoader::InstantiateAsync(
    std::string addressableKey, eng::SceneObject* parent, bool instantiateInWorldSpace,
    eng::CancelToken cancellationToken) {
    // The key has to be used here first, because the return below moves it into Finish, which
    // needs it for the error text.
    eng::AsyncHandle<eng::SceneObject> handle =
        eng::content().instantiate(addressableKey, parent, instantiateInWorldSpace);
    // True sends a failed or cancelled load through releaseInstance, so an object already made is
    // destroyed with its handle.
    return Finish<eng::SceneObject>(std::move(handle), std::move(addressableKey),
                                    std::move(cancellationToken), true);
}

eng::Task<eng::AsyncHandle<eng::Sprite>> AssetLoader::LoadSpriteAsync(std::string addressableKey,
                                                                      eng::CancelToken cancellationToken) {
    return LoadAssetAsync<eng::Sprite>(std::move(addressableKey), std::move(cancellationToken));
}

eng::Task<eng::AsyncHandle<eng::AssetList<eng::Sprite>>> AssetLoader::LoadSpritesAsync(
    std::vector<std::string> addressableKeys, eng::CancelToken cancellationToken) {
    return LoadAssetsAsync<eng::Sprite>(std::move(addressableKeys), std::move(cancellationToken),
                                        eng::MergeMode::Union);
}

}  // namespace Quorrel::Groundwell::Utilities
