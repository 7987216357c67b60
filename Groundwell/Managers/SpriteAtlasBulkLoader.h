#pragma once
// Takes a queue of sprites out of one sprite atlas in one bundle: the bundle is preserved (kept loaded)
// for the load, the atlas read once, every queued item handed its sprite (or null) in queue order, and
// the bundle released when the items counted at the start have been handed out. One load at a time: a
// second LoadAllItems while one runs is refused with an error. With nothing queued the completion runs
// at once and nothing is loaded.
//
// Made by its user with a manager that must outlive the loads it starts. A started load holds the
// loader's queue, not the loader, so the loader may go first. Main thread only.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/Fwd.h"

namespace Quorrel::Extensions::Managers {

class AssetBundleManager;

class SpriteAtlasBulkLoader {
public:
    struct SpriteAtlasLoadItem {
        std::string SpriteName;
        std::function<void(std::shared_ptr<eng::Sprite>)> OnLoadAction;
    };

    SpriteAtlasBulkLoader(AssetBundleManager& assetBundleManager, std::string assetBundleName,
                          std::string spriteAtlasName);

    void AddLoadItem(std::string spriteName, std::function<void(std::shared_ptr<eng::Sprite>)> onLoadAction);
    void LoadAllItems(std::function<void()> onBulkLoadComplete = {});
    bool LoadInProgress() const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace Quorrel::Extensions::Managers
