#include "Groundwell/Managers/SpriteAtlasBulkLoader.h"

#include "Groundwell/Managers/AssetBundleManager.h"
#include "engine/Logging/Log.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"

namespace Quorrel::Extensions::Managers {

struct SpriteAtlasBulkLoader::State {
    State(AssetBundleManager& manager, std::string bundle, std::string atlas)
        : _assetBundleManager(manager),
          _assetBundleName(std::move(bundle)),
          _spriteAtlasName(std::move(atlas)) {}

    AssetBundleManager& _assetBundleManager;
    std::deque<SpriteAtlasLoadItem> _loadItems;
    std::string _assetBundleName;
    std::string _spriteAtlasName;
    bool _loadInProgress = false;
};

SpriteAtlasBulkLoader::SpriteAtlasBulkLoader(AssetBundleManager& assetBundleManager,
                                             std::string assetBundleName, std::string spriteAtlasName)
    : _state(std::make_shared<State>(assetBundleManager, std::move(assetBundleName),
                                     std::move(spriteAtlasName))) {}

void SpriteAtlasBulkLoader::AddLoadItem(std::string spriteName,
                                        std::function<void(std::shared_ptr<eng::Sprite>)> onLoadAction) {
    _state->_loadItems.push_back(SpriteAtlasLoadItem{std::move(spriteName), std::move(onLoadAction)});
}

bool SpriteAtlasBulkLoader::LoadInProgress() const {
    return _state->_loadInProgress;
}

void SpriteAtlasBulkLoader::LoadAllItems(std::function<void()> onBulkLoadComplete) {
    const auto state = _state;
    if (state->_loadInProgress) {
        eng::logError("Bulk atlas load already in progress for atlas " + state->_spriteAtlasName);
        return;
    }
    // Counting down from nothing would never end the load: there is nothing to hand out.
    if (state->_loadItems.empty()) {
        if (onBulkLoadComplete) onBulkLoadComplete();
        return;
    }
    state->_loadInProgress = true;
    auto remaining = std::make_shared<std::size_t>(state->_loadItems.size());
    AssetBundleManager& manager = state->_assetBundleManager;
    manager.PreserveAssetBundle(state->_assetBundleName);
    manager.LoadAssetBundle(state->_assetBundleName);
    // The callback runs on the manager's routine, so the manager is there.
    manager.GetAssetFromBundleAsync<eng::SpriteAtlas>(
        state->_assetBundleName, state->_spriteAtlasName,
        [state, remaining,
         onBulkLoadComplete = std::move(onBulkLoadComplete)](std::shared_ptr<eng::SpriteAtlas> atlas) {
            while (!state->_loadItems.empty()) {
                SpriteAtlasLoadItem item = std::move(state->_loadItems.front());
                state->_loadItems.pop_front();
                if (item.OnLoadAction) item.OnLoadAction(atlas ? atlas->getSprite(item.SpriteName) : nullptr);
                if (*remaining > 0 && --*remaining == 0) {
                    state->_assetBundleManager.ReleaseAssetBundle(state->_assetBundleName);
                    state->_loadInProgress = false;
                    if (onBulkLoadComplete) onBulkLoadComplete();
                }
            }
        },
        false);
}

}  // namespace Quorrel::Extensions::Managers
