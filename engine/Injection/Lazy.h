#pragma once
// A dependency looked up at its first use instead of when its holder is built: `eng::Lazy<T>` in an
// Inject list hands Init an `eng::LazyRef<T>`. Two managers that need each other (the design injects
// both ways, the container refuses cycles) list one side as lazy; it is also how a manager reaches one
// of a later part that may not be bound (`get()` gives nullptr then). The container that built the holder
// owns both, so the reference stays good while the holder lives; the first answer is kept.
#include <functional>
#include <utility>

namespace eng {

template <class T>
struct Lazy {};

template <class T>
class LazyRef {
public:
    LazyRef() = default;
    explicit LazyRef(std::function<T*()> resolver) : resolver_(std::move(resolver)) {}
    // What is already at hand (tests, objects made outside a container), or nothing.
    LazyRef(T* value) : value_(value), resolved_(true) {}

    // The bound object, or nullptr when nothing is bound for T.
    T* get() const {
        if (!resolved_) {
            value_ = resolver_ ? resolver_() : nullptr;
            resolved_ = true;
            resolver_ = nullptr;
        }
        return value_;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    mutable std::function<T*()> resolver_;
    mutable T* value_ = nullptr;
    mutable bool resolved_ = false;
};

// A reference to what `container` binds for T, looked up at its first use: what an `eng::Lazy<T>` entry
// hands Init, also for holders a binding builds by hand.
template <class T, class C>
LazyRef<T> lazyFrom(C& container) {
    C* owner = &container;
    return LazyRef<T>([owner] { return owner->template tryResolve<T>(); });
}

}  // namespace eng
