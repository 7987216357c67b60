/*
 * Keeps the ordered cache list and the choice of write target in the current engine's state, where
 * every method here looks them up afresh. A cache is identified by its folder path. Adding one
 * makes it searchable but does not make it the write target; that takes setCurrentCacheForWriting.
 */
#include "Groundwell/AssetBundles/AssetBundleCaching.h"

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace Quorrel::Groundwell::AssetBundles {

namespace {
struct CachingState {
    std::vector<AssetBundleCache> caches;
    // An index into caches, which stays right when the vector grows and moves its elements. It
    // relies on the list only being appended to, so removing or reordering entries would have to
    // adjust it.
    std::optional<std::size_t> writing;
};
CachingState& state() {
    return eng::engine().state().get<CachingState>();
}
}  // namespace

std::vector<std::filesystem::path> AssetBundleCaching::getAllCachePaths() {
    std::vector<std::filesystem::path> paths;
    for (const auto& cache : state().caches) paths.push_back(cache.path());
    return paths;
}

AssetBundleCache AssetBundleCaching::addCache(const std::filesystem::path& folder) {
    auto& caches = state().caches;
    // Paths are compared as written, without resolving them: "cache" and "./cache" become two
    // entries.
    for (const auto& cache : caches)
        if (cache.path() == folder) return cache;
    caches.emplace_back(folder);
    return caches.back();
}

std::optional<AssetBundleCache> AssetBundleCaching::currentCacheForWriting() {
    const auto& s = state();
    if (!s.writing) return std::nullopt;
    return s.caches[*s.writing];
}

void AssetBundleCaching::setCurrentCacheForWriting(const AssetBundleCache& cache) {
    auto& s = state();
    for (std::size_t i = 0; i < s.caches.size(); ++i)
        if (s.caches[i].path() == cache.path()) {
            s.writing = i;
            return;
        }
    // An unlisted cache is appended and chosen: with two already listed, it gets index 2.
    s.caches.push_back(cache);
    s.writing = s.caches.size() - 1;
}

std::optional<AssetBundleCache> AssetBundleCaching::findCached(std::string_view bundleName,
                                                               const Hash128& hash) {
    for (const auto& cache : state().caches)
        if (cache.isCached(bundleName, hash)) return cache;
    return std::nullopt;
}

bool AssetBundleCaching::clearAllCachedVersions(std::string_view bundleName) {
    // A failure is remembered but does not stop the loop, so the remaining caches are still
    // cleared.
    bool ok = true;
    for (const auto& cache : state().caches)
        if (!cache.clearAllCachedVersions(bundleName)) ok = false;
    return ok;
}

bool AssetBundleCaching::clearCache() {
    bool ok = true;
    for (const auto& cache : state().caches)
        if (!cache.clear()) ok = false;
    return ok;
}

}  // namespace Quorrel::Groundwell::AssetBundles
