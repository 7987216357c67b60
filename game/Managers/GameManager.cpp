#include "game/Managers/GameManager.h"

#include <utility>
#include <vector>

#include "Gatewise/Core/Services/IMasterCancellation.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/GlobalEventType.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Crypto/Guid.h"
#include "engine/Injection/Container.h"
#include "engine/Logging/Log.h"
#include "engine/Signals/Delegate.h"
#include "engine/Signals/Func.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Text/Format.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "platform-server/ServerConstants.h"
#include "platform/Animation/GameEntityAnimator.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/ButterflyStorageBucket.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/VerrinLocalSettingsData.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

using Quorrel::Groundwell::Core::Events::GlobalEventType;
using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::EntityDataItem;

void GameManager::Init(Gatewise::IMasterCancellation& masterCancellation,
                       Gatewise::IPersistenceManager& persistence, GlissomAccountProvider& accountProvider,
                       GlissomGameData& gameData, GlissomPublicData& publicData,
                       PlayerInventory& playerInventory, Reference& reference, MiscManager& miscManager,
                       AnalyticsManager& analytics, ILocalisationProvider& localisation,
                       TimeManager& timeManager, StaticInterfaceLayer& interfaceLayer, EventBus& eventBus,
                       VerrinLocalSettingsData& localSettings, ICollectionManager* collectionManager,
                       TouchManager* touchManager, CameraManager* cameraManager, BuffManager* buffManager,
                       GameEntityAnimator* gameEntityAnimator) {
    _masterCancellation = &masterCancellation;
    _persistence = &persistence;
    _accountProvider = &accountProvider;
    _gameData = &gameData;
    _publicData = &publicData;
    _playerInventory = &playerInventory;
    _reference = &reference;
    _miscManager = &miscManager;
    _analytics = &analytics;
    _localisation = &localisation;
    _timeManager = &timeManager;
    _interfaceLayer = &interfaceLayer;
    _collectionManager = collectionManager;
    _touchManager = touchManager;
    _eventBus = &eventBus;
    _localSettings = &localSettings;
    _cameraManager = cameraManager;
    _buffManager = buffManager;
    _gameEntityAnimator = gameEntityAnimator;
}

void GameManager::InjectFrom(eng::Container& container) {
    container.inject(*this);
}

void GameManager::onStart() {
    if (!IsInitialised()) {
        eng::logError("[GameManager] Not injected: the game scene's container did not give it its services");
        return;
    }
    Quorrel::Awaiting::Forget(startTask(StartUp()));
}

void GameManager::Step(const std::string& line) const {
    if (report) report(line);
}

bool GameManager::HasDataWipeOccured() {
    // The persistence manager has already asked for a restart or raised the recovery failure.
    return !_persistence->CheckAndHandleBrokenData();
}

eng::Task<> GameManager::StartUp() {
    const eng::CancelToken startToken = _masterCancellation->Token();
    if (HasDataWipeOccured()) {
        _stoppedForDataWipe = true;
        Step("The save data is broken: the game scene does not start");
        co_return;
    }
    VerrinConstants::gameLoadSequence() = 0;
    CLog::Log("<<<<< GameManager START");
    _analytics->LogEvent("EnterGameScene");

    _reference->ManualStart();
    Step("Game database ready");
    _miscManager->ManualStartOffline();

    // The exit prompt saves without waiting; the save is tied to the game's run, not to this object.
    Gatewise::IPersistenceManager* persistence = _persistence;
    _interfaceLayer->OnGameExitPromptFired = [persistence, startToken] {
        Quorrel::Awaiting::Forget(persistence->SaveGameAsync(startToken));
    };
    _persistence->OnPreSave.add(eng::bind(this, &GameManager::HandlePersistenceOnPreSave));
    InstallInventoryHooks();

    co_await _localisation->LoadLanguageStrings(startToken, true);

    _playerInventory->OnScoreChange.add(eng::bind(this, &GameManager::OnScoreChanged));
    _playerInventory->AssignBuckets(*_gameData, _gameData->userData);
    _playerInventory->SetSocialScoreRetreivalFunc(eng::bindFunc(this, &GameManager::SocialScore));
    _playerInventory->InitialiseHCBalanceWithServer();
    _playerInventory->InitialiseTimeCheated();
    // The buffs read the save's bucket, so they start once it is assigned.
    if (_buffManager != nullptr) _buffManager->ManualStart();
    Step("Player inventory wired to the save: HC " + std::to_string(_playerInventory->GetHC()) + ", SC " +
         std::to_string(_playerInventory->GetSC()));

    _playerInventory->RefreshPlayerScore();
    _playerInventory->RefreshCurrentDay();
    InitialiseResetSaveDataListeners();
    _localSettings->LoadState();
    _localSettings->SetLoadComplete();
    StartCamera();
    if (_gameEntityAnimator != nullptr) {
        // The rigger data is read before any entity of the map sets up its animation.
        co_await _gameEntityAnimator->ManualStart(startToken);
        Step("Entity animator ready: " + std::to_string(_gameEntityAnimator->animationViews().size()) +
             " rigged animations");
    }
    // The tutorials would start here; the expansions wait for this mark.
    VerrinConstants::gameLoadSequence() = 1;

    _persistence->StartSaveLoop();
    Step("Save loop started");

    Step("Loading curtain opening");
    _interfaceLayer->MoveLoadingBushes();
    _interfaceLayer->GameSceneLoaded = true;
    Step("Game scene loaded: score " + std::to_string(_playerInventory->Score()));
    _accountProvider->SetLastGameStartTime(_timeManager->GetCurrentTimestamp());
    _started = true;

    co_await eng::delay(DeferredSaveDelay, startToken);
    if (startToken.isCancellationRequested()) co_return;
    // The save is bound to this object's life, as the rest of its work is.
    _deferredSaveStarted = true;
    Quorrel::Awaiting::Forget(_persistence->SaveGameAsync(destroyToken()));
    Step("Deferred save started");
}

