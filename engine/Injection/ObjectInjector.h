#pragma once
// Gives the components of scene objects made outside the container (copies of templates) their Inject
// dependencies from one container: the object's components first, then its children's, depth first.
// Only components whose exact type was registered with add<T>() are injected, once each; the others are
// left as they are. Bound by the installer of the container it serves, which owns it; keeps a reference
// to that container, which outlives it. Main thread only.
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

namespace eng {

class ObjectInjector {
public:
    explicit ObjectInjector(Container& container) : container_(&container) {}
    ObjectInjector(const ObjectInjector&) = delete;
    ObjectInjector& operator=(const ObjectInjector&) = delete;

    // Components of exactly type T are injected from now on; a second call for T changes nothing.
    template <Injectable T>
    void add() {
        static_assert(std::is_base_of_v<Component, T>, "ObjectInjector injects components");
        for (const auto& known : injectors_) {
            if (known.first == std::type_index(typeid(T))) return;
        }
        injectors_.emplace_back(typeid(T), [](Container& container, SceneObject& object) {
            for (T* component : object.getComponents<T>()) {
                if (typeid(*component) == typeid(T)) container.inject(*component);
            }
        });
    }

    void inject(SceneObject& object) const;

private:
    using Injector = void (*)(Container&, SceneObject&);

    Container* container_;
    std::vector<std::pair<std::type_index, Injector>> injectors_;  // in registration order
};

}  // namespace eng
