#pragma once
// A named node of a scene: an active flag, ordered children and components, all owned by it.
// Create objects through Scene::createObject or createChild; free them with destroy() (deferred to the
// end of the frame). Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Objects/Object.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

namespace eng {

class Scene;

namespace detail {
// A component as a T, or nullptr. dynamic_cast answers by walking the class's bases and comparing type
// names as strings, which the interface's per-frame lookups paid on every component they passed. Where a
// T lies in an object of a given dynamic type never changes, so each T keeps what it found, by type.
template <class T>
T* componentAs(Component* c) {
    struct Found {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool is = false;
    };
    static thread_local Found found[16];
    const std::type_info* type = &typeid(*c);
    Found& slot = found[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 15];
    if (slot.type != type) {
        T* t = dynamic_cast<T*>(c);
        const std::ptrdiff_t offset =
            t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : 0;
        slot = {type, offset, t != nullptr};
    }
    return slot.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset) : nullptr;
}
}  // namespace detail

class SceneObject : public Object {
public:
    SceneObject(std::string name, Scene* scene);
    ~SceneObject() override;

    Scene* scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    SceneObject* parent() const { return parent_; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by setActive and setParent, so asking costs no walk up the tree.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t index) const;
    SceneObject* findChild(const std::string& name) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }

    SceneObject& createChild(std::string name);
    // Moves this object under another parent (nullptr: a root of its scene), as the last child.
    void setParent(SceneObject* newParent);
    // The same; with worldPositionStays the object keeps its world position, rotation and scale (the
    // scale exactly while no rotation lies in between; an axis the new parents flatten to 0 keeps its
    // local value).
    void setParent(SceneObject* newParent, bool worldPositionStays);

    template <class T, class... A>
    T& addComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = detail::componentAs<T>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = detail::componentAs<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // This object first, then its children depth-first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void destroy();
    bool isPendingDestroy() const;

private:
    friend class Engine;
    friend class Scene;
    friend class Component;

    void attach(std::unique_ptr<Component> component);
    // Brings the cached activeInHierarchy of this subtree in line with the tree.
    void refreshActiveInHierarchy();
    void propagateActive(bool wasActive);
    // The whole subtree follows a new parent into its scene.
    void moveToScene(Scene* scene);

    Scene* scene_;
    SceneObject* parent_ = nullptr;
    Transform transform_{*this};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    // Torn down at the end of this frame, and freed with the rest of its round.
    bool doomed_ = false;
    // This object's children or components list holds doomed entries to sweep out.
    bool childrenDirty_ = false;
    bool componentsDirty_ = false;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
