#pragma once
// The game scene's conductor: when its component starts it brings the game up in one fixed order,
// and on a restart it takes the game down again (its IGameManager side). Some of the garden's managers
// (tutorials, the shop, missions) are not built yet, so the sequence starts what exists, each in its
// place in the order; a later manager takes its place between the steps named here:
//
//   the data-wipe check (the recovery menu when the save stays broken); the server-error and restart
//   prompts; "<<<<< GameManager START"; after a migration the dialog lock and the converted display
//   picture; the privacy policy handed to analytics; "EnterGameScene" to analytics; the game database;
//   the forest; the offline misc values; the entity animator; the rooms; the pre-save handler, the exit
//   prompt and the currency and grant hooks; the language strings; the score mirror; the save's buckets
//   and the social score; the HC balance report and the debug time offset; the buffs, storage, the
//   special creatures and their grant hook, abilities; the map; the social points; the book's, player
//   support's and the friends screen's actions; the summoning slots; the local reminders; the player's
//   score and day; the save-reset listener; the device's local settings; the camera at its saved zoom;
//   the static entities' records; the incubator's egg slot; gameLoadSequence 1; the saved open
//   expansions; the goals; the decorations; a migration's decorations; the spawn pools; the hints; the
//   calendar and the gifts; the orientation; the save loop; the older mini event's final reward; the mini events
//   (their manager's start, told whether this start migrated legacy data); the leaderboards; the
//   data-sharing consent; the rating prompt; the ray casters; the random seed; the set tracking and
//   the bottom bar; the waiting creatures back on their slots; the creature theming events; the
//   curtain, the button bars and the game-scene-loaded flag; the top-left layer with its debug table and
//   the buff column; the connect-account menu for an unconfirmed e-mail; the post-migration dialogs;
//   the music and ambience; the statistics; a migration's HC payout; the last game start time; the
//   garden's leaves and dust; the rewarded ads and videos; the perfected sets told to the goals when
//   asked; and, 5 s later, one more save.
//
// A step that throws ends the sequence there: the error is logged as an exception, which raises the
// start-up error dialog, and what is done stays done. A cancellation (a restart meanwhile) ends it
// quietly.
//
// The grants (eggs, butterflies, special creatures) go into the garden where it has room for them,
// else into storage, and count them in the collection (see the grants' block below). A
// save found wiped while it loaded is compensated at once and the apology tells the player; a reset
// asked for in play opens the apology, whose button clears the buckets, compensates the player and
// uploads the reset save before the restart. The clean-up saves the progress the save
// loop's way before the inventory's tear-down, so the next login's choice by save sequence finds it;
// the entities it cleans leave their records in the save.
//
// Made as a component of the game scene and injected from the scene's container, whose objects
// outlive it. Its start-up is a task bound to the component's life; the hooks it installs hold a
// handle to it, so a hook fired after it is gone does nothing. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/Core/Privacy/PrivacyVendorPolicy.h"
#include "Gatewise/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "platform/Fwd.h"
#include "platform/SceneManagement/IGameManager.h"

