#pragma once
// A scene owns its root objects, in order. Scenes are owned by the Engine, which frees one when it is
// unloaded (Engine::unloadScene). A scene asked for through SceneDirector::load exists (and is
// found by name) from the request on, but is empty and not loaded until its builder has run.
#include <memory>
#include <string>
#include <vector>

#include "engine/Objects/Object.h"

namespace eng {

class SceneObject;

class Scene : public Object {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    SceneObject& createObject(std::string name);
    const std::vector<std::unique_ptr<SceneObject>>& rootObjects() const { return roots_; }
    SceneObject* findRoot(const std::string& name) const;
    // Engine::unloadScene was asked for it; it goes at the end of the frame.
    bool isUnloading() const { return unloading_; }
    // Its builder has run (always, for a scene made by Engine::createScene).
    bool isLoaded() const { return loaded_; }

    // Moves a root object of another scene, with its subtree, to the end of this scene's roots. An
    // object that is not a root, or is being torn down, stays where it is; returns whether it moved.
    bool moveRoot(SceneObject& object);

private:
    friend class SceneObject;
    friend class Engine;
    friend class SceneDirector;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    bool unloading_ = false;
    bool loaded_ = true;
    bool rootsDirty_ = false;  // roots_ holds doomed objects to sweep out
};

}  // namespace eng
