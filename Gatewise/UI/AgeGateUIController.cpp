/*
 * Loads the age-gate result scene on demand, finds its view and passes results to it. Showing and
 * unloading run as tasks that are also tied to the controller's lifetime token. The found view is
 * cached for later calls, and a loading flag lets overlapping requests share one load. Unloading
 * hides the view and forgets it before the scene goes.
 */
#include "Gatewise/UI/AgeGateUIController.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <utility>

#include "Gatewise/UI/AgeGateResultView.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/TaskCancelAwaiter.h"
#include "services/AgeGating/AgeGateResult.h"

namespace Quorrel::Gatewise::AgeGating {

using Quorrel::AgeGating::AgeGateResult;
using Quorrel::AgeGating::AgeGateResultView;

namespace {

// Empty text counts as blank, since all_of is true for an empty range. The unsigned char parameter
// matters because isspace is undefined for negative values other than EOF.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The named scene when it is loaded and not unloading, else null.
eng::Scene* LoadedScene(const std::string& name) {
    eng::Scene* scene = eng::engine().sceneDirector().findScene(name);
    return scene != nullptr && scene->isLoaded() ? scene : nullptr;
}

}  // namespace

AgeGateUIController::AgeGateUIController(std::string sceneName) : _sceneName(std::move(sceneName)) {}

AgeGateUIController::~AgeGateUIController() {
    // The routines use members across their waits, so work still pending is cancelled when the
    // controller goes.
    _lifetime.cancel();
}

eng::Task<> AgeGateUIController::ShowAsync(const AgeGateResult& result, std::function<void()> onRetry,
                                           eng::CancelToken cancellationToken) {
    // The routine keeps its own copy of the result.
    eng::Task<> task = ShowRoutine(result, std::move(onRetry), cancellationToken);
    task.endWith(_lifetime.token());
    return task;
}

// Taking the result by value matters because the caller's object may be gone by the time the scene
// has loaded.
eng::Task<> AgeGateUIController::ShowRoutine(AgeGateResult result, std::function<void()> onRetry,
                                             eng::CancelToken token) {
    eng::Ref<AgeGateResultView> view = co_await GetOrLoadViewAsync(token);
    if (!view) {
        eng::logError("Age gate blocked startup, but no AgeGateResultView could be loaded.");
        co_return;
    }
    view->ShowResult(result, std::move(onRetry));
}

void AgeGateUIController::Hide() {
    // Without a cached view there is nothing to hide, and no load is started for it.
    if (AgeGateResultView* view = _resultView.get()) view->Hide();
}

eng::Task<> AgeGateUIController::UnloadAsync(eng::CancelToken cancellationToken) {
    eng::Task<> task = UnloadRoutine(cancellationToken);
    task.endWith(_lifetime.token());
    return task;
}

eng::Task<> AgeGateUIController::UnloadRoutine(eng::CancelToken token) {
    // Hide works through _resultView, so it must run before the reference is cleared.
    Hide();
    _resultView = nullptr;
    // A scene that is not loaded counts as already unloaded, and the task simply completes.
    if (_sceneName.empty() || LoadedScene(_sceneName) == nullptr) co_return;
    std::optional<eng::SceneOperation> unload = eng::engine().sceneDirector().unload(_sceneName);
    if (!unload) co_return;
    eng::Task<> done = unload->task();
    co_await eng::withCancel(done, token);
}

eng::Task<eng::Ref<AgeGateResultView>> AgeGateUIController::GetOrLoadViewAsync(eng::CancelToken token) {
    if (_resultView) co_return _resultView;
    // The scene may already be loaded without this controller having cached its view. If it holds
    // no view the answer is empty, and ShowRoutine logs that.
    if (eng::Scene* scene = LoadedScene(_sceneName)) {
        _resultView = FindView(scene);
        co_return _resultView;
    }
    // A second request during a load waits for the first instead of loading the scene twice. The
    // wait also ends when that load fails, so the shared view may be empty.
    if (_isLoading) {
        std::function<bool()> loaded = [this] { return !_isLoading; };
        co_await eng::waitUntil(loaded, token);
        co_return _resultView;
    }
    if (IsBlank(_sceneName)) {
        eng::logError("No age-gate result scene name has been configured.");
        co_return nullptr;
    }
    _isLoading = true;
    // The destructor lowers the flag on each way out, including a failed load or a cancelled wait;
    // otherwise later requests would wait on a load that is no longer running. On success
    // _resultView is set before the flag falls, so waiters find it.
    struct ClearLoading {
        bool* flag;
        ~ClearLoading() { *flag = false; }
    } clear{&_isLoading};
    std::optional<eng::SceneOperation> load = eng::engine().sceneDirector().load(_sceneName);
    if (!load) {
        eng::logError("Failed to load age-gate scene: " + _sceneName);
        co_return nullptr;
    }
    eng::Task<> loading = load->task();
    co_await eng::withCancel(loading, token);
    // The scene is looked up afresh after the wait, and FindView accepts null if it is not there.
    _resultView = FindView(LoadedScene(_sceneName));
    if (!_resultView)
        eng::logError("Could not find AgeGateResultView in age-gate scene '" + _sceneName + "'.");
    co_return _resultView;
}

AgeGateResultView* AgeGateUIController::FindView(const eng::Scene* scene) {
    if (scene == nullptr || !scene->isLoaded()) return nullptr;
    // Roots are searched in order and the first view found wins.
    for (const auto& root : scene->rootObjects())
        if (auto* view = root->getComponentInChildren<AgeGateResultView>(true)) return view;
    return nullptr;
}

}  // namespace Quorrel::Gatewise::AgeGating
