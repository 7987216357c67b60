#pragma once
// The game scene's conductor: when its component starts it brings the game up in one fixed order,
// and on a restart it takes the game down again (its IGameManager side). The garden's own managers (the
// world, the creatures, the interface's menus and HUD) are not built yet, so the sequence starts what
// exists, in its place in the order:
//
//   the data-wipe check; "<<<<< GameManager START"; "EnterGameScene" to analytics; the game database;
//   the offline misc values; the player inventory's currency and grant hooks, its score mirror, the
//   save's buckets and the social score; the HC balance report and the debug time offset; the
//   language strings; the player's score and day; the save-reset listener; the device's local settings;
//   the camera at its saved zoom; the save loop; the interface layer's curtain and its
//   game-scene-loaded flag; the last game start time; and, 5 s later, one more save.
//
// Without the garden, the egg and butterfly grants keep what the player was given as saved records
// in storage (no egg slot is free and the forest holds no one), and count them in the collection. With
// no dialogs yet, a save reset compensates the player at once, as the apology's one button would; its
// upload is awaited before the restart. The clean-up saves the progress the save loop's way before the
// inventory's tear-down, so the next login's choice by save sequence finds it.
//
// Made as a component of the game scene and injected from the scene's container, whose objects
// outlive it. Its start-up is a task bound to the component's life; the hooks it installs hold a
// handle to it, so a hook fired after it is gone does nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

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
class StaticInterfaceLayer;
}
namespace VerrinGamePlatform::Data {
class EntityDataItem;
class Reference;
class VerrinLocalSettingsData;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Managers {
class BuffManager;
class ICollectionManager;
class MiscManager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::Animation {
class GameEntityAnimator;
}

namespace Glissom::Managers {

class GameManager : public eng::Component, public VerrinGamePlatform::SceneManagement::IGameManager {
public:
    using PlayerInventory = VerrinGamePlatform::Managers::PlayerInventory;
    using Reference = VerrinGamePlatform::Data::Reference;
    using MiscManager = VerrinGamePlatform::Managers::MiscManager;
    using ICollectionManager = VerrinGamePlatform::Managers::ICollectionManager;
    using StaticInterfaceLayer = VerrinGamePlatform::UI::StaticInterfaceLayer;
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

    // The deferred save's wait after the sequence, in game seconds.
    static constexpr double DeferredSaveDelay = 5.0;
    // The hard currency a player whose save was reset is given (the balance is set to it).
    static constexpr std::int64_t ResetSaveCompensationHC = 10;

    using Inject =
        eng::Deps<Gatewise::IMasterCancellation&, Gatewise::IPersistenceManager&, GlissomAccountProvider&,
                  GlissomGameData&, GlissomPublicData&, PlayerInventory&, Reference&, MiscManager&,
                  AnalyticsManager&, ILocalisationProvider&, TimeManager&, StaticInterfaceLayer&, EventBus&,
                  VerrinLocalSettingsData&, eng::Optional<ICollectionManager>, eng::Optional<TouchManager>,
                  eng::Optional<CameraManager>, eng::Optional<BuffManager>, eng::Optional<GameEntityAnimator>>;
    void Init(Gatewise::IMasterCancellation& masterCancellation, Gatewise::IPersistenceManager& persistence,
              GlissomAccountProvider& accountProvider, GlissomGameData& gameData,
              GlissomPublicData& publicData, PlayerInventory& playerInventory, Reference& reference,
              MiscManager& miscManager, AnalyticsManager& analytics, ILocalisationProvider& localisation,
              TimeManager& timeManager, StaticInterfaceLayer& interfaceLayer, EventBus& eventBus,
              VerrinLocalSettingsData& localSettings, ICollectionManager* collectionManager,
              TouchManager* touchManager, CameraManager* cameraManager, BuffManager* buffManager = nullptr,
              GameEntityAnimator* gameEntityAnimator = nullptr);

    // Gives the manager its services from the container (its Init); throws when one is missing.
    void InjectFrom(eng::Container& container);

    // Told each step of the start-up and clean-up as it is done (the headless game prints them).
    std::function<void(const std::string&)> report;

    // Whether Init has run, the sequence has run to its end, and the deferred save was started.
    bool IsInitialised() const { return _playerInventory != nullptr; }
    bool HasStarted() const { return _started; }
    bool HasStartedDeferredSave() const { return _deferredSaveStarted; }
    // Ended early by a wiped save that the persistence manager could not use.
    bool StoppedForDataWipe() const { return _stoppedForDataWipe; }

    eng::Task<> CleanUpManagerAsync() override;

    // The grants the player inventory calls.
    void OnGetEgg(const std::string& itemID);
    void OnGetButterfly(const std::string& speciesID, std::int32_t level);
    // The save was reset: a save found wiped while it loaded keeps its defaults and gets the
    // compensation; otherwise the buckets go back to their defaults, the compensation is set, the reset
    // save is uploaded and, once that has ended, the game restarts without logging out.
    void HandleOnResetSaveDataRequired();

protected:
    void onStart() override;

private:
    eng::Task<> StartUp();
    void InstallInventoryHooks();
    void InitialiseResetSaveDataListeners();
    eng::Task<> UploadResetAndRestart();
    void StartCamera();
    // Before every save: the camera's zoom goes into the local settings, written at once.
    void HandlePersistenceOnPreSave();
    void CleanupManagers();
    bool HasDataWipeOccured();
    // A new saved record of the kind as the world's creator makes it, with a new creature id, not yet
    // placed anywhere.
    VerrinGamePlatform::Data::EntityDataItem NewRecord(const char* typeKey, const std::string& speciesID,
                                                       float x, float y, float z);
    // Into the storage bucket, as storing a record that is in no garden does; the save is queued.
    void StoreRecord(VerrinGamePlatform::Data::EntityDataItem record);
    void Step(const std::string& line) const;
    void OnGetHC(std::int64_t& value);
    void OnSetHC(std::int64_t value);
    void OnGetSC(std::int64_t& value);
    void OnSetSC(std::int64_t value);
    void OnScoreChanged(std::int32_t score);
    std::int32_t SocialScore();

    Gatewise::IMasterCancellation* _masterCancellation = nullptr;
    Gatewise::IPersistenceManager* _persistence = nullptr;
    GlissomAccountProvider* _accountProvider = nullptr;
    GlissomGameData* _gameData = nullptr;
    GlissomPublicData* _publicData = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    Reference* _reference = nullptr;
    MiscManager* _miscManager = nullptr;
    AnalyticsManager* _analytics = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    TimeManager* _timeManager = nullptr;
    StaticInterfaceLayer* _interfaceLayer = nullptr;
    ICollectionManager* _collectionManager = nullptr;
    TouchManager* _touchManager = nullptr;
    EventBus* _eventBus = nullptr;
    VerrinLocalSettingsData* _localSettings = nullptr;
    CameraManager* _cameraManager = nullptr;
    BuffManager* _buffManager = nullptr;
    GameEntityAnimator* _gameEntityAnimator = nullptr;

    bool _started = false;
    bool _deferredSaveStarted = false;
    bool _stoppedForDataWipe = false;
    bool _cleanedUp = false;
};

}  // namespace Glissom::Managers
