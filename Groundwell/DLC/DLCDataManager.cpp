#include "Groundwell/DLC/DLCDataManager.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "Groundwell/DLC/IsSafeDataFileName.h"
#include "engine/Core/Log.h"

namespace Quorrel::Groundwell::DLC {

namespace {

// File access of the data folder, kept here until the engine's storage takes it over.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

// Writes a temporary file beside the target and renames it over the target, so a failed write never
// leaves a half-written file under the real name.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::FILE* out = std::fopen(temp.c_str(), "wb");
        if (!out) return false;
        bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        ok = std::fflush(out) == 0 && ok;
        ok = ::fsync(::fileno(out)) == 0 && ok;
        ok = std::fclose(out) == 0 && ok;
        if (!ok) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) {
        std::filesystem::remove(temp, error);
        return false;
    }
    return true;
}

}  // namespace

DLCDataManager::DLCDataManager(std::filesystem::path dataFolder, std::filesystem::path resourceFolder,
                               EncryptionProvider encryption)
    : _dataFolder(std::move(dataFolder)),
      _resourceFolder(std::move(resourceFolder)),
      _encryption(std::move(encryption)) {}

std::optional<std::filesystem::path> DLCDataManager::PathFor(const std::string& assetName) const {
    if (!IsSafeDataFileName(assetName)) {
        eng::logError("[DLCDataManager] Refusing the unsafe file name '" + assetName + "'");
        return std::nullopt;
    }
    return _dataFolder / assetName;
}

bool DLCDataManager::LoadDLCManifest() {
    std::optional<std::vector<ManifestItemData>> list;
    auto text = LoadAndDecrypt(MANIFEST_ASSET_NAME);
    if (text && !text->empty()) {
        try {
            Data::FieldForm::Parse(*text, [&](const Data::FieldNode& root) {
                if (root.kind() != Data::FieldNode::Kind::Object) return;
                root.visitMember("Items", [&](const Data::FieldNode& items) {
                    if (items.isNull()) return;
                    std::vector<ManifestItemData> read;
                    Data::readFieldValue(items, read);
                    list = std::move(read);
                });
            });
        } catch (const Data::FieldFormError& e) {
            eng::logError(std::string("[DLCDataManager] The manifest could not be read: ") + e.what());
            list.reset();
        }
    }
    if (list) {
        std::erase_if(*list, [](const ManifestItemData& item) {
            bool safe = IsSafeDataFileName(item.file) && IsSafeDataFileName(item.type) &&
                        IsSafeDataFileName(item.FullPath());
            if (!safe)
                eng::logError("[DLCDataManager] Refusing manifest entry " + item.ToString() +
                              " with the unsafe name '" + item.file + "." + item.type + "'");
            return !safe;
        });
    }
    _manifestLoaded = list.has_value();
    if (list) {
        DLCManifestItems.SetItems(std::move(*list));
    } else {
        DLCManifestItems.SetItems(std::nullopt);
    }
    return _manifestLoaded;
}

std::optional<std::string> DLCDataManager::ReadStoredText(const std::string& assetName) const {
    auto path = PathFor(assetName);
    if (!path) return std::nullopt;
    auto text = readFile(*path);
    if (!text) eng::logWarning("File does not exist at " + path->string());
    return text;
}

std::optional<std::string> DLCDataManager::LoadAndDecrypt(const std::string& assetName) const {
    auto stored = ReadStoredText(assetName);
    if (!stored || stored->empty()) return std::nullopt;
    return _encryption.Decrypt(*stored);
}

std::vector<std::uint8_t> DLCDataManager::LoadAndDecryptToBytes(const std::string& assetName) const {
    auto stored = ReadStoredText(assetName);
    if (!stored || stored->empty()) return {};
    return _encryption.DecryptBytes(*stored);
}

bool DLCDataManager::SaveDLCToFile(const std::string& assetName, std::string_view text) {
    return SaveDLCToFile(assetName, std::span<const std::uint8_t>(
                                        reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool DLCDataManager::SaveDLCToFile(const std::string& assetName, std::span<const std::uint8_t> bytes) {
    auto path = PathFor(assetName);
    if (!path) return false;
    if (!writeFileAtomically(*path, bytes)) {
        eng::logError("[DLCDataManager] Could not write " + path->string());
        return false;
    }
    return true;
}

bool DLCDataManager::ManifestContains(const std::string& blobName) const {
    if (!_manifestLoaded) return false;
    std::string name = WithoutFileExtension(blobName);
    for (const auto& item : DLCManifestItems.Items)
        if (item.file == name) return true;
    return false;
}

std::string DLCDataManager::WithoutFileExtension(const std::string& name) {
    return name.substr(0, name.find('.'));
}

bool DLCDataManager::DLCFileExists(const std::string& assetName) const {
    auto path = PathFor(assetName);
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

bool DLCDataManager::DeleteDLCFile(const std::string& assetName) {
    auto path = PathFor(assetName);
    std::error_code error;
    return path && std::filesystem::remove(*path, error);
}

std::optional<std::string> DLCDataManager::ReadResourceText(const std::string& relativePath) const {
    return readFile(_resourceFolder / relativePath);
}

}  // namespace Quorrel::Groundwell::DLC
