/*
 * Searches and switches scene objects through the engine's own calls and keeps no state; the
 * header's typed and Ref templates forward to the pointer versions here.
 */
#include "extensions/Extensions/GameObjectExtension.h"

namespace Quorrel::Extensions {

eng::SceneObject* GameObjectExtension::SearchForNamedChild(const eng::SceneObject& target,
                                                           std::string_view name, bool recursive) {
    if (!recursive) return target.findChild(std::string(name));
    // If A holds a B and another B follows A, the one inside A is returned.
    for (const auto& child : target.children()) {
        if (child->name() == name) return child.get();
        if (eng::SceneObject* found = SearchForNamedChild(*child, name, true)) return found;
    }
    return nullptr;
}

eng::SceneObject& GameObjectExtension::DestroyAllChildren(eng::SceneObject& transform) {
    // A destroyed child stays listed until the frame ends, so a repeated call meets it again and
    // skips it.
    for (const auto& child : transform.children())
        if (!child->isPendingDestroy()) child->destroy();
    return transform;
}

void GameObjectExtension::SetActiveIfNotNull(eng::SceneObject* target, bool value) {
    if (target) target->setActive(value);
}

void GameObjectExtension::SetActiveIfNotNull(eng::Component* target, bool value) {
    // Switches the owning object, and so its other components too.
    if (target) target->sceneObject().setActive(value);
}

void GameObjectExtension::SetEnabledIfNotNull(eng::Component* target, bool value) {
    if (target) target->setEnabled(value);
}

}  // namespace Quorrel::Extensions
