#pragma once
// Asset bundles outside the addressable content: a registry of bundles (id, address, optional version
// hash, CRC), filled by hand or from a bundle manifest read from a web address or the packaged
// streaming assets; loads from a packaged file or by download through the version-keyed download
// cache; the loaded bundles by id (scene bundles apart); unloading, of every bundle when the active
// scene changes unless turned off; assets read out of loaded bundles by name, at once or
// asynchronously; and a preserve count that keeps a bundle loaded while callers need it.
//
// A plain object that its creator owns and destroys. Its long work runs as frame-stepped routines on a
// runner component of its own, on the object "AssetBundleManager_CoroutineObject" in the active scene,
// which it makes (or finds by name) and destroys in KillAllCoroutines. Every routine it starts or hands
// out holds only a weak token of the manager: once the manager is gone, its routines end at their next
// step without touching it, wherever they run. Downloads hold only their own shared state. The
// subscription to active-scene changes is a connection that ends with the manager.
//
// Failed loads are reported through the log and OnDownloadFailure, never as errors to the caller: the
// callbacks still run, and the caller finds the bundle not loaded. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Groundwell/AssetBundles/AssetBundle.h"
#include "Groundwell/AssetBundles/AssetBundleRequest.h"
#include "Groundwell/AssetBundles/Hash128.h"
#include "engine/Fwd.h"
#include "engine/Logging/Log.h"
#include "engine/Objects/Ref.h"
#include "engine/Runtime/TypeName.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"

namespace Quorrel::Groundwell::AssetBundles {
class AssetBundleDownload;
}

namespace Quorrel::Extensions::Managers {

class AssetBundleManager {
public:
    using Hash128 = Groundwell::AssetBundles::Hash128;
    using AssetBundle = Groundwell::AssetBundles::AssetBundle;

    struct AssetBundleDefinition {
        // Always lower case (invariant culture).
        std::string BundleID;
        // With a version the download goes through the download cache under it.
        std::optional<Hash128> BundleHash;
        // The checksum the loaded bundle must match; 0: no check.
        std::uint32_t BundleCRC = 0;
        // A path in the packaged files or a web address.
        std::string AssetURL;
        bool AutoLoadOnStartup = false;
        // The bundle is unloaded once an asset has been taken from it.
        bool AutoUnloadAfterUse = false;
        // The preserve count (PreserveAssetBundle, ReleaseAssetBundle).
        std::int32_t ReferenceCount = 0;
        // None until loaded; reads as gone once unloaded.
        std::shared_ptr<AssetBundle> Bundle;
    };

    // Told false when loading activity starts and true when the last activity ends.
    using OnAssetLoadingHandler = eng::Delegate<bool>;

    // Runs the manager's routines; nothing of its own.
    class CoroutineObject : public eng::Component {};

    static constexpr std::string_view BUILD_TARGET = "Android";
    static constexpr std::string_view CoroutineObjectName = "AssetBundleManager_CoroutineObject";
    static constexpr std::string_view CacheFolderName = "AssetBundleCache";

    AssetBundleManager();
    virtual ~AssetBundleManager();
    AssetBundleManager(const AssetBundleManager&) = delete;
    AssetBundleManager& operator=(const AssetBundleManager&) = delete;

    // Local assets are not supported.
    bool IsUsingLocalAssets() const { return false; }
    void EnableLocalAssets(bool enabled) { (void)enabled; }
    // The last manifest address asked for (after the build-target replacement), or "StreamingAssets".
    const std::string& ManifestURL() const { return _manifestURL; }
    bool UnloadOnSceneChange() const { return _unloadOnSceneChange; }
    void SetUnloadOnSceneChange(bool value) { _unloadOnSceneChange = value; }
    // The runner, made again when it is gone. Valid within the call.
    CoroutineObject* GetCoroutineObject();

    // The packaged streaming-assets folder: "StreamingAssets" in the engine's content folder; empty
    // without one.
    static std::string StreamingAssetsPath();

