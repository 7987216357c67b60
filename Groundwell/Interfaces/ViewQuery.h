#pragma once
// How the scene loader looks for a view of a type it does not know: the type's short name (for the
// analytics event) and a search of one root object and its subtree (active objects only).
#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

namespace Quorrel::Groundwell::Interfaces {

struct ViewQuery {
    std::string typeName;
    eng::Component* (*find)(eng::SceneObject& root) = nullptr;

    template <class T>
    static ViewQuery of(std::string shortName) {
        return ViewQuery{std::move(shortName), [](eng::SceneObject& root) -> eng::Component* {
                             return root.getComponentInChildren<T>();
                         }};
    }
};

}  // namespace Quorrel::Groundwell::Interfaces
