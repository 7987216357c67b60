#pragma once
// A service of the game scene's container that the scene may lack (a test scene, or a scene object's
// component the scene has not): its binding then fails, it is logged, and the steps that use it are left
// out.
#include <exception>
#include <string>

#include "engine/Injection/Container.h"
#include "engine/Logging/Log.h"

namespace Glissom::Managers {

template <class T>
T* SceneComponent(eng::Container& container, const char* what) {
    try {
        return container.tryResolve<T>();
    } catch (const std::exception& error) {
        eng::logInfo(std::string("[GameManager] The game scene has no ") + what + ": " + error.what());
        return nullptr;
    }
}

}  // namespace Glissom::Managers
