#pragma once
// The asynchronous load of a bundle from a file (AssetBundle::loadFromFileAsync): the file is read off the
// main thread and the bundle made at a later hand-over step. Shared by the load's jobs and whoever waits
// for it; its results are read on the main thread only.
#include <memory>

namespace Quorrel::Groundwell::AssetBundles {

class AssetBundle;

class AssetBundleCreateRequest {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    // The loaded bundle; null before completion and when the file was missing, unreadable or refused.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

    void complete(std::shared_ptr<AssetBundle> bundle) {
        bundle_ = std::move(bundle);
        done_ = true;
    }

private:
    bool done_ = false;
    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace Quorrel::Groundwell::AssetBundles
