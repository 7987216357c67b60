/*
 * Finds, reads, writes and deletes bundle copies directly on disk, with no index in memory, so
 * each answer reflects the folder at that moment. Paths to single versions all come from fileFor,
 * which keeps the name check and the layout in one place. File-system errors go into error codes
 * and come out as false or an empty result.
 */
#include "Groundwell/AssetBundles/AssetBundleCache.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Files/SafeFileName.h"
#include "engine/Files/Storage.h"
#include "engine/Runtime/Engine.h"

namespace Quorrel::Groundwell::AssetBundles {

bool AssetBundleCache::valid() const {
    std::error_code ec;
    return !folder_.empty() && std::filesystem::is_directory(folder_, ec);
}

// Gives the path whether or not a copy exists there; none means only that the name was refused.
std::optional<std::filesystem::path> AssetBundleCache::fileFor(std::string_view bundleName,
                                                               const Hash128& hash) const {
    if (!eng::isSafeFileName(bundleName)) return std::nullopt;
    return folder_ / std::string(bundleName) / hash.toString();
}

bool AssetBundleCache::isCached(std::string_view bundleName, const Hash128& hash) const {
    auto file = fileFor(bundleName, hash);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

std::optional<std::vector<std::uint8_t>> AssetBundleCache::read(std::string_view bundleName,
                                                                const Hash128& hash) const {
    if (!isCached(bundleName, hash)) return std::nullopt;
    // fileFor can be dereferenced unchecked here, because isCached is true only when it gave a
    // path.
    std::ifstream in(*fileFor(bundleName, hash), std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool AssetBundleCache::store(std::string_view bundleName, const Hash128& hash,
                             std::span<const std::uint8_t> bytes, std::string* outError) const {
    auto file = fileFor(bundleName, hash);
    if (!file) {
        if (outError)
            *outError = "the bundle name '" + std::string(bundleName) + "' cannot name a cache file";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(file->parent_path(), ec);
    // Only the error code tells of failure: create_directories also returns false when the folder
    // already exists, as it does for a bundle's second version.
    if (ec) {
        if (outError) *outError = "cannot make " + file->parent_path().string() + ": " + ec.message();
        return false;
    }
    return eng::engine().storage().writeAtomic(file->string(), bytes, outError);
}

bool AssetBundleCache::remove(std::string_view bundleName, const Hash128& hash) const {
    auto file = fileFor(bundleName, hash);
    std::error_code ec;
    // True means that a file was deleted by this call; a copy that was not there gives false.
    return file && std::filesystem::remove(*file, ec);
}

bool AssetBundleCache::clearAllCachedVersions(std::string_view bundleName) const {
    if (!eng::isSafeFileName(bundleName)) return false;
    const auto folder = folder_ / std::string(bundleName);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    // Removing a folder that does not exist is no error, so a bundle without any copies gives
    // true.
    return !ec && !std::filesystem::exists(folder, ec);
}

bool AssetBundleCache::clear() const {
    if (!valid()) return false;
    std::error_code ec;
    bool ok = true;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        // Each removal has its own error code, so one entry that cannot be deleted makes the
        // result false without ending the loop, which stops early only on an iteration error.
        std::error_code removeError;
        std::filesystem::remove_all(it->path(), removeError);
        if (removeError) ok = false;
    }
    return ok && !ec;
}

}  // namespace Quorrel::Groundwell::AssetBundles
