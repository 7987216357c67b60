#pragma once
// The set-up of databases fed by downloaded content: runs the queued table updates once the download
// manifest is loaded, then reports the set-up complete. The game scene does not make one (the game
// database loads through Reference::ManualStart alone); a creator owns it and keeps the asset-bundle
// manager and the download manager it is given alive as long as it. The set-up routine runs on the
// asset-bundle manager's runner and ends without touching this object once it is gone. Main thread only.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/Signals/Delegate.h"
#include "engine/Signals/Multicast.h"

namespace Quorrel::Extensions::Managers {
class AssetBundleManager;
}
namespace Quorrel::Groundwell::DLC {
class DLCDataManager;
}
namespace eng {
class Routine;
}

namespace VerrinGamePlatform::Data {

class DatabaseManager {
public:
    using Handler = eng::Delegate<>;

    DatabaseManager(Quorrel::Extensions::Managers::AssetBundleManager* assetBundleManager,
                    Quorrel::Groundwell::DLC::DLCDataManager* dlcDataManager);
    explicit DatabaseManager(bool useMockData);
    ~DatabaseManager();
    DatabaseManager(const DatabaseManager&) = delete;
    DatabaseManager& operator=(const DatabaseManager&) = delete;

    bool SetupComplete() const { return _setupComplete; }

    // The set-up's completion event. A handler added once the set-up is complete is called at once and
    // not kept.
    void add_OnSetupComplete(Handler handler);
    void remove_OnSetupComplete(const Handler& handler);

    // Logs the manager's state line.
    void ResetManager() const;
    // Runs the set-up (once; a mock database only calls onCompleteAction) and then onCompleteAction.
    void SetupDatabase(std::function<void()> onCompleteAction = {});
    // Runs the queued table updates in order, once the download manifest is loaded.
    void UpdateDBsFromDLC();
    // Work to run at the next update from downloaded content, in order.
    void EnqueueDLCUpdate(std::function<void()> action) { _dlcDownloadQueue.push_back(std::move(action)); }

    std::string ToString() const;

private:
    eng::Routine SetupDatabaseCoroutine(std::function<void()> onCompleteAction);
    void RunSetup(const std::function<void()>& onCompleteAction);

    Quorrel::Extensions::Managers::AssetBundleManager* _assetBundleManager = nullptr;
    Quorrel::Groundwell::DLC::DLCDataManager* _dlcDataManager = nullptr;
    bool _isLoaded = false;
    bool _useMockData = false;
    bool _setupComplete = false;
    std::deque<std::function<void()>> _dlcDownloadQueue;
    eng::Multicast<> _onSetupComplete;
    // Read by the set-up routine: expired once this object is gone.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace VerrinGamePlatform::Data
