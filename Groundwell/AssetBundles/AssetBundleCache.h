#pragma once
// One download-cache folder: a copy of each downloaded bundle per version hash, at
// <folder>/<bundle name>/<hash as 32 hexadecimal digits>. A copy is stored only whole: through the
// storage's atomic write (temporary file, flush, rename), so a failed or interrupted write leaves no
// file under the copy's name, and the temporary files a killed process leaves are removed when the
// data folder next opens. Bundle names that could leave the folder (see eng::isSafeFileName) are
// never cached. A small value naming its folder; main thread only.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Groundwell/AssetBundles/Hash128.h"

namespace Quorrel::Groundwell::AssetBundles {

class AssetBundleCache {
public:
    explicit AssetBundleCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& path() const { return folder_; }
    // The folder exists and is a folder.
    bool valid() const;

    std::optional<std::filesystem::path> fileFor(std::string_view bundleName, const Hash128& hash) const;
    bool isCached(std::string_view bundleName, const Hash128& hash) const;
    std::optional<std::vector<std::uint8_t>> read(std::string_view bundleName, const Hash128& hash) const;
    bool store(std::string_view bundleName, const Hash128& hash, std::span<const std::uint8_t> bytes,
               std::string* outError = nullptr) const;
    bool remove(std::string_view bundleName, const Hash128& hash) const;
    // Drops every version of the bundle; true when none is left.
    bool clearAllCachedVersions(std::string_view bundleName) const;
    // Drops everything in the folder; true when nothing is left.
    bool clear() const;

private:
    std::filesystem::path folder_;
};

}  // namespace Quorrel::Groundwell::AssetBundles
