#pragma once
// The current engine's download caches for bundles: the folders added, in order, and the one new
// downloads are written to. A cached copy is looked for in every folder. Per-engine state: a new engine
// has no cache. Main thread only.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "Groundwell/AssetBundles/AssetBundleCache.h"
#include "Groundwell/AssetBundles/Hash128.h"

namespace Quorrel::Groundwell::AssetBundles {

class AssetBundleCaching {
public:
    static std::vector<std::filesystem::path> getAllCachePaths();
    // Adds the folder (once; a second add gives the cache already listed).
    static AssetBundleCache addCache(const std::filesystem::path& folder);
    // The cache that downloads are written to; none until one is set.
    static std::optional<AssetBundleCache> currentCacheForWriting();
    static void setCurrentCacheForWriting(const AssetBundleCache& cache);

    // The first cache, in added order, that holds that version of the bundle.
    static std::optional<AssetBundleCache> findCached(std::string_view bundleName, const Hash128& hash);
    // Drops every version of the bundle from every cache; true when none is left.
    static bool clearAllCachedVersions(std::string_view bundleName);
    // Empties every cache; true when all are empty.
    static bool clearCache();
};

}  // namespace Quorrel::Groundwell::AssetBundles
