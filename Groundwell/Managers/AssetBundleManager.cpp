/*
 * Keeps a registry of asset bundles, reads them from disk or the network and gives out their
 * contents. A bundle must be registered, directly or by a manifest, before it can be loaded;
 * loading fills in the registered definition and files it under the loaded assets or the loaded
 * scenes. The work runs in routines, on a runner object or wherever the caller starts them,
 * wrapped so that they stop stepping once the manager is gone. _processingBundles lists the loads
 * under way: a second request for an id waits for the first, and StopAllDownloads cancels them by
 * emptying it.
 */
#include "Groundwell/Managers/AssetBundleManager.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#include "Groundwell/AssetBundles/AssetBundleCaching.h"
#include "Groundwell/AssetBundles/AssetBundleCreateRequest.h"
#include "Groundwell/AssetBundles/AssetBundleDownload.h"
#include "Groundwell/AssetBundles/AssetBundleManifest.h"
#include "engine/Files/Storage.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Text/Format.h"
#include "engine/Text/FormatException.h"
#include "engine/Text/Strings.h"
#include "engine/UI/Image.h"

namespace Quorrel::Extensions::Managers {

using Groundwell::AssetBundles::AssetBundleCaching;
using Groundwell::AssetBundles::AssetBundleDownload;
using Groundwell::AssetBundles::AssetBundleManifest;

namespace {
// Kept in the engine's state slots, so the numbering belongs to the running engine. The
// constructor counts up before it reads, so from 0 the first manager gets InstanceID 1.
struct ManagerCount {
    std::int32_t last = 0;
};

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a" to "aa" turns "aba" into "aabaa" and stops. The searched text must not
// be empty, as an empty one is found at every position and the loop would not end.
std::string withReplaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Joins a bundle name to the manifest's folder as a path: a rooted name stands alone.
std::string joinPath(const std::string& parent, const std::string& name) {
    // "dlc/pc" and "dlc/pc/" both give "dlc/pc/ui" for the name "ui"; either kind of slash at the
    // end counts as a separator.
    if (parent.empty()) return name;
    if (!name.empty() && (name.front() == '/' || name.front() == '\\')) return name;
    const char last = parent.back();
    return last == '/' || last == '\\' ? parent + name : parent + "/" + name;
}

// Steps the inner routine by hand and repeats each of its waits to the scheduler, testing before
// every step whether the manager still lives. If the flag expires during a wait, the loop ends and
// the inner routine, whose frame may point to the manager, is dropped without another step.
eng::Routine guardedRoutine(std::weak_ptr<const bool> alive, eng::Routine inner) {
    using Kind = eng::Routine::promise_type::Kind;
    while (!alive.expired()) {
        inner.step();
        auto& p = inner.promise();
        // An exception from the inner routine is held in its promise. Thrown again here, it leaves
        // through the wrapper instead of being lost, and it has to be looked at before done() ends
        // the wrapper quietly.
        if (p.error) std::rethrow_exception(p.error);
        if (inner.done()) co_return;
        switch (p.kind) {
            case Kind::NextFrame:
                co_yield nullptr;
                break;
            case Kind::Seconds:
                co_yield eng::WaitForSeconds{static_cast<float>(p.seconds)};
                break;
            case Kind::Realtime:
                co_yield eng::WaitForSecondsRealtime{static_cast<float>(p.seconds)};
                break;
            case Kind::FrameTime: {
                const eng::WaitForFrameTime wait{static_cast<float>(p.seconds), p.passed};
                co_yield wait;
                break;
            }
            case Kind::EndOfFrame:
                co_yield eng::WaitForEndOfFrame{};
                break;
            case Kind::Until: {
                // The predicate may read the manager, so the flag is tested first: once it has
                // expired, the wait ends without calling the predicate and the loop condition then
                // stops the routine.
                eng::WaitUntil wait{
                    [alive, predicate = p.predicate] { return alive.expired() || predicate(); }};
                co_yield std::move(wait);
                break;
            }
            case Kind::Handle:
                co_yield p.handle;
                break;
            case Kind::Nested: {
                // A nested routine is wrapped in turn, to any depth. Passed on as it is, it would
                // be stepped without the test and could run on after the manager was destroyed.
                eng::Routine nested = std::move(*p.nested);
                p.nested.reset();
                eng::Routine guarded = guardedRoutine(alive, std::move(nested));
                co_yield std::move(guarded);
                break;
            }
        }
    }
}
}  // namespace

std::int32_t& AssetBundleManager::LastInstanceID() {
    return eng::engine().state().get<ManagerCount>().last;
}

AssetBundleManager::AssetBundleManager() : InstanceID(++LastInstanceID()) {
    EnsureCoroutineObject();

    const std::filesystem::path folder = eng::engine().storage().root() / std::string(CacheFolderName);
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be made does not
    // stop the construction.
    std::filesystem::create_directories(folder, ec);
    const auto paths = AssetBundleCaching::getAllCachePaths();
    // Added only when the list lacks it, so a second manager does not enter the same folder twice.
    if (std::find(paths.begin(), paths.end(), folder) == paths.end()) {
        const auto cache = AssetBundleCaching::addCache(folder);
        _webCache = cache.path().string();
        if (cache.valid())
            AssetBundleCaching::setCurrentCacheForWriting(cache);
        else
            eng::logInfo("Cache path is invalid " + cache.path().string());
    }

    // The handler captures this, which is why the destructor disconnects it.
    _sceneChanged = eng::engine().sceneDirector().activeSceneChanged.connect(
        [this](eng::Scene*, eng::Scene*) { OnActiveSceneChanged(); });
}

AssetBundleManager::~AssetBundleManager() {
    // First, so that no routine of this manager takes another step.
    _alive.reset();
    _sceneChanged.disconnect();
    for (auto& [id, processing] : _processingBundles)
        if (processing.request) processing.request->abort();
    // This reaches only the routines on the runner. Those handed to callers by the ...Coroutine
    // methods may run on other objects, and there the expired flag alone ends them.
    if (CoroutineObject* runner = _coroutineObject.get();
        runner && !runner->sceneObject().isPendingDestroy()) {
        runner->stopAllRoutines();
        runner->sceneObject().destroy();
    }
}

std::string AssetBundleManager::lower(std::string_view id) {
    return eng::toLowerInvariant(id);
}

std::string AssetBundleManager::notLoadedWarning(std::string_view assetName, std::string_view id) {
    return "Attempt to access Asset \"" + std::string(assetName) + "\" from BundleID " + std::string(id) +
           ", but bundle wasn't loaded";
}

std::string AssetBundleManager::notFoundWarning(std::string_view assetName, std::string_view id) {
    return "Asset \"" + std::string(assetName) + "\" not found in BundleID " + std::string(id);
}

std::string AssetBundleManager::StreamingAssetsPath() {
    const auto& content = eng::engine().contentFolder();
    return content.empty() ? std::string() : (content / "StreamingAssets").string();
}

// ---- runner ------------------------------------------------------------------------------------------

void AssetBundleManager::EnsureCoroutineObject() {
    // An object marked for destruction still resolves through its handle, but a routine started on
    // it would soon die with it, so it counts as gone here and in the search by name.
    if (CoroutineObject* held = _coroutineObject.get(); held && !held->sceneObject().isPendingDestroy())
        return;
    _coroutineObject = nullptr;
    const std::string name(CoroutineObjectName);
    // Searching by name before making a new object picks up a runner that OnActiveSceneChanged
    // forgot but that is still active.
    if (eng::SceneObject* found = eng::engine().sceneDirector().findActiveObject(name);
        found && !found->isPendingDestroy())
        _coroutineObject = found->getComponent<CoroutineObject>();
    if (!_coroutineObject)
        _coroutineObject = &eng::engine().createObject(name).addComponent<CoroutineObject>();
    // The engine has no hidden or unsaved objects: nothing to mark.
}

AssetBundleManager::CoroutineObject* AssetBundleManager::GetCoroutineObject() {
    EnsureCoroutineObject();
    return _coroutineObject.get();
}

eng::Routine AssetBundleManager::Guarded(eng::Routine routine) const {
    // The wrapper holds _alive weakly, so resetting the manager's own pointer is enough to end
    // every wrapped routine, whoever runs it.
    return guardedRoutine(_alive, std::move(routine));
}

void AssetBundleManager::StartOnRunner(eng::Routine routine) {
    EnsureCoroutineObject();
    _coroutineObject->startRoutine(std::move(routine));
}

void AssetBundleManager::OnActiveSceneChanged() {
    // Forgotten, not stopped: its routines run on, and the unloading below aborts their downloads.
    _coroutineObject = nullptr;
    // As the runner is already forgotten, StopAllDownloads finds none to destroy. The routines
    // keep stepping, find their entry in _processingBundles gone and finish without storing a
    // bundle.
    if (_unloadOnSceneChange) UnloadAllAssetBundles(false);
}

void AssetBundleManager::TriggerOnAssetLoadingEvent(bool isComplete) {
    // Counts nested work, so that listeners hear true only when the outermost part ends. From
    // level 0, a LoadOneRoutine around a LoadBundleCoroutine takes it through 1, 2, 1, 0 and sends
    // false, false, false, true. Each call with false therefore needs its call with true.
    _assetLoadingLevel += isComplete ? -1 : 1;
    OnAssetLoading(_assetLoadingLevel < 1);
}

eng::Routine AssetBundleManager::BlockOnManifestLoading() {
    // The manager is passed as a parameter, not captured: a coroutine copies its parameters into
    // its frame, while the captures would go with the temporary lambda before the first
    // resumption.
    return Guarded([](const AssetBundleManager* self) -> eng::Routine {
        while (self->_isLoadingManifest) co_yield nullptr;
    }(this));
}

// ---- registry ----------------------------------------------------------------------------------------

void AssetBundleManager::RegisterBundle(std::string_view bundleId, std::optional<Hash128> bundleHash,
                                        std::uint32_t bundleCRC, std::string_view assetURL,
                                        bool autoLoadOnStartup, bool autoUnloadAfterUse, bool allowHttps) {
    // The first registration of an id wins. A repeated one changes nothing, not even the address
    // or the hash.
    if (IsBundleRegistered(bundleId)) {
        eng::logWarning("Attempt to register AssetBundle (" + std::string(bundleId) + ") multiple times");
        return;
    }
    std::string url(assetURL);
    if (!allowHttps) {
        try {
            url = eng::format(withReplaced(std::move(url), "https://", "http://"), std::string(BUILD_TARGET));
        } catch (const eng::FormatException& error) {
            // An address from a downloaded manifest must not stop the manifest's reading half-way.
            eng::logWarning("AssetBundle (" + std::string(bundleId) + ") not registered: its address '" +
                            std::string(assetURL) + "' is not a valid format text (" + error.what() + ")");
            return;
        }
    }
    auto definition = std::make_shared<AssetBundleDefinition>();
    // Ids are stored in lower case, and the lookups lower theirs too, so "UI" and "ui" name the
    // same bundle. The loaded maps and _processingBundles use this form as their key.
    definition->BundleID = lower(bundleId);
    definition->BundleHash = bundleHash;
    definition->BundleCRC = bundleCRC;
    definition->AssetURL = std::move(url);
    definition->AutoLoadOnStartup = autoLoadOnStartup;
    definition->AutoUnloadAfterUse = autoUnloadAfterUse;
    _assetBundleList.push_back(std::move(definition));
}

std::shared_ptr<AssetBundleManager::AssetBundleDefinition> AssetBundleManager::FindRegistration(
    std::string_view bundleId) const {
    const std::string id = lower(bundleId);
    for (const auto& definition : _assetBundleList)
        if (definition->BundleID == id) return definition;
    return nullptr;
}

bool AssetBundleManager::IsBundleRegistered(std::string_view bundleId) const {
    return FindRegistration(bundleId) != nullptr;
}

std::string AssetBundleManager::GetParentPath(std::string path) {
    while (!path.empty() && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    // "dlc/pc/main" and "dlc/pc/main/" both give "dlc/pc". A path with no separator, or with its
    // only one at the front as in "/main", comes back whole.
    const auto last = path.find_last_of("/\\");
    if (last == std::string::npos || last < 1) return path;
    return path.substr(0, last);
}

eng::Routine AssetBundleManager::RegisterBundleManifestCoroutine(std::string manifestPath,
                                                                 std::function<void(bool)> onCompleteAction,
                                                                 bool allowHttps) {
    TriggerOnAssetLoadingEvent(false);
    // Holds back other manifest reads, which wait in BlockOnManifestLoading. They have to take
    // turns because every manifest is registered and loaded under the one id "manifest".
    _isLoadingManifest = true;
    RegisterBundle("Manifest", std::nullopt, 0, manifestPath, false, true, allowHttps);
    const std::string parent = GetParentPath(manifestPath);
    eng::Routine load = LoadOneRoutine("manifest", Target::Assets, {});
    co_yield std::move(load);

    bool outcome = false;
    const auto definition = GetAssetBundle("manifest");
    // The load reports no result of its own, so success is judged by whether the definition is now
    // filed as loaded with a bundle that still exists.
    if (definition && exists(definition->Bundle)) {
        const auto bundle = definition->Bundle;
        for (const std::string& assetName : bundle->getAllAssetNames()) {
            const auto manifest = bundle->loadAsset<AssetBundleManifest>(assetName);
            // The bundle may hold other assets besides manifests; those load as null for this type
            // and are passed over.
            if (!manifest) continue;
            // The names in the manifest are relative to its own folder. Each bundle is marked to
            // be loaded by LoadAssetBundlesRoutine and gets the manifest's hash, but a CRC of 0.
            for (const std::string& name : manifest->getAllAssetBundles())
                RegisterBundle(name, manifest->getAssetBundleHash(name), 0, joinPath(parent, name), true,
                               false, allowHttps);
        }
        outcome = true;
    }
    // The flag is still set while the callback runs, so a manifest read requested from inside it
    // waits until this one has ended.
    if (onCompleteAction) onCompleteAction(outcome);
    _isLoadingManifest = false;
    TriggerOnAssetLoadingEvent(true);
}

eng::Routine AssetBundleManager::ManifestFromUrlRoutine(std::string url, bool autoLoadAssets,
                                                        std::function<void(bool)> onCompleteAction,
                                                        bool allowHttps) {
    _manifestURL = withReplaced(std::move(url), "[BUILD_TARGET]", BUILD_TARGET);
    eng::logInfo("DLC URL=" + _manifestURL);
    TriggerOnAssetLoadingEvent(false);
    // Waits for a manifest read already under way. The wait comes before the registration, which
    // sets the same flag for this read.
    eng::Routine manifest = BlockOnManifestLoading();
    co_yield std::move(manifest);
    // The caller is told once. With autoLoadAssets the callback is held back here and runs after
    // the bundles have been gone through; otherwise it gets the outcome of reading the manifest.
    eng::Routine read = RegisterBundleManifestCoroutine(
        _manifestURL, autoLoadAssets ? nullptr : onCompleteAction, allowHttps);
    co_yield std::move(read);
    if (autoLoadAssets) {
        std::function<void()> done;
        if (onCompleteAction) done = [onCompleteAction] { onCompleteAction(true); };
        eng::Routine load = LoadAssetBundlesRoutine(std::move(done));
        co_yield std::move(load);
    }
    TriggerOnAssetLoadingEvent(true);
}

eng::Routine AssetBundleManager::ManifestFromStreamingAssetsRoutine(
    bool autoLoadAssets, std::function<void(bool)> onCompleteAction, bool allowHttps) {
    _manifestURL = "StreamingAssets";
    TriggerOnAssetLoadingEvent(false);
    eng::Routine manifest = BlockOnManifestLoading();
    co_yield std::move(manifest);
    // The manifest is the file named after the build target inside the StreamingAssets folder. Its
    // parent is that folder again, so the bundles it lists get addresses containing the
    // StreamingAssets path, and LoadBundleCoroutine reads those that are files from disk instead
    // of downloading them.
    const std::string path =
        (std::filesystem::path(StreamingAssetsPath()) / std::string(BUILD_TARGET)).string();
    eng::Routine read =
        RegisterBundleManifestCoroutine(path, autoLoadAssets ? nullptr : onCompleteAction, allowHttps);
    co_yield std::move(read);
    if (autoLoadAssets) {
        std::function<void()> done;
        if (onCompleteAction) done = [onCompleteAction] { onCompleteAction(true); };
        eng::Routine load = LoadAssetBundlesRoutine(std::move(done));
        co_yield std::move(load);
    }
    TriggerOnAssetLoadingEvent(true);
}

eng::Routine AssetBundleManager::RegisterBundleManifestFromUrl(std::string url, bool autoLoadAssets,
                                                               std::function<void(bool)> onCompleteAction,
                                                               bool allowHttps) {
    return Guarded(
        ManifestFromUrlRoutine(std::move(url), autoLoadAssets, std::move(onCompleteAction), allowHttps));
}

eng::Routine AssetBundleManager::RegisterBundleManifestFromStreamingAssets(
    bool autoLoadAssets, std::function<void(bool)> onCompleteAction, bool allowHttps) {
    return Guarded(
        ManifestFromStreamingAssetsRoutine(autoLoadAssets, std::move(onCompleteAction), allowHttps));
}

// ---- loading -----------------------------------------------------------------------------------------

eng::Routine AssetBundleManager::LoadAssetBundlesRoutine(std::function<void()> onCompleteAction) {
    TriggerOnAssetLoadingEvent(false);
    // By index: a registration made meanwhile is loaded too, and a reset ends the walk.
    for (std::size_t i = 0; i < _assetBundleList.size(); ++i) {
        // A copy of the shared pointer, because a reset during the load may clear the list and
        // would otherwise take the definition away.
        const auto definition = _assetBundleList[i];
        if (!definition->AutoLoadOnStartup) continue;
        eng::Routine load = LoadBundleCoroutine(definition, Target::Assets, {});
        co_yield std::move(load);
    }
    if (onCompleteAction) onCompleteAction();
    TriggerOnAssetLoadingEvent(true);
}

eng::Routine AssetBundleManager::LoadAssetBundlesCoroutine(std::function<void()> onCompleteAction) {
    return Guarded(LoadAssetBundlesRoutine(std::move(onCompleteAction)));
}

void AssetBundleManager::LoadAssetBundles(std::function<void()> onCompleteAction) {
    StartOnRunner(LoadAssetBundlesCoroutine(std::move(onCompleteAction)));
}

// The callback also runs for an id that is not registered, and after a failed load. It means that
// the attempt is over, so callers who need the bundle have to check for it themselves.
eng::Routine AssetBundleManager::LoadOneRoutine(std::string bundleId, Target target,
                                                std::function<void()> onLoadCallback) {
    TriggerOnAssetLoadingEvent(false);
    const auto definition = FindRegistration(bundleId);
    if (definition) {
        eng::Routine load = LoadBundleCoroutine(definition, target, std::move(onLoadCallback));
        co_yield std::move(load);
    } else if (onLoadCallback) {
        onLoadCallback();
    }
    TriggerOnAssetLoadingEvent(true);
}

eng::Routine AssetBundleManager::LoadAssetBundleCoroutine(std::string_view bundleId,
                                                          std::function<void()> onLoadCallback) {
    // lower() also makes an owned copy of the id. The routine may take its first step after the
    // caller's text is gone, so it must not keep the view.
    return Guarded(LoadOneRoutine(lower(bundleId), Target::Assets, std::move(onLoadCallback)));
}

void AssetBundleManager::LoadAssetBundle(std::string_view bundleId, std::function<void()> onLoadCallback) {
    StartOnRunner(LoadAssetBundleCoroutine(bundleId, std::move(onLoadCallback)));
}

eng::Routine AssetBundleManager::LoadSceneBundleCoroutine(std::string_view bundleId,
                                                          std::function<void()> onLoadCallback) {
    return Guarded(LoadOneRoutine(lower(bundleId), Target::Scenes, std::move(onLoadCallback)));
}

void AssetBundleManager::LoadSceneBundle(std::string_view bundleId, std::function<void()> onLoadCallback) {
    StartOnRunner(LoadSceneBundleCoroutine(bundleId, std::move(onLoadCallback)));
}

// Loads one bundle unless it is already there. It claims the id in _processingBundles, reads the
// file or downloads it while yielding every frame, and then files the definition in the map of the
// target. Failures are logged and sent through OnDownloadFailure, not thrown, and the callback
// runs in every case that reaches the end.
eng::Routine AssetBundleManager::LoadBundleCoroutine(std::shared_ptr<AssetBundleDefinition> definition,
                                                     Target target, std::function<void()> onLoadCallback) {
    TriggerOnAssetLoadingEvent(false);
    const std::string id = definition->BundleID;
    auto isLoaded = [this, target](const std::string& bundleId) {
        return target == Target::Assets ? IsBundleLoaded(bundleId) : IsSceneBundleLoaded(bundleId);
    };
    if (!isLoaded(id)) {
        while (_processingBundles.contains(id)) co_yield nullptr;
        // Asked again after the wait, since the load waited for may have brought the bundle. If
        // that load failed, or was for the other target, this one goes ahead. There is no yield
        // between the end of the wait and the claim, so two waiting routines cannot both claim the
        // id.
        if (!isLoaded(id)) {
            // A number of its own for each load, so that after the waits this one can tell its
            // entry from a later load of the same id.
            const std::uint64_t load = ++_lastLoad;
            _processingBundles[id] = Processing{load, nullptr};
            std::shared_ptr<AssetBundle> bundle;
            const std::string streaming = StreamingAssetsPath();
            std::error_code ec;
            // The test for an empty path matters: every address contains the empty text, so
            // without a content folder each one would look like a streaming asset.
            if (!streaming.empty() && definition->AssetURL.find(streaming) != std::string::npos &&
                std::filesystem::is_regular_file(definition->AssetURL, ec)) {
                const auto request =
                    AssetBundle::loadFromFileAsync(definition->AssetURL, definition->BundleCRC);
                // Sampled once before the loop, so a listener added while the file is being read
                // hears no progress for it.
                const bool reportProgress = !OnDownloadAssetProgress.empty();
                while (!request->isDone()) {
                    if (reportProgress) OnDownloadAssetProgress(request->progress());
                    co_yield nullptr;
                }
                bundle = request->assetBundle();
            } else {
                const auto request = std::make_shared<AssetBundleDownload>(
                    definition->AssetURL, definition->BundleHash, definition->BundleCRC);
                // Kept in the entry so that StopAllDownloads and the destructor can abort the
                // transfer. The entry is still there, as nothing has yielded since it was made.
                _processingBundles[id].request = request;
                OnDownloadAsset(true);
                request->send();
                const bool reportProgress = !OnDownloadAssetProgress.empty();
                while (!request->isDone()) {
                    if (reportProgress) OnDownloadAssetProgress(request->progress());
                    co_yield nullptr;
                }
                OnDownloadAsset(false);
                const int code = request->responseCode();
                if (code != 0 && code != 200)
                    eng::logInfo("AssetBundle (" + id + ") Response Code = " + std::to_string(code));
                using Result = AssetBundleDownload::Result;
                const Result result = request->result();
                if (result != Result::ConnectionError && result != Result::ProtocolError) {
                    bundle = request->assetBundle();
                } else {
                    const char* why = result == Result::ConnectionError ? "Network Error" : "Http Error";
                    eng::logWarning("Unable to download Asset bundle from " + definition->AssetURL +
                                    ", because " + why + ", StatusCode " + std::to_string(code) + ", Error " +
                                    request->error());
                    OnDownloadFailure(id, definition->AssetURL);
                }
            }
            // Still this load's: StopAllDownloads may have ended it meanwhile.
            const auto it = _processingBundles.find(id);
            // Finding the id is not enough. If load 4 of "ui" was stopped and load 5 has begun
            // since, the entry holds 5; load 4 then neither files its bundle nor erases the entry
            // that load 5 still needs.
            const bool stillOurs = it != _processingBundles.end() && it->second.load == load;
            if (bundle && stillOurs) {
                eng::logInfo("AssetBundle loaded: " + id);
                definition->Bundle = bundle;
                // The map shares the registered definition, so a bundle set here is also seen
                // through FindRegistration.
                loadedMap(target)[id] = definition;
            } else {
                eng::logWarning("Unknown failure loading AssetBundle (" + id + ")");
                // After a network or HTTP error this is the second event for the same id: the
                // first carried the address, this one the word "Bundle". Listeners that count
                // failures need to tell them apart.
                OnDownloadFailure(id, "Bundle");
            }
            if (stillOurs) _processingBundles.erase(it);
        }
    }
    TriggerOnAssetLoadingEvent(true);
    if (onLoadCallback) onLoadCallback();
}

bool AssetBundleManager::IsBundleLoaded(std::string_view bundleId) const {
    return _loadedAssetBundles.contains(lower(bundleId));
}

bool AssetBundleManager::IsSceneBundleLoaded(std::string_view bundleId) const {
    return _loadedSceneBundles.contains(lower(bundleId));
}

std::shared_ptr<AssetBundleManager::AssetBundleDefinition> AssetBundleManager::GetAssetBundle(
    std::string_view bundleId) const {
    const auto it = _loadedAssetBundles.find(lower(bundleId));
    return it == _loadedAssetBundles.end() ? nullptr : it->second;
}

std::shared_ptr<AssetBundleManager::AssetBundle> AssetBundleManager::GetLoadedAssetBundle(
    std::string_view bundleID) const {
    const auto definition = GetAssetBundle(bundleID);
    // Being filed as loaded is not taken as proof: a definition whose bundle no longer exists
    // gives null, just like an id that was never loaded.
    return definition && exists(definition->Bundle) ? definition->Bundle : nullptr;
}

bool AssetBundleManager::ClearCache(std::string_view bundleId) {
    return AssetBundleCaching::clearAllCachedVersions(bundleId);
}

bool AssetBundleManager::ClearCache() {
    return AssetBundleCaching::clearCache();
}

// ---- unloading ---------------------------------------------------------------------------------------

void AssetBundleManager::UnloadAssetBundle(std::string_view bundleId, bool unloadAllLoadedObjects) {
    const std::string id = lower(bundleId);
    const auto it = _loadedAssetBundles.find(id);
    if (it == _loadedAssetBundles.end() || !exists(it->second->Bundle)) return;
    eng::logInfo("Unloading Bundle " + id + " from memory");
    it->second->Bundle->unload(unloadAllLoadedObjects);
    // Only the loaded entry goes. The registration stays in _assetBundleList, so the bundle can be
    // loaded again by its id.
    _loadedAssetBundles.erase(it);
}

void AssetBundleManager::UnloadAllAssetBundles(bool unloadAllLoadedObjects) {
    eng::logInfo("UnloadAllAssetBundles");
    // Comes first, so that a load under way cannot file another bundle after the map has been
    // emptied.
    StopAllDownloads();
    std::vector<std::string> ids;
    // The ids are copied because the entries are erased one by one below, which would break a loop
    // running over the map itself. Each id is looked up afresh in case its entry has gone by then.
    for (const auto& [id, definition] : _loadedAssetBundles) ids.push_back(id);
    for (const std::string& id : ids) {
        const auto it = _loadedAssetBundles.find(id);
        if (it == _loadedAssetBundles.end()) continue;
        if (exists(it->second->Bundle)) it->second->Bundle->unload(unloadAllLoadedObjects);
        _loadedAssetBundles.erase(it);
    }
    _loadedAssetBundles.clear();
    // Sent after the map has been cleared, so listeners asking IsBundleLoaded get false for the
    // bundles just unloaded.
    OnAssetBundlesUnloaded();
}

eng::Routine AssetBundleManager::UnloadUnusedAssetsRoutine(std::function<void()> onCompleteCallback) {
    co_yield nullptr;
    if (onCompleteCallback) onCompleteCallback();
}

void AssetBundleManager::UnloadUnusedAssets(std::function<void()> onCompleteCallback) {
    StartOnRunner(Guarded(UnloadUnusedAssetsRoutine(std::move(onCompleteCallback))));
}

void AssetBundleManager::StopAllDownloads() {
    // Stops the routines on the runner before their requests are aborted, so they do not wake to
    // report the aborts as failures. Routines that run elsewhere notice the missing entry instead.
    KillAllCoroutines();
    for (auto& [id, processing] : _processingBundles)
        if (processing.request) processing.request->abort();
    _processingBundles.clear();
}

void AssetBundleManager::KillAllCoroutines() {
    CoroutineObject* runner = _coroutineObject.get();
    // Cleared whether or not the runner can still be stopped, so the next StartOnRunner finds or
    // makes a usable one.
    _coroutineObject = nullptr;
    if (!runner || runner->sceneObject().isPendingDestroy()) return;
    runner->stopAllRoutines();
    runner->sceneObject().destroy();
}

void AssetBundleManager::ResetManager() {
    UnloadAllAssetBundles(true);
    // This is the difference from Dispose, which unloads the same way but keeps the registrations.
    // After a reset, bundles have to be registered again before they can be loaded.
    _assetBundleList.clear();
}

void AssetBundleManager::Dispose() {
    eng::logInfo("AssetBundleManager disposed.  Unloading AssetBundles");
    UnloadAllAssetBundles(true);
}

// ---- reading -----------------------------------------------------------------------------------------

std::vector<std::string> AssetBundleManager::GetAllAssetNamesFromBundle(std::string_view bundleId) {
    const std::string id = lower(bundleId);
    std::vector<std::string> names;
    // An empty list has three possible causes: the bundle was not loaded, which logs an error, its
    // object no longer exists, which is silent, or it holds no assets.
    const auto definition = IsBundleLoaded(id) ? GetAssetBundle(id) : nullptr;
    if (!definition) {
        eng::logError("Attempt to access BundleID " + id + ", but bundle wasn't loaded");
        return names;
    }
    if (!exists(definition->Bundle)) return names;
    for (const std::string& name : definition->Bundle->getAllAssetNames()) {
        eng::logInfo("Found asset " + name);
        names.push_back(name);
    }
    return names;
}

void AssetBundleManager::GetAllAssetNamesFromBundleAsync(
    std::string_view bundleId, std::function<void(std::vector<std::string>)> onLoadAction) {
    TriggerOnAssetLoadingEvent(false);
    EnsureCoroutineObject();
    const std::string id = lower(bundleId);
    if (IsBundleLoaded(id)) {
        // For a loaded bundle the action runs before this method returns, so callers must be ready
        // for it at once.
        if (onLoadAction) onLoadAction(GetAllAssetNamesFromBundle(id));
    } else {
        // The callback runs only from a wrapped routine, which takes no step after the manager's
        // end, so the captured this is still valid then. It also runs when the load failed, and
        // the action then gets an empty list.
        LoadAssetBundle(id, [this, id, onLoadAction = std::move(onLoadAction)] {
            auto names = GetAllAssetNamesFromBundle(id);
            if (onLoadAction) onLoadAction(std::move(names));
        });
    }
    TriggerOnAssetLoadingEvent(true);
}

// ---- sprites from atlases ---------------------------------------------------------------------------

namespace {
// The atlas's sprite of that name, or null after the warning that says which is missing.
std::shared_ptr<eng::Sprite> spriteOf(const std::shared_ptr<eng::SpriteAtlas>& atlas,
                                      const std::string& atlasName, const std::string& spriteName) {
    if (!atlas) {
        eng::logWarning("Unable to find SpriteAtlas " + atlasName + " for Sprite (" + spriteName + ")");
        return nullptr;
    }
    auto sprite = atlas->getSprite(spriteName);
    if (!sprite) eng::logWarning("Unable to find Sprite (" + spriteName + ") in SpriteAtlas " + atlasName);
    return sprite;
}
}  // namespace

std::shared_ptr<eng::Sprite> AssetBundleManager::GetSpriteFromAtlas(std::string_view bundleId,
                                                                    std::string_view spriteAtlasName,
                                                                    std::string_view spriteName) {
    const auto atlas = GetAssetFromBundle<eng::SpriteAtlas>(lower(bundleId), spriteAtlasName, false);
    return spriteOf(atlas, std::string(spriteAtlasName), std::string(spriteName));
}

eng::Routine AssetBundleManager::SpriteFromAtlasRoutine(
    std::string bundleId, std::string spriteAtlasName, std::string spriteName,
    std::function<void(std::shared_ptr<eng::Sprite>)> onLoadAction) {
    // The read gives its result to a callback, so a shared slot carries the atlas back over the
    // yield. It stays null if nothing was found, and spriteOf then gives the warning.
    auto atlas = std::make_shared<std::shared_ptr<eng::SpriteAtlas>>();
    eng::Routine read = AssetFromBundleRoutine<eng::SpriteAtlas>(
        bundleId, spriteAtlasName,
        [atlas](std::shared_ptr<eng::SpriteAtlas> found) { *atlas = std::move(found); }, false);
    co_yield std::move(read);
    auto sprite = spriteOf(*atlas, spriteAtlasName, spriteName);
    if (onLoadAction) onLoadAction(std::move(sprite));
}

void AssetBundleManager::GetSpriteFromAtlasAsync(
    std::string_view bundleId, std::string spriteAtlasName, std::string spriteName,
    std::function<void(std::shared_ptr<eng::Sprite>)> onLoadAction) {
    EnsureCoroutineObject();
    StartOnRunner(Guarded(SpriteFromAtlasRoutine(lower(bundleId), std::move(spriteAtlasName),
                                                 std::move(spriteName), std::move(onLoadAction))));
}

void AssetBundleManager::GetSpriteFromAtlasIntoImage(std::string_view bundleId, std::string spriteAtlasName,
                                                     std::string spriteName, eng::Image& targetImage) {
    GetSpriteFromAtlasAsync(bundleId, std::move(spriteAtlasName), std::move(spriteName),
                            [image = eng::Ref<eng::Image>(targetImage)](std::shared_ptr<eng::Sprite> sprite) {
                                // The image may be destroyed before the atlas is read, hence the
                                // handle. A null sprite is assigned as well, so a failed lookup
                                // leaves the image without one.
                                if (eng::Image* target = image.get()) target->sprite = std::move(sprite);
                            });
}

// ---- preserving --------------------------------------------------------------------------------------

void AssetBundleManager::PreserveAssetBundle(std::string_view bundleId) {
    const std::string id = lower(bundleId);
    // Looks among the registrations, so a bundle can be preserved before it is loaded.
    const auto definition = FindRegistration(id);
    if (!definition) {
        eng::logWarning("marking asset " + id + " to not unload, but it doesn't exist");
        return;
    }
    definition->AutoUnloadAfterUse = false;
    // Stops at the largest value, as going past it would be a signed overflow, which is undefined.
    if (definition->ReferenceCount < std::numeric_limits<std::int32_t>::max()) ++definition->ReferenceCount;
}

void AssetBundleManager::ReleaseAssetBundle(std::string_view bundleId) {
    const std::string id = lower(bundleId);
    const auto definition = FindRegistration(id);
    if (!definition) {
        eng::logWarning("marking asset " + id + " to unload, but it doesn't exist");
        return;
    }
    if (definition->ReferenceCount > std::numeric_limits<std::int32_t>::min()) --definition->ReferenceCount;
    // Only a count of exactly 0 unloads. After two calls to preserve, starting from 0, the first
    // release leaves 1 and the second reaches 0 and unloads, keeping the objects already read. A
    // release beyond that takes the count to -1 and unloads nothing.
    if (definition->ReferenceCount == 0) {
        definition->AutoUnloadAfterUse = true;
        UnloadAssetBundle(id, false);
    }
}

}  // namespace Quorrel::Extensions::Managers
