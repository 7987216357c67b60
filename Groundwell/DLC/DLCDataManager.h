#pragma once
// The project-wide store of the loaded download manifest and the reader of downloaded data files in the
// engine's private data folder (through JsonDataUtility, so every write replaces the whole file or
// nothing). Names are file names with extension, in the root of that folder; a name that
// eng::isSafeFileName refuses is never read or written (logged). Manifest entries with such names are
// refused when the manifest loads. Records are read in the engine's field form. Bound once by the
// foundation's composition root (GroundwellGlobalInstaller), which gives it the build configuration; main
// thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/DLC/EncryptionProvider.h"
#include "Groundwell/DLC/ItemProvider.h"
#include "Groundwell/DLC/ManifestItemData.h"
#include "Groundwell/Utilities/JsonDataUtility.h"
#include "engine/Injection/Deps.h"
#include "engine/Json/Json.h"

namespace Quorrel::Forgewright {
class BuildConfiguration;
}

namespace Quorrel::Groundwell::DLC {

class DLCDataManager {
public:
    static constexpr const char* MANIFEST_ASSET_NAME = "_manifest.json";

    // Without a key until Init gives it the build's DownloadedDataKey (see
    // EncryptionProvider::FromBuildConfiguration).
    DLCDataManager() = default;
    explicit DLCDataManager(EncryptionProvider encryption);

    using Inject = eng::Deps<const Forgewright::BuildConfiguration&>;
    void Init(const Forgewright::BuildConfiguration& buildConfiguration);

    Data::ItemProvider<ManifestItemData> DLCManifestItems;

    bool IsManifestLoaded() const { return _manifestLoaded; }

    // Reads and deciphers "_manifest.json" and takes its "Items". Returns whether a list was read (an
    // empty one counts). Raises DecryptionException when the file cannot be deciphered.
    bool LoadDLCManifest();

    // The deciphered text, or nothing when the file is missing, unreadable or empty. Raises
    // DecryptionException when it cannot be deciphered.
    std::optional<std::string> LoadAndDecrypt(const std::string& assetName) const;
    // The deciphered bytes, or empty when the file is missing, unreadable or empty. Raises as above.
    std::vector<std::uint8_t> LoadAndDecryptToBytes(const std::string& assetName) const;
    // The deciphered text read in the field form into a new T, or null when there is no text or it does
    // not read (logged). Raises as above.
    template <class T>
    std::unique_ptr<T> LoadAndDecrypt(const std::string& blobName) const {
        auto text = LoadAndDecrypt(blobName);
        if (!text || text->empty()) return nullptr;
        return ReadRecord<T>(*text, blobName);
    }
    // The downloaded file when the manifest lists it, else the packaged resource "Data/<blobName>".
    template <class T>
    std::unique_ptr<T> LoadDLC(const std::string& blobName) const {
        if (ManifestContains(blobName)) return LoadAndDecrypt<T>(blobName);
        auto text = Utilities::JsonDataUtility::LoadFromResources("Data/" + blobName);
        if (!text) return nullptr;
        return ReadRecord<T>(*text, "Data/" + blobName);
    }

    // Writes the contents to the data folder (a whole new file or none). False after a logged error.
    bool SaveDLCToFile(const std::string& assetName, std::string_view text);
    bool SaveDLCToFile(const std::string& assetName, std::span<const std::uint8_t> bytes);

    // Some loaded entry's "file" equals the name without its extension (exact); false without a manifest.
    bool ManifestContains(const std::string& blobName) const;
    // The text before the first ".", or the whole name.
    static std::string WithoutFileExtension(const std::string& name);

    // The data folder as the downloader sees it.
    bool DLCFileExists(const std::string& assetName) const;
    bool DeleteDLCFile(const std::string& assetName);
    // The stored (enciphered) text, or nothing when missing.
    std::optional<std::string> ReadStoredText(const std::string& assetName) const;

    const EncryptionProvider& Encryption() const { return _encryption; }

private:
    // Whether the name may be used in the data folder; logs a refusal.
    static bool IsUsableName(const std::string& assetName);

    // T may be a table that can be neither copied nor moved, hence the pointer.
    template <class T>
    static std::unique_ptr<T> ReadRecord(std::string_view text, const std::string& source) {
        auto record = std::make_unique<T>();
        eng::json::ReadResult result = eng::json::fromJsonFieldOverwrite(text, *record);
        if (result.ok()) return record;
        Log::CLog::LogErrorFormat("[DLCDataManager] {0} could not be read: {1}", source, result.message());
        return nullptr;
    }

    bool _manifestLoaded = false;
    EncryptionProvider _encryption;
};

}  // namespace Quorrel::Groundwell::DLC
