#pragma once
// Loads one asset by address key and hands back the asset itself, not its handle. A failed load yields
// null without raising (its handle is kept, unreleased, and nothing is logged); a cancelled one releases
// the handle and raises unless the caller asks for silence. With `release` false the loaded content stays
// referenced for the rest of the run; with `release` true the handle is released before the asset is
// handed over (the asset record itself lives on while it is held). Waits do not watch the token: it is
// looked at once, when the load has ended. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Utilities/OperationDictionary.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Content/AssetReferenceT.h"
#include "engine/Content/AsyncHandle.h"
#include "engine/Fwd.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/Task.h"

namespace Quorrel::Groundwell::Utilities {

class AddressableUtility {
public:
    static constexpr bool ERROR_ON_CANCELLATION = true;

    template <class T>
    static eng::Task<std::shared_ptr<T>> AwaitAssetLoad(eng::AsyncHandle<T> handle, bool release,
                                                        eng::CancelToken cancellationToken,
                                                        bool ignoreWarning = false) {
        co_await handle.task();
        std::shared_ptr<T> result;
        if (cancellationToken.isCancellationRequested()) {
            handle.release();
            if (ERROR_ON_CANCELLATION && !ignoreWarning)
                throw eng::OperationCanceledException("Cancellation requested during asset load.");
            co_return result;
        }
        if (handle.status() == eng::AsyncStatus::Succeeded) {
            result = handle.result();
            if (release) handle.release();
        }
        co_return result;
    }

    template <class T>
    static eng::Task<std::shared_ptr<T>> GetAssetAsync(std::string assetName, bool release,
                                                       eng::CancelToken cancellationToken,
                                                       bool ignoreWarning = false) {
        return AwaitAssetLoad<T>(eng::content().loadAsset<T>(assetName), release,
                                 std::move(cancellationToken), ignoreWarning);
    }

    // Loads by the reference's key; the reference's own handle is not touched.
    template <class T>
    static eng::Task<std::shared_ptr<T>> GetAssetAsync(const eng::AssetReferenceT<T>& assetReference,
                                                       bool release, eng::CancelToken cancellationToken) {
        return AwaitAssetLoad<T>(eng::content().loadAsset<T>(assetReference.runtimeKey()), release,
                                 std::move(cancellationToken), false);
    }

    // GetAssetAsync of the reference's sprite.
    static eng::Task<std::shared_ptr<eng::Sprite>> GetSpriteAsync(
        const eng::AssetReferenceT<eng::Sprite>& spriteReference, bool release,
        eng::CancelToken cancellationToken);
    // Loads the sprite at the address and puts it on the renderer or image, also when the load gave
    // nothing (which clears the picture); a target freed meanwhile is left alone. A cancellation raises
    // as GetAssetAsync does, touching nothing.
    static eng::Task<> SetSpriteAsync(eng::Ref<eng::SpriteRenderer> spriteRenderer, std::string spriteName,
                                      eng::CancelToken cancellationToken, bool release = true);
    static eng::Task<> SetSpriteAsync(eng::Ref<eng::Image> image, std::string spriteName,
                                      eng::CancelToken cancellationToken, bool release = true);

    // Loads every asset of type T the keys resolve to, one handle per location, kept by the location's
    // primary key. Failed loads are in it too. The caller owns every handle in it.
    template <class T>
    static eng::Task<OperationDictionary<T>> BulkAssetLoad(std::vector<std::string> keys) {
        OperationDictionary<T> operations;
        eng::AsyncHandle<eng::LocationList> locationsHandle =
            eng::content().loadLocations(keys, eng::MergeMode::Union, eng::assetTypeOf<T>());
        co_await locationsHandle.task();
        std::vector<eng::ResourceLocation> locations = locationsHandle.result();
        std::vector<eng::AsyncHandle<T>> handles;
        handles.reserve(locations.size());
        for (const auto& location : locations) {
            eng::AsyncHandle<T> handle = eng::content().loadAsset<T>(location);
            handle.onCompleted([&operations, key = location.primaryKey](const eng::AsyncHandle<T>& done) {
                // The catalogue keeps keys unique; a second handle under one key would be a stray load.
                if (!operations.TryAdd(key, done)) done.release();
            });
            handles.push_back(handle);
        }
        for (const auto& handle : handles) co_await handle.task();
        co_return operations;
    }

    // Releases every handle of the dictionary, in its order; the dictionary keeps its entries.
    template <class T>
    static void ReleaseBulkLoadedAssets(const OperationDictionary<T>& operations) {
        for (const auto& [key, handle] : operations) handle.release();
    }
};

}  // namespace Quorrel::Groundwell::Utilities