namespace eng {
class Container;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell {
class CameraManager;
class TouchManager;
}  // namespace Quorrel::Groundwell
namespace Quorrel::Groundwell::Core::Events {
class EventBus;
}
namespace Gatewise {
class IPersistenceManager;
}
namespace Glissom::Data::Server {
class GlissomAccountProvider;
class GlissomGameData;
class GlissomPublicData;
}  // namespace Glissom::Data::Server
namespace VerrinGamePlatform::UI {
class BottomButtonsLayerTemplate;
class DialogManager;
class MenuSceneController;
class StaticInterfaceLayer;
class TopLeftButtonsLayerTemplate;
class TopRightItemsContainer;
}  // namespace VerrinGamePlatform::UI
namespace Quorrel::Forgewright {
class BuildConfiguration;
}
namespace VerrinGamePlatform::Data {
class EntityDataItem;
class Reference;
class VerrinLocalSettingsData;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Managers {
class AbilityManager;
class BuffManager;
class CollectionManager;
class DecorationManager;
class CreatureManager;
class EntityManager;
class EntitySpawnManager;
class ExpansionManager;
class ForestManager;
class MapManager;
class MiniEventManager;
class MiscManager;
class MissionManager;
class OrientationHandler;
class PlayerInventory;
class RoomManager;
class SocialPointsManager;
class NewsManager;
class ShopManager;
class StorageManager;
class SummonManager;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::Animation {
class GameEntityAnimator;
}
// The outside services that privacy reaches.
namespace Quorrel::Ads {
class IAdsManager;
}
namespace Quorrel::Singular {
class SingularController;
}
namespace VerrinGamePlatform::Managers {
class AppRatingManager;
class FacebookManager;
class RewardVideoManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Managers {
class CalendarManager;
class EventManager;
class IAPListener;
class ShopPurchaseManager;
class StatsManager;
class MailManager;
class ShopOfferManager;
class SoftGuidanceManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Tutorials {
class TutorialManager;
}
namespace Quorrel::Audio {
class IAudioController;
}

namespace Quorrel::Zendesk {
class ZendeskManager;
}
namespace Stagehold {
class IPlatformServer;
}

namespace Glissom::Managers {
class GameAbilityManager;
class GameMarkerManager;
class GameNotificationManager;
class GameSpawnManager;

class GameParticleManager;
class GameGiftManager;
class GameGoalsManager;
class GameLeaderBoardManager;

class GameManager : public eng::Component, public VerrinGamePlatform::SceneManagement::IGameManager {
public:
    using PlayerInventory = VerrinGamePlatform::Managers::PlayerInventory;
    using Reference = VerrinGamePlatform::Data::Reference;
    using MiscManager = VerrinGamePlatform::Managers::MiscManager;
    using CollectionManager = VerrinGamePlatform::Managers::CollectionManager;
    using CreatureManager = VerrinGamePlatform::Managers::CreatureManager;
    using EntityManager = VerrinGamePlatform::Managers::EntityManager;
    using ForestManager = VerrinGamePlatform::Managers::ForestManager;
    using MapManager = VerrinGamePlatform::Managers::MapManager;
    using OrientationHandler = VerrinGamePlatform::Managers::OrientationHandler;
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using SummonManager = VerrinGamePlatform::Managers::SummonManager;
    using StorageManager = VerrinGamePlatform::Managers::StorageManager;
    using ExpansionManager = VerrinGamePlatform::Managers::ExpansionManager;
    using DecorationManager = VerrinGamePlatform::Managers::DecorationManager;
    using AbilityManager = VerrinGamePlatform::Managers::AbilityManager;
    using StaticInterfaceLayer = VerrinGamePlatform::UI::StaticInterfaceLayer;
    using DialogManager = VerrinGamePlatform::UI::DialogManager;
    using MenuSceneController = VerrinGamePlatform::UI::MenuSceneController;
    using GlissomAccountProvider = Data::Server::GlissomAccountProvider;
    using GlissomGameData = Data::Server::GlissomGameData;
    using GlissomPublicData = Data::Server::GlissomPublicData;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using TouchManager = Quorrel::Groundwell::TouchManager;
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using CameraManager = Quorrel::Groundwell::CameraManager;
    using GameEntityAnimator = VerrinGamePlatform::Animation::GameEntityAnimator;
    using VerrinLocalSettingsData = VerrinGamePlatform::Data::VerrinLocalSettingsData;
    using BuffManager = VerrinGamePlatform::Managers::BuffManager;
    using ServerCommand = Stagehold::ServerCommands::ServerCommand;
    using ServerCommandListener = Stagehold::ServerCommands::ServerCommandListener;

