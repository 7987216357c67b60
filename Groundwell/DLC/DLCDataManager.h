#pragma once
// The process-wide store of the loaded download manifest and the reader of downloaded data files in the
// application's private data folder. Names are file names with extension, in the root of that folder;
// a name that IsSafeDataFileName refuses is never read or written (logged). Manifest entries with such
// names are refused when the manifest loads. Bound once by the foundation's composition root; main
// thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Groundwell/DLC/EncryptionProvider.h"
#include "Groundwell/DLC/ItemProvider.h"
#include "Groundwell/DLC/ManifestItemData.h"
#include "Groundwell/Database/FieldForm.h"

namespace Quorrel::Groundwell::DLC {

class DLCDataManager {
public:
    static constexpr const char* MANIFEST_ASSET_NAME = "_manifest.json";

    // dataFolder: the private data folder; resourceFolder: the packaged resources (LoadDLC reads
    // "Data/<name>" there).
    DLCDataManager(std::filesystem::path dataFolder, std::filesystem::path resourceFolder,
                   EncryptionProvider encryption);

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
    // The deciphered text read in the field form into a new T, or null when there is no text. Raises
    // as above, and Data::FieldFormError for text that does not read.
    template <class T>
    std::unique_ptr<T> LoadAndDecrypt(const std::string& blobName) const {
        auto text = LoadAndDecrypt(blobName);
        if (!text || text->empty()) return nullptr;
        return Data::FieldForm::FromJson<T>(*text);
    }
    // The downloaded file when the manifest lists it, else the packaged resource "Data/<blobName>".
    template <class T>
    std::unique_ptr<T> LoadDLC(const std::string& blobName) const {
        if (ManifestContains(blobName)) return LoadAndDecrypt<T>(blobName);
        auto text = ReadResourceText("Data/" + blobName);
        if (!text) return nullptr;
        return Data::FieldForm::FromJson<T>(*text);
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
    std::optional<std::filesystem::path> PathFor(const std::string& assetName) const;
    std::optional<std::string> ReadResourceText(const std::string& relativePath) const;

    bool _manifestLoaded = false;
    std::filesystem::path _dataFolder;
    std::filesystem::path _resourceFolder;
    EncryptionProvider _encryption;
};

}  // namespace Quorrel::Groundwell::DLC
