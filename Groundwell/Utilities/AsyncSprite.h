#pragma once
// The part shared by the components that show a sprite loaded by address on a target component of their
// object (AsyncSpriteRenderer on the world sprite renderer, AsyncImage on the interface image): either
// a sprite asset of its own or a named sprite of an atlas. It holds the load handle of what it shows
// and releases it when the picture is replaced through SetSprite or the component is destroyed. Loads
// run as its own tasks: destroying it cancels them (the asset loader then releases what they loaded).
// Concurrent loads are not serialised: the last to complete shows. The asset loader is injected and
// must outlive the component. Main thread only.
//
// TTarget is a component with a `sprite` field; the template is made for eng::SpriteRenderer and
// eng::Image (AsyncSprite.cpp). The derived component keeps the target's handle and says how SetSprite
// orders showing and releasing, and what an atlas without the sprite does.
#include <memory>
#include <string>

#include "Groundwell/Fwd.h"
#include "engine/Content/AsyncHandle.h"
#include "engine/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace Quorrel::Groundwell::Utilities {

template <class TTarget>
class AsyncSprite : public eng::Component {
public:
    using Inject = eng::Deps<AssetLoader&>;
    void Init(AssetLoader& assetLoader) { _assetLoader = &assetLoader; }

    // The target's sprite; null without a target.
    std::shared_ptr<eng::Sprite> sprite() const;

    // Shows the sprite (null clears the picture) and releases the held handle.
    virtual void SetSprite(std::shared_ptr<eng::Sprite> sprite) = 0;

    // Completes when the sprite is shown; raises AssetNotLoadedException for a failed load and
    // eng::OperationCanceledException when the token is canceled or the component destroyed.
    eng::Task<> LoadSpriteAsync(std::string addressableKey);
    eng::Task<> LoadSpriteAsync(std::string addressableKey, eng::CancelToken token);
    eng::Task<> LoadSpriteFromAtlasAsync(std::string addressableAtlasKey, std::string spriteName);
    eng::Task<> LoadSpriteFromAtlasAsync(std::string addressableAtlasKey, std::string spriteName,
                                         eng::CancelToken token);
    // Started without waiting; failures go to the log.
    void LoadSpriteAsyncVoid(std::string addressableKey);
    void LoadSpriteAsyncVoid(std::string addressableKey, eng::CancelToken token);

    // The handle of what is shown; invalid when nothing loaded is shown.
    const eng::AsyncHandle<void>& HeldHandle() const { return _handle; }

protected:
    // The name that the error for a missing asset loader gives.
    explicit AsyncSprite(const char* componentName) : _componentName(componentName) {}

    // The target component; null when there is none.
    virtual TTarget* Target() const = 0;
    // The atlas (null when the key held none) lacks the sprite; the load's handle is released already
    // and the picture stays. What this throws fails the load.
    virtual void OnSpriteNotInAtlas(const std::string& addressableAtlasKey, const std::string& spriteName,
                                    bool atlasFound);

    // Puts the sprite on the target, leaving the held handle as it is.
    void ShowSprite(std::shared_ptr<eng::Sprite> sprite);
    void ReleaseHandle();

    void onDestroy() override;

private:
    eng::Task<void> LoadSpriteRoutine(std::string addressableKey, eng::CancelToken token);
    eng::Task<void> LoadSpriteFromAtlasRoutine(std::string addressableAtlasKey, std::string spriteName,
                                               eng::CancelToken token);
    AssetLoader& Loader() const;

    const char* _componentName;
    AssetLoader* _assetLoader = nullptr;
    eng::AsyncHandle<void> _handle;
};

}  // namespace Quorrel::Groundwell::Utilities
