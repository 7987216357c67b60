#pragma once
// The save loop: decides when the player's save is written and uploaded. A loop on the frame loop
// counts two timers in unscaled seconds (a queued save waits for the shorter, the longer forces one);
// losing focus, low memory and the client coming back online save at once. Every save goes through
// SaveGameAsync, which refuses in a fixed list of situations, raises OnPreSave, checks the loaded save
// for a wipe, uploads it through the save command and raises OnPostSave. A wiped save restarts the game
// up to three times, then OnDataWipeRecoveryFailed hands the case to the game.
//
// One upload at a time: the save command takes the game data as serialised when it is built and the
// client raises the save sequence when each attempt is sent, so two overlapping saves could send the
// older buckets under the newer sequence. An attempt asked for while another runs waits for it and
// then builds its own command from the data as it is then; only a tear-down's save builds its command
// at once and waits with it, since the data goes back to its defaults right after.
//
// The game's deliberate saves (a tear-down, a save reset) are made while the loop is stopped, and a
// reset's passes the progress and wipe checks; see IPersistenceManager::DeliberateSave.
//
// One instance, made by the container. The collaborators are injected and outlive it. Its tasks are
// bound to its own lifetime, so a save or loop still waiting when it goes ends there, never resumed;
// the save command's callbacks hold a handle that expires with it. Main thread only.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Gatewise/Persistence/ILoginCoreStatus.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "Gatewise/ServerData/AccountProvider.h"
#include "Groundwell/Configuration/FoundationConfiguration.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/FoundationCore.h"
#include "engine/Files/Storage.h"
#include "engine/Injection/Deps.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Runtime/TypeName.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Text/Format.h"
#include "platform-server/Constants.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform-server/PlatformServer.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/PlayerIDInvalidException.h"
#include "platform-server/ReturnedDataSerialiser.h"
#include "platform-server/ReturnedUserData.h"

namespace Quorrel::Forgewright {
class BuildConfiguration;
}

namespace Gatewise {

template <class TGameData, class TPublicData>
class PersistenceManager : public Stagehold::IOfflineSubscribable, public IPersistenceManager {
public:
    using Provider = AccountProvider<TGameData, TPublicData>;
    using Client = Stagehold::PlatformServer<TGameData, TPublicData>;
    using UserDataResponse = Stagehold::ReturnedUserData<TGameData, TPublicData>;
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using GlobalEventType = Quorrel::Groundwell::Core::Events::GlobalEventType;
    using FoundationCore = Quorrel::Groundwell::Core::FoundationCore;
    using FoundationConfiguration = Quorrel::Groundwell::Configuration::FoundationConfiguration;
    using BuildConfiguration = Quorrel::Forgewright::BuildConfiguration;
    using ServerCommand = Stagehold::ServerCommands::ServerCommand;
    using ServerCommandStatus = Stagehold::ServerCommands::ServerCommandStatus;
    using Inject =
        eng::Deps<ILoginCoreStatus&, FoundationCore&, TGameData&, BuildConfiguration&,
                  FoundationConfiguration&, Provider&, Client&, Stagehold::PlatformSettingsManager&,
                  Stagehold::ServerCommands::IServerCommandFactory&, EventBus&>;

    static constexpr float SAVE_TIMEOUT_TIME = 15.0f;
    static constexpr std::int32_t MAX_RELOADS_FOR_BROKEN_DATA = 3;

    // The failed save's answer when it was a user-data answer, else null.
    eng::Multicast<std::shared_ptr<UserDataResponse>> OnErrorDuringSave;

    PersistenceManager() : _self(std::make_shared<PersistenceManager*>(this)) {}
    ~PersistenceManager() override;
    PersistenceManager(const PersistenceManager&) = delete;
    PersistenceManager& operator=(const PersistenceManager&) = delete;

    void Init(ILoginCoreStatus& loginCore, FoundationCore& foundationCore, TGameData& gameData,
              BuildConfiguration& buildConfiguration, FoundationConfiguration& foundationConfiguration,
              Provider& accountProvider, Client& platformServer,
              Stagehold::PlatformSettingsManager& platformSettingsManager,
              Stagehold::ServerCommands::IServerCommandFactory& commandFactory, EventBus& eventBus);

