#pragma once
// What a creator hands the container: the new object and, optionally, how to undo its creation.
//
// This is the extension point for bindings whose objects live elsewhere, such as a component added to a
// new scene object or taken from a copy of a template: the scene layer writes a creator that makes the
// object and returns Made<T>{component, disposer}, where the disposer destroys the scene object (it must
// cope with the object having been destroyed already, e.g. by checking a handle). The container gives the
// object its Inject dependencies, calls dispose() on it at teardown and then runs the disposer.
//
// A std::unique_ptr converts to Made<T> implicitly: the container then owns and deletes the object.
#include <concepts>
#include <functional>
#include <memory>

namespace eng {

template <class T>
struct Made {
    T* object = nullptr;
    std::function<void()> disposer;  // empty when someone else owns the object

    Made() = default;
    Made(T* madeObject, std::function<void()> undo) : object(madeObject), disposer(std::move(undo)) {}

    // Deletes through the pointer's own type, so a derived object needs no virtual destructor.
    template <class U>
    requires std::convertible_to<U*, T*> Made(std::unique_ptr<U> owned) {
        U* raw = owned.release();
        object = raw;
        if (raw) disposer = [raw] { delete raw; };
    }
};

}  // namespace eng
