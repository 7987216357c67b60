#pragma once
// A scene owns its root objects, in order. Scenes are owned by the Engine.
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

private:
    friend class SceneObject;
    friend class Engine;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace eng
