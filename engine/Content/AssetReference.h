#pragma once
// A stored reference to one addressable asset by its key, which keeps the handle of its own load so that
// later requests can share it. The handle is held from loadAssetAsync() until releaseAsset(); releasing is
// the owner's business (the reference does not release on destruction). Main thread only.
#include <memory>
#include <string>
#include <utility>

#include "engine/Content/AssetDatabase.h"
#include "engine/Content/AsyncHandle.h"
#include "engine/Logging/Log.h"

namespace eng {

class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : key_(std::move(key)) {}
    virtual ~AssetReference() = default;
    // A copy refers to the same key and starts without a load of its own. Assigning over a reference
    // releases the load it held, which nothing could reach afterwards.
    AssetReference(const AssetReference& other) : key_(other.key_) {}
    AssetReference& operator=(const AssetReference& other) {
        if (this != &other) {
            releaseAsset();
            key_ = other.key_;
        }
        return *this;
    }
    AssetReference(AssetReference&& other) noexcept
        : key_(std::move(other.key_)), handle_(std::exchange(other.handle_, {})) {}
    AssetReference& operator=(AssetReference&& other) noexcept {
        if (this != &other) {
            releaseAsset();
            key_ = std::move(other.key_);
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }

    const std::string& runtimeKey() const { return key_; }
    bool runtimeKeyIsValid() const { return !key_.empty(); }

    // The reference's own handle; invalid until a load starts and again after releaseAsset().
    const AsyncHandle<>& operationHandle() const { return handle_; }
    bool isValid() const { return handle_.isValid(); }

    // Starts the reference's own load and keeps its handle. While that handle is valid a second call
    // logs an error and returns an invalid handle.
    template <class T>
    AsyncHandle<T> loadAssetAsync() {
        if (handle_.isValid()) {
            logError(
                "Attempting to load AssetReference that has already been loaded. Handle is exposed through "
                "operationHandle(): " +
                key_);
            return {};
        }
        auto handle = content().loadAsset<T>(key_);
        handle_ = handle;
        return handle;
    }

    // The loaded asset, or null (not loaded yet, failed, released).
    std::shared_ptr<Asset> asset() const { return handle_.convert<Asset>().result(); }

    // Releases the reference's handle and clears it.
    void releaseAsset() {
        if (handle_.isValid()) handle_.release();
        handle_ = {};
    }

private:
    std::string key_;
    AsyncHandle<> handle_;
};

}  // namespace eng
