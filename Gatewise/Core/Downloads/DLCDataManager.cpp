/*
 * Moves downloaded text between the caller and the engine's storage, and turns stored text into
 * usable data. Saving writes the text as it arrives; reading goes through LoadDataFromFile, then
 * the encryption manager's Decrypt, and the plain text can then be given to
 * ConvertStringIntoManifest. Failures end here as a log entry, false or an empty optional.
 * Deciphering needs Init first, while plain saving and loading do not.
 */
#include "Gatewise/Core/Downloads/DLCDataManager.h"

#include <exception>
#include <span>

#include "Gatewise/Core/Downloads/EncryptionManager.h"
#include "engine/Files/Storage.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"

namespace Gatewise::Managers {

namespace {
// Cuts a path down to its last part for log lines: "dlc/en.json" gives "en.json", and a path
// without a slash comes back whole.
std::string fileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

bool DLCDataManager::SaveDLCToFile(const std::string& destination, const std::string& fileContents) {
    std::string error;
    // Only a view of the string's bytes for the write; embedded zero bytes count, since the length
    // comes from size().
    const auto* data = reinterpret_cast<const std::uint8_t*>(fileContents.data());
    if (eng::engine().storage().writeAtomic(destination,
                                            std::span<const std::uint8_t>(data, fileContents.size()), &error))
        return true;
    eng::logError("[\"" + fileNameOf(destination) + "\" save failed]");
    eng::logError(error);
    return false;
}

std::optional<std::string> DLCDataManager::LoadDataFromFile(const std::string& filePath) {
    auto& storage = eng::engine().storage();
    // A missing file is logged as information, not as an error, so it stays out of the handling
    // that ErrorLoggingManager gives to error lines.
    if (!storage.exists(filePath)) {
        eng::logInfo("File does not exist at " + filePath);
        return std::nullopt;
    }
    std::string error;
    auto text = storage.readText(filePath, &error);
    if (!text) {
        eng::logError("Error loading " + filePath + " from file:");
        eng::logError(error);
    }
    return text;
}

std::optional<std::string> DLCDataManager::LoadAndDecryptDataFromFilepath(const std::string& filePath) {
    auto text = LoadDataFromFile(filePath);
    // Without Init there is no manager to decipher with, and the result is empty just as for an
    // unreadable file.
    if (!text || !_encryptionManager) return std::nullopt;
    // Decrypt reports failure by throwing; catching it here lets callers such as DLCManager deal
    // with an empty optional alone.
    try {
        return _encryptionManager->Decrypt(*text);
    } catch (const std::exception& e) {
        eng::logError("Error decrypting file contents: " + fileNameOf(filePath));
        eng::logError(e.what());
        return std::nullopt;
    }
}

std::optional<DataProvider<ManifestDataItem>> DLCDataManager::ConvertStringIntoManifest(
    const std::string& dataAsString) {
    auto read = eng::json::fromJsonField<DataProvider<ManifestDataItem>>(dataAsString);
    if (!read) return std::nullopt;
    return std::move(*read);
}

}  // namespace Gatewise::Managers