    // --- IPersistenceManager ---
    bool IsSavingBlocked() const override { return !_saveBlockers.empty(); }
    bool IsSavingActive() const { return _savingActive; }
    bool DataValid() const { return _gameData != nullptr && _gameData->DataValid(); }

    void QueueSave(eng::CancelToken cancellationToken = {}) override;

    eng::Task<bool> SaveGameAsync(eng::CancelToken cancellationToken = {}) override;

    eng::Task<bool> SaveDeliberatelyAsync(DeliberateSave kind,
                                          eng::CancelToken cancellationToken = {}) override;

    void StartSaveLoop() override;

    void StopSaveLoop() override;

    void BlockSaving(const void* caller) override { _saveBlockers.insert(caller); }
    void UnblockSaving(const void* caller) override { _saveBlockers.erase(caller); }

    std::string GetUserID() const override;

    bool CheckAndHandleBrokenData() override;

    // --- IOfflineSubscribable ---
    void GoOnline() override;
    void GoOffline() override { eng::logInfo("[PersistenceManager] Going offline."); }

    void Dispose();

    // Whether an upload is under way now (a waiting attempt does not count).
    bool IsUploading() const { return _uploading; }

private:
    // Holds the one upload slot for an attempt's checks and upload; let go however the attempt ends.
    class UploadSlot {
    public:
        explicit UploadSlot(bool& uploading) : _uploading(&uploading) { *_uploading = true; }
        ~UploadSlot() { *_uploading = false; }
        UploadSlot(const UploadSlot&) = delete;
        UploadSlot& operator=(const UploadSlot&) = delete;

    private:
        bool* _uploading;
    };

    // Runs a save or a loop on without waiting: a cancellation ends it quietly, any other failure is logged.
    template <class T>
    static void Forget(const eng::Task<T>& task) {
        task.onCompleted([task] {
            std::exception_ptr error = task.exception();
            if (!error || task.isCanceled()) return;
            try {
                std::rethrow_exception(error);
            } catch (const eng::OperationCanceledException&) {
            } catch (...) {
                eng::logException(std::current_exception());
            }
        });
    }

    void ResetTimers();

    void UpdateTimers();

    eng::Task<> RunLoop(eng::CancelToken token);

    eng::Task<> Loop(eng::CancelToken token);

    eng::Task<> QueuedSave(eng::CancelToken token);

    // One attempt. A loop, queued or emergency save (no kind) builds its upload once the upload before it
    // is done; a tear-down's save builds it at once, since the tear-down then takes the data back to its
    // defaults, and waits with it.
    eng::Task<bool> SaveRoutine(eng::CancelToken token, std::optional<DeliberateSave> kind);

    // The refusals, in their order; false (logged) when one applies. A deliberate save is made while the
    // loop is stopped; a reset's passes the wipe and progress checks, since a reset garden holds no
    // progress by design; a tear-down's passes the progress check, so the restart keeps a new player's
    // first steps, and is refused where the wipe check would take the data for a wipe, without asking
    // for another restart during this one.
    bool PassesChecks(std::optional<DeliberateSave> kind);

    void ClearSavingState();

    // The save command over the game data as it is now (and the backup save, when those are on).
    std::shared_ptr<ServerCommand> BuildUpload();

    eng::Task<bool> Upload(std::shared_ptr<ServerCommand> command, eng::CancelToken token);

    Stagehold::ServerCommands::IServerCommandFactory::SaveUserSuccess SaveSucceeded();

    ServerCommand::CommandCallback SaveFailed();

    void ApplySavedUserGame(ServerCommand& command);

    void HandleRestart() { StopSaveLoop(); }

    void HandleIsLoggedInChanged(bool loggedIn);

    void HandleFocus(bool hasFocus);

    void HandleLowMemory();

    ILoginCoreStatus* _loginCore = nullptr;
    FoundationCore* _foundationCore = nullptr;
    TGameData* _gameData = nullptr;
    BuildConfiguration* _buildConfiguration = nullptr;
    FoundationConfiguration* _foundationConfiguration = nullptr;
    Provider* _accountProvider = nullptr;
    Client* _platformServer = nullptr;
    Stagehold::PlatformSettingsManager* _platformSettingsManager = nullptr;
    Stagehold::ServerCommands::IServerCommandFactory* _commandFactory = nullptr;
    EventBus* _eventBus = nullptr;