    // Registration. A second registration of an id (compared in lower case) is refused with a warning.
    // Unless allowHttps, the address's "https://" becomes "http://" and its {0} the build target.
    void RegisterBundle(std::string_view bundleId, std::optional<Hash128> bundleHash, std::uint32_t bundleCRC,
                        std::string_view assetURL, bool autoLoadOnStartup, bool autoUnloadAfterUse,
                        bool allowHttps);
    bool IsBundleRegistered(std::string_view bundleId) const;
    // Routines for the caller to run: read the manifest (a bundle listing bundles) and register what it
    // lists, then, when asked, load the bundles marked to load at start-up.
    eng::Routine RegisterBundleManifestFromUrl(std::string url, bool autoLoadAssets,
                                               std::function<void(bool)> onCompleteAction, bool allowHttps);
    eng::Routine RegisterBundleManifestFromStreamingAssets(bool autoLoadAssets,
                                                           std::function<void(bool)> onCompleteAction,
                                                           bool allowHttps);

    // Loading. The plain forms start their routine on the runner and return at once.
    void LoadAssetBundles(std::function<void()> onCompleteAction = {});
    eng::Routine LoadAssetBundlesCoroutine(std::function<void()> onCompleteAction = {});
    void LoadAssetBundle(std::string_view bundleId, std::function<void()> onLoadCallback = {});
    eng::Routine LoadAssetBundleCoroutine(std::string_view bundleId,
                                          std::function<void()> onLoadCallback = {});
    void LoadSceneBundle(std::string_view bundleId, std::function<void()> onLoadCallback = {});
    eng::Routine LoadSceneBundleCoroutine(std::string_view bundleId,
                                          std::function<void()> onLoadCallback = {});
    bool IsBundleLoaded(std::string_view bundleId) const;
    bool IsSceneBundleLoaded(std::string_view bundleId) const;
    std::shared_ptr<AssetBundle> GetLoadedAssetBundle(std::string_view bundleID) const;

    // The download cache: every cached version of the bundle of that name (the id as given), or all.
    bool ClearCache(std::string_view bundleId);
    bool ClearCache();

    // Unloading.
    void UnloadAssetBundle(std::string_view bundleId, bool unloadAllLoadedObjects);
    // Every loaded bundle except the scene bundles; stops every routine and download first.
    void UnloadAllAssetBundles(bool unloadAllLoadedObjects);
    // The engine frees an unused asset record as soon as its last holder lets go, so there is nothing
    // left to unload: the callback runs on the runner at the next frame, as the engine's operation would
    // complete.
    void UnloadUnusedAssets(std::function<void()> onCompleteCallback);
    void StopAllDownloads();
    // Stops the routines and destroys the runner.
    void KillAllCoroutines();
    // Unloads everything and forgets every registration.
    void ResetManager();
    // Unloads everything.
    virtual void Dispose();

    // Reading assets out of loaded bundles.
    template <class T>
    std::shared_ptr<T> GetAssetFromBundle(std::string_view bundleId, std::string_view assetName,
                                          bool dontWarnIfMissing = false);
    // Loads the bundle if needed, then calls back once (with null on failure).
    template <class T>
    void GetAssetFromBundleAsync(std::string_view bundleId, std::string assetName,
                                 std::function<void(std::shared_ptr<T>)> onLoadAction,
                                 bool dontWarnIfMissing = false);
    template <class T>
    eng::Routine GetAssetFromBundleCoroutine(std::string_view bundleId, std::string assetName,
                                             std::function<void(std::shared_ptr<T>)> onLoadAction,
                                             bool dontWarnIfMissing = false);
    template <class T>
    void GetAllAssetsFromBundleAsync(std::string_view bundleId,
                                     std::function<void(std::vector<std::shared_ptr<T>>)> onLoadAction);
    template <class T>
    eng::Routine GetAllAssetsFromBundleCoroutine(
        std::string_view bundleId, std::function<void(std::vector<std::shared_ptr<T>>)> onLoadAction);
    std::vector<std::string> GetAllAssetNamesFromBundle(std::string_view bundleId);
    void GetAllAssetNamesFromBundleAsync(std::string_view bundleId,
                                         std::function<void(std::vector<std::string>)> onLoadAction);

