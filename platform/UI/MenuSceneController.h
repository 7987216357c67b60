#pragma once
// Owns the menu and dialog scenes of the game scene: maps a menu key to its interface scene (the
// platform constants' menus table), loads the scene once, keeps its view in a cache for as long as the
// game scene lives, shows it again from the cache, hides or unloads it, and broadcasts OnMenuEnabled and
// OnMenuDisabled with the key on the text message bus.
//
// Three public busy flags tell the interface root what is under way: LoadingScene from a load request
// until the view is handed over, MenuLoadingLockActive until the root has animated the new menu in
// (cleared here on the cached path and on every failure), MenuUnLoadingLockActive while an unload runs.
// A request that fails (a key without a row, a menu whose scene is not built, a key not cached on
// unloading, a loader that throws) is logged and clears every flag it set, so the next request works; an
// unload of a key not cached ends its task with std::out_of_range, hiding and broadcasting nothing.
//
// One per game scene, bound by the scene's installer; its coroutines end with it. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace eng {
class Container;
class SceneObject;
}
namespace Quorrel::Groundwell {
class TouchManager;
}
namespace Quorrel::Groundwell::Interfaces {
class ISceneLoader;
}
namespace Quorrel::Groundwell::UI {
class UIViewBase;
}
namespace VerrinGamePlatform::Managers {
class PlayerInventory;
}

namespace VerrinGamePlatform::UI {

class MenuSceneController {
public:
    using ISceneLoader = Quorrel::Groundwell::Interfaces::ISceneLoader;
    using UIViewBase = Quorrel::Groundwell::UI::UIViewBase;
    using PlayerInventory = Managers::PlayerInventory;
    using TouchManager = Quorrel::Groundwell::TouchManager;
    using OnSceneLoaded = std::function<void(eng::SceneObject&)>;

    using Inject = eng::Deps<ISceneLoader&, eng::Optional<PlayerInventory>, eng::Optional<TouchManager>>;

    MenuSceneController() = default;
    MenuSceneController(const MenuSceneController&) = delete;
    MenuSceneController& operator=(const MenuSceneController&) = delete;
    ~MenuSceneController();

    void Init(ISceneLoader& sceneLoader, PlayerInventory* playerInventory, TouchManager* touchManager = nullptr);
    // The game scene's container, which the menu scenes' own containers are children of, for as long as
    // this controller lives.
    void SetSceneContainer(eng::Container* container);

    bool LoadingScene = false;
    bool MenuLoadingLockActive = false;
    bool MenuUnLoadingLockActive = false;

    // Starts LoadMenuSceneAsync without waiting; its failure is logged. A cached menu is shown, and
    // onSceneLoaded called, before this returns.
    void LoadMenuScene(const std::string& sceneName, OnSceneLoaded onSceneLoaded);
    eng::Task<> LoadMenuSceneAsync(std::string sceneName, OnSceneLoaded onSceneLoaded);
    // Hides the cached menu (destroy false) or unloads its scene and forgets it; std::out_of_range for a
    // key not cached.
    eng::Task<> UnloadMenuScene(std::string sceneName, bool destroy);
    eng::Task<> UnloadAllMenuScenes();
    eng::Task<> DestroyAllMenuScenes();
    // Hides every cached menu and empties the cache (the scenes go with the game scene).
    eng::Task<> CleanupManager();

    // True with the view when the key is cached and its object is active itself.
    bool IsMenuShowing(const std::string& menuName, UIViewBase** menuView = nullptr) const;
    // The key whose cached view is the platform view on the object; none when not cached.
    std::optional<std::string> GetMenuSceneName(const eng::SceneObject* menuScene) const;
    std::size_t CachedCount() const { return _menuScenes.size(); }

    // Registers the builders of the menu and dialog scenes built by code, each where its name is free.
    static void RegisterMenuScenes();

private:
    using Entry = std::pair<std::string, eng::Ref<UIViewBase>>;
    Entry* Find(const std::string& key);
    const Entry* Find(const std::string& key) const;
    eng::Task<> Load(std::string sceneName, OnSceneLoaded onSceneLoaded);
    eng::Task<> Unload(std::string sceneName, bool destroy);
    eng::Task<> UnloadEach(std::vector<std::string> keys, bool destroy);
    eng::Task<> Cleanup();
    // The touch manager's interface ray casters follow each change of the loaded interface.
    void RefreshRaycasters();
    template <class T>
    eng::Task<T> Bound(eng::Task<T> task) {
        task.endWith(_lifetime.token());
        return task;
    }

    ISceneLoader* _sceneLoader = nullptr;
    eng::Container* _sceneContainer = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    eng::Ref<TouchManager> _touchManager;
    // The cache in the order the keys were first loaded.
    std::vector<Entry> _menuScenes;
    eng::CancelSource _lifetime;
};

}  // namespace VerrinGamePlatform::UI