    // The deferred save's wait after the sequence, in game seconds.
    static constexpr double DeferredSaveDelay = 5.0;
    // The hard currency a player whose save was reset is given (the balance is set to it).
    static constexpr std::int64_t ResetSaveCompensationHC = 10;
    // The menu opened when the persistence manager's reloads left the save broken.
    static constexpr const char* DataWipeRecoveryMenu = "DATA_WIPE_RECOVERY";

    // The services of the scene's container and the project's. The managers the headless scene may go
    // without are optional; the map and the orientation handler are components of scene objects the
    // scene may lack, and storage, the expansions and the effects need the map's scene, so InjectFrom
    // looks them up apart.
    struct Services {
        Gatewise::IMasterCancellation* masterCancellation = nullptr;
        Gatewise::IPersistenceManager* persistence = nullptr;
        GlissomAccountProvider* accountProvider = nullptr;
        GlissomGameData* gameData = nullptr;
        GlissomPublicData* publicData = nullptr;
        PlayerInventory* playerInventory = nullptr;
        Reference* reference = nullptr;
        MiscManager* miscManager = nullptr;
        AnalyticsManager* analytics = nullptr;
        ILocalisationProvider* localisation = nullptr;
        TimeManager* timeManager = nullptr;
        StaticInterfaceLayer* interfaceLayer = nullptr;
        EventBus* eventBus = nullptr;
        VerrinLocalSettingsData* localSettings = nullptr;
        EntityManager* entityManager = nullptr;
        CollectionManager* collectionManager = nullptr;
        TouchManager* touchManager = nullptr;
        CameraManager* cameraManager = nullptr;
        BuffManager* buffManager = nullptr;
        AbilityManager* abilityManager = nullptr;
        GameEntityAnimator* gameEntityAnimator = nullptr;
        ForestManager* forestManager = nullptr;
        RoomManager* roomManager = nullptr;
        SummonManager* summonManager = nullptr;
        DialogManager* dialogManager = nullptr;
        MenuSceneController* menuSceneController = nullptr;
        Gatewise::CoroutineManager* coroutineManager = nullptr;
        Gatewise::LoginCore* loginCore = nullptr;
        ServerCommandListener* serverCommandListener = nullptr;
        MapManager* mapManager = nullptr;
        OrientationHandler* orientationHandler = nullptr;
        StorageManager* storageManager = nullptr;
        ExpansionManager* expansionManager = nullptr;
        DecorationManager* decorationManager = nullptr;
        GameParticleManager* particleManager = nullptr;
        Glissom::Managers::GameMarkerManager* markerManager = nullptr;
        // The heads-up display's top-left layer and buff column, components the scene may lack, and the
        // build whose number the settings screen shows.
        VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate* topLeftButtons = nullptr;
        VerrinGamePlatform::UI::TopRightItemsContainer* topRightItems = nullptr;
        Quorrel::Forgewright::BuildConfiguration* buildConfiguration = nullptr;
        CreatureManager* creatureManager = nullptr;
        VerrinGamePlatform::UI::BottomButtonsLayerTemplate* bottomButtons = nullptr;
        VerrinGamePlatform::Managers::MiniEventManager* miniEventManager = nullptr;
        VerrinGamePlatform::Managers::MissionManager* missionManager = nullptr;
        // The game's ability catalogue, which starts the ability registry with its callbacks.
        Glissom::Managers::GameAbilityManager* abilityCatalogue = nullptr;
        VerrinGamePlatform::Managers::ShopManager* shopManager = nullptr;
    };

