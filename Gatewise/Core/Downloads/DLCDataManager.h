#pragma once
// The login downloads' files in the private data folder: stored as downloaded (enciphered), read back
// and deciphered, and the manifest read from its text. Paths are names inside the private data folder.
// A plain object, bound once; the encryption manager is the container's. Main thread.
#include <optional>
#include <string>

#include "Gatewise/Core/Downloads/ManifestDataItem.h"
#include "Gatewise/Core/Services/DataProvider.h"
#include "engine/Injection/Deps.h"

namespace Gatewise {
class EncryptionManager;
}

namespace Gatewise::Managers {

class DLCDataManager {
public:
    using Inject = eng::Deps<EncryptionManager&>;
    void Init(EncryptionManager& encryptionManager) { _encryptionManager = &encryptionManager; }

    // Replaces any file there; false (logged) when the write fails.
    bool SaveDLCToFile(const std::string& destination, const std::string& fileContents);
    std::optional<std::string> LoadDataFromFile(const std::string& filePath);
    // None when the file is missing or cannot be deciphered.
    std::optional<std::string> LoadAndDecryptDataFromFilepath(const std::string& filePath);
    // None when the text does not read as a manifest, so a broken manifest is never taken as an empty one.
    static std::optional<DataProvider<ManifestDataItem>> ConvertStringIntoManifest(
        const std::string& dataAsString);

private:
    EncryptionManager* _encryptionManager = nullptr;
};

}  // namespace Gatewise::Managers
