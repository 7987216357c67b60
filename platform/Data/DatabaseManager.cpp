/*
 * Runs a one-time set-up that works through queued table updates and then tells its listeners.
 * With an asset-bundle manager the work goes through a routine on that manager's runner; without
 * one it runs directly in the call. Both ways meet in RunSetup, where a flag keeps the work from
 * running twice.
 */
#include "platform/Data/DatabaseManager.h"

#include "Groundwell/Core/CLog.h"
#include "Groundwell/DLC/DLCDataManager.h"
#include "Groundwell/Managers/AssetBundleManager.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/Routine.h"
#include "engine/Text/Format.h"

namespace VerrinGamePlatform::Data {

using Quorrel::Groundwell::Log::CLog;

DatabaseManager::DatabaseManager(Quorrel::Extensions::Managers::AssetBundleManager* assetBundleManager,
                                 Quorrel::Groundwell::DLC::DLCDataManager* dlcDataManager)
    : _assetBundleManager(assetBundleManager), _dlcDataManager(dlcDataManager) {
    ResetManager();
}

// Leaves both manager pointers null, so SetupDatabase runs directly and UpdateDBsFromDLC returns
// at once.
DatabaseManager::DatabaseManager(bool useMockData) : _useMockData(useMockData) {
    CLog::LogFormat("Building mock Database ={0}", useMockData);
}

DatabaseManager::~DatabaseManager() = default;

void DatabaseManager::ResetManager() const {
    CLog::Log(std::string("DatabaseManager.ResetManager() with  DLC DataManager=") +
              (_dlcDataManager ? "Valid" : "NULL"));
}

void DatabaseManager::add_OnSetupComplete(Handler handler) {
    if (_setupComplete) {
        if (handler) handler();
        return;
    }
    _onSetupComplete.add(std::move(handler));
}

void DatabaseManager::remove_OnSetupComplete(const Handler& handler) {
    _onSetupComplete.remove(handler);
}

void DatabaseManager::SetupDatabase(std::function<void()> onCompleteAction) {
    if (!_assetBundleManager) {
        // No runner to host the routine; its one step runs here.
        RunSetup(onCompleteAction);
        return;
    }
    _assetBundleManager->GetCoroutineObject()->startRoutine(
        SetupDatabaseCoroutine(std::move(onCompleteAction)));
}

// Takes the action by value so that the coroutine frame owns it and does not depend on the
// caller's object.
eng::Routine DatabaseManager::SetupDatabaseCoroutine(std::function<void()> onCompleteAction) {
    // Holds the token, not the manager: a manager gone before the step leaves the routine with nothing to do.
    const std::weak_ptr<const bool> alive = _alive;
    DatabaseManager* self = this;
    if (!alive.expired()) self->RunSetup(onCompleteAction);
    co_return;
}

void DatabaseManager::RunSetup(const std::function<void()>& onCompleteAction) {
    // A repeated or mock call still gets its callback, but the queue and the listeners are left
    // alone.
    if (_isLoaded || _useMockData) {
        if (onCompleteAction) onCompleteAction();
        return;
    }
    // Set before the updates run, so a queued action that calls SetupDatabase again cannot start a
    // second pass.
    _isLoaded = true;
    UpdateDBsFromDLC();
    if (onCompleteAction) onCompleteAction();
    _onSetupComplete.invoke();
    _onSetupComplete.clear();
    _setupComplete = true;
}

void DatabaseManager::UpdateDBsFromDLC() {
    if (!_dlcDataManager) return;
    if (!_dlcDataManager->IsManifestLoaded()) {
        CLog::LogError("Attempt to update Databases from DLC before DLCDataManager has been loaded");
        // The queue is kept, so its updates can run on a later call.
        return;
    }
    while (!_dlcDownloadQueue.empty()) {
        // Taken out of the queue before it runs, so an action may enqueue more work; the loop then
        // runs that too, in the same call.
        auto action = std::move(_dlcDownloadQueue.front());
        _dlcDownloadQueue.pop_front();
        if (action) action();
    }
}

std::string DatabaseManager::ToString() const {
    return eng::format("DatabaseManager(Mock={0})", _useMockData);
}

}  // namespace VerrinGamePlatform::Data
