/*
 * Brings the game scene up step by step and takes it down again. onStart launches RunStartUp,
 * which runs StartUp as one long coroutine and turns what it throws into a quiet end or the error
 * dialog; a broken save ends it before the managers start. Init and InjectFrom fill the shared _s
 * table, in which some managers may be null. While the game runs, handlers tie the inventory's
 * balances to the player bucket and bring entity records up to date before a save.
 * CleanUpManagerAsync runs once: it drops listeners, asks for a last save and then tears the
 * inventory down.
 */
#include "game/Managers/GameManager.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "Gatewise/Core/Host/LoginCore.h"
#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Gatewise/Core/Services/IMasterCancellation.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/GlobalEventType.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Crypto/Guid.h"
#include "engine/Injection/Container.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Signals/Func.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Text/Format.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "game/Managers/GameAbilityManager.h"
#include "game/Managers/GameMarkerManager.h"
#include "game/Managers/GameParticleManager.h"
#include "game/Managers/SceneComponent.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/ServerConstants.h"
#include "platform/Animation/GameEntityAnimator.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/ButterflyStorageBucket.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Data/SlotType.h"
#include "platform/Data/VerrinLocalSettingsData.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/AppRatingManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/IAPListener.h"
#include "platform/Managers/NewsManager.h"
#include "platform/Managers/ShopOfferManager.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/Managers/MailManager.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/MissionManager.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/StorageDataContainer.h"
#include "platform/Managers/StorageManager.h"
#include "platform/Managers/SummonManager.h"
#include "platform/UI/BottomButtonsLayerTemplate.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "platform/UI/TopRightItemsContainer.h"
#include "platform/Utilities/RandomUtils.h"
#include "platform/Tutorials/TutorialManager.h"
#include "services/Zendesk/ZendeskManager.h"

