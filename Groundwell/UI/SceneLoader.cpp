#include "Groundwell/UI/SceneLoader.h"

#include "Groundwell/Analytics/AnalyticsManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Groundwell/Core/CLog.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/WhenAll.h"
#include "engine/Text/ArgumentException.h"

namespace Quorrel::Groundwell::UI {

namespace {

struct SceneLoaderLists {
    std::vector<std::string> loadedUiScenes;
    std::vector<std::string> autoUnloadUiScenes;
    std::string activeScene;
};

SceneLoaderLists& lists() {
    return eng::engine().state().get<SceneLoaderLists>();
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Takes out the first entry of that name, as a list's Remove does.
void removeFirst(std::vector<std::string>& names, const std::string& name) {
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) names.erase(it);
}

eng::SceneOperation loadAdditive(const std::string& sceneName) {
    std::optional<eng::SceneOperation> op =
        eng::engine().sceneDirector().load(sceneName, eng::SceneLoadMode::Additive);
    if (!op)
        throw eng::ArgumentException("The scene '" + sceneName + "' cannot be loaded: it is not registered.");
    return *op;
}

}  // namespace

std::vector<std::string>& SceneLoader::_loadedUiScenes() {
    return lists().loadedUiScenes;
}

std::vector<std::string>& SceneLoader::_autoUnloadUiScenes() {
    return lists().autoUnloadUiScenes;
}

std::string& SceneLoader::_activeScene() {
    return lists().activeScene;
}

void SceneLoader::onCreate() {
    if (_activeScene().empty()) _activeScene() = eng::engine().activeScene().name();
}

SceneLoader& SceneLoader::Alive(const eng::Ref<SceneLoader>& self) {
    SceneLoader* loader = self.get();
    if (!loader) throw eng::OperationCanceledException();
    return *loader;
}

bool SceneLoader::IsCurrentMainScene(const std::string& sceneName) const {
    return eng::engine().activeScene().name() == sceneName;
}

bool SceneLoader::IsUILoaded(const std::string& uiScene) const {
    return contains(_loadedUiScenes(), uiScene);
}

std::string SceneLoader::CurrentScene() const {
    return eng::engine().activeScene().name();
}

eng::Task<> SceneLoader::SwitchMainScene(std::string newScene) {
    return SwitchMainSceneRoutine(eng::Ref<SceneLoader>(this), std::move(newScene));
}

eng::Task<> SceneLoader::SwitchMainSceneRoutine(eng::Ref<SceneLoader> self, std::string newScene) {
    eng::Scene& active = eng::engine().activeScene();
    if (active.name() == newScene) co_return;
    eng::SceneDirector& director = eng::engine().sceneDirector();
    // The engine keeps one scene loaded besides the persistent one: when the main scene is the only one
    // (the first scene, at start), it stays beside the new main scene rather than being refused.
    if (active.name() == _activeScene() && !director.isLastLoaded(active)) {
        std::optional<eng::SceneOperation> unload = director.unload(active);
        if (unload) co_await *unload;
    }
    eng::Task<> load = Alive(self).LoadMainSceneAsync(std::move(newScene));
    co_await load;
}

eng::Task<> SceneLoader::LoadMainSceneAsync(std::string sceneName) {
    return LoadMainSceneRoutine(eng::Ref<SceneLoader>(this), std::move(sceneName));
}

eng::Task<> SceneLoader::LoadMainSceneRoutine(eng::Ref<SceneLoader> self, std::string sceneName) {
    Log::CLog::Log("Loading Scene " + sceneName);
    Alive(self).OnSceneUnloading();
    eng::Task<> autoUnload = AutoUnloadUiScenes(self);
    co_await autoUnload;
    eng::SceneOperation load = loadAdditive(sceneName);
    co_await load;
    SceneLoader& loader = Alive(self);
    if (eng::Scene* scene = eng::engine().sceneDirector().findScene(sceneName))
        eng::engine().setActiveScene(*scene);
    _activeScene() = sceneName;
    loader.OnSceneLoaded(sceneName);
}

eng::Task<> SceneLoader::UnloadAllScenesAndReloadScene(std::string sceneName) {
    return UnloadAllRoutine(eng::Ref<SceneLoader>(this), std::move(sceneName));
}

eng::Task<> SceneLoader::UnloadAllRoutine(eng::Ref<SceneLoader> self, std::string sceneName) {
    Log::CLog::Log("Unloading all scenes then reloading " + sceneName);
    eng::Task<> autoUnload = AutoUnloadUiScenes(self);
    co_await autoUnload;
    eng::Task<> load = Alive(self).LoadMainSceneAsync(std::move(sceneName));
    co_await load;
}

eng::Task<> SceneLoader::AutoUnloadUiScenes(eng::Ref<SceneLoader> self) {
    const std::vector<std::string> names = _autoUnloadUiScenes();
    std::vector<eng::Task<>> unloads;
    unloads.reserve(names.size());
    SceneLoader& loader = Alive(self);
    for (const auto& name : names) unloads.push_back(loader.UnloadUIAsync(name, nullptr));
    eng::Task<> all = eng::whenAll(std::move(unloads));
    co_await all;
}

eng::Task<eng::Ref<eng::Component>> SceneLoader::LoadUISceneAsync(std::string uiScene,
                                                                  bool autoUnloadOnSceneChange,
                                                                  Interfaces::ViewQuery query) {
    return LoadUISceneRoutine(eng::Ref<SceneLoader>(this), std::move(uiScene), autoUnloadOnSceneChange,
                              std::move(query));
}

eng::Task<eng::Ref<eng::Component>> SceneLoader::LoadUISceneRoutine(eng::Ref<SceneLoader> self,
                                                                    std::string uiScene,
                                                                    bool autoUnloadOnSceneChange,
                                                                    Interfaces::ViewQuery query) {
    // Checked before the wait: two calls for one new scene both load it.
    const bool isNew = !contains(_loadedUiScenes(), uiScene);
    if (isNew) {
        eng::SceneOperation load = loadAdditive(uiScene);
        co_await load;
        _loadedUiScenes().push_back(uiScene);
        if (autoUnloadOnSceneChange) _autoUnloadUiScenes().push_back(uiScene);
    }
    SceneLoader& loader = Alive(self);
    if (eng::Scene* scene = eng::engine().sceneDirector().findScene(uiScene)) {
        for (const auto& root : scene->rootObjects()) {
            eng::Component* view = query.find ? query.find(*root) : nullptr;
            if (!view) continue;
            eng::Ref<eng::Component> found(view);
            if (isNew) loader.OnUISceneLoaded(uiScene);
            if (loader._analyticsManager && loader._logAnalyticOnSceneLoad)
                loader._analyticsManager->LogEvent(query.typeName + "_Loaded");
            co_return found;
        }
    }
    eng::logWarning("Unable to find UI Scene object at path " + uiScene);
    co_return eng::Ref<eng::Component>();
}

eng::Task<> SceneLoader::UnloadUIAsync(std::string uiScene, Interfaces::IView* view) {
    if (!contains(_loadedUiScenes(), uiScene)) return eng::completedTask();
    // The view is asked now, within this call; only its task is awaited.
    eng::Task<> cleanup = view ? view->CleanupSelf() : eng::completedTask();
    return UnloadUIRoutine(std::move(uiScene), std::move(cleanup));
}

eng::Task<> SceneLoader::UnloadUIRoutine(std::string uiScene, eng::Task<> cleanup) {
    co_await cleanup;
    removeFirst(_loadedUiScenes(), uiScene);
    removeFirst(_autoUnloadUiScenes(), uiScene);
    std::optional<eng::SceneOperation> unload = eng::engine().sceneDirector().unload(uiScene);
    if (unload) co_await *unload;
}

}  // namespace Quorrel::Groundwell::UI
