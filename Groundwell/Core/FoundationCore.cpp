#include "Groundwell/Core/FoundationCore.h"

#include <exception>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/FoundationCoreView.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "platform-server/Constants.h"

namespace Quorrel::Groundwell::Core {

FoundationCore::~FoundationCore() {
    // Ends every operation where it waits, before the members it reaches go.
    _lifetime.cancel();
    if (_serverConstants && Stagehold::Constants::Injected() == _serverConstants)
        Stagehold::Constants::InjectServerConstantsOfGame(nullptr);
}

void FoundationCore::Init(Interfaces::ISceneLoader& sceneLoader,
                          Localisation::ILocalisationProvider& localisationProvider,
                          Stagehold::ServerConstants& serverConstants,
                          Data::FoundationUserData& foundationUserData,
                          Managers::Analytics::AnalyticsManager& analyticsManager) {
    _sceneLoader = &sceneLoader;
    _localisationProvider = &localisationProvider;
    _foundationUserData = &foundationUserData;
    _analyticsManager = &analyticsManager;
    // The server library reads its settings through this from now on.
    _serverConstants = &serverConstants;
    Stagehold::Constants::InjectServerConstantsOfGame(&serverConstants);
}

eng::Task<> FoundationCore::InitialiseAsync(eng::CancelToken token) {
    eng::Task<> task = InitialiseRoutine(std::move(token));
    task.endWith(_lifetime.token());
    return task;
}

eng::Task<> FoundationCore::StartGame(eng::CancelToken token) {
    eng::Task<> task = StartGameRoutine(std::move(token));
    task.endWith(_lifetime.token());
    return task;
}

eng::Task<eng::Ref<FoundationCoreView>> FoundationCore::GetOrCreateFoundationCoreView(
    eng::CancelToken token) {
    eng::Task<eng::Ref<FoundationCoreView>> task = GetOrCreateRoutine(std::move(token));
    task.endWith(_lifetime.token());
    return task;
}

eng::Task<> FoundationCore::InitialiseRoutine(eng::CancelToken token) {
    if (!_relaysSubscribed) {
        eng::Ref<FoundationCoreView> view = co_await GetOrCreateFoundationCoreView(token);
        // Two first callers both get here; the settings file and the relays are set up once.
        if (!_relaysSubscribed) {
            FoundationCoreView* coreView = view.get();
            // Only a view freed since its load ended leaves nothing to relay; nothing is marked set up.
            if (!coreView) throw eng::OperationCanceledException();
            _relaysSubscribed = true;
            _coreView = view;
            _foundationUserData->LoadState();
            _foundationUserData->SetLoadComplete();
            // Replacing a connection ends the earlier one, so a handler is never doubled.
            _focusConnection =
                coreView->OnAppFocusChange.connect([this](bool isFocused) { OnAppFocusChange(isFocused); });
            _pauseConnection = coreView->OnGamePause.connect([this] { OnGamePause(); });
        }
    }
    _localisationProvider->LoadSystemStrings();
}

eng::Task<> FoundationCore::StartGameRoutine(eng::CancelToken token) {
    Log::CLog::Log("FoundationCore.StartGame() <<<");
    co_await _localisationProvider->LoadLanguageStrings(token, false);
    _isRunning = true;
}

eng::Task<eng::Ref<FoundationCoreView>> FoundationCore::GetOrCreateRoutine(eng::CancelToken token) {
    if (!_isLoading && !_isLoaded) {
        _viewLoad = LoadCoreView();
        _viewLoad.endWith(_lifetime.token());
    }
    // Later callers wait here for the first caller's load; the token cancels only this wait.
    co_await eng::waitUntil([this] { return _isLoaded || !_isLoading; }, token);
    // The load failed or was canceled: each waiter ends as it did, and a later call loads anew.
    if (!_isLoaded) co_await _viewLoad;
    if (!_coreView) {
        token.throwIfCancellationRequested();
        throw eng::InvalidOperationException("Failed to find FoundationCoreView in \"FoundationCoreView\"!");
    }
    co_return _coreView;
}

eng::Task<> FoundationCore::LoadCoreView() {
    _isLoading = true;
    try {
        _coreView =
            co_await _sceneLoader->LoadUISceneAsync<FoundationCoreView>(FoundationCoreView::SceneName, false);
    } catch (...) {
        // Left set, every later caller would wait for a load that never ends.
        _isLoading = false;
        throw;
    }
    _isLoading = false;
    _isLoaded = true;
}

void FoundationCore::OnGamePause() {
    _analyticsManager->LogEvent("GameEnteredBackground");
}

}  // namespace Quorrel::Groundwell::Core