namespace Glissom::Managers {

using Quorrel::Groundwell::Core::Events::GlobalEventType;
using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::MessagePost;

namespace {

// One line of the shop's rows for the start-up report: the row, its active pack and the price its
// record holds (the store's price once the store has reported it, else the table's).
std::string ShopRowReportLine(std::size_t position, const VerrinGamePlatform::Managers::ShopViewItemIndex& row,
                              const VerrinGamePlatform::Managers::ShopViewItemDetail* record) {
    // The line is built in two parts: the row itself, then at most one price. Position 1, id 7,
    // sort type A, no active pack and a null record give "Shop row 1 (id 7, A): (none)".
    std::string line = "Shop row " + std::to_string(position) + " (id " + std::to_string(row.ID) + ", " +
                       row.SortType + "): " + (row.ActivedPackName.empty() ? "(none)" : row.ActivedPackName);
    if (record == nullptr) return line;
    // The first price that applies wins, in the order local price, USD for a pack with a SKU, HC,
    // SC. A pack with a SKU, no local price yet and a RealUSD of 4.99 ends in ", USD 4.99" even if
    // it also has an HC price. When none applies, the line ends after the pack name.
    if (record->RealLocalCurrency > 0)
        line += ", " + record->GetFormattedRealPrice();
    else if (record->SKU)
        line += ", USD " + eng::format("{0:0.00}", record->RealUSD);
    else if (record->PriceHC > 0)
        line += ", HC " + std::to_string(record->PriceHC);
    else if (record->PriceSC > 0)
        line += ", SC " + std::to_string(record->PriceSC);
    return line;
}

}  // namespace

// Services taken by reference are required, and the start-up uses them without a check. Those
// taken by pointer may be null, and the step that needs one is then skipped. A new service should
// follow the same split, so that its parameter type tells whether a null test is needed.
void GameManager::Init(Gatewise::IMasterCancellation& masterCancellation,
                       Gatewise::IPersistenceManager& persistence, GlissomAccountProvider& accountProvider,
                       GlissomGameData& gameData, GlissomPublicData& publicData,
                       PlayerInventory& playerInventory, Reference& reference, MiscManager& miscManager,
                       AnalyticsManager& analytics, ILocalisationProvider& localisation,
                       TimeManager& timeManager, StaticInterfaceLayer& interfaceLayer, EventBus& eventBus,
                       VerrinLocalSettingsData& localSettings, EntityManager& entityManager,
                       CollectionManager* collectionManager, TouchManager* touchManager,
                       CameraManager* cameraManager, BuffManager* buffManager, AbilityManager* abilityManager,
                       GameEntityAnimator* gameEntityAnimator, ForestManager* forestManager,
                       RoomManager* roomManager, SummonManager* summonManager, DialogManager* dialogManager,
                       MenuSceneController* menuSceneController, Gatewise::CoroutineManager* coroutineManager,
                       Gatewise::LoginCore* loginCore, ServerCommandListener* serverCommandListener) {
    _s.masterCancellation = &masterCancellation;
    _s.persistence = &persistence;
    _s.accountProvider = &accountProvider;
    _s.gameData = &gameData;
    _s.publicData = &publicData;
    _s.playerInventory = &playerInventory;
    _s.reference = &reference;
    _s.miscManager = &miscManager;
    _s.analytics = &analytics;
    _s.localisation = &localisation;
    _s.timeManager = &timeManager;
    _s.interfaceLayer = &interfaceLayer;
    _s.eventBus = &eventBus;
    _s.localSettings = &localSettings;
    _s.entityManager = &entityManager;
    _s.collectionManager = collectionManager;
    _s.touchManager = touchManager;
    _s.cameraManager = cameraManager;
    _s.buffManager = buffManager;
    _s.abilityManager = abilityManager;
    _s.gameEntityAnimator = gameEntityAnimator;
    _s.forestManager = forestManager;
    _s.roomManager = roomManager;
    _s.summonManager = summonManager;
    _s.dialogManager = dialogManager;
    _s.menuSceneController = menuSceneController;
    _s.coroutineManager = coroutineManager;
    _s.loginCore = loginCore;
    _s.serverCommandListener = serverCommandListener;
}

void GameManager::InjectFrom(eng::Container& container) {
    container.inject(*this);
    InjectPrivacyServices(container);
    // These scene components are tested for null where they are used, so a scene without one of
    // them still starts and merely leaves out its steps. Code added later has to keep that test.
    _s.mapManager = SceneComponent<MapManager>(container, "map");
    _s.orientationHandler = SceneComponent<OrientationHandler>(container, "orientation handler");
    _s.storageManager = SceneComponent<StorageManager>(container, "storage");
    _s.expansionManager = SceneComponent<ExpansionManager>(container, "expansions");
    _s.decorationManager = SceneComponent<DecorationManager>(container, "decorations");
    _s.particleManager = SceneComponent<GameParticleManager>(container, "particle manager");
    _s.markerManager = SceneComponent<Glissom::Managers::GameMarkerManager>(container, "marker manager");
    _s.topLeftButtons = SceneComponent<VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate>(container, "top-left layer");
    _s.topRightItems = SceneComponent<VerrinGamePlatform::UI::TopRightItemsContainer>(container, "buff column");
    _s.buildConfiguration = SceneComponent<Quorrel::Forgewright::BuildConfiguration>(container, "build configuration");
    _s.creatureManager = SceneComponent<CreatureManager>(container, "creature manager");
    _s.bottomButtons = SceneComponent<VerrinGamePlatform::UI::BottomButtonsLayerTemplate>(container, "bottom bar");
    _s.miniEventManager = SceneComponent<VerrinGamePlatform::Managers::MiniEventManager>(container, "mini events");
    // Made now, so the mini events run the garden's and the wisps' rules from their start: they hand
    // themselves over.
    SceneComponent<VerrinGamePlatform::Managers::MiniEventGardenSubmanager>(container, "garden event rules");
    SceneComponent<VerrinGamePlatform::Managers::MiniEventWispSubmanager>(container, "wisp event rules");
    _s.missionManager = SceneComponent<VerrinGamePlatform::Managers::MissionManager>(container, "missions");
    _s.abilityCatalogue = SceneComponent<GameAbilityManager>(container, "ability catalogue");
    _s.shopManager = SceneComponent<VerrinGamePlatform::Managers::ShopManager>(container, "shop");
    _spawnPools = SceneComponent<VerrinGamePlatform::Managers::EntitySpawnManager>(container, "spawn pools");
    _zendeskManager = SceneComponent<Quorrel::Zendesk::ZendeskManager>(container, "player support");
    _platformServer = SceneComponent<Stagehold::IPlatformServer>(container, "platform server");
    _iapListener = SceneComponent<VerrinGamePlatform::Managers::IAPListener>(container, "store");
    _shopPurchaseManager =
        SceneComponent<VerrinGamePlatform::Managers::ShopPurchaseManager>(container, "purchase flow");
    _shopOffers = SceneComponent<VerrinGamePlatform::Managers::ShopOfferManager>(container, "shop offers");
    InjectMigrationFrom(container);
    InjectNewsFrom(container);
    InjectSpawnsAndNotifications(container);
    InjectSmallManagersFrom(container);
}

void GameManager::onStart() {
    // The start-up relies on the references Init stores, so without them nothing is launched and
    // the scene stays unstarted, with this log line as the sign of it.
    if (!IsInitialised()) {
        eng::logError("[GameManager] Not injected: the game scene's container did not give it its services");
        return;
    }
    // The task is not waited for: onStart returns while StartUp may still be at one of its awaits.
    // RunStartUp catches what StartUp throws, so a failed step is not lost with the forgotten
    // task.
    Quorrel::Awaiting::Forget(startTask(RunStartUp()));
}

// The report callback is optional; with none set the line is dropped, and the start-up behaves the
// same.
void GameManager::Step(const std::string& line) const {
    if (report) report(line);
}

eng::Task<> GameManager::RunStartUp() {
    try {
        // StartUp is awaited here so that its exceptions surface inside this try. A cancel is
        // caught first and apart from the rest, because it is a normal end: it leaves
        // _stoppedByError unset and raises no dialog.
        co_await startTask(StartUp());
    } catch (const eng::OperationCanceledException&) {
        eng::logInfo("[GameManager] The start-up was canceled");
    } catch (...) {
        // Logged as an exception, which raises the start-up error dialog; the player's answer there
        // restarts the game. The steps done stay done.
        _stoppedByError = true;
        eng::logError("[GameManager] A step of the start-up failed; the start-up ends here");
        eng::logException(std::current_exception());
        Step("The start-up failed: the error dialog opens");
    }
}

bool GameManager::HasDataWipeOccured() {
    // Subscribed only for the check: the persistence manager raises the failure from inside it.
    const auto handler = eng::bind(this, &GameManager::HandleOnDataWipeRecoveryFailed);
    _s.persistence->OnDataWipeRecoveryFailed.add(handler);
    // The check answers whether the save can be used, while this method answers whether it is
    // broken, hence the negation on return. HandleOnDataWipeRecoveryFailed may already have run by
    // the time the call returns.
    const bool usable = _s.persistence->CheckAndHandleBrokenData();
    _s.persistence->OnDataWipeRecoveryFailed.remove(handler);
    // When broken, the persistence manager has already asked for a restart or raised the failure.
    return !usable;
}

void GameManager::HandleOnDataWipeRecoveryFailed() {
    // This runs from inside the check at the very start of StartUp, before the game's managers
    // have been started, so it does no more than open the recovery menu.
    if (_s.menuSceneController == nullptr) {
        eng::logError("[GameManager] The save stays broken and there is no menu to recover it in");
        return;
    }
    _s.menuSceneController->LoadMenuScene(DataWipeRecoveryMenu, nullptr);
}

void GameManager::InstallServerPrompts() {
    // Removed first, so each is present once.
    if (_s.serverCommandListener != nullptr) {
        // Removal works by binding the same object and method again, here and in the clean-up, so
        // it depends on two such delegates comparing equal. A lambda could not be taken off this
        // way.
        const auto handler = eng::bind(this, &GameManager::HandleDisplayServerError);
        _s.serverCommandListener->OnRequiresNoisyRetry.remove(handler);
        _s.serverCommandListener->OnRequiresNoisyRetry.add(handler);
    }
    if (_s.loginCore != nullptr) {
        const auto handler = eng::bind(this, &GameManager::HandleOnRestartWithoutLogoutRequired);
        _s.loginCore->OnRestartWithoutLogoutRequired.remove(handler);
        _s.loginCore->OnRestartWithoutLogoutRequired.add(handler);
    }
}

eng::Task<> GameManager::StartUp() {
    const eng::CancelToken startToken = _s.masterCancellation->Token();
    // The check comes before anything is started or subscribed for the scene. On a broken save the
    // method returns normally, so RunStartUp sees no error, and _stoppedForDataWipe records why
    // _started stays false.
    if (HasDataWipeOccured()) {
        _stoppedForDataWipe = true;
        Step("The save data is broken: the game scene does not start");
        co_return;
    }
    InstallServerPrompts();
    // The value is reached through a static accessor and does not belong to this object. An
    // earlier start of the scene leaves it at 1, so it goes back to 0 before the steps that lead
    // up to the mark.
    VerrinConstants::gameLoadSequence() = 0;
    CLog::Log("<<<<< GameManager START");
    // No dialog may be thrown onto the layer before the post-migration one.
    if (_s.accountProvider->DataMigratedThisSession) {
        _s.interfaceLayer->LockDialogThrowing();
        SaveNewDPIfChanged();
    }
    // The policy is applied before the first event is logged, so EnterGameScene already falls
    // under the current privacy policy.
    ApplyAnalyticsPolicy(CurrentPrivacyPolicy());
    _s.analytics->LogEvent("EnterGameScene");

    _s.reference->ManualStart();
    Step("Game database ready");
    StartSetEvents(startToken);
    if (_s.forestManager != nullptr) co_await _s.forestManager->ManualStart();
    _s.miscManager->ManualStartOffline();
    // The map symbols' processors and the saved records' creators, in place before the map is read.
    if (_s.markerManager != nullptr) _s.markerManager->ManualStart();
    if (_s.gameEntityAnimator != nullptr) {
        // The rigger data is read before any entity of the map sets up its animation.
        co_await _s.gameEntityAnimator->ManualStart(startToken);
        Step("Entity animator ready: " + std::to_string(_s.gameEntityAnimator->animationViews().size()) +
             " rigged animations");
    }
    if (_s.roomManager != nullptr) {
        co_await _s.roomManager->ManualStart(RoomManager::GameSymbolLookup(), startToken);
        // The awaited step may return normally after a cancel instead of throwing. Throwing here
        // stops the following steps from running on a half-finished one, and RunStartUp takes it
        // as a quiet end. The same test follows the map's and the shop's start.
        if (startToken.isCancellationRequested()) throw eng::OperationCanceledException();
        Step("Rooms ready");
    }

    // The exit prompt saves without waiting; the save is tied to the game's run, not to this object.
    Gatewise::IPersistenceManager* persistence = _s.persistence;
    // The hook captures the persistence pointer and the token by value and not this manager, so it
    // does not depend on the manager's life. CleanupManagers sets it back to null.
    _s.interfaceLayer->OnGameExitPromptFired = [persistence, startToken] {
        Quorrel::Awaiting::Forget(persistence->SaveGameAsync(startToken));
    };
    // Subscribed well before StartSaveLoop, so the loop's saves find the handler that gathers
    // mail, zoom, settings and entity records.
    _s.persistence->OnPreSave.add(eng::bind(this, &GameManager::HandlePersistenceOnPreSave));
    InstallInventoryHooks();

    co_await _s.localisation->LoadLanguageStrings(startToken, true);

    // Subscribed before the buckets are assigned and the score is refreshed, so a change raised by
    // either of those steps is copied to the public data too.
    _s.playerInventory->OnScoreChange.add(eng::bind(this, &GameManager::OnScoreChanged));
    // After the rooms are up and before the map is read: the inventory changes the buckets in place.
    _s.playerInventory->AssignBuckets(*_s.gameData, _s.gameData->userData);
    _s.playerInventory->SetSocialScoreRetreivalFunc(eng::bindFunc(this, &GameManager::SocialScore));
    if (_s.markerManager != nullptr) _s.markerManager->ReserveSavedCreatureIds();
    Step("Save buckets handed to the player inventory");
    // The ledger's changes go to the server as the saves holding them reach the disk.
    if (_platformServer != nullptr) _s.playerInventory->ListenForSaves(*_platformServer);
    _s.playerInventory->InitialiseHCBalanceWithServer();
    _s.playerInventory->InitialiseTimeCheated();
    // The buffs read the save's bucket, so they start once it is assigned.
    if (_s.buffManager != nullptr) _s.buffManager->ManualStart();
    if (_s.storageManager != nullptr) {
        _s.storageManager->ManualStart();
        Step("Storage ready: " + std::to_string(_s.storageManager->GetAllStoredEntities().size()) +
             " stored");
    }
    if (_s.creatureManager != nullptr) {
        // The stays read storage, so they are refreshed once it has started.
        _s.creatureManager->ManualStart();
        _s.creatureManager->AddOnGetCreatureEvent(eng::bind(this, &GameManager::AddOnGetCreature));
    }
    // The catalogue starts the registry, then gives it the records and the callbacks.
    if (_s.abilityCatalogue != nullptr) {
        _s.abilityCatalogue->ManualStart();
    } else if (_s.abilityManager != nullptr) {
        // Reached only without a catalogue. With one, the registry has already been started by it,
        // and calling this as well would start it a second time.
        _s.abilityManager->ManualStart();
    }
    Step("Player inventory wired to the save: HC " + std::to_string(_s.playerInventory->GetHC()) + ", SC " +
         std::to_string(_s.playerInventory->GetSC()));

    if (_s.mapManager != nullptr) {
        // The map is awaited because later steps look its entities up: registering the incubator
        // and the mission bird, finding the incubator's egg slot and putting waiting creatures
        // back on their slots. Moving one of those above this call would leave it nothing to find.
        co_await _s.mapManager->ManualStart(startToken);
        if (startToken.isCancellationRequested()) throw eng::OperationCanceledException();
        Step("Map read");
    }
    StartNews();
    StartSocialPoints();

    InitialiseMenuBookActions();
    InitialiseZendeskMenuActions();
    InitialiseFriendsMenuActions();
    if (_s.summonManager != nullptr) _s.summonManager->ManualStart();
    StartNotifications();
    _s.playerInventory->RefreshPlayerScore();
    _s.playerInventory->RefreshCurrentDay();
    InitialiseResetSaveDataListeners();
    // The settings have to be loaded before StartCamera, which takes the saved zoom from them.
    _s.localSettings->LoadState();
    _s.localSettings->SetLoadComplete();
    ListenForDataSharingConsent();
    StartCamera();
    RegisterStaticEntitiesWithEntityManager();
    // The incubator and its room come from the map: a scene without one has no slot to find.
    if (_s.roomManager != nullptr && _s.mapManager != nullptr) _s.roomManager->SetIncubatorEggSlotID();
    if (_s.shopManager != nullptr) {
        co_await _s.shopManager->ManualStart();
        if (startToken.isCancellationRequested()) throw eng::OperationCanceledException();
        Step("Shop catalogue: " + std::to_string(_s.shopManager->ShopViewItemsIndexes().size()) + " rows, " +
             std::to_string(_s.shopManager->ShopViewItemDetails().size()) + " packs");
        // Incremented before use, so the report counts rows from 1. The lookup returns a temporary
        // smart pointer that lives to the end of the statement, which is long enough for the raw
        // pointer passed on, since ShopRowReportLine keeps nothing of it. An unknown pack name may
        // give null, which that function accepts.
        std::size_t position = 0;
        for (const auto& row : _s.shopManager->ShopViewItemsIndexes())
            Step(ShopRowReportLine(++position, *row,
                                   _s.shopManager->GetShopViewItemDetail(row->ActivedPackName).get()));
    }
    // After the save is in the inventory; the expansions wait for this mark.
    if (_small.tutorials != nullptr) {
        _small.tutorials->ManualStart();
        Step("Tutorials started");
    }
    VerrinConstants::gameLoadSequence() = 1;
    Step("Game load sequence 1");
    if (_s.expansionManager != nullptr) {
        // The rooms the save holds fully chopped open again.
        _s.expansionManager->InitialiseExpansions();
        Step("Expansions initialised: " + std::to_string(_s.expansionManager->GetOpenRoomIDs().size()) +
             " open");
    }
    StartGoals();
    if (_s.decorationManager != nullptr) {
        _s.decorationManager->ManualStart();
        Step("Decorations ready: " + std::to_string(_s.decorationManager->GetNumSlotsUnlocked()) +
             " spots unlocked");
    }
    ConvertLegacyDecorations();
    StartSpawns();
    StartSoftGuidance();
    StartCalendarAndGifts();
    if (_s.orientationHandler != nullptr) _s.orientationHandler->ManualStart();

    // By now the map has been read and the rooms, expansions and decorations have been set up.
    // Started earlier, the loop could save while the scene was half loaded, and the pre-save
    // handler would record whatever entities existed at that moment.
    _s.persistence->StartSaveLoop();
    Step("Save loop started");
    if (_s.accountProvider->DataMigratedThisSession) CheckMigratatedMiniEventData();
    if (VerrinGamePlatform::Managers::MiniEventManager* miniEvents = _s.miniEventManager) {
        // Connected before the mini events start, so an order completed during their start is not
        // missed. The lambda holds this manager, so the connection is kept in a member and cut in
        // CleanupManagers.
        _miniEventPointsParticle = miniEvents->OnOrderCompleted.connect(
            [this](eng::Vector3 position, int points) { FireMiniEventGamePointsParticle(position, points); });
        miniEvents->ManualStart(_s.accountProvider->DataMigratedThisSession);
        // One of three texts is chosen. On the third day of a seven-day event it reads "Mini event
        // running: day 3 of 7". With no event active, it tells an activated manager with nothing
        // to run from one still waiting for its unlock score.
        Step(miniEvents->AnyEventActive()
                 ? "Mini event running: day " + std::to_string(miniEvents->GetCurrentDayOfMiniEvent()) + " of " +
                       std::to_string(miniEvents->GetDayLengthOfMiniEvent())
                 : std::string(miniEvents->IsManagerActivated() ? "Mini events: none running"
                                                                : "Mini events: waiting for the unlock score"));
    }
    StartShopOffers();
    StartLeaderboards();

    StartDataSharing();
    StartAppRating();
    // After the map's entities, the rooms, buffs, storage and decorations: the mission bird has subscribed.
    if (_s.missionManager != nullptr) {
        _s.missionManager->ManualStart();
        Step("Missions ready: " + std::to_string(_s.missionManager->GetAllMissionIDStrings().size()) + " missions");
    }
    if (_s.touchManager != nullptr) _s.touchManager->CheckToRefreshGraphicsRayCasters();
    // The same account gets the same seed at each start. The cast keeps the low 32 bits, so an id
    // of 4294967301, which is 2^32 + 5, would seed with 5.
    VerrinGamePlatform::Utilities::RandomUtils::SetRandomSeed(
        static_cast<std::int32_t>(_s.accountProvider->GetLocalUserData().userGame.id));
    if (_s.collectionManager != nullptr) _s.collectionManager->SetupSetTracking();
    StartStore();
    if (_s.bottomButtons != nullptr) {
        // The shop button's badge asks the catalogue, the scene container's, which outlives the bar.
        if (VerrinGamePlatform::Managers::ShopManager* shop = _s.shopManager)
            _s.bottomButtons->hooks.IsThereAnyUnviewedPacks = [shop] { return shop->IsThereAnyUnviewedPacks(); };
        // The book button's badge: what the book's sections have waiting, as the collection rules count it.
        if (VerrinGamePlatform::Managers::CollectionManager* collection = _s.collectionManager)
            _s.bottomButtons->hooks.GetAllSectionsAttentionBadgesCount = [collection] {
                return collection->GetAllSectionsAttentionBadgesCount();
            };
        // The decoration button's badge: pieces the decoration menu has not shown yet.
        if (VerrinGamePlatform::Managers::DecorationManager* decorations = _s.decorationManager)
            _s.bottomButtons->hooks.GetUnseenDecorationCount = [decorations] {
                return decorations->GetUnseenDecorationCount();
            };
        SetCalendarHooks();
        // Started after its hooks are set, so the bar can ask for its badge counts from the
        // beginning. If a manager is missing, its hook is left unset here, so the bar has to cope
        // with an empty one.
        _s.bottomButtons->ManualStart();
        Step("Bottom bar started");
    }
    // Waiting creatures go back on their slots.
    const auto& types = VerrinConstants::entityTypes();
    // Eggs and caterpillars both go back to egg slots, while pupae have a slot type of their own.
    // The at call throws if the table lacks the key, which ends the start-up through the error
    // dialog.
    _s.entityManager->ResetEntityPositionsOfType(types.at("TYPE_EGG"), SlotType::egg);
    _s.entityManager->ResetEntityPositionsOfType(types.at("TYPE_CATERPILLAR"), SlotType::egg);
    _s.entityManager->ResetEntityPositionsOfType(types.at("TYPE_PUPA"), SlotType::pupa);

    if (_s.creatureManager != nullptr) {
        _s.creatureManager->InitialiseCreatureThemingEvents();
        Step("Creature theming events: " +
             std::to_string(_s.creatureManager->CreatureThemingEventList().size()) + " in the calendar, " +
             std::to_string(_s.creatureManager->ActiveCreatureThemingEvents().size()) + " running");
    }
    Step("Loading curtain opening");
    // What comes before this happens behind the loading curtain. The buttons are switched on and
    // GameSceneLoaded is set in the same stretch, with no await between them, so no other
    // main-thread work sees the scene half opened.
    _s.interfaceLayer->MoveLoadingBushes();
    _s.interfaceLayer->ToggleAllButtonContainers(true);
    _s.interfaceLayer->GameSceneLoaded = true;
    Step("Game scene loaded: score " + std::to_string(_s.playerInventory->Score()));
    InitialiseTopLeftButtons();
    // The menu opens only for an address that is present and not empty; an empty string counts the
    // same as none.
    if (const auto email = _s.accountProvider->GetUnconfirmedQuorrelEmail(); email && !email->empty())
        _s.interfaceLayer->OpenConnectAccountMenu(email, false, nullptr);
    HandleNewsAndPostLoadDialogs();
    StartMusic();
    StartStats();
    // DataMigratedThisSession is cleared in CleanupManagers and not during the start-up, so the
    // payout follows the same migration that locked the dialogs and triggered the mini event check
    // above.
    if (_s.accountProvider->DataMigratedThisSession)
        _s.playerInventory->SetHCPayoutNeeded(_s.accountProvider->RequiredHCPayout);
    // Written this late, so a step above that asks for the last start time still gets the one from
    // the previous start.
    _s.accountProvider->SetLastGameStartTime(_s.timeManager->GetCurrentTimestamp());
    if (_s.particleManager != nullptr) {
        _s.particleManager->StartEnvironmentalEffects();
        Step("Environmental effects started");
    }
    StartAdsAndRewardVideos();
    if (_s.accountProvider->FixPerfectionistGoalData) CheckToFixPerfectedSetGoalData();
    _started = true;
    // OnScoreChanged makes the same call, but a player whose saved score is already high enough
    // may see no further change. This call covers that case once _started is set.
    GrantBeeFlyOnUnlock();

    // The scene is playable by now, and the wait merely puts off one extra save. A cancel during
    // it leaves _deferredSaveStarted false and undoes none of the steps above.
    co_await eng::delay(DeferredSaveDelay, startToken);
    if (startToken.isCancellationRequested()) co_return;
    // The save is bound to this object's life, as the rest of its work is.
    _deferredSaveStarted = true;
    Quorrel::Awaiting::Forget(_s.persistence->SaveGameAsync(destroyToken()));
    Step("Deferred save started");
}

void GameManager::InstallInventoryHooks() {
    PlayerInventory& inventory = *_s.playerInventory;
    // The inventory does not hold HC and SC itself for these hooks: a set event passes the value
    // in for the handler to store in the player bucket, and a get event passes a reference for the
    // handler to fill. Leaving one of a pair out would let reads and writes go to different
    // places.
    inventory.AddOnSetHCEvent(eng::bind(this, &GameManager::OnSetHC));
    inventory.AddOnSetSCEvent(eng::bind(this, &GameManager::OnSetSC));
    inventory.AddOnGetHCEvent(eng::bind(this, &GameManager::OnGetHC));
    inventory.AddOnGetSCEvent(eng::bind(this, &GameManager::OnGetSC));
    inventory.AddOnGetEggEvent(eng::bind(this, &GameManager::OnGetEgg));
    inventory.AddOnGetAdultEntity(eng::bind(this, &GameManager::OnGetButterfly));
}

void GameManager::StartCamera() {
    if (_s.cameraManager == nullptr) return;
    // A negative value stands for no saved zoom. The limit is -0.1 and not 0, so a saved 0 that
    // comes back as -0.01 through rounding still counts as saved, while -1 gives
    // CAMERA_START_ZOOM.
    const float saved = _s.localSettings->ZoomLevel.Value();
    const float zoom = saved > -0.1f ? saved : VerrinConstants::CAMERA_START_ZOOM;
    // The bounds go in before the start, so they are already in place when the camera receives its
    // first zoom.
    _s.cameraManager->SetZoomBoundaries(VerrinConstants::minZoomLevel, VerrinConstants::maxZoomLevel);
    _s.cameraManager->ManualStart(zoom, VerrinConstants::CAMERA_START_POS);
    Step("Camera at zoom " + eng::format("{0:0.##}", zoom));
}

void GameManager::RegisterStaticEntitiesWithEntityManager() {
    // Both keys must be in the table, since at throws for a missing one and the start-up then
    // stops. A type with no entities on the map is fine: the inner loop simply does not run.
    const auto& types = VerrinConstants::entityTypes();
    for (const char* key : {"TYPE_INCUBATOR", "TYPE_MISSIONBIRD"})
        for (const auto& [id, entity] : _s.entityManager->GetEntitiesOfType(types.at(key), false))
            if (entity != nullptr) entity->UpdateData(true);
}

void GameManager::HandlePersistenceOnPreSave() {
    if (_small.mail != nullptr) _small.mail->CheckMailBox();
    // The zoom is copied into the settings before SaveState writes them; the other way round, the
    // saved value would lag one save behind. Without a camera the zoom loaded earlier is kept.
    if (_s.cameraManager != nullptr) _s.localSettings->ZoomLevel.SetValue(_s.cameraManager->GetZoomLevel());
    _s.localSettings->SaveState(true);
    eng::logInfo("updating all entity data");
    // Every record at once: one search of the creature list per entity made each save quadratic.
    std::vector<const VerrinGamePlatform::Data::EntityDataItem*> records;
    // RecordPlacement returns null for an entity with no record to hand over, and such an entity
    // is left out. The pointers are gathered first and used right after in one call, so the
    // records must not move in between.
    for (VerrinGamePlatform::Entities::GameEntity* entity : _s.entityManager->GetAllEntities())
        if (entity != nullptr)
            if (const auto* record = entity->RecordPlacement(false)) records.push_back(record);
    if (_s.playerInventory != nullptr) _s.playerInventory->UpdateCreatureRecords(records);
}

void GameManager::HandleDisplayServerError(ServerCommand& command) {
    // Without a dialog manager the command is left as it is and nothing is shown.
    if (_s.dialogManager != nullptr) _s.dialogManager->DisplayServerError(command);
}

void GameManager::HandleOnRestartWithoutLogoutRequired(ServerCommand&) {
    if (_s.dialogManager == nullptr) return;
    // The bottom buttons are opened before the dialog goes up, in the same order as on the reset
    // path.
    _s.interfaceLayer->OpenBottomButtons();
    EventBus* eventBus = _s.eventBus;
    // The event bus is the project's and outlives the dialog.
    _s.dialogManager->OpenRestartDialog([eventBus] { eventBus->FireEvent(GlobalEventType::RestartWithoutLogout); },
                                        "");
}

void GameManager::InitialiseResetSaveDataListeners() {
    _s.eventBus->AddListener(GlobalEventType::ResetSaveData,
                             eng::bind(this, &GameManager::HandleOnResetSaveDataRequired));
    // A reset reported while the game was loading came before the listener above existed, so no
    // event will arrive for it. The flag stands in for the event and is looked at once, right
    // after subscribing.
    if (_s.gameData->DataWipedPreloadGlissom) {
        // The handler reads the same flag to choose its path. Clearing it before this call would
        // send a reset found at loading down the path that wipes the buckets and restarts the
        // game.
        HandleOnResetSaveDataRequired();
        // Both flags: the server's report is answered once.
        _s.gameData->SetDataWipedPreload(false);
    }
}

void GameManager::HandleOnResetSaveDataRequired() {
    eng::logWarning("[GameManager] The save data was reset: the player is given " +
                    std::to_string(ResetSaveCompensationHC) + " HC");
    // Set, the flag means the save was lost before the scene was up, and play goes on with the new
    // balance. Unset, the reset comes during play, so the buckets still have to be cleared and the
    // game restarted. In both cases SetHC replaces the balance and does not add to it.
    if (_s.gameData->DataWipedPreloadGlissom) {
        // The save is already gone: the compensation is given now, with the next save, so a game killed
        // before the apology is pressed does not lose it; the apology only tells the player.
        _s.playerInventory->SetHC(ResetSaveCompensationHC);
        Step("Save reset while loading: HC set to " + std::to_string(ResetSaveCompensationHC));
        if (_s.dialogManager != nullptr) {
            // The button's action is empty because the balance is already set and no restart
            // follows on this path.
            _s.dialogManager->OpenResetSaveDataDialog(static_cast<int>(ResetSaveCompensationHC), [] {});
            Step("Save reset: the apology is up");
        }
        return;
    }
    _s.interfaceLayer->OpenBottomButtons();
    // The button's action holds a handle: pressed after this manager has gone, it does nothing.
    const eng::Ref<GameManager> self(*this);
    auto action = [self] {
        GameManager* manager = self.get();
        if (manager == nullptr) return;
        // A second press, or a second reset event with its own dialog, would otherwise clear the
        // buckets again and start another upload and restart. The mark is set before the work
        // begins, and nothing below takes it back.
        if (manager->_resetRunning) return;
        manager->_resetRunning = true;
        // The order matters: SetHC goes through OnSetHC into the player bucket, so clearing the
        // buckets after it could wipe the compensation as well.
        manager->_s.playerInventory->ClearUserBuckets();
        manager->_s.playerInventory->SetHC(ResetSaveCompensationHC);
        manager->Step("Save reset: HC set to " + std::to_string(ResetSaveCompensationHC) + ", restarting");
        // The upload takes time and the button's action cannot wait, so it runs as a task of this
        // manager and the action returns at once.
        Quorrel::Awaiting::Forget(manager->startTask(manager->ResetAndRestart()));
    };
    if (_s.dialogManager == nullptr) {
        // No dialog to ask through: the compensation is given as its one button would.
        action();
        return;
    }
    _s.dialogManager->OpenResetSaveDataDialog(static_cast<int>(ResetSaveCompensationHC), std::move(action));
    Step("Save reset: the apology is up");
}

eng::Task<> GameManager::ResetAndRestart() {
    // The reset is uploaded before the restart, so the restart's login, and every later one, finds it
    // rather than the old garden; an upload refused once sent has still left it in the local copy, with
    // its raised sequence, for the next login to choose.
    const bool uploaded = co_await _s.persistence->SaveDeliberatelyAsync(
        Gatewise::IPersistenceManager::DeliberateSave::Reset, destroyToken());
    if (!uploaded) eng::logWarning("[GameManager] The reset save was not uploaded; the local copy keeps it");
    // Fired whether or not the upload succeeded, so a player who is offline still gets the restart
    // instead of staying in the emptied garden.
    _s.eventBus->FireEvent(GlobalEventType::RestartWithoutLogout);
}

void GameManager::OnGetHC(std::int64_t& value) {
    // A balance the save has not stored yet reads as 0, so a new save needs no preparation before
    // it is read.
    value = _s.gameData->playerBucket.Inventory.fb.value_or(0);
}

void GameManager::OnSetHC(std::int64_t value) {
    // This changes the bucket in memory; it reaches the disk or the server with a later save.
    _s.gameData->playerBucket.Inventory.fb = value;
}

void GameManager::OnGetSC(std::int64_t& value) {
    value = _s.gameData->playerBucket.Inventory.hd.value_or(0);
}

void GameManager::OnSetSC(std::int64_t value) {
    _s.gameData->playerBucket.Inventory.hd = value;
}

void GameManager::OnScoreChanged(std::int32_t) {
    // The event's argument is ignored and the score is read from the inventory, so the public copy
    // matches the inventory's own figure whatever the argument stands for.
    _s.publicData->score = _s.playerInventory->Score();
    GrantBeeFlyOnUnlock();
}

std::int32_t GameManager::SocialScore() {
    // Handed to the inventory as a function and not as a number, so a social level that changes
    // later is picked up the next time the inventory asks.
    return _s.publicData->socialLevel;
}

eng::Task<> GameManager::CleanUpManagerAsync() {
    if (!IsInitialised() || _cleanedUp) co_return;
    // Set before the first await, so a second call made while this one is waiting returns at once
    // instead of cleaning the managers up twice.
    _cleanedUp = true;
    // Tracking is withdrawn before anything else goes.
    WithdrawTracking();
    co_await CleanupManagers();
    _s.eventBus->RemoveListener(GlobalEventType::ResetSaveData,
                                eng::bind(this, &GameManager::HandleOnResetSaveDataRequired));
    StopListeningForDataSharingConsent();
    // Removed only after CleanupManagers, so the handler is still subscribed when the tear-down
    // save is asked for in there.
    _s.persistence->OnPreSave.remove(eng::bind(this, &GameManager::HandlePersistenceOnPreSave));
    if (_s.loginCore != nullptr)
        _s.loginCore->OnRestartWithoutLogoutRequired.remove(
            eng::bind(this, &GameManager::HandleOnRestartWithoutLogoutRequired));
    Step("Game managers cleaned up");
}

template <class T, class F>
void GameManager::CleanUp(T* manager, const char* name, F&& cleanUp) {
    // A missing manager is passed over without a report line. The action comes as a callable
    // because the managers' clean-up methods differ in name, and it is not awaited, which is why
    // the menu controller's asynchronous clean-up is written out separately below.
    if (manager == nullptr) return;
    cleanUp(*manager);
    Step(std::string("Cleaned up: ") + name);
}

eng::Task<> GameManager::CleanupManagers() {
    CLog::Log("<<<<< GameManager CleanupManagers");
    _s.accountProvider->DataMigratedThisSession = false;
    _s.interfaceLayer->GameSceneLoaded = false;
    // With the hook gone, an exit prompt during the tear-down no longer starts a save of its own
    // beside the one asked for below.
    _s.interfaceLayer->OnGameExitPromptFired = nullptr;
    // Dropped before the inventory goes back to its defaults; otherwise the falling score could be
    // copied into the public data.
    _s.playerInventory->OnScoreChange.remove(eng::bind(this, &GameManager::OnScoreChanged));
    // Every listener of the message buses goes, whoever left it.
    MessagePost<>::Instance().ClearAllListens();
    // Each list of template arguments makes a separate bus with its own instance, so clearing one
    // leaves the others untouched. A bus with a new set of argument types needs its own call here.
    MessagePost<std::string>::Instance().ClearAllListens();
    MessagePost<int>::Instance().ClearAllListens();
    MessagePost<std::string, int>::Instance().ClearAllListens();
    MessagePost<std::string, std::string>::Instance().ClearAllListens();
    Step("Message buses cleared");
    CleanUpSoftGuidance();

    // The entities end with the scene, their records staying in the save.
    _miniEventPointsParticle.disconnect();
    CleanUp(_newsManager, "NewsManager", [](VerrinGamePlatform::Managers::NewsManager& m) { m.CleanUpManager(); });
    CleanUp(_s.miniEventManager, "MiniEventManager",
            [](VerrinGamePlatform::Managers::MiniEventManager& m) { m.CleanupManager(); });
    CleanUp(_shopOffers, "ShopOfferManager",
            [](VerrinGamePlatform::Managers::ShopOfferManager& m) { m.CleanupManager(); });
    CleanUp(_small.tutorials, "TutorialManager",
            [](VerrinGamePlatform::Tutorials::TutorialManager& m) { m.CleanupManager(); });
    CleanUp(_s.entityManager, "EntityManager", [](EntityManager& m) { m.CleanupManager(); });
    CleanUp(_s.shopManager, "ShopManager", [](VerrinGamePlatform::Managers::ShopManager& m) { m.CleanupManager(); });
    CleanUp(_s.expansionManager, "ExpansionManager", [](ExpansionManager& m) { m.CleanupManager(); });
    CleanUp(_s.decorationManager, "DecorationManager", [](DecorationManager& m) { m.CleanupManager(); });
    CleanUp(_s.gameEntityAnimator, "GameEntityAnimator", [](GameEntityAnimator& m) { m.CleanupManager(); });
    CleanUpLeaderboards();
    CleanUp(_s.coroutineManager, "CoroutineManager", [](Gatewise::CoroutineManager& m) { m.OnGamesceneDestroyed(); });
    // The progress since the last upload goes the save loop's way (an upload, or offline the local copy
    // with its raised sequence), which the next login's choice by save sequence reads; the save takes
    // the data now, before the inventory's tear-down takes it back to its defaults.
    Quorrel::Awaiting::Forget(
        _s.persistence->SaveDeliberatelyAsync(Gatewise::IPersistenceManager::DeliberateSave::TearDown));
    // Drops the hooks and the buckets.
    CleanUp(_s.playerInventory, "PlayerInventory", [](PlayerInventory& m) { m.CleanupManager(); });
    CleanUp(_s.mapManager, "MapManager", [](MapManager& m) { m.CleanupManager(); });
    CleanUp(_s.interfaceLayer, "StaticInterfaceLayer", [](StaticInterfaceLayer& m) { m.CleanUp(); });
    CleanUp(_s.missionManager, "MissionManager",
            [](VerrinGamePlatform::Managers::MissionManager& m) { m.CleanupManager(); });
    CleanUp(_privacy.rewardVideos, "RewardVideoManager",
            [](VerrinGamePlatform::Managers::RewardVideoManager& m) { m.CleanupManager(); });
    CleanUpCalendar();
    CleanUp(_s.creatureManager, "CreatureManager", [](CreatureManager& m) { m.CleanupManager(); });
    CleanUp(_s.roomManager, "RoomManager", [](RoomManager& m) { m.CleanupManager(); });
    CleanUp(_s.cameraManager, "CameraManager", [](CameraManager& m) { m.CleanupManager(); });
    CleanUpNotifications();
    CleanUpGoalsAndGifts();
    CleanUp(_s.orientationHandler, "OrientationHandler", [](OrientationHandler& m) { m.CleanupManager(); });
    CleanUp(_privacy.appRating, "AppRatingManager",
            [](VerrinGamePlatform::Managers::AppRatingManager& m) { m.CleanupManager(); });
    CleanUpStats();
    if (_s.menuSceneController != nullptr) {
        // Other main-thread work can run during this wait, when most managers above have already
        // been cleaned up. The final steps below come after it, so the menus are gone before the
        // touches are destroyed.
        co_await _s.menuSceneController->CleanupManager();
        Step("Cleaned up: MenuSceneController");
    }
    if (_s.touchManager != nullptr) _s.touchManager->DestroyTouches();
    // The list is reached through a static accessor and can outlive the scene, so errors gathered
    // in this one would otherwise still be there in the next.
    Stagehold::ServerConstants::deserialisationErrors().clear();
    if (_s.serverCommandListener != nullptr)
        _s.serverCommandListener->OnRequiresNoisyRetry.remove(eng::bind(this, &GameManager::HandleDisplayServerError));
    QuietenMusic();
}

}  // namespace Glissom::Managers
