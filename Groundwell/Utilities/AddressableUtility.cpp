/*
 * Fetches a sprite by its reference, or fetches one by address and puts it on a world renderer or
 * interface image; both SetSpriteAsync overloads run through one shared coroutine.
 */
#include "Groundwell/Utilities/AddressableUtility.h"

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Image.h"

namespace Quorrel::Groundwell::Utilities {

namespace {
template <class Target>
eng::Task<> SetSprite(eng::Ref<Target> target, std::string spriteName, eng::CancelToken cancellationToken,
                      bool release) {
    // With false as the last argument a cancelled load raises out of this wait, so the assignment
    // below is not reached and the old picture stays.
    std::shared_ptr<eng::Sprite> sprite = co_await AddressableUtility::GetAssetAsync<eng::Sprite>(
        std::move(spriteName), release, std::move(cancellationToken), false);
    // The target is looked up only after the wait, since it may have been freed while the sprite
    // loaded.
    if (Target* still = target.get()) still->sprite = std::move(sprite);
}
}  // namespace

// Not a coroutine itself: the key is read and the load started before it returns, so
// spriteReference need only live for the call.
eng::Task<std::shared_ptr<eng::Sprite>> AddressableUtility::GetSpriteAsync(
    const eng::AssetReferenceT<eng::Sprite>& spriteReference, bool release,
    eng::CancelToken cancellationToken) {
    return GetAssetAsync<eng::Sprite>(spriteReference, release, std::move(cancellationToken));
}

eng::Task<> AddressableUtility::SetSpriteAsync(eng::Ref<eng::SpriteRenderer> spriteRenderer,
                                               std::string spriteName, eng::CancelToken cancellationToken,
                                               bool release) {
    return SetSprite(spriteRenderer, std::move(spriteName), std::move(cancellationToken), release);
}

eng::Task<> AddressableUtility::SetSpriteAsync(eng::Ref<eng::Image> image, std::string spriteName,
                                               eng::CancelToken cancellationToken, bool release) {
    return SetSprite(image, std::move(spriteName), std::move(cancellationToken), release);
}

}  // namespace Quorrel::Groundwell::Utilities
