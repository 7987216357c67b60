#pragma once
// The game scene's conductor: when its component starts it brings the game up in one fixed order,
// and on a restart it takes the game down again (its IGameManager side). Many of the garden's managers
// (the map's markers, creatures, tutorials, the shop, missions, the HUD's layers)
// are not built yet, so the sequence starts what exists, each in its place in the order; a later
// manager takes its place between the steps named here:
//
//   the data-wipe check (the recovery menu when the save stays broken); the server-error and restart
//   prompts; "<<<<< GameManager START"; "EnterGameScene" to analytics; the game database; the forest;
//   the offline misc values; the entity animator; the rooms; the pre-save handler, the exit prompt
//   and the currency and grant hooks; the language strings; the score mirror; the save's buckets and
//   the social score; the HC balance report and the debug time offset; the buffs, storage, the special
//   creatures and their grant hook, abilities;
//   the map; the summoning slots, the player's score and day; the save-reset listener; the device's local
//   settings; the camera at its saved zoom; the static entities' records; the incubator's egg slot;
//   gameLoadSequence 1; the saved open expansions; the decorations; the orientation; the save loop;
//   the ray casters;
//   the random seed; the set tracking and the bottom bar; the waiting creatures back on their slots; the
//   creature theming events; the curtain, the
//   button bars and the game-scene-loaded flag; the top-left layer and the buff column; the connect-account menu for an unconfirmed e-mail; a
//   migration's HC payout; the last game start time; the garden's leaves and dust; and, 5 s later, one
//   more save.
//
// A step that throws ends the sequence there: the error is logged as an exception, which raises the
// start-up error dialog, and what is done stays done. A cancellation (a restart meanwhile) ends it
// quietly.
//
// Without the garden, the egg and butterfly grants keep what the player was given as saved records
// in storage (no egg slot is free and the forest holds no one), and count them in the collection. A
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
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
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
class ExpansionManager;
class ForestManager;
class MapManager;
class MiscManager;
class OrientationHandler;
class PlayerInventory;
class RoomManager;
class StorageManager;
class SummonManager;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::Animation {
class GameEntityAnimator;
}
namespace VerrinGamePlatform::Managers {
class CalendarManager;
class StatsManager;
}  // namespace VerrinGamePlatform::Managers
namespace Quorrel::Audio {
class IAudioController;
}

namespace Glissom::Managers {
class GameMarkerManager;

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

    // The grants the player inventory calls.
    void OnGetEgg(const std::string& itemID);
    void OnGetButterfly(const std::string& speciesID, std::int32_t level);
    // A special creature granted (the creature manager's added event): the bees and the bee-fly come into
    // the garden; a glowbug comes when none is owned or stored, into an empty egg slot, or into storage
    // when no slot is free; a stored one's timer is over.
    void AddOnGetCreature(std::string itemID);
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
    // Starts the top-left layer (its debug table still empty) and then the buff column.
    void InitialiseTopLeftButtons();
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
    // A new saved record of the kind as the world's creator makes it, with a new creature id, not yet
    // placed anywhere.
    VerrinGamePlatform::Data::EntityDataItem NewRecord(const char* typeKey, const std::string& speciesID,
                                                       float x, float y, float z);
    // Into the storage bucket, as storing a record that is in no garden does; the save is queued.
    void StoreRecord(VerrinGamePlatform::Data::EntityDataItem record);
    void OnGetGlowbug(const std::string& speciesID);
    void PlaceNewGlowbug(const std::string& speciesID);
    void Step(const std::string& line) const;
    void OnGetHC(std::int64_t& value);
    void OnSetHC(std::int64_t value);
    void OnGetSC(std::int64_t& value);
    void OnSetSC(std::int64_t value);
    void OnScoreChanged(std::int32_t score);
    std::int32_t SocialScore();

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
        VerrinGamePlatform::Managers::StatsManager* stats = nullptr;
    };
    void InjectSmallManagersFrom(eng::Container& container);
    void StartGoals();
    void StartCalendarAndGifts();
    void StartLeaderboards();
    void StartMusic();
    void StartStats();
    void CleanUpLeaderboards();
    void CleanUpCalendar();
    void CleanUpGoalsAndGifts();
    void CleanUpStats();
    void QuietenMusic();
    void HandleMusicOnPediaClaimed(std::string id);
    void HandleMusicCue(std::string id);
    eng::Routine MusicVariation();

    SmallManagers _small;
    float lastAwakeness = 0.0f;
    float lastMusicChangeTimestamp = -1000.0f;
    bool musicEventStarted = false;
    std::optional<int> _lastBaseSelection;
    // ---- end of the small managers and the adaptive music ----

    Services _s;

    bool _started = false;
    bool _deferredSaveStarted = false;
    bool _stoppedForDataWipe = false;
    bool _stoppedByError = false;
    bool _cleanedUp = false;
    // A reset's upload and restart is under way: a second press or event starts no other.
    bool _resetRunning = false;
};

}  // namespace Glissom::Managers
