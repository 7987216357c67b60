#include "Groundwell/DLC/DLCDataManager.h"

#include "build-settings/BuildConfiguration.h"
#include "engine/Crypto/Bytes.h"
#include "engine/Files/SafeFileName.h"
#include "engine/Files/Storage.h"
#include "engine/Runtime/Engine.h"
#include "extensions/Extensions/JsonHelper.h"

namespace Quorrel::Groundwell::DLC {

using Log::CLog;
using Utilities::JsonDataUtility;

DLCDataManager::DLCDataManager(EncryptionProvider encryption) : _encryption(std::move(encryption)) {}

void DLCDataManager::Init(const Forgewright::BuildConfiguration& buildConfiguration) {
    _encryption = EncryptionProvider::FromBuildConfiguration(buildConfiguration);
}

bool DLCDataManager::IsUsableName(const std::string& assetName) {
    if (eng::isSafeFileName(assetName)) return true;
    CLog::LogErrorFormat("[DLCDataManager] Refusing the unsafe file name '{0}'", assetName);
    return false;
}

bool DLCDataManager::LoadDLCManifest() {
    std::optional<std::vector<ManifestItemData>> list;
    auto text = LoadAndDecrypt(MANIFEST_ASSET_NAME);
    if (text && !text->empty()) {
        eng::json::ReadResult result;
        auto wrapper =
            eng::json::fromJsonField<Extensions::JsonHelper::Wrapper<ManifestItemData>>(*text, &result);
        if (!result.ok())
            CLog::LogErrorFormat("[DLCDataManager] The manifest could not be read: {0}", result.message());
        if (wrapper && wrapper->Items) list = std::move(*wrapper->Items);
    }
    if (list) {
        std::erase_if(*list, [](const ManifestItemData& item) {
            bool safe = eng::isSafeFileName(item.file) && eng::isSafeFileName(item.type) &&
                        eng::isSafeFileName(item.FullPath());
            if (!safe)
                CLog::LogErrorFormat(
                    "[DLCDataManager] Refusing manifest entry {0} with the unsafe name '{1}.{2}'",
                    item.ToString(), item.file, item.type);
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
    if (!IsUsableName(assetName)) return std::nullopt;
    return JsonDataUtility::LoadFromPersistentDataPath(assetName);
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
    return SaveDLCToFile(assetName, eng::asBytes(text));
}

bool DLCDataManager::SaveDLCToFile(const std::string& assetName, std::span<const std::uint8_t> bytes) {
    return IsUsableName(assetName) && JsonDataUtility::SaveToPersistentDataPath(assetName, bytes);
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
    return IsUsableName(assetName) && eng::engine().storage().exists(assetName);
}

bool DLCDataManager::DeleteDLCFile(const std::string& assetName) {
    return IsUsableName(assetName) && eng::engine().storage().remove(assetName);
}

}  // namespace Quorrel::Groundwell::DLC
