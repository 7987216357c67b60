#pragma once
// The asynchronous load of assets out of a bundle (AssetBundle::loadAssetAsync, loadAllAssetsAsync): done
// at the frame loop's hand-over step after the call, never inside it. Shared by the bundle's posted
// completion and whoever waits for it; main thread only.
#include <memory>
#include <vector>

#include "engine/Content/Asset.h"

namespace Quorrel::Groundwell::AssetBundles {

class AssetBundleRequest {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    // The first asset loaded, or null (before completion, or when nothing was found).
    std::shared_ptr<eng::Asset> asset() const { return assets_.empty() ? nullptr : assets_.front(); }
    // Every asset loaded, in the bundle's order.
    const std::vector<std::shared_ptr<eng::Asset>>& allAssets() const { return assets_; }

    void complete(std::vector<std::shared_ptr<eng::Asset>> assets) {
        assets_ = std::move(assets);
        done_ = true;
    }

private:
    bool done_ = false;
    std::vector<std::shared_ptr<eng::Asset>> assets_;
};

}  // namespace Quorrel::Groundwell::AssetBundles
