#pragma once
// A callable with an identity, so a handler list can find and remove "the same" handler again.
// Identity is (owner, member function) for bound methods, and a unique token for anything else.
// A method bound on an engine object holds the object's handle, not the object: once the object is
// freed the delegate is expired and calling it does nothing.
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Objects/Ref.h"

namespace eng {

struct DelegateKey {
    const void* owner = nullptr;
    // The owner's instance id when it is an engine object: a later object at the same address differs.
    std::int32_t instance = 0;
    unsigned char method[2 * sizeof(void*)] = {};
    std::uint64_t token = 0;

    bool operator==(const DelegateKey& other) const {
        return owner == other.owner && instance == other.instance && token == other.token &&
               std::memcmp(method, other.method, sizeof(method)) == 0;
    }
    static std::uint64_t nextToken() {
        static std::atomic<std::uint64_t> counter{0};
        return ++counter;
    }
};

template <class... Args>
class Delegate {
public:
    using Fn = std::function<void(Args...)>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}
    // Any callable: equal only to its own copies.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_v<F&, Args...>) Delegate(F&& f)
        : fn_(std::forward<F>(f)) {
        key_.token = DelegateKey::nextToken();
    }
    Delegate(DelegateKey key, Fn fn) : key_(key), fn_(std::move(fn)) {}
    // Called only while `target` is there.
    Delegate(DelegateKey key, Ref<Object> target, Fn fn)
        : key_(key), target_(std::move(target)), guarded_(true), fn_(std::move(fn)) {}

    explicit operator bool() const { return static_cast<bool>(fn_); }
    // Does nothing once expired.
    void operator()(Args... args) const {
        if (expired()) return;
        fn_(std::forward<Args>(args)...);
    }
    bool operator==(const Delegate& other) const { return key_ == other.key_; }
    const DelegateKey& key() const { return key_; }
    // Bound to an engine object that has been freed.
    bool expired() const { return guarded_ && target_.isMissing(); }

private:
    DelegateKey key_;
    Ref<Object> target_;
    bool guarded_ = false;
    Fn fn_;
};

namespace detail {
template <class T, class M>
DelegateKey methodKey(const T* owner, M method) {
    DelegateKey key;
    key.owner = owner;
    static_assert(sizeof(method) <= sizeof(key.method));
    std::memcpy(key.method, &method, sizeof(method));
    if constexpr (std::derived_from<T, Object>) key.instance = owner ? owner->instanceId() : 0;
    return key;
}
}  // namespace detail

// bind(owner, &T::method): a delegate equal to every other binding of the same method on the same owner.
// An engine object (scene object, component) is held by its handle, so a freed one is skipped, never
// called. Any other owner is held raw: it must end its subscription before it goes (a Connection does).
template <class T, class R, class... A>
Delegate<A...> bind(T* owner, R (T::*method)(A...)) {
    DelegateKey key = detail::methodKey(owner, method);
    if constexpr (std::derived_from<T, Object>) {
        return Delegate<A...>(key, Ref<Object>(static_cast<Object*>(owner)),
                              [owner, method](A... args) { (owner->*method)(std::forward<A>(args)...); });
    } else {
        return Delegate<A...>(key,
                              [owner, method](A... args) { (owner->*method)(std::forward<A>(args)...); });
    }
}

template <class T, class R, class... A>
Delegate<A...> bind(const T* owner, R (T::*method)(A...) const) {
    DelegateKey key = detail::methodKey(owner, method);
    if constexpr (std::derived_from<T, Object>) {
        return Delegate<A...>(key, Ref<Object>(const_cast<Object*>(static_cast<const Object*>(owner))),
                              [owner, method](A... args) { (owner->*method)(std::forward<A>(args)...); });
    } else {
        return Delegate<A...>(key,
                              [owner, method](A... args) { (owner->*method)(std::forward<A>(args)...); });
    }
}

// The same through a handle: bind(ref, &T::method) never calls a target that has been freed.
template <class T, class R, class... A>
Delegate<A...> bind(const Ref<T>& target, R (T::*method)(A...)) {
    return bind(target.get(), method);
}

template <class T, class R, class... A>
Delegate<A...> bind(const Ref<T>& target, R (T::*method)(A...) const) {
    return bind(static_cast<const T*>(target.get()), method);
}

}  // namespace eng