    // A sprite out of a sprite atlas in a bundle: a plain lookup in the atlas, a new sprite each time.
    std::shared_ptr<eng::Sprite> GetSpriteFromAtlas(std::string_view bundleId,
                                                    std::string_view spriteAtlasName,
                                                    std::string_view spriteName);
    // Loads the bundle if needed, then calls back once (with null after a warning).
    void GetSpriteFromAtlasAsync(std::string_view bundleId, std::string spriteAtlasName,
                                 std::string spriteName,
                                 std::function<void(std::shared_ptr<eng::Sprite>)> onLoadAction);
    // Puts the sprite on the image when it arrives (null clears it); an image gone by then is left alone.
    void GetSpriteFromAtlasIntoImage(std::string_view bundleId, std::string spriteAtlasName,
                                     std::string spriteName, eng::Image& targetImage);

    // Keeps the bundle loaded (clears its unload after use) until the matching release; the last
    // release marks it to unload after use and unloads it now.
    void PreserveAssetBundle(std::string_view bundleId);
    void ReleaseAssetBundle(std::string_view bundleId);

    // The library's own surface, used by its other classes.
    // The loaded definition for the id (lower-cased), or null.
    std::shared_ptr<AssetBundleDefinition> GetAssetBundle(std::string_view bundleId) const;
    // The first registration of the id (lower-cased), or null.
    std::shared_ptr<AssetBundleDefinition> FindRegistration(std::string_view bundleId) const;
    // false: an activity begins; true: one ends.
    void TriggerOnAssetLoadingEvent(bool isComplete);
    // Waits, one frame at a time, while a manifest is being read.
    eng::Routine BlockOnManifestLoading();
    void EnsureCoroutineObject();
    // The parent of a manifest address: trailing separators dropped, then the part before the last one
    // (the address itself when that is not found or is its first character).
    static std::string GetParentPath(std::string path);

    // Events.
    eng::Multicast<bool> OnAssetLoading;
    // true when a download starts, false when it has ended.
    eng::Multicast<bool> OnDownloadAsset;
    // 0 to 1, once a frame while a file load or download is under way, for the listeners present when
    // it began.
    eng::Multicast<float> OnDownloadAssetProgress;
    eng::Multicast<> OnAssetBundlesUnloaded;
    // The bundle id and either its address (a failed download) or "Bundle" (no bundle came of the load).
    eng::Multicast<const std::string&, const std::string&> OnDownloadFailure;

    // This manager's number in its engine: 1 for the first made, 2 for the second ...
    const std::int32_t InstanceID;
    // How many managers the current engine has made.
    static std::int32_t& LastInstanceID();

private:
    using LoadedMap = std::map<std::string, std::shared_ptr<AssetBundleDefinition>>;
    enum class Target { Assets, Scenes };
    struct Processing {
        std::uint64_t load = 0;
        std::shared_ptr<Groundwell::AssetBundles::AssetBundleDownload> request;  // none for a file load
    };

    static bool exists(const std::shared_ptr<AssetBundle>& bundle) { return bundle && !bundle->isUnloaded(); }
    static std::string lower(std::string_view id);
    static std::string notLoadedWarning(std::string_view assetName, std::string_view id);
    static std::string notFoundWarning(std::string_view assetName, std::string_view id);

    // Wraps a routine so that it ends, never resumed, once the manager is gone.
    eng::Routine Guarded(eng::Routine routine) const;
    // Makes sure the runner exists and starts the routine on it.
    void StartOnRunner(eng::Routine routine);
    void OnActiveSceneChanged();

