#pragma once
// Operations on scene objects: finding a child by name (depth first when recursive), clearing the
// children, getting or adding a component, and switching optional pieces on and off without a presence
// test first. "Missing" is the engine's: a null pointer, or a Ref whose object has been freed. Stateless;
// main thread only.
#include <string_view>
#include <type_traits>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

namespace Quorrel::Extensions {

class GameObjectExtension {
public:
    // Not recursive: the direct child of that name. Recursive: each child in order is tested itself
    // (exact, case-sensitive name), then its whole subtree, before the next child. Null when none.
    static eng::SceneObject* SearchForNamedChild(const eng::SceneObject& target, std::string_view name,
                                                 bool recursive);
    // The found child's component of type T, or null.
    template <class T>
    static T* SearchForNamedChild(const eng::SceneObject& target, std::string_view name, bool recursive) {
        eng::SceneObject* found = SearchForNamedChild(target, name, recursive);
        return found ? found->getComponent<T>() : nullptr;
    }

    // Asks the engine to destroy every child (at the end of the frame; until then they still count).
    static eng::SceneObject& DestroyAllChildren(eng::SceneObject& transform);

    template <class T>
    static T& GetOrAddComponent(eng::SceneObject& container) {
        if (T* existing = container.getComponent<T>()) return *existing;
        return container.addComponent<T>();
    }
    template <class T>
    static T& GetOrAddComponent(eng::Component& container) {
        return GetOrAddComponent<T>(container.sceneObject());
    }

    // Sets the active state of the target's object when the target is there; else nothing.
    static void SetActiveIfNotNull(eng::SceneObject* target, bool value);
    static void SetActiveIfNotNull(eng::Component* target, bool value);
    template <class T>
    static void SetActiveIfNotNull(const eng::Ref<T>& target, bool value) {
        SetActiveIfNotNull(target.get(), value);
    }

    // Sets the enabled state of the component when it is there; else nothing.
    static void SetEnabledIfNotNull(eng::Component* target, bool value);
    template <class T>
    requires std::is_base_of_v<eng::Component, T>
    static void SetEnabledIfNotNull(const eng::Ref<T>& target, bool value) {
        SetEnabledIfNotNull(target.get(), value);
    }
};

}  // namespace Quorrel::Extensions
