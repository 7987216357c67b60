/*
 * Keeps a tree of named nodes consistent while nodes are switched on and off, reordered, moved and
 * destroyed. A change of activity or parent updates the links and flags first, then the cached
 * activity of the subtree, and only then runs component hooks, so a hook meets a settled tree. The
 * enabledCalled_ mark pairs onEnable with a later onDisable. Destruction is only queued here,
 * through the engine.
 */
#include "engine/Scene/SceneObject.h"

#include <algorithm>

#include "engine/Logging/Guarded.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/RoutineRunner.h"
#include "engine/Scene/Scene.h"

namespace eng {

SceneObject::SceneObject(std::string name, Scene* scene) : Object(std::move(name)), scene_(scene) {}

// Members go in reverse order of declaration, which would free the components first; clearing by
// hand frees the children before them.
SceneObject::~SceneObject() {
    children_.clear();
    components_.clear();
}

// Reads the parent's cached flag instead of walking up, so a parent must be settled before its
// children are visited.
void SceneObject::refreshActiveInHierarchy() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // then nothing below changes either
    activeInHierarchy_ = now;
    for (auto& child : children_) child->refreshActiveInHierarchy();
}

// Needs the flag from before the change, and the cache already refreshed; it compares the two to
// choose between enabling and disabling.
void SceneObject::propagateActive(bool wasActive) {
    bool nowActive = activeInHierarchy_;
    if (wasActive == nowActive) return;
    // Indexed: a hook may add components or children to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (nowActive && c->enabled_ && !c->enabledCalled_) {
            // Marked before the hook runs, so a hook that switches activity again does not get a
            // second onEnable for the same enabling.
            c->enabledCalled_ = true;
            c->refreshLists();
            detail::guarded([c] { c->onEnable(); });
        } else if (!nowActive && c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->refreshLists();
            engine().routines().stopAll(c);
            detail::guarded([c] { c->onDisable(); });
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        SceneObject* child = children_[i].get();
        // A child switched off itself was inactive before and stays so, and its subtree with it.
        // For the others wasActive holds as it did for this object.
        if (child->activeSelf_) child->propagateActive(wasActive);
    }
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    refreshActiveInHierarchy();
    propagateActive(wasActive);
}

SceneObject* SceneObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

SceneObject* SceneObject::findChild(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

int SceneObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::setSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    int current = siblingIndex();
    if (current < 0) return;
    auto owned = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    // The index counts positions after the removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D. Too large an index means last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(owned));
}

SceneObject& SceneObject::createChild(std::string name) {
    auto child = std::make_unique<SceneObject>(std::move(name), scene_);
    child->parent_ = this;
    // A new child is active itself, so it takes the parent's state as it is; it has no components
    // yet, so no hook is due.
    child->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(child));
    return *children_.back();
}

void SceneObject::setParent(SceneObject* newParent) {
    if (newParent == parent_) return;
    // A torn-down object waits to be freed with its round; it must stay in the list it is swept from.
    if (doomed_ || (newParent && newParent->doomed_)) return;
    // Starts at the new parent itself, so making an object its own parent is refused too.
    for (SceneObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    bool wasActive = activeInHierarchy_;
    // Taken before parent_ and scene_ change, since those two decide which list holds this object.
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    if (it == from.end()) return;  // made outside the tree (not by createObject): nothing owns it to move
    auto owned = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    if (newParent) moveToScene(newParent->scene_);
    auto& to = newParent ? newParent->children_ : scene_->roots_;
    to.push_back(std::move(owned));
    refreshActiveInHierarchy();
    propagateActive(wasActive);
}

void SceneObject::setParent(SceneObject* newParent, bool worldPositionStays) {
    if (!worldPositionStays) {
        setParent(newParent);
        return;
    }
    // Read before the move, because all three are computed through the parents that the move
    // replaces.
    const Vector3 position = transform_.position();
    const Quaternion rotation = transform_.rotation();
    const Vector3 scale = transform_.lossyScale();
    setParent(newParent);
    if (parent_ != newParent) return;  // refused: nothing moved
    transform_.setPosition(position);
    transform_.setRotation(rotation);
    // World scale is a product up the tree, so the parents' part is divided out: world 6 under
    // parents of 2 needs local 3.
    const Vector3 above = newParent ? newParent->transform().lossyScale() : Vector3{1.0f, 1.0f, 1.0f};
    const Vector3 local = transform_.localScale();
    const auto keep = [](float world, float parent, float otherwise) {
        return parent != 0.0f ? world / parent : otherwise;
    };
    transform_.setLocalScale(
        {keep(scale.x, above.x, local.x), keep(scale.y, above.y, local.y), keep(scale.z, above.z, local.z)});
}

void SceneObject::moveToScene(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->moveToScene(scene);
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    engine().registerComponent(c);
    // The owner is set and the component registered by now, so onCreate can use both. It may also
    // get the component enabled, hence the check of enabledCalled_ below.
    detail::guarded([c] { c->onCreate(); });
    if (c->isActiveAndEnabled() && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->refreshLists();
        detail::guarded([c] { c->onEnable(); });
    }
}

void SceneObject::destroy() {
    if (pendingDestroy_) return;
    pendingDestroy_ = true;
    engine().queueDestroy(this);
}

bool SceneObject::isPendingDestroy() const {
    // The mark is set only on the object destroyed, so a descendant learns of it by walking up.
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->pendingDestroy_) return true;
    return false;
}

}  // namespace eng