    eng::Routine RegisterBundleManifestCoroutine(std::string manifestPath,
                                                 std::function<void(bool)> onCompleteAction, bool allowHttps);
    eng::Routine ManifestFromUrlRoutine(std::string url, bool autoLoadAssets,
                                        std::function<void(bool)> onCompleteAction, bool allowHttps);
    eng::Routine ManifestFromStreamingAssetsRoutine(bool autoLoadAssets,
                                                    std::function<void(bool)> onCompleteAction,
                                                    bool allowHttps);
    eng::Routine LoadAssetBundlesRoutine(std::function<void()> onCompleteAction);
    eng::Routine LoadOneRoutine(std::string bundleId, Target target, std::function<void()> onLoadCallback);
    eng::Routine LoadBundleCoroutine(std::shared_ptr<AssetBundleDefinition> definition, Target target,
                                     std::function<void()> onLoadCallback);
    eng::Routine SpriteFromAtlasRoutine(std::string bundleId, std::string spriteAtlasName,
                                        std::string spriteName,
                                        std::function<void(std::shared_ptr<eng::Sprite>)> onLoadAction);
    eng::Routine UnloadUnusedAssetsRoutine(std::function<void()> onCompleteCallback);
    template <class T>
    eng::Routine AssetFromBundleRoutine(std::string bundleId, std::string assetName,
                                        std::function<void(std::shared_ptr<T>)> onLoadAction,
                                        bool dontWarnIfMissing);
    template <class T>
    eng::Routine AllAssetsFromBundleRoutine(
        std::string bundleId, std::function<void(std::vector<std::shared_ptr<T>>)> onLoadAction);

    // Routines are yielded from locals, never made inside a co_yield's operand: g++ 12 mishandles the
    // temporaries there (a shared pointer captured in one was freed while still held).
    // scripts/check-co-yield.sh holds every routine to that.

    LoadedMap& loadedMap(Target target) {
        return target == Target::Assets ? _loadedAssetBundles : _loadedSceneBundles;
    }

