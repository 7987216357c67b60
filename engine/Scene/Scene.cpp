#include "engine/Scene/Scene.h"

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

}  // namespace eng
