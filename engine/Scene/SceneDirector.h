#pragma once
// Scenes built by code and registered by name, loaded and unloaded over frames, and the queries over the
// loaded scenes. Owned by the Engine (Engine::sceneDirector()); main thread only.
//
// A load asked for in one frame runs its builder at the hand-over step of a later frame (the next one,
// unless setLoadFrames asks for more), so a load never completes within the call. An unload frees the
// scene at the end of the frame (Engine::unloadScene) and completes at the next hand-over step. Unloading
// the active scene first makes the first other loaded scene active. A Switch load makes its scene active
// once built and unloads every other scene but the persistent one at the end of that frame; objects moved
// to the persistent scene (keepAcrossLoads) survive every load.
//
// Builders receive the new scene and make its objects there (Scene::createObject), not in the active scene.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene/ComponentCensus.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneLoadMode.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/SceneOperation.h"
#include "engine/Signals/Multicast.h"

namespace eng {

class Engine;

using SceneBuilder = std::function<void(Scene&)>;

class SceneDirector {
public:
    // The scene that holds what survives every load.
    static constexpr const char* PersistentSceneName = "Persistent";

    explicit SceneDirector(Engine& engine);
    ~SceneDirector();
    SceneDirector(const SceneDirector&) = delete;
    SceneDirector& operator=(const SceneDirector&) = delete;

    // A later registration under the same name replaces the builder.
    void registerScene(std::string name, SceneBuilder builder);
    bool isRegistered(const std::string& name) const;
    // How many frames a load waits before its builder runs (at least 1).
    void setLoadFrames(int frames);

    // No operation for a name without a builder.
    std::optional<SceneOperation> load(const std::string& name, SceneLoadMode mode = SceneLoadMode::Additive);
    // The first scene of that name that is not already unloading; no operation when there is none, for
    // the persistent scene, and for the last loaded scene (there would be no active scene left; logged).
    std::optional<SceneOperation> unload(const std::string& name);
    std::optional<SceneOperation> unload(Scene& scene);
    // Whether the scene is the only loaded one besides the persistent scene, so that unload refuses it.
    bool isLastLoaded(const Scene& scene) const;

    // The first scene of that name that is not unloading (it may be still loading: see isLoaded), or null.
    Scene* findScene(const std::string& name) const;
    Scene& activeScene() const;
    // Made on first need; never active, never unloaded.
    Scene& persistentScene();
    // Moves a root object (with its subtree) to the persistent scene; returns whether it moved.
    bool keepAcrossLoads(SceneObject& root);

    // The first component of type T on an active object, over the loaded scenes in order, each root in
    // order and depth first under it; or null. None alive of the kind: null without a search.
    template <class T>
    T* findFirstActiveComponent() const {
        if (!census_.any<T>()) return nullptr;
        for (Scene* scene : loadedScenes())
            for (auto& root : scene->rootObjects())
                if (T* found = root->getComponentInChildren<T>()) return found;
        return nullptr;
    }
    // Every component of type T on an active object (the first of each object's), in the order in which
    // findFirstActiveComponent searches: taken from the live components of the kind and put in that
    // order, without a walk of the scenes.
    template <class T>
    std::vector<T*> findActiveComponents() const {
        std::vector<SceneObject*> objects;
        census_.forEach<T>([&objects](Component& component) { objects.push_back(&component.sceneObject()); });
        inSearchOrder(objects);
        std::vector<T*> found;
        found.reserve(objects.size());
        for (SceneObject* object : objects)
            if (T* component = object->getComponent<T>()) found.push_back(component);
        return found;
    }
    // The first active object of that name, searched in the same order; or null.
    SceneObject* findActiveObject(const std::string& name) const;
    // The loaded scenes that are not unloading, in load order (the persistent one among them).
    std::vector<Scene*> loadedScenes() const;

    // Raised by Engine::setActiveScene with the previous and the new active scene, within that call.
    Multicast<Scene*, Scene*> activeSceneChanged;

    // The frame's hand-over step: runs the builders that are due and completes finished unloads.
    void activateDue();

private:
    using State = detail::SceneOperationState;
    struct Pending {
        std::shared_ptr<State> op;
        TaskSource<> completion;
    };

    SceneOperation enqueue(std::shared_ptr<State> op);
    // Keeps the objects that are active in a loaded scene, once each, in the search's order: by scene,
    // then depth first from the roots.
    void inSearchOrder(std::vector<SceneObject*>& objects) const;
    void activateLoad(Pending& pending);
    Scene* successorOf(const Scene& scene) const;

    Engine& engine_;
    const ComponentCensus& census_;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<Pending> pending_;  // in request order
    int loadFrames_ = 1;
    ObjectHandle persistent_;
};

}  // namespace eng
