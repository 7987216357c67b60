#pragma once
// Scene queries. Stateless; main thread only.
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

namespace Quorrel::Extensions {

class SceneExtensions {
public:
    // The first component of type T on a root object itself (children are not searched), in the
    // scene's order of roots; null when no root has one.
    template <class T>
    static T* FindObjectOfTypeInRoot(const eng::Scene& scene) {
        for (const auto& root : scene.rootObjects())
            if (T* found = root->getComponent<T>()) return found;
        return nullptr;
    }
};

}  // namespace Quorrel::Extensions
