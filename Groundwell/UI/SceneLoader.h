#pragma once
// The scene loader: a component that the foundation installer puts on a new, persistent scene object
// named "SceneLoader". Which interface scenes it loaded, which of them go when the main scene changes,
// and which main scene it made active are kept per engine (process-wide state: they outlive the
// component and a restart of the game), and describe only scenes loaded through a loader.
//
// Its operations keep the component by handle across frames; one still running when the component is
// freed ends as canceled at its next step. Main thread only.
#include <string>
#include <vector>

#include "Groundwell/Interfaces/ISceneLoader.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"

namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}

namespace Quorrel::Groundwell::UI {

class SceneLoader : public eng::Component, public Interfaces::ISceneLoader {
public:
    // The interface scenes loaded through the loader and not yet unloaded, in load order.
    static std::vector<std::string>& _loadedUiScenes();
    // The interface scenes to unload when the main scene changes.
    static std::vector<std::string>& _autoUnloadUiScenes();
    // The main scene that a loader made active (or the active scene when the first loader was made).
    static std::string& _activeScene();

    // Before a main scene is loaded.
    eng::Multicast<> OnSceneUnloading;

    using Inject = eng::Deps<eng::Optional<Managers::Analytics::AnalyticsManager>>;
    // The analytics front when one is bound, else null; it must outlive the loader or be taken back
    // with Init(nullptr) first (the installer does so when it frees the loader).
    void Init(Managers::Analytics::AnalyticsManager* analyticsManager) {
        _analyticsManager = analyticsManager;
    }

    // Whether each view handed out is logged as the analytics event "{view type}_Loaded" (with an
    // analytics front bound).
    bool LogAnalyticOnSceneLoad() const override { return _logAnalyticOnSceneLoad; }
    void SetLogAnalyticOnSceneLoad(bool value) override { _logAnalyticOnSceneLoad = value; }
    bool IsCurrentMainScene(const std::string& sceneName) const override;
    bool IsUILoaded(const std::string& uiScene) const override;
    eng::Task<> LoadMainSceneAsync(std::string sceneName) override;
    using Interfaces::ISceneLoader::LoadUISceneAsync;
    eng::Task<eng::Ref<eng::Component>> LoadUISceneAsync(std::string uiScene, bool autoUnloadOnSceneChange,
                                                         Interfaces::ViewQuery query) override;
    eng::Task<> UnloadAllScenesAndReloadScene(std::string sceneName) override;
    eng::Task<> UnloadUIAsync(std::string uiScene, Interfaces::IView* view) override;
    eng::Task<> SwitchMainScene(std::string newScene) override;

    // The name of the engine's active scene.
    std::string CurrentScene() const;

protected:
    void onCreate() override;

private:
    static eng::Task<> SwitchMainSceneRoutine(eng::Ref<SceneLoader> self, std::string newScene);
    static eng::Task<> LoadMainSceneRoutine(eng::Ref<SceneLoader> self, std::string sceneName);
    static eng::Task<> UnloadAllRoutine(eng::Ref<SceneLoader> self, std::string sceneName);
    static eng::Task<eng::Ref<eng::Component>> LoadUISceneRoutine(eng::Ref<SceneLoader> self,
                                                                  std::string uiScene,
                                                                  bool autoUnloadOnSceneChange,
                                                                  Interfaces::ViewQuery query);
    static eng::Task<> UnloadUIRoutine(std::string uiScene, eng::Task<> cleanup);
    // Unloads every auto-unload interface scene at once and waits for all.
    static eng::Task<> AutoUnloadUiScenes(eng::Ref<SceneLoader> self);
    // The loader after a wait; canceled when it was freed meanwhile.
    static SceneLoader& Alive(const eng::Ref<SceneLoader>& self);

    bool _logAnalyticOnSceneLoad = false;
    Managers::Analytics::AnalyticsManager* _analyticsManager = nullptr;
};

}  // namespace Quorrel::Groundwell::UI
