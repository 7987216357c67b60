#pragma once
// Loads assets, groups of assets and objects made from templates by address key, and hands the load
// handle to the caller, who owns it from then on and releases it when done with the asset. A load that
// fails or is cancelled releases its own handle and raises: AssetNotLoadedException<T> for a failure,
// eng::OperationCanceledException for a cancellation. The waits do not watch the token: a cancelled
// load still runs to its end, and the token is looked at once afterwards.
// Bound once by the foundation's composition root; it holds nothing and reaches the engine's asset
// database through eng::content(). Main thread only.
#include <string>
#include <vector>

#include "engine/Content/AssetDatabase.h"
#include "engine/Content/AsyncHandle.h"
#include "engine/Fwd.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Runtime/TypeName.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/Task.h"

namespace Quorrel::Groundwell::Utilities {

class AssetLoader {
public:
    template <class T>
    class AssetNotLoadedException : public eng::InvalidOperationException {
    public:
        AssetNotLoadedException(const std::string& key, const std::string& exceptionMessage)
            : eng::InvalidOperationException(
                  "Could not load asset of type " + eng::typeFullName<T>() + " from provided key " + key +
                  ". " +
                  "Please check that provided ID is correct, and that the asset is marked as "
                  "addressable.\n" +
                  exceptionMessage) {}
        AssetNotLoadedException(const std::vector<std::string>& keys, const std::string& exceptionMessage)
            : eng::InvalidOperationException(
                  "Could not load assets of type " + eng::typeFullName<T>() + " from provided keys. " +
                  "Please check the provided IDs are correct, and that the assets are marked as "
                  "addressable.\nKeys: " +
                  join(keys) + "\n" + exceptionMessage) {}

    private:
        static std::string join(const std::vector<std::string>& keys) {
            std::string out;
            for (const auto& key : keys) {
                if (!out.empty()) out += ", ";
                out += key;
            }
            return out;
        }
    };

    template <class T>
    eng::Task<eng::AsyncHandle<T>> LoadAssetAsync(std::string addressableKey,
                                                  eng::CancelToken cancellationToken = {});

    template <class T>
    eng::Task<eng::AsyncHandle<eng::AssetList<T>>> LoadAssetsAsync(
        std::vector<std::string> addressableKeys, eng::CancelToken cancellationToken = {},
        eng::MergeMode mergeMode = eng::MergeMode::Union);

    // LoadAssetAsync and LoadAssetsAsync (union) of sprites.
    eng::Task<eng::AsyncHandle<eng::Sprite>> LoadSpriteAsync(std::string addressableKey,
                                                             eng::CancelToken cancellationToken = {});
    eng::Task<eng::AsyncHandle<eng::AssetList<eng::Sprite>>> LoadSpritesAsync(
        std::vector<std::string> addressableKeys, eng::CancelToken cancellationToken = {});

    // The object is made under the parent (a root of the active scene when null).
    eng::Task<eng::AsyncHandle<eng::SceneObject>> InstantiateAsync(std::string addressableKey,
                                                                   eng::SceneObject* parent,
                                                                   bool instantiateInWorldSpace,
                                                                   eng::CancelToken cancellationToken = {});

private:
    // The steps every load shares once it has started: wait for its end, then hand over the handle or
    // release it (as an instance for objects) and raise. T names the requested type in the error.
    template <class T, class Handle, class Keys>
    static eng::Task<Handle> Finish(Handle handle, Keys keys, eng::CancelToken cancellationToken,
                                    bool releaseAsInstance) {
        co_await handle.task();
        const bool cancelled = cancellationToken.isCancellationRequested();
        if (cancelled || handle.status() != eng::AsyncStatus::Succeeded) {
            std::string error = handle.error();
            if (releaseAsInstance) {
                handle.releaseInstance();
            } else {
                handle.release();
            }
            if (cancelled) throw eng::OperationCanceledException();
            throw AssetNotLoadedException<T>(keys, error);
        }
        co_return handle;
    }
};

template <class T>
eng::Task<eng::AsyncHandle<T>> AssetLoader::LoadAssetAsync(std::string addressableKey,
                                                           eng::CancelToken cancellationToken) {
    eng::AsyncHandle<T> handle = eng::content().loadAsset<T>(addressableKey);
    return Finish<T>(std::move(handle), std::move(addressableKey), std::move(cancellationToken), false);
}

template <class T>
eng::Task<eng::AsyncHandle<eng::AssetList<T>>> AssetLoader::LoadAssetsAsync(
    std::vector<std::string> addressableKeys, eng::CancelToken cancellationToken, eng::MergeMode mergeMode) {
    eng::AsyncHandle<eng::AssetList<T>> handle =
        eng::content().loadAssets<T>(addressableKeys, mergeMode, true);
    return Finish<T>(std::move(handle), std::move(addressableKeys), std::move(cancellationToken), false);
}

}  // namespace Quorrel::Groundwell::Utilities
