/*
 * Turns bundle bytes into one slot per entry and makes asset records from the slots on demand.
 * Both ways of loading a bundle end in loadFromMemory, which checks the CRC and then parses; the
 * file load first reads its bytes on a worker. Asset loads, immediate or posted, all pass through
 * read(), which keeps its outcome in the slot. unload() empties the slots, so a load still waiting
 * in the engine's queue completes with no assets.
 */
#include "Groundwell/AssetBundles/AssetBundle.h"

#include <fstream>
#include <iterator>

#include "Groundwell/AssetBundles/AssetBundleCreateRequest.h"
#include "Groundwell/AssetBundles/AssetBundleManifest.h"
#include "Groundwell/AssetBundles/AssetBundleRequest.h"
#include "Groundwell/AssetBundles/Crc32.h"
#include "engine/Content/AssetReader.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"

namespace Quorrel::Groundwell::AssetBundles {

AssetBundle::AssetBundle(std::string name, std::vector<AssetBundleFile::Entry> entries)
    : name_(std::move(name)) {
    slots_.reserve(entries.size());
    for (auto& entry : entries) slots_.push_back(Slot{std::move(entry), nullptr, false});
}

std::shared_ptr<AssetBundle> AssetBundle::loadFromMemory(std::string name,
                                                         std::span<const std::uint8_t> bytes,
                                                         std::uint32_t crc) {
    // The CRC covers the whole byte range and is compared before parsing, so altered bytes are
    // refused here and never reach the entry reader.
    if (crc != 0) {
        const std::uint32_t actual = Crc32::compute(bytes);
        if (actual != crc) {
            eng::logError("CRC mismatch for AssetBundle '" + name + "': expected " + std::to_string(crc) +
                          ", the data has " + std::to_string(actual) + ". The bundle is not loaded.");
            return nullptr;
        }
    }
    std::string error;
    auto entries = AssetBundleFile::read(bytes, error);
    if (!entries) {
        eng::logError("AssetBundle '" + name + "' cannot be read: " + error);
        return nullptr;
    }
    // The bundle must be owned by a shared pointer from the start, because the asynchronous loads
    // call shared_from_this().
    return std::make_shared<AssetBundle>(std::move(name), std::move(*entries));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::loadFromFileAsync(const std::filesystem::path& path,
                                                                         std::uint32_t crc) {
    struct Read {
        std::filesystem::path path;
        std::vector<std::uint8_t> bytes;
        bool ok = false;
    };
    auto request = std::make_shared<AssetBundleCreateRequest>();
    auto read = std::make_shared<Read>();
    read->path = path;
    // The worker job touches only the shared Read, and the second job uses it after the read has
    // ended, so no lock is needed. The second job completes the request on failure too; otherwise
    // whoever waits for it would wait forever.
    eng::engine().runOffThread(
        [read] {
            std::ifstream in(read->path, std::ios::binary);
            if (!in) return;
            read->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            read->ok = !in.bad();
        },
        [read, request, crc] {
            if (!read->ok) {
                eng::logError("AssetBundle file '" + read->path.string() + "' cannot be read.");
                request->complete(nullptr);
                return;
            }
            // The bundle takes the last part of the path with its extension, so data/ui.bundle is
            // named ui.bundle.
            request->complete(loadFromMemory(read->path.filename().string(), read->bytes, crc));
        });
    return request;
}

// A linear search in which the first of several equal names wins. The pointer leads into slots_,
// so it must not be kept across unload().
AssetBundle::Slot* AssetBundle::find(std::string_view assetName) {
    for (Slot& slot : slots_)
        if (slot.entry.name == assetName) return &slot;
    return nullptr;
}

const AssetBundle::Slot* AssetBundle::find(std::string_view assetName) const {
    // Reuses the search above; the cast changes nothing, as the search does not write and the
    // result goes back as a pointer to const.
    return const_cast<AssetBundle*>(this)->find(assetName);
}

bool AssetBundle::contains(std::string_view assetName) const {
    return find(assetName) != nullptr;
}

std::vector<std::string> AssetBundle::getAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(slots_.size());
    for (const Slot& slot : slots_) names.push_back(slot.entry.name);
    return names;
}

std::shared_ptr<eng::Asset> AssetBundle::read(Slot& slot) {
    // Each slot is tried once. After a failure the record is still null and is returned as it is,
    // which keeps a bad asset from being parsed and logged again on every request.
    if (slot.record || slot.failed) return slot.record;
    std::string error;
    if (slot.entry.type == AssetBundleFile::ManifestType) {
        slot.record = AssetBundleManifest::fromText(slot.entry.name, slot.entry.data, error);
        if (!slot.record) error = "The bundle manifest '" + slot.entry.name + "' cannot be read: " + error;
    } else {
        // The file form took only known type names.
        slot.record = eng::AssetReader::read(slot.entry.name, *eng::parseAssetType(slot.entry.type),
                                             slot.entry.data, error);
    }
    if (!slot.record) {
        slot.failed = true;
        eng::logWarning("AssetBundle '" + name_ + "': " + error);
    }
    return slot.record;
}

std::shared_ptr<eng::Asset> AssetBundle::loadAsset(std::string_view assetName) {
    Slot* slot = find(assetName);
    return slot ? read(*slot) : nullptr;
}

// Assets that do not read are left out, so the list can be shorter than getAllAssetNames(): three
// slots with one failing give two records, and positions then no longer match.
std::vector<std::shared_ptr<eng::Asset>> AssetBundle::loadAllAssets() {
    std::vector<std::shared_ptr<eng::Asset>> assets;
    for (Slot& slot : slots_)
        if (auto record = read(slot)) assets.push_back(std::move(record));
    return assets;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::loadAssetAsync(std::string assetName) {
    auto request = std::make_shared<AssetBundleRequest>();
    // The job owns a reference to the bundle, so the caller may drop its own before the job runs.
    // A missing or unreadable asset still completes the request, with an empty list.
    eng::engine().post([bundle = shared_from_this(), request, assetName = std::move(assetName)] {
        std::vector<std::shared_ptr<eng::Asset>> assets;
        if (auto record = bundle->loadAsset(assetName)) assets.push_back(std::move(record));
        request->complete(std::move(assets));
    });
    return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::loadAllAssetsAsync() {
    auto request = std::make_shared<AssetBundleRequest>();
    eng::engine().post(
        [bundle = shared_from_this(), request] { request->complete(bundle->loadAllAssets()); });
    return request;
}

void AssetBundle::unload(bool unloadAllLoadedObjects) {
    unloaded_ = true;
    unloadedObjects_ = unloadAllLoadedObjects;
    slots_.clear();
    // clear() alone keeps the vector's capacity; this asks for that memory back as well.
    slots_.shrink_to_fit();
}

}  // namespace Quorrel::Groundwell::AssetBundles