void GameManager::InstallInventoryHooks() {
    PlayerInventory& inventory = *_playerInventory;
    inventory.AddOnSetHCEvent(eng::bind(this, &GameManager::OnSetHC));
    inventory.AddOnSetSCEvent(eng::bind(this, &GameManager::OnSetSC));
    inventory.AddOnGetHCEvent(eng::bind(this, &GameManager::OnGetHC));
    inventory.AddOnGetSCEvent(eng::bind(this, &GameManager::OnGetSC));
    inventory.AddOnGetEggEvent(eng::bind(this, &GameManager::OnGetEgg));
    inventory.AddOnGetAdultEntity(eng::bind(this, &GameManager::OnGetButterfly));
}

void GameManager::StartCamera() {
    if (_cameraManager == nullptr) return;
    const float saved = _localSettings->ZoomLevel.Value();
    const float zoom = saved > -0.1f ? saved : VerrinConstants::CAMERA_START_ZOOM;
    _cameraManager->SetZoomBoundaries(VerrinConstants::minZoomLevel, VerrinConstants::maxZoomLevel);
    _cameraManager->ManualStart(zoom, VerrinConstants::CAMERA_START_POS);
    Step("Camera at zoom " + eng::format("{0:0.##}", zoom));
}

void GameManager::HandlePersistenceOnPreSave() {
    if (_cameraManager != nullptr) _localSettings->ZoomLevel.SetValue(_cameraManager->GetZoomLevel());
    _localSettings->SaveState(true);
    // The garden's entities write their state into their records here once they exist.
    eng::logInfo("updating all entity data");
}

void GameManager::InitialiseResetSaveDataListeners() {
    _eventBus->AddListener(GlobalEventType::ResetSaveData,
                           eng::bind(this, &GameManager::HandleOnResetSaveDataRequired));
    if (_gameData->DataWipedPreloadGlissom) {
        HandleOnResetSaveDataRequired();
        // Both flags: the server's report is answered once.
        _gameData->SetDataWipedPreload(false);
    }
}

void GameManager::HandleOnResetSaveDataRequired() {
    eng::logWarning("[GameManager] The save data was reset: the player is given " +
                    std::to_string(ResetSaveCompensationHC) + " HC");
    if (_gameData->DataWipedPreloadGlissom) {
        _playerInventory->SetHC(ResetSaveCompensationHC);
        Step("Save reset while loading: HC set to " + std::to_string(ResetSaveCompensationHC));
        return;
    }
    _playerInventory->ClearUserBuckets();
    _playerInventory->SetHC(ResetSaveCompensationHC);
    Step("Save reset: HC set to " + std::to_string(ResetSaveCompensationHC) + ", restarting");
    Quorrel::Awaiting::Forget(startTask(UploadResetAndRestart()));
}

eng::Task<> GameManager::UploadResetAndRestart() {
    // The reset is uploaded before the restart, so the restart's login, and every later one, finds it
    // rather than the old garden; an upload refused once sent has still left it in the local copy, with
    // its raised sequence, for the next login to choose.
    const bool uploaded = co_await _persistence->SaveDeliberatelyAsync(
        Gatewise::IPersistenceManager::DeliberateSave::Reset, destroyToken());
    if (!uploaded) eng::logWarning("[GameManager] The reset save was not uploaded; the local copy keeps it");
    _eventBus->FireEvent(GlobalEventType::RestartWithoutLogout);
}

void GameManager::OnGetHC(std::int64_t& value) {
    value = _gameData->playerBucket.Inventory.fb.value_or(0);
}

void GameManager::OnSetHC(std::int64_t value) {
    _gameData->playerBucket.Inventory.fb = value;
}

void GameManager::OnGetSC(std::int64_t& value) {
    value = _gameData->playerBucket.Inventory.hd.value_or(0);
}

void GameManager::OnSetSC(std::int64_t value) {
    _gameData->playerBucket.Inventory.hd = value;
}

void GameManager::OnScoreChanged(std::int32_t) {
    _publicData->score = _playerInventory->Score();
}

std::int32_t GameManager::SocialScore() {
    return _publicData->socialLevel;
}

