#pragma once
// A scene owns its root objects, in order. Scenes are owned by the Engine, which frees one when it is
// unloaded (Engine::unloadScene).
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Object.h"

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

private:
    friend class SceneObject;
    friend class Engine;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    bool unloading_ = false;
    bool rootsDirty_ = false;  // roots_ holds doomed objects to sweep out
};

}  // namespace eng
