#pragma once
// Downloads the manifest and the data files it lists into the data folder: one file at a time, each
// checked against the manifest's MD5 of its deciphered bytes, with retries; when offline it can fall back
// to files already on the device, also checked against the manifest. A downloaded file whose MD5 does
// not match (or that cannot be deciphered) is deleted and counts as a failed try, so a run never ends
// true with a corrupt file. Names from the manifest are checked (eng::isSafeFileName) and escaped in the
// download address.
// Owns its HTTP client (given at creation); the container gives it the store, the configuration and the
// connectivity checker (Init), to which it keeps references: they must outlive it, and it is usable once
// Init has run. Runs on the main thread; the client's callbacks arrive there.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Groundwell/DLC/ManifestItemData.h"
#include "Groundwell/Fwd.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Deps.h"
#include "engine/Signals/Multicast.h"

namespace Quorrel::Groundwell::DLC {

class DLCRetriever {
public:
    static constexpr const char* MANIFEST_ASSET_NAME = "_manifest.json";

    explicit DLCRetriever(std::unique_ptr<eng::HttpClient> httpClient);

    using Inject =
        eng::Deps<DLCDataManager&, const Configuration::FoundationConfiguration&, ConnectivityChecker&>;
    void Init(DLCDataManager& dlcDataManager,
              const Configuration::FoundationConfiguration& foundationConfiguration,
              ConnectivityChecker& connectivityChecker);
    DLCRetriever(const DLCRetriever&) = delete;
    DLCRetriever& operator=(const DLCRetriever&) = delete;

    eng::Multicast<> OnBeginRetrieveDLC;
    // (full path of the file, entries still queued)
    eng::Multicast<const std::string&, int> OnBeginRetrieveNextDLC;
    eng::Multicast<bool> OnResult;

    int TotalFilesToDownload() const { return _totalFilesToDownload; }
    bool InProgress() const { return _inProgress; }
    const std::string& DLCEndPoint() const { return _dLCEndPoint; }
    // Stores the base address without one trailing "/".
    void SetDLCEndPoint(std::string value);
    int CurrentDLCIndex() const { return TotalFilesToDownload() - Remaining(); }
    int Remaining() const { return _requiredDLC ? static_cast<int>(_requiredDLC->size()) : 0; }

    // Starts a run; the callback (and then OnResult) hears how it ended. With a manifest already loaded
    // it calls back true at once and does nothing else. Raises eng::InvalidOperationException "DLC end
    // point not set when trying to retrieve DLC" or "Already retrieving" (or before Init) before changing
    // anything.
    void RetrieveManifestAndRequiredDLC(bool forceAll, std::function<void(bool)> resultCallback);
    void HandleManifestDownloaded(bool forceAll);
    void HandleGetDLCOffline(bool forceAll);
    void RetrieveRequiredDLCOffline(bool forceAll);
    // Every entry's file is in the data folder and its deciphered MD5 is the manifest's.
    bool AllItemsListedInManifestExistLocally() const;
    // Aborts every request of the client; the run goes on.
    void StopDLCDownload();
    std::vector<ManifestItemData> GetTotalAssetListFromManifest() const;
    std::vector<ManifestItemData> GetRequiredAssetListFromManifest() const;
    void AddFileToRetrievalQueue(ManifestItemData item);
    void RetrieveRequiredDLC(bool forceAll);
    void RetrieveFile(const ManifestItemData& item, std::function<void()> onRetrievalComplete);
    void DoRetrieveFileSSL(const ManifestItemData& item, std::function<void()> onRetrievalSuccess,
                           std::function<void()> onRetrievalError);
    void DoRetrieveFileSSL(const std::string& assetName, std::function<void()> onRetrievalSuccess,
                           std::function<void()> onRetrievalError);
    void FinishedDownload(bool result);

    // MD5 checks; names are file names in the data folder. Those that decipher raise DecryptionException
    // for a file that cannot be deciphered.
    static std::string CalculateMD5(std::string_view data);
    static std::string CalculateMD5(std::span<const std::uint8_t> data);
    std::string CalculateLocalFileMD5Unencrypted(const std::string& filename) const;
    std::string CalculateLocalFileMD5Encrypted(const std::string& filename) const;
    bool DoesFileExistAndMD5Match(const std::string& fileName, const std::string& expectedMD5) const;
    bool DoesFileMD5Match(const std::string& filename, const std::string& expectedMD5) const;
    bool DoesFileExistAndMD5MatchEncrypted(const std::string& fileName, const std::string& expectedMD5) const;
    bool DoesFileMD5MatchEncrypted(const std::string& filename, const std::string& expectedMD5) const;
    // True (logged) unless the file is present and its deciphered MD5 is the manifest's.
    bool RequiresDownload(const std::string& filename, const std::string& manifestMD5) const;

private:
    void RetrieveManifest(bool forceAll);
    bool TryLoadManifest();
    // The deciphered MD5 of a stored file, or nothing when it is missing or cannot be deciphered.
    std::optional<std::string> SafeLocalMD5(const std::string& filename) const;
    bool FileMatches(const std::string& filename, const std::string& expectedMD5) const;
    void HandleRetrieveError(const ManifestItemData& item, std::function<void()> onRetrievalComplete);

    int _totalFilesToDownload = 0;
    bool _inProgress = false;
    std::optional<std::deque<ManifestItemData>> _requiredDLC;
    DLCDataManager* _dlcDataManager = nullptr;
    const Configuration::FoundationConfiguration* _foundationConfiguration = nullptr;
    ConnectivityChecker* _connectivityChecker = nullptr;
    std::function<void(bool)> _resultCallback;
    int _errorCount = 0;
    std::string _dLCEndPoint;
    // Last: destroyed first, dropping its pending callbacks, which capture this retriever.
    std::unique_ptr<eng::HttpClient> _httpClient;
};

}  // namespace Quorrel::Groundwell::DLC
