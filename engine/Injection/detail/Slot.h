#pragma once
// The one object behind one or more bindings (a single, or the shared object of interfaces-and-self).
// The base holds objects that are given rather than built.
#include <cstddef>
#include <string>

namespace eng {
class Container;
}

namespace eng::detail {

struct Binding;

class Slot {
public:
    explicit Slot(std::string shownName);
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    virtual ~Slot();

    // Makes the object, gives it its dependencies and records it for teardown; returns it as a pointer
    // to its own class. Given objects cannot be made again once teardown has dropped them.
    virtual void* build(Container& container);

    std::string name;
    void* object = nullptr;  // points to the object's own class, not to a bound interface
    bool eager = false;
    bool building = false;
    std::size_t trailIndex = 0;
    Binding* primary = nullptr;  // the first binding made for it; eager builds go through it
};

}  // namespace eng::detail
