/*
 * Keeps a scene's root objects in an ordered list that owns them, and hands a root over from one
 * scene's list to the end of another's.
 */
#include "engine/Scene/Scene.h"

#include <algorithm>

#include "engine/Scene/SceneObject.h"

namespace eng {

Scene::Scene(std::string name) : Object(std::move(name)) {}
Scene::~Scene() = default;

SceneObject& Scene::createObject(std::string name) {
    roots_.push_back(std::make_unique<SceneObject>(std::move(name), this));
    return *roots_.back();
}

SceneObject* Scene::findRoot(const std::string& name) const {
    for (auto& r : roots_)
        if (r->name() == name && !r->isPendingDestroy()) return r.get();
    return nullptr;
}

bool Scene::moveRoot(SceneObject& object) {
    Scene* from = object.scene_;
    if (from == this || object.parent_ || object.doomed_ || unloading_) return false;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [&object](const auto& r) { return r.get() == &object; });
    if (it == from->roots_.end()) return false;
    // Ownership is taken out before the erase, which would otherwise destroy the object; the
    // source scene's remaining roots keep their order.
    auto owned = std::move(*it);
    from->roots_.erase(it);
    object.moveToScene(this);
    roots_.push_back(std::move(owned));
    return true;
}

}  // namespace eng
