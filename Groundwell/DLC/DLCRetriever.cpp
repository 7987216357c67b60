#include "Groundwell/DLC/DLCRetriever.h"

#include <stdexcept>

#include "Groundwell/Configuration/FoundationConfiguration.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/DLC/ConnectivityChecker.h"
#include "Groundwell/DLC/DLCDataManager.h"
#include "Groundwell/DLC/DecryptionException.h"
#include "engine/Crypto/Md5.h"
#include "engine/Files/SafeFileName.h"
#include "engine/Http/UrlEscape.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/InvalidOperationException.h"

namespace Quorrel::Groundwell::DLC {

using Log::CLog;

DLCRetriever::DLCRetriever(std::unique_ptr<eng::HttpClient> httpClient) : _httpClient(std::move(httpClient)) {
    if (!_httpClient) throw std::invalid_argument("DLCRetriever needs an HTTP client");
}

void DLCRetriever::Init(DLCDataManager& dlcDataManager,
                        const Configuration::FoundationConfiguration& foundationConfiguration,
                        ConnectivityChecker& connectivityChecker) {
    _dlcDataManager = &dlcDataManager;
    _foundationConfiguration = &foundationConfiguration;
    _connectivityChecker = &connectivityChecker;
    _httpClient->setTimeoutMilliseconds(_foundationConfiguration->TimeoutMilliseconds());
}

void DLCRetriever::SetDLCEndPoint(std::string value) {
    if (!value.empty() && value.back() == '/') value.pop_back();
    _dLCEndPoint = std::move(value);
}

void DLCRetriever::RetrieveManifestAndRequiredDLC(bool forceAll, std::function<void(bool)> resultCallback) {
    if (!_dlcDataManager) throw eng::InvalidOperationException("DLCRetriever used before Init");
    if (_dlcDataManager->IsManifestLoaded()) {
        if (resultCallback) resultCallback(true);
        return;
    }
    if (_dLCEndPoint.empty())
        throw eng::InvalidOperationException("DLC end point not set when trying to retrieve DLC");
    if (_inProgress) throw eng::InvalidOperationException("Already retrieving");
    _resultCallback = std::move(resultCallback);
    _requiredDLC.reset();
    _inProgress = true;
    _errorCount = 0;
    OnBeginRetrieveDLC();
    RetrieveManifest(forceAll);
}

void DLCRetriever::RetrieveManifest(bool forceAll) {
    if (_connectivityChecker->IsOnline()) {
        DoRetrieveFileSSL(
            MANIFEST_ASSET_NAME,
            [this, forceAll] {
                if (TryLoadManifest()) {
                    HandleManifestDownloaded(forceAll);
                    return;
                }
                StopDLCDownload();
                if (_errorCount < _foundationConfiguration->DownloadRetriesPerFile()) {
                    ++_errorCount;
                    RetrieveManifest(forceAll);
                } else {
                    FinishedDownload(false);
                }
            },
            [this] { FinishedDownload(false); });
        return;
    }
    if (_foundationConfiguration->CanUseOfflineDLC()) {
        HandleGetDLCOffline(forceAll);
        return;
    }
    FinishedDownload(false);
}

bool DLCRetriever::TryLoadManifest() {
    try {
        return _dlcDataManager->LoadDLCManifest();
    } catch (const DecryptionException& e) {
        CLog::LogWarningFormat("[DLCRetriever] The manifest could not be deciphered: {0}", e.what());
        return false;
    }
}

void DLCRetriever::HandleManifestDownloaded(bool forceAll) {
    _errorCount = 0;
    RetrieveRequiredDLC(forceAll);
}

void DLCRetriever::HandleGetDLCOffline(bool /*forceAll*/) {
    bool result = TryLoadManifest() && AllItemsListedInManifestExistLocally();
    FinishedDownload(result);
}

void DLCRetriever::RetrieveRequiredDLCOffline(bool /*forceAll*/) {
    FinishedDownload(AllItemsListedInManifestExistLocally());
}

bool DLCRetriever::AllItemsListedInManifestExistLocally() const {
    for (const auto& item : _dlcDataManager->DLCManifestItems.Items)
        if (!FileMatches(item.FullPath(), item.md5)) return false;
    return true;
}

void DLCRetriever::StopDLCDownload() {
    _httpClient->abortAll();
}

std::vector<ManifestItemData> DLCRetriever::GetTotalAssetListFromManifest() const {
    return _dlcDataManager->DLCManifestItems.Items;
}

std::vector<ManifestItemData> DLCRetriever::GetRequiredAssetListFromManifest() const {
    std::vector<ManifestItemData> out;
    for (const auto& item : _dlcDataManager->DLCManifestItems.Items)
        if (RequiresDownload(item.FullPath(), item.md5)) out.push_back(item);
    return out;
}

void DLCRetriever::AddFileToRetrievalQueue(ManifestItemData item) {
    if (!_requiredDLC) _requiredDLC.emplace();
    _requiredDLC->push_back(std::move(item));
}

void DLCRetriever::RetrieveRequiredDLC(bool forceAll) {
    if (!_requiredDLC) {
        auto list = forceAll ? GetTotalAssetListFromManifest() : GetRequiredAssetListFromManifest();
        _requiredDLC.emplace(list.begin(), list.end());
        _totalFilesToDownload = static_cast<int>(_requiredDLC->size());
    }
    if (_requiredDLC->empty()) {
        _requiredDLC.reset();
        FinishedDownload(true);
        return;
    }
    ManifestItemData item = std::move(_requiredDLC->front());
    _requiredDLC->pop_front();
    CLog::Log("Downloading next DLC:" + item.FullPath());
    OnBeginRetrieveNextDLC(item.FullPath(), static_cast<int>(_requiredDLC->size()));
    RetrieveFile(item, [this, forceAll] { RetrieveRequiredDLC(forceAll); });
}

void DLCRetriever::RetrieveFile(const ManifestItemData& item, std::function<void()> onRetrievalComplete) {
    if (FileMatches(item.FullPath(), item.md5)) {
        _errorCount = 0;
        if (onRetrievalComplete) onRetrievalComplete();
        return;
    }
    CLog::LogFormat("Retrieving DLC {0}", item.ToString());
    DoRetrieveFileSSL(
        item,
        [this, item, onRetrievalComplete] {
            auto found = SafeLocalMD5(item.FullPath());
            if (found && *found == item.md5) {
                _errorCount = 0;
                if (onRetrievalComplete) onRetrievalComplete();
                return;
            }
            eng::logWarning("DLC item:" + item.FullPath() + " has invalid MD5:" + item.md5 +
                            "=/=" + found.value_or(""));
            eng::logWarning("DLC item:" + item.FullPath() + " enc MD5:" + item.md5enc +
                            "=/=" + CalculateLocalFileMD5Encrypted(item.FullPath()));
            // A file that does not match its manifest is never kept: it fails this try.
            _dlcDataManager->DeleteDLCFile(item.FullPath());
            HandleRetrieveError(item, onRetrievalComplete);
        },
        [this, item, onRetrievalComplete] { HandleRetrieveError(item, onRetrievalComplete); });
}

void DLCRetriever::HandleRetrieveError(const ManifestItemData& item,
                                       std::function<void()> onRetrievalComplete) {
    if (_errorCount >= _foundationConfiguration->DownloadRetriesPerFile()) {
        FinishedDownload(false);
        return;
    }
    ++_errorCount;
    RetrieveFile(item, std::move(onRetrievalComplete));
}

void DLCRetriever::DoRetrieveFileSSL(const ManifestItemData& item, std::function<void()> onRetrievalSuccess,
                                     std::function<void()> onRetrievalError) {
    if (FileMatches(item.FullPath(), item.md5)) {
        if (onRetrievalSuccess) onRetrievalSuccess();
        return;
    }
    DoRetrieveFileSSL(item.FullPath(), std::move(onRetrievalSuccess), std::move(onRetrievalError));
}

void DLCRetriever::DoRetrieveFileSSL(const std::string& assetName, std::function<void()> onRetrievalSuccess,
                                     std::function<void()> onRetrievalError) {
    if (!eng::isSafeFileName(assetName)) {
        CLog::LogErrorFormat("[DLCRetriever] Refusing to download the unsafe file name '{0}'", assetName);
        if (onRetrievalError) onRetrievalError();
        return;
    }
    eng::HttpRequest request;
    request.method = eng::HttpMethod::Get;
    request.url = _dLCEndPoint + "/" + eng::escapeDataString(assetName);
    request.read = eng::HttpReadMode::Bytes;
    _httpClient->send(std::move(request), [this, assetName, onRetrievalSuccess,
                                           onRetrievalError](const eng::HttpResponse& response) {
        if (!response.isSuccess()) {
            eng::logWarning("Error occured downloading " + assetName);
            if (onRetrievalError) onRetrievalError();
            return;
        }
        CLog::Log(assetName + " DLC retrieved and saved to file (binary).");
        if (_dlcDataManager->SaveDLCToFile(assetName, std::span<const std::uint8_t>(response.bytes))) {
            if (onRetrievalSuccess) onRetrievalSuccess();
        } else if (onRetrievalError) {
            onRetrievalError();
        }
    });
}

void DLCRetriever::FinishedDownload(bool result) {
    _inProgress = false;
    auto callback = _resultCallback;
    if (callback) callback(result);
    if (!OnResult.empty()) OnResult(result);
}

std::string DLCRetriever::CalculateMD5(std::string_view data) {
    if (data.empty()) return {};
    return eng::Md5::hex(data);
}

std::string DLCRetriever::CalculateMD5(std::span<const std::uint8_t> data) {
    return eng::Md5::hex(data);
}

std::string DLCRetriever::CalculateLocalFileMD5Unencrypted(const std::string& filename) const {
    auto bytes = _dlcDataManager->LoadAndDecryptToBytes(filename);
    return CalculateMD5(std::span<const std::uint8_t>(bytes));
}

std::string DLCRetriever::CalculateLocalFileMD5Encrypted(const std::string& filename) const {
    if (!_dlcDataManager->DLCFileExists(filename)) return {};
    auto stored = _dlcDataManager->ReadStoredText(filename);
    return stored ? CalculateMD5(std::string_view(*stored)) : std::string();
}

bool DLCRetriever::DoesFileExistAndMD5Match(const std::string& fileName,
                                            const std::string& expectedMD5) const {
    return _dlcDataManager->DLCFileExists(fileName) && DoesFileMD5Match(fileName, expectedMD5);
}

bool DLCRetriever::DoesFileMD5Match(const std::string& filename, const std::string& expectedMD5) const {
    return CalculateLocalFileMD5Unencrypted(filename) == expectedMD5;
}

bool DLCRetriever::DoesFileExistAndMD5MatchEncrypted(const std::string& fileName,
                                                     const std::string& expectedMD5) const {
    return _dlcDataManager->DLCFileExists(fileName) && DoesFileMD5MatchEncrypted(fileName, expectedMD5);
}

bool DLCRetriever::DoesFileMD5MatchEncrypted(const std::string& filename,
                                             const std::string& expectedMD5) const {
    return CalculateLocalFileMD5Encrypted(filename) == expectedMD5;
}

bool DLCRetriever::RequiresDownload(const std::string& filename, const std::string& manifestMD5) const {
    if (FileMatches(filename, manifestMD5)) return false;
    CLog::LogFormat("{0} asset missing locally OR MD5 differs from manifest MD5 - requires download",
                    filename);
    return true;
}

std::optional<std::string> DLCRetriever::SafeLocalMD5(const std::string& filename) const {
    if (!_dlcDataManager->DLCFileExists(filename)) return std::nullopt;
    try {
        return CalculateLocalFileMD5Unencrypted(filename);
    } catch (const DecryptionException&) {
        return std::nullopt;
    }
}

bool DLCRetriever::FileMatches(const std::string& filename, const std::string& expectedMD5) const {
    auto found = SafeLocalMD5(filename);
    return found && *found == expectedMD5;
}

}  // namespace Quorrel::Groundwell::DLC
