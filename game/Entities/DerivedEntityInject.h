#pragma once
// The injection of an entity that needs more than the entity base: its Inject list is the base's list
// followed by its own, and its Init takes them all in that order, handing the base's share to
// GameEntity::Init and the rest to the entity's own InitOwn. Header-only; main thread only.
#include <cstddef>
#include <tuple>
#include <utility>

#include "engine/Injection/Deps.h"
#include "platform/Entities/GameEntity.h"

namespace Glissom::Entities {

template <class Base, class... Own>
struct AppendDeps;
template <class... Base, class... Own>
struct AppendDeps<eng::Deps<Base...>, Own...> {
    using type = eng::Deps<Base..., Own...>;
    static constexpr std::size_t baseCount = sizeof...(Base);
};

// The entity base's list with the entity's own after it.
template <class... Own>
using EntityDeps = typename AppendDeps<VerrinGamePlatform::Entities::GameEntity::Inject, Own...>::type;

// Splits one Init call: the base's arguments to the base, the rest to `entity.InitOwn(...)`.
template <class Entity, class... Args>
void InitDerivedEntity(Entity& entity, Args&&... args) {
    constexpr std::size_t baseCount = AppendDeps<VerrinGamePlatform::Entities::GameEntity::Inject>::baseCount;
    static_assert(sizeof...(Args) >= baseCount, "the base's dependencies come first");
    auto all = std::forward_as_tuple(std::forward<Args>(args)...);
    [&]<std::size_t... I, std::size_t... J>(std::index_sequence<I...>, std::index_sequence<J...>) {
        entity.VerrinGamePlatform::Entities::GameEntity::Init(std::get<I>(all)...);
        entity.InitOwn(std::get<baseCount + J>(all)...);
    }(std::make_index_sequence<baseCount>(), std::make_index_sequence<sizeof...(Args) - baseCount>());
}

}  // namespace Glissom::Entities
