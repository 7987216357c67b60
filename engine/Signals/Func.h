#pragma once
// One callback that gives a result back (a touch handler's "consumed"), held safely across frames.
// Made the ways a Delegate is: bindFunc(owner, &T::method) on an engine object (a component, a scene
// object) holds the object's handle, so once the object is freed the callback is expired and calling
// it gives R{} without reaching the object; bindFunc on any other owner, and any callable, are held
// as given (such an owner must outlive the callback). Main thread only.
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/Objects/Object.h"
#include "engine/Objects/Ref.h"

namespace eng {

template <class Signature>
class Func;

template <class R, class... Args>
class Func<R(Args...)> {
public:
    using Fn = std::function<R(Args...)>;

    Func() = default;
    Func(std::nullptr_t) {}
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Func> && std::is_invocable_r_v<R, F&, Args...>) Func(F&& f)
        : fn_(std::forward<F>(f)) {}
    // Called only while `target` is there.
    Func(Ref<Object> target, Fn fn) : target_(std::move(target)), guarded_(true), fn_(std::move(fn)) {}

    explicit operator bool() const { return static_cast<bool>(fn_); }
    // Bound to an engine object that has been freed.
    bool expired() const { return guarded_ && target_.isMissing(); }
    // R{} when empty or expired.
    R operator()(Args... args) const {
        if (!fn_ || expired()) return R();
        return fn_(std::forward<Args>(args)...);
    }

private:
    Ref<Object> target_;
    bool guarded_ = false;
    Fn fn_;
};

template <class T, class R, class... A>
Func<R(A...)> bindFunc(T* owner, R (T::*method)(A...)) {
    auto call = [owner, method](A... args) -> R { return (owner->*method)(std::forward<A>(args)...); };
    if constexpr (std::derived_from<T, Object>)
        return Func<R(A...)>(Ref<Object>(static_cast<Object*>(owner)), std::move(call));
    else
        return Func<R(A...)>(std::move(call));
}

// The same through a handle: a target already gone gives an expired callback.
template <class T, class R, class... A>
Func<R(A...)> bindFunc(const Ref<T>& target, R (T::*method)(A...)) {
    T* owner = target.get();
    if (!owner) return Func<R(A...)>(Ref<Object>(), [](A...) -> R { return R(); });
    return bindFunc(owner, method);
}

}  // namespace eng
