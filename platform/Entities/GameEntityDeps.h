#pragma once
// The dependency list of an entity that needs more than the entity base: its own collaborators first,
// then the base's, so its Init takes its own and hands the rest on to the base's Init.
#include <exception>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Logging/Log.h"
#include "platform/Entities/GameEntity.h"

namespace VerrinGamePlatform::Entities {

namespace detail {
template <class Base, class... Own>
struct PrependDeps;
template <class... Base, class... Own>
struct PrependDeps<eng::Deps<Base...>, Own...> {
    using type = eng::Deps<Own..., Base...>;
};
}  // namespace detail

template <class... Own>
using GameEntityDeps = typename detail::PrependDeps<GameEntity::Inject, Own...>::type;

// A service looked up at its first use that a scene may lack (the camera, the orientation): none, logged
// naming the entity, when its scene object is missing.
template <class T>
T* LookUpOrNone(const eng::LazyRef<T>& lookup, const char* entity) {
    try {
        return lookup.get();
    } catch (const std::exception& error) {
        eng::logInfo(std::string("[") + entity + "] goes without a service: " + error.what());
        return nullptr;
    }
}

}  // namespace VerrinGamePlatform::Entities