    using Inject =
        eng::Deps<Gatewise::IMasterCancellation&, Gatewise::IPersistenceManager&, GlissomAccountProvider&,
                  GlissomGameData&, GlissomPublicData&, PlayerInventory&, Reference&, MiscManager&,
                  AnalyticsManager&, ILocalisationProvider&, TimeManager&, StaticInterfaceLayer&, EventBus&,
                  VerrinLocalSettingsData&, EntityManager&, eng::Optional<CollectionManager>,
                  eng::Optional<TouchManager>, eng::Optional<CameraManager>, eng::Optional<BuffManager>,
                  eng::Optional<AbilityManager>, eng::Optional<GameEntityAnimator>, eng::Optional<ForestManager>,
                  eng::Optional<RoomManager>, eng::Optional<SummonManager>, eng::Optional<DialogManager>,
                  eng::Optional<MenuSceneController>, eng::Optional<Gatewise::CoroutineManager>,
                  eng::Optional<Gatewise::LoginCore>, eng::Optional<ServerCommandListener>>;
    void Init(Gatewise::IMasterCancellation& masterCancellation, Gatewise::IPersistenceManager& persistence,
              GlissomAccountProvider& accountProvider, GlissomGameData& gameData,
              GlissomPublicData& publicData, PlayerInventory& playerInventory, Reference& reference,
              MiscManager& miscManager, AnalyticsManager& analytics, ILocalisationProvider& localisation,
              TimeManager& timeManager, StaticInterfaceLayer& interfaceLayer, EventBus& eventBus,
              VerrinLocalSettingsData& localSettings, EntityManager& entityManager,
              CollectionManager* collectionManager, TouchManager* touchManager, CameraManager* cameraManager,
              BuffManager* buffManager, AbilityManager* abilityManager, GameEntityAnimator* gameEntityAnimator,
              ForestManager* forestManager, RoomManager* roomManager, SummonManager* summonManager,
              DialogManager* dialogManager, MenuSceneController* menuSceneController,
              Gatewise::CoroutineManager* coroutineManager, Gatewise::LoginCore* loginCore,
              ServerCommandListener* serverCommandListener);

    // Gives the manager its services from the container (its Init, then the scene objects' map and
    // orientation handler, storage, the expansions and the effects where the scene has them); throws when
    // a required one is missing.
    void InjectFrom(eng::Container& container);

    // Told each step of the start-up and clean-up as it is done (the headless game prints them).
    std::function<void(const std::string&)> report;

    // Whether Init has run, the sequence has run to its end, and the deferred save was started.
    bool IsInitialised() const { return _s.playerInventory != nullptr; }
    bool HasStarted() const { return _started; }
    bool HasStartedDeferredSave() const { return _deferredSaveStarted; }
    // Ended early by a wiped save that the persistence manager could not use.
    bool StoppedForDataWipe() const { return _stoppedForDataWipe; }
    // Ended early by a step that threw.
    bool StoppedByError() const { return _stoppedByError; }

    eng::Task<> CleanUpManagerAsync() override;

    // The save was reset: the apology opens with the compensation. Found wiped while the save loaded,
    // the balance is set at once, so a kill before the press keeps it; otherwise the bottom bar comes
    // back first, and the button sets the
    // buckets back to their defaults and the balance, uploads the reset save and, once that has ended,
    // restarts without logging out. Each press runs it once.
    void HandleOnResetSaveDataRequired();
    // The prompts of a server command: its error dialog, whose close retries it; the restart dialog,
    // whose button restarts without logging out.
    void HandleDisplayServerError(ServerCommand& command);
    void HandleOnRestartWithoutLogoutRequired(ServerCommand& command);

protected:
    void onStart() override;

private:
    eng::Task<> RunStartUp();
    eng::Task<> StartUp();
    void InstallServerPrompts();
    void InstallInventoryHooks();
    void InitialiseResetSaveDataListeners();
    eng::Task<> ResetAndRestart();
    void StartCamera();
    // The incubator's and the mission bird's records go into the save.
    void RegisterStaticEntitiesWithEntityManager();
    // Before every save: the camera's zoom goes into the local settings, written at once; then every
    // live entity writes its state into its record.
    void HandlePersistenceOnPreSave();
    void HandleOnDataWipeRecoveryFailed();
    eng::Task<> CleanupManagers();
    // Runs one manager's clean-up and reports it; an absent manager is skipped.
    template <class T, class F>
    void CleanUp(T* manager, const char* name, F&& cleanUp);
    bool HasDataWipeOccured();
    void Step(const std::string& line) const;
    void OnGetHC(std::int64_t& value);
    void OnSetHC(std::int64_t value);
    void OnGetSC(std::int64_t& value);
    void OnSetSC(std::int64_t value);
    void OnScoreChanged(std::int32_t score);
    std::int32_t SocialScore();

