#pragma once
// The foundation's bootstrap object: the start-up flow awaits InitialiseAsync (the persistent view
// "FoundationCoreView", the settings file, the core string tables) and later StartGame (the game string
// tables). It relays the view's focus changes and logs "GameEnteredBackground" on each pause.
//
// A plain object, bound once by the foundation installer; Init hands the server constants asset to
// Stagehold::Constants, which reads it until this object goes. Its operations keep it across frames only
// through its own lifetime token: when it is freed, a running operation ends where it waits (never
// resumed) and its task ends canceled. Main thread only.
#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "platform-server/Fwd.h"

namespace Quorrel::Groundwell::Core {

class FoundationCoreView;

class FoundationCore {
public:
    FoundationCore() = default;
    FoundationCore(const FoundationCore&) = delete;
    FoundationCore& operator=(const FoundationCore&) = delete;
    ~FoundationCore();

    eng::Multicast<bool> OnAppFocusChange;

    using Inject = eng::Deps<Interfaces::ISceneLoader&, Localisation::ILocalisationProvider&,
                             Stagehold::ServerConstants&, Data::FoundationUserData&,
                             Managers::Analytics::AnalyticsManager&>;
    // The services must outlive this object (the container that made it keeps them).
    void Init(Interfaces::ISceneLoader& sceneLoader,
              Localisation::ILocalisationProvider& localisationProvider,
              Stagehold::ServerConstants& serverConstants, Data::FoundationUserData& foundationUserData,
              Managers::Analytics::AnalyticsManager& analyticsManager);

    bool IsCoreRunning() const { return _isRunning; }

    eng::Task<> InitialiseAsync(eng::CancelToken token);
    eng::Task<> StartGame(eng::CancelToken token);
    // Loads the view's scene once; callers arriving during the load wait for its result.
    eng::Task<eng::Ref<FoundationCoreView>> GetOrCreateFoundationCoreView(eng::CancelToken token);

private:
    eng::Task<> InitialiseRoutine(eng::CancelToken token);
    eng::Task<> StartGameRoutine(eng::CancelToken token);
    eng::Task<eng::Ref<FoundationCoreView>> GetOrCreateRoutine(eng::CancelToken token);
    // One attempt at the scene load; _isLoading is cleared however it ends.
    eng::Task<> LoadCoreView();
    void OnGamePause();

    Interfaces::ISceneLoader* _sceneLoader = nullptr;
    Localisation::ILocalisationProvider* _localisationProvider = nullptr;
    Managers::Analytics::AnalyticsManager* _analyticsManager = nullptr;
    bool _isLoading = false;
    bool _isLoaded = false;
    bool _isRunning = false;
    Data::FoundationUserData* _foundationUserData = nullptr;
    eng::Ref<FoundationCoreView> _coreView;
    Stagehold::ServerConstants* _serverConstants = nullptr;

    // The view scene's load under way or last ended, which the waiting callers read the outcome of.
    eng::Task<> _viewLoad;
    // The settings file loaded and the view's events relayed (once, for two first callers).
    bool _relaysSubscribed = false;

    eng::Connection _focusConnection;
    eng::Connection _pauseConnection;
    // Canceled when this object goes; every operation's coroutine is bound to it.
    eng::CancelSource _lifetime;
};

}  // namespace Quorrel::Groundwell::Core
