/*
 * Ties the network, the data manager and MD5 together for the login downloads. DoRetrieveFileSSL
 * fetches a file and hands the answer to the data manager to store; the two Get methods later read
 * such a file back deciphered, one as text and one as a manifest. A failed fetch is told only to
 * its caller's callback, so raising OnDLCError is left to whoever uses this class.
 */
#include "Gatewise/Core/Downloads/DLCManager.h"

#include "Gatewise/Core/Downloads/DLCDataManager.h"
#include "engine/Crypto/Md5.h"
#include "engine/Http/HttpClient.h"
#include "engine/Http/HttpRequest.h"
#include "engine/Http/HttpResponse.h"
#include "engine/Logging/Log.h"

namespace Gatewise {

void DLCManager::DoRetrieveFileSSL(const std::string& url, const std::string& destination,
                                   std::function<void()> onRetrievalSuccess,
                                   std::function<void()> onRetrievalError) {
    eng::HttpRequest request;
    request.method = eng::HttpMethod::Get;
    request.url = url;
    request.read = eng::HttpReadMode::Text;
    // The answer may come after this manager is destroyed, so the callback captures a weak handle
    // instead of this; once the handle has expired neither callback runs.
    std::weak_ptr<DLCManager*> self = _self;
    eng::httpClient().send(std::move(request), [self, destination, onRetrievalSuccess,
                                                onRetrievalError](const eng::HttpResponse& response) {
        auto alive = self.lock();
        if (!alive) return;
        DLCManager& manager = **alive;
        // The save is tried only after a successful answer, and a refused request, an absent data
        // manager and a failed write all lead to the same error callback.
        if (response.isSuccess() && manager._dlcDataManager &&
            manager._dlcDataManager->SaveDLCToFile(destination, response.text)) {
            if (onRetrievalSuccess) onRetrievalSuccess();
        } else if (onRetrievalError) {
            onRetrievalError();
        }
    });
}

std::optional<DataProvider<ManifestDataItem>> DLCManager::GetManifestDataFromFilepath(
    const std::string& filePath) {
    auto text = GetDataAsStringFromFilepath(filePath);
    if (!text) return std::nullopt;
    return Managers::DLCDataManager::ConvertStringIntoManifest(*text);
}

std::optional<std::string> DLCManager::GetDataAsStringFromFilepath(const std::string& filePath) {
    return _dlcDataManager ? _dlcDataManager->LoadAndDecryptDataFromFilepath(filePath) : std::nullopt;
}

std::string DLCManager::CalculateMD5(const std::optional<std::string>& data) {
    // Empty text gives an empty string, not the digest MD5 defines for zero bytes, so it cannot
    // match a real digest.
    if (!data || data->empty()) return {};
    return eng::Md5::hex(std::string_view(*data));
}

}  // namespace Gatewise