    // ---- Spawns and local notifications (GameManagerNotifications.cpp) ----
    // The scene's spawn and notification managers, where the game scene binds them.
    void InjectSpawnsAndNotifications(eng::Container& container);
    // After the summoning slots: the notifications follow the focus from here on.
    void StartNotifications();
    // After the expansions and decorations: the spawn pools' items, the saved flowers and the timer.
    void StartSpawns();
    void CleanUpNotifications();
    GameSpawnManager* _spawnManager = nullptr;
    GameNotificationManager* _notificationManager = nullptr;
    // ---- The small managers and the adaptive music (GameManagerMusic.cpp) ----
    // The goals, calendar, gifts, leaderboards and statistics start and clean at their steps. The music
    // follows how awake the forest is (the share of its eggs, caterpillars, butterflies, pupae and
    // pollen flowers that are ready) and the score, recomputed on the garden's ready messages, on the
    // first book claim (which also starts the music for a player who had none) and once 20 to 60 s after
    // the start; nothing runs per frame.
public:
    // What the audio runtime is sent for an awakeness and a score: "baseSelection" (none leaves it as it
    // is) and the seven layers "volume01" to "volume07", which add up to `total`.
    struct MusicLayers {
        std::optional<int> baseSelection;
        std::array<float, 7> layers{};
        float total = 0.0f;
    };
    static MusicLayers MusicLayersFor(float awakeness, std::int32_t score);
    // ratio x 5 rounded half to even, at least 1; none for a ratio of 0 or less.
    static std::optional<int> BaseSelectionFor(float ratio);
    // Ready ones among the live eggs, fake eggs, caterpillars (ready only in the incubator),
    // butterflies, pupae and pollen flowers; 0 when there are none.
    float CalculateForestAwakenessLevels() const;
    // A negative awakeness is computed now.
    void CalculateAudioMusicAndAmbienceLayers(float awakeness);
    void RegisterModifyMusicVarationLevels();
    float LastAwakeness() const { return lastAwakeness; }
    float LastMusicChangeTimestamp() const { return lastMusicChangeTimestamp; }
    std::optional<int> LastBaseSelection() const { return _lastBaseSelection; }
    bool MusicEventStarted() const { return musicEventStarted; }

private:
    struct SmallManagers {
        Quorrel::Audio::IAudioController* audio = nullptr;
        GameGoalsManager* goals = nullptr;
        GameLeaderBoardManager* leaderboards = nullptr;
        GameGiftManager* gifts = nullptr;
        VerrinGamePlatform::Managers::CalendarManager* calendar = nullptr;
        VerrinGamePlatform::Managers::EventManager* events = nullptr;
        VerrinGamePlatform::Managers::StatsManager* stats = nullptr;
        VerrinGamePlatform::Managers::MailManager* mail = nullptr;
        VerrinGamePlatform::Managers::SoftGuidanceManager* hints = nullptr;
        VerrinGamePlatform::Tutorials::TutorialManager* tutorials = nullptr;
    };
    void InjectSmallManagersFrom(eng::Container& container);
    void StartGoals();
    void StartCalendarAndGifts();
    // The set events' rows load early, not waited for (GameManagerMusic.cpp).
    void StartSetEvents(eng::CancelToken token);
    // The bottom bar's calendar badge and countdown, on the calendar's answers.
    void SetCalendarHooks();
    void StartLeaderboards();
    void StartMusic();
    void StartStats();
    // The store purchasing client, started with the shop's product ids (GameManagerStore.cpp).
    void StartStore();
    void CleanUpLeaderboards();
    void CleanUpCalendar();
    void CleanUpGoalsAndGifts();
    void CleanUpStats();
    // The garden's hints, after the spawns and before the calendar (GameManagerHints.cpp).
    void StartSoftGuidance();
    void CleanUpSoftGuidance();
    void QuietenMusic();
    void HandleMusicOnPediaClaimed(std::string id);
    void HandleMusicCue(std::string id);
    eng::Routine MusicCueAtFrameEnd();
    eng::Routine MusicVariation();

