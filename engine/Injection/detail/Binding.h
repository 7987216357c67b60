#pragma once
// One entry of a container's table: how to produce the object for a key, as a pointer already
// converted to the key's type.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace eng {
class Container;
}

namespace eng::detail {

struct Binding {
    Binding(std::string shownName, std::function<void*(Container&)> produce)
        : name(std::move(shownName)), get(std::move(produce)) {}

    std::string name;  // as shown in messages, with the key for named values
    std::function<void*(Container&)> get;
    bool resolving = false;      // set while this binding is being resolved, to catch cycles
    std::size_t trailIndex = 0;  // where it entered the resolve trail
};

}  // namespace eng::detail