EntityDataItem GameManager::NewRecord(const char* typeKey, const std::string& speciesID, float x, float y,
                                      float z) {
    EntityDataItem record;
    record.lastTimeStamp = _timeManager->GetCurrentTimestamp();
    record.pos = std::vector<float>{x, y, z};
    record.speciesIdentifier = speciesID;
    record.state = -1;
    record.shift = -1;
    record.generatedNectar = std::vector<std::string>{};
    record.effectFlag.emplace();
    const auto& layers = VerrinConstants::gameLayers();
    const std::string* layer = layers.find(typeKey);
    record.layerID = layer != nullptr ? *layer : layers.at("entities");
    record.GUID = eng::Guid::newGuid().toString();
    record.entityType = VerrinConstants::entityTypes().at(typeKey);
    record.uniqueCreatureID = _playerInventory->GetNewUniqueCreatureID();
    return record;
}

void GameManager::StoreRecord(EntityDataItem record) {
    VerrinGamePlatform::Data::ButterflyStorageBucket* storage = _playerInventory->StorageBucketData();
    if (storage == nullptr) {
        eng::logError("[GameManager] No storage bucket: the grant of " +
                      record.speciesIdentifier.value_or("") + " is not kept");
        return;
    }
    storage->storageItems.push_back(std::move(record));
    _persistence->QueueSave();
}

void GameManager::OnGetEgg(const std::string& itemID) {
    std::vector<std::string> parts;
    const bool isEgg = _reference->GetCategoryForItem(itemID, parts) ==
                       VerrinGamePlatform::Enumerations::SheetItemCategories::Egg_ID;
    const std::string speciesID = isEgg && !parts.empty() ? parts.front() : itemID;
    _playerInventory->IncrementSpeciesGivenCount(speciesID, 1);
    // No egg slot is free without the garden: the egg goes to storage with its timer over.
    EntityDataItem egg = NewRecord("TYPE_EGG", speciesID, 0.0f, 0.0f, 0.0f);
    egg.lastTimeStamp = 0;
    StoreRecord(std::move(egg));
    Step("Egg of " + speciesID + " stored");
}

void GameManager::OnGetButterfly(const std::string& speciesID, std::int32_t level) {
    eng::logInfo("[GameManager] OnGetButterfly " + speciesID + " level " + std::to_string(level));
    const eng::Vector3 at = VerrinConstants::CAMERA_START_POS;
    EntityDataItem butterfly = NewRecord("TYPE_BUTTERFLY", speciesID, at.x, at.y, at.z);
    butterfly.currLevel = level;
    butterfly.fuseLevel = level >= 1 ? level - 1 : 1;
    if (_playerInventory->GetHighestLevelOfSpeciesOwned(speciesID) < level)
        _playerInventory->SetHighestLevelOfSpeciesOwned(speciesID, level);
    if (_collectionManager != nullptr) _collectionManager->UpdateMenuBookAttentionBadges();
    _playerInventory->IncrementSpeciesMaturedCount(speciesID, 1);
    // The forest has no room for anyone until the garden is built.
    eng::logInfo("no space in forest, putting butterfly into storage");
    StoreRecord(std::move(butterfly));
    Step("Butterfly " + speciesID + " level " + std::to_string(level) + " stored");
}

eng::Task<> GameManager::CleanUpManagerAsync() {
    if (!IsInitialised() || _cleanedUp) return eng::completedTask();
    _cleanedUp = true;
    // Tracking is withdrawn before anything else goes.
    _analytics->ApplyAllowAdPersonalizationSignals(false);
    _analytics->SuspendForPrivacyEvaluation();
    CleanupManagers();
    _eventBus->RemoveListener(GlobalEventType::ResetSaveData,
                              eng::bind(this, &GameManager::HandleOnResetSaveDataRequired));
    _persistence->OnPreSave.remove(eng::bind(this, &GameManager::HandlePersistenceOnPreSave));
    Step("Game managers cleaned up");
    return eng::completedTask();
}

void GameManager::CleanupManagers() {
    CLog::Log("<<<<< GameManager CleanupManagers");
    _accountProvider->DataMigratedThisSession = false;
    _interfaceLayer->GameSceneLoaded = false;
    _interfaceLayer->OnGameExitPromptFired = nullptr;
    _playerInventory->OnScoreChange.remove(eng::bind(this, &GameManager::OnScoreChanged));
    // The progress since the last upload goes the save loop's way (an upload, or offline the local copy
    // with its raised sequence), which the next login's choice by save sequence reads; the save takes
    // the data now, before the inventory's tear-down takes it back to its defaults.
    Quorrel::Awaiting::Forget(
        _persistence->SaveDeliberatelyAsync(Gatewise::IPersistenceManager::DeliberateSave::TearDown));
    // Drops the hooks and the buckets.
    if (_gameEntityAnimator != nullptr) _gameEntityAnimator->CleanupManager();
    _playerInventory->CleanupManager();
    if (_cameraManager != nullptr) _cameraManager->CleanupManager();
    if (_touchManager != nullptr) _touchManager->DestroyTouches();
    Stagehold::ServerConstants::deserialisationErrors().clear();
}

}  // namespace Glissom::Managers