    // ---- The pop-up offers (GameManagerShopOffers.cpp) ----
    // Started after the mini events (none run in a start that migrated the save); the top-left layer's
    // offer icon follows them.
    void StartShopOffers();
    void SetShopOfferHooks();
    VerrinGamePlatform::Managers::ShopOfferManager* _shopOffers = nullptr;

    SmallManagers _small;
    VerrinGamePlatform::Managers::IAPListener* _iapListener = nullptr;
    VerrinGamePlatform::Managers::ShopPurchaseManager* _shopPurchaseManager = nullptr;
    eng::Connection _storeInitialised;
    float lastAwakeness = 0.0f;
    float lastMusicChangeTimestamp = -1000.0f;
    bool musicEventStarted = false;
    std::optional<int> _lastBaseSelection;
    // The frame's music cues, answered once at its end.
    eng::RoutineHandle _musicCue;
    // ---- end of the small managers and the adaptive music ----

    Services _s;

public:
    // ---- Grants, the interface's action tables and the debug table (GameManagerGrants.cpp) ----
    //
    // A gifted egg goes into a random empty egg slot, ready to hatch, while the forest is below its cap,
    // else into storage with its timer over. A granted butterfly joins the garden, or storage as a gift
    // when the forest is full. A glowbug readies the owned ones of its species and finishes the stored
    // ones' timers; with none, a new one takes the lowest free egg slot facing left (else right), or
    // storage when none faces either way. A grant lands in one place only: the creature list or storage.
    using ActionsByName = std::map<std::string, std::function<void()>>;

    void OnGetEgg(const std::string& itemID);
    void OnGetButterfly(const std::string& speciesID, std::int32_t level);
    // A special creature granted (the creature manager's added event), by the item's category.
    void AddOnGetCreature(std::string itemID);
    void OnGetBumbleBee(const std::string& speciesID);
    void OnGetCarpenterBee(const std::string& speciesID);
    void OnGetBeeFly(const std::string& speciesID);
    // Once started, a player whose score has reached the bee-fly's unlock and who keeps none (in the
    // garden or in storage) is given one; the save is queued.
    void GrantBeeFlyOnUnlock();
    void OnGetGlowbug(const std::string& speciesID);
    // The mini-event points over a completed order, on the interface's layer.
    void FireMiniEventGamePointsParticle(eng::Vector3 position, int points);
    // The debug table the top-left layer hands the settings screen: only the entries whose kinds and
    // managers this scene has.
    ActionsByName BuildDebugTable();

