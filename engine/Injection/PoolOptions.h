#pragma once
// How a container-bound Pool is filled and how its items are reset.
#include <cstddef>
#include <functional>

#include "engine/Injection/Made.h"

namespace eng {

class Container;

enum class PoolExpand {
    Double,      // when every item is in use, make as many again as the pool holds (at least one)
    OneAtATime,  // make one more
    Fixed,       // never grow: spawning from an exhausted pool throws
};

template <class T, class... Args>
struct PoolOptions {
    std::size_t initialSize = 0;  // made when the pool itself is built
    PoolExpand expand = PoolExpand::Double;
    // Makes one item (before injection); empty means a default-constructed T owned by the pool.
    std::function<Made<T>(Container&)> create = {};
    // Runs as an item leaves the pool, with the spawn's arguments.
    std::function<void(T&, Args...)> onSpawned = {};
    // Runs as an item comes back: the place to reset it.
    std::function<void(T&)> onDespawned = {};
};

}  // namespace eng
