#pragma once
// A loaded asset bundle: named assets read from a bundle file (see AssetBundleFile), each made into its
// record on first request and then handed out shared, the same record every time. A bundle is made whole
// or not at all: bytes that do not read, or whose CRC-32 differs from the one asked for, give no bundle.
//
// Whoever loads a bundle holds it through a shared pointer; unload() lets go of its data and of the
// records it made (the records themselves stay alive in their holders, as every shared asset record
// does), after which it finds nothing. Main thread only, except that a file load reads its file on the
// engine's worker.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Groundwell/AssetBundles/AssetBundleFile.h"
#include "engine/Content/Asset.h"

namespace Quorrel::Groundwell::AssetBundles {

class AssetBundleCreateRequest;
class AssetBundleRequest;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    AssetBundle(std::string name, std::vector<AssetBundleFile::Entry> entries);

    // The bundle in the bytes, or null with an error logged: bytes that are not a bundle file, or a
    // CRC-32 that is not `crc` (0 asks for no check).
    static std::shared_ptr<AssetBundle> loadFromMemory(std::string name, std::span<const std::uint8_t> bytes,
                                                       std::uint32_t crc = 0);
    // Reads the file off the main thread and makes the bundle (named as the file) at a later hand-over
    // step; a missing or unreadable file is logged and gives no bundle.
    static std::shared_ptr<AssetBundleCreateRequest> loadFromFileAsync(const std::filesystem::path& path,
                                                                       std::uint32_t crc = 0);

    const std::string& name() const { return name_; }
    bool isUnloaded() const { return unloaded_; }
    // Whether the last unload also let go of the records taken from the bundle.
    bool unloadedLoadedObjects() const { return unloadedObjects_; }

    bool contains(std::string_view assetName) const;
    // The asset names in the bundle's order.
    std::vector<std::string> getAllAssetNames() const;

    // The record of the named asset, read on first request; null when there is no such asset or it does
    // not read (logged once, as a warning).
    std::shared_ptr<eng::Asset> loadAsset(std::string_view assetName);
    template <class T>
    std::shared_ptr<T> loadAsset(std::string_view assetName) {
        return std::dynamic_pointer_cast<T>(loadAsset(assetName));
    }
    // Every asset that reads, in the bundle's order.
    std::vector<std::shared_ptr<eng::Asset>> loadAllAssets();
    // The same, completed at the next hand-over step (with nothing once the bundle was unloaded).
    std::shared_ptr<AssetBundleRequest> loadAssetAsync(std::string assetName);
    std::shared_ptr<AssetBundleRequest> loadAllAssetsAsync();

    void unload(bool unloadAllLoadedObjects);

private:
    struct Slot {
        AssetBundleFile::Entry entry;
        std::shared_ptr<eng::Asset> record;
        bool failed = false;
    };
    Slot* find(std::string_view assetName);
    const Slot* find(std::string_view assetName) const;
    std::shared_ptr<eng::Asset> read(Slot& slot);

    std::string name_;
    std::vector<Slot> slots_;
    bool unloaded_ = false;
    bool unloadedObjects_ = false;
};

}  // namespace Quorrel::Groundwell::AssetBundles
