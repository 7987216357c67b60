#pragma once
// The login downloads: HTTPS fetches stored through the data manager, the manifest and the files read
// back deciphered, their MD5 digests, and the download-error events the login screens answer.
// A plain object, bound once; fetches go through the engine's shared HTTP client, and an answer that
// arrives after this object has gone is dropped. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Gatewise/Core/Downloads/ManifestDataItem.h"
#include "Gatewise/Core/Services/DataProvider.h"
#include "engine/Injection/Deps.h"
#include "engine/Signals/Multicast.h"

namespace Gatewise::Managers {
class DLCDataManager;
}

namespace Gatewise {

class DLCManager {
public:
    eng::Multicast<> OnDLCError;
    eng::Multicast<> OnDLCErrorProcessed;

    using Inject = eng::Deps<Managers::DLCDataManager&>;
    void Init(Managers::DLCDataManager& dlcDataManager) { _dlcDataManager = &dlcDataManager; }

    // Returns at once; exactly one of the callbacks follows on the main thread (success only when the
    // answer was a success and was stored at destination).
    void DoRetrieveFileSSL(const std::string& url, const std::string& destination,
                           std::function<void()> onRetrievalSuccess, std::function<void()> onRetrievalError);
    // None when the manifest is missing, cannot be deciphered or does not read as a manifest.
    std::optional<DataProvider<ManifestDataItem>> GetManifestDataFromFilepath(const std::string& filePath);
    std::optional<std::string> GetDataAsStringFromFilepath(const std::string& filePath);
    // Lower-case hex MD5 of the text's UTF-8 bytes; empty for missing or empty text.
    static std::string CalculateMD5(const std::optional<std::string>& data);
    void RegisterDLCError() { OnDLCError(); }
    void MarkDLCErrorResolved() { OnDLCErrorProcessed(); }

private:
    Managers::DLCDataManager* _dlcDataManager = nullptr;
    // The fetches' answers hold this weakly, so none reaches a manager that has gone.
    std::shared_ptr<DLCManager*> _self = std::make_shared<DLCManager*>(this);
};

}  // namespace Gatewise