    std::string _manifestURL;
    bool _unloadOnSceneChange = true;
    std::int32_t _assetLoadingLevel = 0;
    std::vector<std::shared_ptr<AssetBundleDefinition>> _assetBundleList;
    LoadedMap _loadedAssetBundles;
    LoadedMap _loadedSceneBundles;
    std::map<std::string, Processing> _processingBundles;
    std::uint64_t _lastLoad = 0;
    eng::Ref<CoroutineObject> _coroutineObject;
    // The folder of the download cache this manager added; empty when it was already listed.
    std::string _webCache;
    bool _isLoadingManifest = false;
    // Routines hold it weakly: expired once the manager is gone.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
    eng::Connection _sceneChanged;
};

// ---- templates -------------------------------------------------------------------------------------

template <class T>
std::shared_ptr<T> AssetBundleManager::GetAssetFromBundle(std::string_view bundleId,
                                                          std::string_view assetName,
                                                          bool dontWarnIfMissing) {
    const std::string id = lower(bundleId);
    if (!IsBundleLoaded(id)) {
        eng::logWarning(notLoadedWarning(assetName, id));
        return nullptr;
    }
    const auto definition = GetAssetBundle(id);
    if (!definition) return nullptr;
    const auto bundle = definition->Bundle;
    if (!exists(bundle)) {
        eng::logWarning(notLoadedWarning(assetName, id));
        return nullptr;
    }
    if (!bundle->contains(assetName)) {
        if (!dontWarnIfMissing) eng::logWarning(notFoundWarning(assetName, id));
        return nullptr;
    }
    auto asset = bundle->loadAsset<T>(assetName);
    if (!asset) {
        if (!dontWarnIfMissing)
            eng::logWarning("Unable to find asset named " + std::string(assetName) +
                            " with type = " + eng::typeFullName<T>());
        return nullptr;
    }
    if (definition->AutoUnloadAfterUse) UnloadAssetBundle(id, false);
    return asset;
}

template <class T>
eng::Routine AssetBundleManager::AssetFromBundleRoutine(std::string bundleId, std::string assetName,
                                                        std::function<void(std::shared_ptr<T>)> onLoadAction,
                                                        bool dontWarnIfMissing) {
    eng::Routine manifest = BlockOnManifestLoading();
    co_yield std::move(manifest);
    const std::string id = lower(bundleId);
    auto definition = GetAssetBundle(id);
    if (!definition) {
        eng::Routine load = LoadOneRoutine(id, Target::Assets, {});
        co_yield std::move(load);
        definition = GetAssetBundle(id);
    }
    if (!definition || !exists(definition->Bundle)) {
        eng::logWarning(notLoadedWarning(assetName, id));
        if (onLoadAction) onLoadAction(nullptr);
        co_return;
    }
    const auto bundle = definition->Bundle;
    if (!bundle->contains(assetName)) {
        if (!dontWarnIfMissing) eng::logWarning(notFoundWarning(assetName, id));
        if (onLoadAction) onLoadAction(nullptr);
        co_return;
    }
    const auto request = bundle->loadAssetAsync(assetName);
    while (!request->isDone()) co_yield nullptr;
    if (onLoadAction) onLoadAction(std::dynamic_pointer_cast<T>(request->asset()));
    if (definition->AutoUnloadAfterUse) UnloadAssetBundle(id, false);
}

template <class T>
eng::Routine AssetBundleManager::GetAssetFromBundleCoroutine(
    std::string_view bundleId, std::string assetName, std::function<void(std::shared_ptr<T>)> onLoadAction,
    bool dontWarnIfMissing) {
    return Guarded(AssetFromBundleRoutine<T>(std::string(bundleId), std::move(assetName),
                                             std::move(onLoadAction), dontWarnIfMissing));
}

template <class T>
void AssetBundleManager::GetAssetFromBundleAsync(std::string_view bundleId, std::string assetName,
                                                 std::function<void(std::shared_ptr<T>)> onLoadAction,
                                                 bool dontWarnIfMissing) {
    TriggerOnAssetLoadingEvent(false);
    EnsureCoroutineObject();
    const std::string id = lower(bundleId);
    if (IsBundleLoaded(id)) {
        StartOnRunner(GetAssetFromBundleCoroutine<T>(id, std::move(assetName), std::move(onLoadAction),
                                                     dontWarnIfMissing));
    } else {
        // Called from the manager's own routine, so the manager is there.
        LoadAssetBundle(id, [this, id, assetName = std::move(assetName),
                             onLoadAction = std::move(onLoadAction), dontWarnIfMissing] {
            StartOnRunner(GetAssetFromBundleCoroutine<T>(id, assetName, onLoadAction, dontWarnIfMissing));
        });
    }
    TriggerOnAssetLoadingEvent(true);
}

template <class T>
eng::Routine AssetBundleManager::AllAssetsFromBundleRoutine(
    std::string bundleId, std::function<void(std::vector<std::shared_ptr<T>>)> onLoadAction) {
    std::vector<std::shared_ptr<T>> assets;
    const std::string id = lower(bundleId);
    const auto definition = IsBundleLoaded(id) ? GetAssetBundle(id) : nullptr;
    if (definition && exists(definition->Bundle)) {
        const auto request = definition->Bundle->loadAllAssetsAsync();
        while (!request->isDone()) co_yield nullptr;
        for (const auto& asset : request->allAssets())
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) assets.push_back(std::move(typed));
    } else {
        // The text has two places and there is only the id to put in them.
        eng::logWarning(notLoadedWarning(id, id));
    }
    if (onLoadAction) onLoadAction(std::move(assets));
}

template <class T>
eng::Routine AssetBundleManager::GetAllAssetsFromBundleCoroutine(
    std::string_view bundleId, std::function<void(std::vector<std::shared_ptr<T>>)> onLoadAction) {
    return Guarded(AllAssetsFromBundleRoutine<T>(std::string(bundleId), std::move(onLoadAction)));
}

template <class T>
void AssetBundleManager::GetAllAssetsFromBundleAsync(
    std::string_view bundleId, std::function<void(std::vector<std::shared_ptr<T>>)> onLoadAction) {
    TriggerOnAssetLoadingEvent(false);
    EnsureCoroutineObject();
    const std::string id = lower(bundleId);
    if (IsBundleLoaded(id)) {
        StartOnRunner(GetAllAssetsFromBundleCoroutine<T>(id, std::move(onLoadAction)));
    } else {
        LoadAssetBundle(id, [this, id, onLoadAction = std::move(onLoadAction)] {
            StartOnRunner(GetAllAssetsFromBundleCoroutine<T>(id, onLoadAction));
        });
    }
    TriggerOnAssetLoadingEvent(true);
}

}  // namespace Quorrel::Extensions::Managers
