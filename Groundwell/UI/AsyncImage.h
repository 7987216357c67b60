#pragma once
// Shows on the interface image of its object a sprite loaded by address, either a sprite asset of its
// own or a named sprite of an atlas. It holds the load handle of what it shows and releases it when the
// picture is replaced through SetSprite or the component is destroyed; setting the sprite property
// directly keeps the handle. Loads run as its own tasks: destroying it cancels them (the asset loader
// then releases what they loaded). Concurrent loads are not serialised: the last to complete shows.
// The asset loader is injected and must outlive the component. Main thread only.
#include <memory>
#include <string>

#include "Groundwell/Fwd.h"
#include "engine/Content/AsyncHandle.h"
#include "engine/Core/Ref.h"
#include "engine/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"

namespace Quorrel::Groundwell::UI {

class AsyncImage : public eng::Component {
public:
    // Required; filled with the image on the same object when the component is added.
    eng::Ref<eng::Image> _image;

    using Inject = eng::Deps<Utilities::AssetLoader&>;
    void Init(Utilities::AssetLoader& assetLoader) { _assetLoader = &assetLoader; }

    // The image's sprite; setting it leaves the held handle as it is.
    std::shared_ptr<eng::Sprite> sprite() const;
    void set_sprite(std::shared_ptr<eng::Sprite> value);
    eng::Color color() const;
    void setColor(eng::Color value);
    eng::Image* Image() const;

    // Releases the held handle, then shows the sprite (null clears the picture).
    void SetSprite(std::shared_ptr<eng::Sprite> sprite);

    // Completes when the sprite is shown; raises AssetNotLoadedException for a failed load and
    // eng::OperationCanceledException when the token is canceled or the component destroyed.
    eng::Task<> LoadSpriteAsync(std::string addressableKey);
    eng::Task<> LoadSpriteAsync(std::string addressableKey, eng::CancelToken token);
    // The same for a sprite of an atlas; also raises eng::ArgumentException when the atlas or the sprite
    // is missing.
    eng::Task<> LoadSpriteFromAtlasAsync(std::string atlasAddressablePath, std::string spriteName);
    eng::Task<> LoadSpriteFromAtlasAsync(std::string atlasAddressablePath, std::string spriteName,
                                         eng::CancelToken token);
    // Started without waiting; failures go to the log.
    void LoadSpriteAsyncVoid(std::string addressableKey);
    void LoadSpriteAsyncVoid(std::string addressableKey, eng::CancelToken token);
    void LoadSpriteFromAtlasAsyncVoid(std::string atlasAddressablePath, std::string spriteName,
                                      eng::CancelToken token);

    // The handle of what is shown; invalid when nothing loaded is shown.
    const eng::AsyncHandle<void>& HeldHandle() const { return _handle; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    eng::Task<void> LoadSpriteRoutine(std::string addressableKey, eng::CancelToken token);
    eng::Task<void> LoadSpriteFromAtlasRoutine(std::string atlasAddressablePath, std::string spriteName,
                                               eng::CancelToken token);
    Utilities::AssetLoader& Loader() const;
    void ReleaseHandle();

    Utilities::AssetLoader* _assetLoader = nullptr;
    eng::AsyncHandle<void> _handle;
};

}  // namespace Quorrel::Groundwell::UI