    std::int32_t _brokenDataReloadCount = 0;
    bool _saving = false;
    bool _saveQueued = false;
    float _saveTimer = 0;
    float _forcedSaveTimer = 0;
    bool _savePending = false;
    bool _disposed = false;
    float _lastSaveStartTime = 0;
    bool _savingActive = false;
    std::set<const void*> _saveBlockers;
    std::unique_ptr<eng::CancelSource> _loopCancellation;
    bool _uploading = false;

    eng::Connection _loggedInChanged;
    eng::Connection _focusChanged;
    eng::Connection _lowMemory;
    // What the save command's callbacks hold instead of `this`; it expires with the manager.
    std::shared_ptr<PersistenceManager*> _self;
    eng::CancelSource _lifetime;
};

template <class TGameData, class TPublicData>
PersistenceManager<TGameData, TPublicData>::~PersistenceManager() {
    Dispose();
    // Ends every save and loop still waiting, before the members they use go.
    _lifetime.cancel();
}

template <class TGameData, class TPublicData>
void PersistenceManager<TGameData, TPublicData>::Init(
    ILoginCoreStatus& loginCore, FoundationCore& foundationCore, TGameData& gameData,
    BuildConfiguration& buildConfiguration, FoundationConfiguration& foundationConfiguration,
    Provider& accountProvider, Client& platformServer,
    Stagehold::PlatformSettingsManager& platformSettingsManager,
    Stagehold::ServerCommands::IServerCommandFactory& commandFactory, EventBus& eventBus) {
    _loginCore = &loginCore;
    _foundationCore = &foundationCore;
    _gameData = &gameData;
    _buildConfiguration = &buildConfiguration;
    _foundationConfiguration = &foundationConfiguration;
    _accountProvider = &accountProvider;
    _platformServer = &platformServer;
    _platformSettingsManager = &platformSettingsManager;
    _commandFactory = &commandFactory;
    _eventBus = &eventBus;

    _platformServer->Subscribe(this);
    _eventBus->AddListener(GlobalEventType::RestartWithLogout,
                           eng::bind(this, &PersistenceManager::HandleRestart));
    _eventBus->AddListener(GlobalEventType::RestartWithoutLogout,
                           eng::bind(this, &PersistenceManager::HandleRestart));
    _focusChanged =
        _foundationCore->OnAppFocusChange.connect([this](bool hasFocus) { HandleFocus(hasFocus); });
    _lowMemory = eng::engine().application().lowMemory.connect([this] { HandleLowMemory(); });
}

template <class TGameData, class TPublicData>
void PersistenceManager<TGameData, TPublicData>::QueueSave(eng::CancelToken cancellationToken) {
    if (IsSavingBlocked()) {
        eng::logInfo(
            "[PersistenceManager.SaveGame] Saves are blocked or disabled - <color=red>no save was "
            "made</color>.");
        return;
    }
    if (!_saving) {
        eng::Task<> queued = QueuedSave(cancellationToken);
        queued.endWith(_lifetime.token());
        Forget(queued);
    } else if (eng::engine().time().realtimeSinceStartup() - _lastSaveStartTime > SAVE_TIMEOUT_TIME) {
        _saving = false;
        _saveQueued = false;
    } else {
        _saveQueued = true;
    }
}

template <class TGameData, class TPublicData>
eng::Task<bool> PersistenceManager<TGameData, TPublicData>::SaveGameAsync(
    eng::CancelToken cancellationToken) {
    eng::Task<bool> attempt = SaveRoutine(cancellationToken, std::nullopt);
    attempt.endWith(_lifetime.token());
    return attempt;
}

template <class TGameData, class TPublicData>
eng::Task<bool> PersistenceManager<TGameData, TPublicData>::SaveDeliberatelyAsync(
    DeliberateSave kind, eng::CancelToken cancellationToken) {
    eng::Task<bool> attempt = SaveRoutine(cancellationToken, kind);
    attempt.endWith(_lifetime.token());
    return attempt;
}

template <class TGameData, class TPublicData>
void PersistenceManager<TGameData, TPublicData>::StartSaveLoop() {
    StopSaveLoop();
    eng::logInfo("Starting Persistence Loop");
    ResetTimers();
    _loggedInChanged =
        _loginCore->OnIsLoggedInChanged.connect([this](bool loggedIn) { HandleIsLoggedInChanged(loggedIn); });
    _loopCancellation = std::make_unique<eng::CancelSource>();
    eng::Task<> loop = RunLoop(_loopCancellation->token());
    loop.endWith(_lifetime.token());
    _savingActive = true;
    OnSavingStarted();
}

template <class TGameData, class TPublicData>
void PersistenceManager<TGameData, TPublicData>::StopSaveLoop() {
    if (!_loopCancellation) return;
    eng::logInfo("Stopping Persistence Loop");
    _loopCancellation->cancel();
    _loopCancellation.reset();
    _savingActive = false;
    OnSavingStopped();
}

template <class TGameData, class TPublicData>
std::string PersistenceManager<TGameData, TPublicData>::GetUserID() const {
    return std::to_string(_accountProvider->GetLocalSaveUserGameID());
}

template <class TGameData, class TPublicData>
bool PersistenceManager<TGameData, TPublicData>::CheckAndHandleBrokenData() {
    if (!_accountProvider->GetIsSaveDataUnusualAndProbablyBroken()) {
        _brokenDataReloadCount = 0;
        return true;
    }
    eng::logInfo("[DATA WIPE] broken or unusual data detected.");
    if (Stagehold::Constants::CREATE_BACKUP_SAVES() &&
        eng::engine().storage().exists(Stagehold::ReturnedDataSerialiser::FullPath(
            Stagehold::Constants::CacheFileNames().at("BACKUP_SAVE")))) {
        eng::logInfo("[DATA WIPE] backup file exists.");
        OnUnusualSaveErrorFound(std::string(
            "BACKUP RESTORE - Save data is unusual and has probably been wiped - restoring save!"));
        Stagehold::ServerConstants::FORCE_LOAD_LOCAL() = true;
    }
    if (_brokenDataReloadCount < MAX_RELOADS_FOR_BROKEN_DATA) {
        eng::logInfo(std::string("[DATA WIPE] broken or unusual data detected - reloading from ") +
                     (Stagehold::ServerConstants::FORCE_LOAD_LOCAL() ? "local backup" : "server") + ".");
        eng::logError(eng::format("[DATA WIPE] broken or unusual data detected - reloading. Attempts: {0}",
                                  _brokenDataReloadCount + 1));
        ++_brokenDataReloadCount;
        _eventBus->FireEvent(GlobalEventType::RestartWithoutLogout);
    } else {
        if (OnDataWipeRecoveryFailed.empty()) {
            throw std::runtime_error(
                "[DATA WIPE] broken or unusual data detected - reloads unsuccessful, no handling "
                "supplied.");
        }
        ++_brokenDataReloadCount;
        eng::logError(
            eng::format("[DATA WIPE] broken or unusual data detected - Reloads unsuccessful. "
                        "Attempts: {0}. Preventing player accessing their save.",
                        _brokenDataReloadCount));
        OnDataWipeRecoveryFailed();
    }
    return false;
}

template <class TGameData, class TPublicData>
void PersistenceManager<TGameData, TPublicData>::GoOnline() {
    eng::logInfo("[PersistenceManager] Going online - triggering save.");
    if (_savingActive) {
        QueueSave();
    } else {
        eng::logInfo("[PersistenceManager] Save blocked - persistence loop is not yet active.");
    }
}

template <class TGameData, class TPublicData>
void PersistenceManager<TGameData, TPublicData>::Dispose() {
    if (_disposed) return;
    StopSaveLoop();
    _disposed = true;
    _loggedInChanged.disconnect();
    if (_eventBus != nullptr) {
        _eventBus->RemoveListener(GlobalEventType::RestartWithLogout,
                                  eng::bind(this, &PersistenceManager::HandleRestart));
        _eventBus->RemoveListener(GlobalEventType::RestartWithoutLogout,
                                  eng::bind(this, &PersistenceManager::HandleRestart));
    }
    if (_platformServer != nullptr) _platformServer->Unsubscribe(this);
    _focusChanged.disconnect();
    _lowMemory.disconnect();
}

template <class TGameData, class TPublicData>
void PersistenceManager<TGameData, TPublicData>::ResetTimers() {
    _saveTimer = _foundationConfiguration->MaxSaveFrequency;
    _forcedSaveTimer = _foundationConfiguration->MinSaveFrequency;
}

template <class TGameData, class TPublicData>
void PersistenceManager<TGameData, TPublicData>::UpdateTimers() {
    const float step = eng::engine().time().unscaledDelta;
    _saveTimer -= step;
    _forcedSaveTimer -= step;
    if (_forcedSaveTimer <= 0.0f || (_saveQueued && _saveTimer <= 0.0f)) {
        _savePending = true;
        ResetTimers();
    }
}

template <class TGameData, class TPublicData>
eng::Task<> PersistenceManager<TGameData, TPublicData>::RunLoop(eng::CancelToken token) {
    try {
        co_await Loop(token);
    } catch (const eng::OperationCanceledException&) {
        // Stopping the loop ends it quietly.
    } catch (...) {
        eng::logException(std::current_exception());
    }
}

template <class TGameData, class TPublicData>
eng::Task<> PersistenceManager<TGameData, TPublicData>::Loop(eng::CancelToken token) {
    if (token.isCancellationRequested()) co_return;
    if (!_loginCore->IsCoreLoaded())
        throw eng::InvalidOperationException(
            "LoginCore must be loaded before starting the persistence manager");
    ResetTimers();
    while (!_disposed) {
        co_await eng::nextFrame(token);
        UpdateTimers();
        if (_savePending) co_await SaveGameAsync(token);
    }
}

template <class TGameData, class TPublicData>
eng::Task<> PersistenceManager<TGameData, TPublicData>::QueuedSave(eng::CancelToken token) {
    _lastSaveStartTime = eng::engine().time().realtimeSinceStartup();
    co_await SaveGameAsync(token);
}

template <class TGameData, class TPublicData>
eng::Task<bool> PersistenceManager<TGameData, TPublicData>::SaveRoutine(eng::CancelToken token,
                                                                        std::optional<DeliberateSave> kind) {
    if (token.isCancellationRequested()) throw eng::OperationCanceledException();
    _savePending = false;
    _saving = true;
    ResetTimers();
    std::shared_ptr<ServerCommand> command;
    const bool buildNow = kind == DeliberateSave::TearDown;
    if (buildNow) {
        if (!PassesChecks(kind)) co_return false;
        command = BuildUpload();
    }
    if (_uploading) {
        // Another attempt uploads: this one starts right after it.
        std::function<bool()> slotFree = [this] { return !_uploading; };
        co_await eng::waitUntil(slotFree, token);
    }
    UploadSlot slot(_uploading);
    if (!buildNow) {
        if (!PassesChecks(kind)) co_return false;
        command = BuildUpload();
    }
    // Every request made before this moment is served by this upload's data; one made while it runs
    // stays queued for the loop, rather than being dropped when this save returns.
    _saveQueued = false;
    const bool result = co_await Upload(command, token);
    _saving = false;
    OnPostSave(result);
    co_return result;
}

template <class TGameData, class TPublicData>
bool PersistenceManager<TGameData, TPublicData>::PassesChecks(std::optional<DeliberateSave> kind) {
    if (IsSavingBlocked() || (!_savingActive && !kind)) {
        eng::logInfo(
            "[PersistenceManager.SaveGameAsync] Saves are blocked or disabled - <color=red>no save was "
            "made</color>.");
        return false;
    }
    if (_accountProvider->GetLocalSaveUserGameID() == 0) {
        eng::logError(
            "[PersistenceManager.SaveGameAsync] SaveGameAsync was invoked, but the UserID is 0 - "
            "skipping.");
        return false;
    }
    if (!_accountProvider->IsAccountSelected()) {
        eng::logError("Attempt to save when not logged in");
        ClearSavingState();
        return false;
    }
    if (!DataValid()) {
        eng::logError("Data invalid, save disabled!");
        ClearSavingState();
        return false;
    }
    if (_accountProvider->IsDataCleared()) {
        eng::logError(
            "Attempt to save prior to the data being loaded - save blocked. Would otherwise save blank "
            "data.");
        ClearSavingState();
        return false;
    }
    OnPreSave();
    if (!kind && !CheckAndHandleBrokenData()) return false;
    if (kind == DeliberateSave::TearDown) {
        // The loaded garden with what changed since, also before any progress: the restart loads it
        // back. Only a garden the wipe check takes for a wipe stays off, without another restart.
        if (!_accountProvider->GetIsSaveDataUnusualAndProbablyBroken()) return true;
        eng::logInfo("[PersistenceManager] The tear-down's save looks wiped - no save was made.");
        return false;
    }
    if (kind != DeliberateSave::Reset && !_accountProvider->IsGameProgressStarted()) {
        eng::logInfo("Attempted to save but player hasn't made enough progress.");
        return false;
    }
    return true;
}

template <class TGameData, class TPublicData>
void PersistenceManager<TGameData, TPublicData>::ClearSavingState() {
    _saving = false;
    _saveQueued = false;
}

template <class TGameData, class TPublicData>
std::shared_ptr<Stagehold::ServerCommands::ServerCommand>
PersistenceManager<TGameData, TPublicData>::BuildUpload() {
    if (Stagehold::Constants::CREATE_BACKUP_SAVES()) {
        _platformServer->SaveUserBackup(&_accountProvider->LocalUser(), &_accountProvider->LocalUserGame(),
                                        _gameData->ToJson());
    }
    return _commandFactory->SaveUserInAccountProvider(_platformSettingsManager->ServerVersion(),
                                                      SaveSucceeded(), SaveFailed());
}

template <class TGameData, class TPublicData>
eng::Task<bool> PersistenceManager<TGameData, TPublicData>::Upload(std::shared_ptr<ServerCommand> command,
                                                                   eng::CancelToken token) {
    if (token.isCancellationRequested()) throw eng::OperationCanceledException();
    try {
        co_await command->ExecuteAsync(token);
    } catch (const Stagehold::PlayerIDInvalidException& e) {
        if (_accountProvider->GetLocalSaveUserGameID() == 0) {
            eng::logInfo(
                std::string(
                    "PersistenceManager: SaveRemoteGame Attempted to save userGame with id 0 and error "
                    "message: ") +
                e.what());
        }
        throw;
    }
    co_return command->Status() == ServerCommandStatus::Success;
}

template <class TGameData, class TPublicData>
Stagehold::ServerCommands::IServerCommandFactory::SaveUserSuccess
PersistenceManager<TGameData, TPublicData>::SaveSucceeded() {
    std::weak_ptr<PersistenceManager*> self = _self;
    return [self](ServerCommand& command, std::uint32_t) {
        auto alive = self.lock();
        if (!alive) return;
        (*alive)->ApplySavedUserGame(command);
    };
}

template <class TGameData, class TPublicData>
Stagehold::ServerCommands::ServerCommand::CommandCallback
PersistenceManager<TGameData, TPublicData>::SaveFailed() {
    std::weak_ptr<PersistenceManager*> self = _self;
    return [self](ServerCommand& command) {
        auto alive = self.lock();
        if (!alive) return;
        (*alive)->OnErrorDuringSave(command.template DataAs<UserDataResponse>());
    };
}

template <class TGameData, class TPublicData>
void PersistenceManager<TGameData, TPublicData>::ApplySavedUserGame(ServerCommand& command) {
    auto answer = command.template DataAs<UserDataResponse>();
    if (answer == nullptr) return;
    const std::uint32_t sequence =
        std::max(_accountProvider->GetLocalSaveSequence(), answer->userGame.save_seq);
    typename Provider::UserGame returned = answer->userGame;
    // The record keeps pointing at the game's live public data, so later saves send its current state.
    returned.public_ = _accountProvider->LocalUserGame().public_;
    _accountProvider->SetLocalSaveUserGame(returned);
    _accountProvider->SetLocalSaveSequence(sequence);
}

template <class TGameData, class TPublicData>
void PersistenceManager<TGameData, TPublicData>::HandleIsLoggedInChanged(bool loggedIn) {
    if (loggedIn) return;
    eng::logInfo("PersistenceManager.HandleIsLoggedInChanged - stopping loop");
    StopSaveLoop();
}

template <class TGameData, class TPublicData>
void PersistenceManager<TGameData, TPublicData>::HandleFocus(bool hasFocus) {
    if (hasFocus) return;
    eng::logInfo("Game minimised, forcing save");
    Forget(SaveGameAsync());
}

template <class TGameData, class TPublicData>
void PersistenceManager<TGameData, TPublicData>::HandleLowMemory() {
    eng::logInfo("Low memory warning received, forcing save");
    Forget(SaveGameAsync());
}

}  // namespace Gatewise