    // The glowbug tutorial step after which a glowbug may be made ready to collect.
    static constexpr const char* GlowbugUnlockTutorial = "unlockGlowbug";
    // The support ticket's address for a player who gave none.
    static constexpr const char* SupportPlaceholderEmail = "no-email@example.com";

private:
    void InitialiseMenuBookActions();
    // Player support's ticket fields, language, relay credentials and last-seen reply hooks, then its
    // start and reply check, neither awaited; nothing without a support manager.
    void InitialiseZendeskMenuActions();
    void InitialiseFriendsMenuActions();
    // Starts the top-left layer with the debug table and then the buff column.
    void InitialiseTopLeftButtons();
    // A new saved record of the kind, with a new creature id, for a scene without the world's creator.
    VerrinGamePlatform::Data::EntityDataItem NewRecord(const char* typeKey, const std::string& speciesID,
                                                       float x, float y, float z);
    // Into storage as data only: through the storage manager, whose cache is the working copy, or into
    // the bucket where the scene has none; the save is queued.
    void StoreRecord(const VerrinGamePlatform::Data::EntityDataItem& record, bool gifted);
    // The creature list's record made by the last creation, when the creation added one.
    std::optional<VerrinGamePlatform::Data::EntityDataItem> AddedCreature(std::size_t countBefore);
    void PlaceNewGlowbug(const std::string& speciesID);
    // A glowbug's fill over (its record's stamp 0, kept in the creature list), once its tutorial is done.
    void ResetGlowbugReadyToYield(const std::string& guid, bool startTimer);
    // A butterfly of the species at the camera's start, counted as matured.
    void SpawnDebugButterfly(const std::string& speciesID);
    bool HasKind(const char* typeKey) const;

    VerrinGamePlatform::Managers::EntitySpawnManager* _spawnPools = nullptr;
    // The completed orders' points fly from where the order was served.
    eng::Connection _miniEventPointsParticle;
    Quorrel::Zendesk::ZendeskManager* _zendeskManager = nullptr;
    Stagehold::IPlatformServer* _platformServer = nullptr;

public:
    // ---- Legacy migration (GameManagerMigration.cpp) ----
    // What the start-up finishes for a player moved over from the older client, beside the save's own
    // conversion at login: the converted display picture to the server, event decorations for fully
    // grown butterflies, the social milestones' rewards, the running mini event's final reward, the
    // post-migration dialogs and the perfected sets told to the goals. The decorations owed are marked
    // in the save by the login and cleared as they are granted, in the same save: a restart or a kill
    // before the next save finds them still owed and grants them once, a later start grants nothing.
    //
    // The public data's migrated flag; handed to the social points and the rating prompt.
    bool HasDataBeenMigratedAction();
    // The social milestone's reward for a migrated player: its item and count; no item and 0 for an
    // index the table lacks.
    std::pair<std::string, std::int32_t> ConvertSocialMilestoneRewards(std::int32_t socialIndex);
    // One event decoration per fully grown butterfly, saved or stored, for its species' ability; with
    // addTier3Decors only where the decoration's set has its tier 3 claimed. A species or decoration
    // that cannot be found grants nothing for that butterfly, logged.
    void ConvertButterflyAblitiesToDecors(bool addTier3Decors);
    // While the older mini event still runs, the current event's final reward takes the first place of
    // the kept rewards' last list; an event that has ended, or lists that are missing, change nothing.
    void CheckMigratatedMiniEventData();
    // After a migration at this start: the timed post-migration dialog, then, when decorations were
    // converted, the dialog that counts them, once.
    void HandleNewsAndPostLoadDialogs();
    // Every perfected set is told to the goals again.
    void CheckToFixPerfectedSetGoalData();
    void SaveNewDPIfChanged();
    std::int32_t ConvertedDecorationCount() const { return _convertedDecorationCount; }
    // The localised texts and the post-migration dialog's lock.
    static constexpr const char* PostMigrationMessageKey = "POST_MIGRATION_MESSAGE";
    static constexpr const char* DecorConversionTextKey = "MIGRATION_DECOR_CONVERSION_TEXT";
    static constexpr float PostMigrationDialogLock = 12.0f;

private:
    void InjectMigrationFrom(eng::Container& container);
    // The social points from the public data, with the migration's functions.
    void StartSocialPoints();
    // The decorations a migration at this start or the account provider's request asks for.
    void ConvertLegacyDecorations();
    void PostMigrationAction();
    void ShowDecorConversionDialog();

    // ---- News (GameManagerNews.cpp) ----
    // The news fetched once per game scene; the top-left layer's shelf mark follows it.
    void InjectNewsFrom(eng::Container& container);
    void StartNews();
    VerrinGamePlatform::Managers::NewsManager* _newsManager = nullptr;

    std::int32_t _convertedDecorationCount = 0;
    Stagehold::ServerCommands::IServerCommandFactory* _serverCommandFactory = nullptr;
    VerrinGamePlatform::Managers::SocialPointsManager* _socialPointsManager = nullptr;
    // ---- end of legacy migration ----

private:
    bool _started = false;
    bool _deferredSaveStarted = false;
    bool _stoppedForDataWipe = false;
    bool _stoppedByError = false;
    bool _cleanedUp = false;
    // A reset's upload and restart is under way: a second press or event starts no other.
    bool _resetRunning = false;

    // ---- Privacy, data sharing, outside services and the rating prompt (GameManagerPrivacy.cpp) ----
    // The player's privacy choices reach analytics, attribution, ads, rewarded videos and the social SDK
    // here: the vendor policy from the stored consents, applied at start-up and at each change of the
    // data-sharing consent; attribution, ads and rewarded videos each started at most once per scene, and
    // only when the consent and the consent-management state allow (a refusal leaves a later change free
    // to start it); tracking withdrawn first at clean-up. The rating prompt's two triggers listen by
    // handle and are taken off at the rating manager's clean-up; a migrated player gets neither.
public:
    using PrivacyVendorPolicy = Gatewise::Privacy::PrivacyVendorPolicy;

    // The services privacy reaches; each may be missing from the scene.
    struct PrivacyServices {
        Quorrel::Singular::SingularController* singular = nullptr;
        VerrinGamePlatform::Managers::FacebookManager* facebook = nullptr;
        Quorrel::Ads::IAdsManager* ads = nullptr;
        VerrinGamePlatform::Managers::RewardVideoManager* rewardVideos = nullptr;
        VerrinGamePlatform::Managers::AppRatingManager* appRating = nullptr;
    };

    PrivacyVendorPolicy CurrentPrivacyPolicy() const;
    void ApplyAnalyticsPolicy(const PrivacyVendorPolicy& policy);
    static bool IsDataSharingAllowedByAgeGate();
    static bool CalculateEffectiveDataSharing(bool stored);
    void EnsureSingularInitialised();
    void ApplyDataSharingConsent(bool allowSharing, bool isUserInitiated,
                                 std::optional<bool> userChoice = std::nullopt);
    void EnsureAdsInitialised(bool effectiveAllowSharing);
    void ScheduleRewardVideoInitialisationIfAllowed();
    // The event bus's consent events, and what both run.
    void HandleDataSharingConsentGiven();
    void HandleDataSharingConsentRevoked();
    void HandleDataSharingConsentChanged(bool requested);
    // The rating manager's two triggers.
    void OnPromptNotShown();
    void OnPromptShown();

    bool IsSingularInitialised() const { return _isSingularInitialised; }
    bool AreAdsInitialised() const { return _areAdsInitialised; }
    bool IsRewardVideoInitialisationScheduled() const { return _rewardVideoInitialisationScheduled; }

private:
    void InjectPrivacyServices(eng::Container& container);
    // The start-up's steps: listening for consent changes; the stored consent applied (attribution
    // started when it is effective); the rating manager's start; the ads and rewarded videos.
    void ListenForDataSharingConsent();
    void StartDataSharing();
    void StartAppRating();
    void StartAdsAndRewardVideos();
    // The clean-up's: tracking withdrawn before anything goes; the consent listeners taken off.
    void WithdrawTracking();
    void StopListeningForDataSharingConsent();
    // The local user's data came from the legacy game.
    bool PrivacyDataMigrated();
    void OnRatingEntityFed(std::string guid);
    void OnRatingScoreChanged(std::int32_t score);

    PrivacyServices _privacy;
    bool _isSingularInitialised = false;
    bool _areAdsInitialised = false;
    bool _rewardVideoInitialisationScheduled = false;
};

}  // namespace Glissom::Managers
