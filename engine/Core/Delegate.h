#pragma once
// A callable with an identity, so a handler list can find and remove "the same" handler again.
// Identity is (owner, member function) for bound methods, and a unique token for anything else.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace eng {

struct DelegateKey {
    const void* owner = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    std::uint64_t token = 0;

    bool operator==(const DelegateKey& other) const {
        return owner == other.owner && token == other.token &&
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

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }
    bool operator==(const Delegate& other) const { return key_ == other.key_; }
    const DelegateKey& key() const { return key_; }

private:
    DelegateKey key_;
    Fn fn_;
};

// bind(owner, &T::method): a delegate equal to every other binding of the same method on the same owner.
template <class T, class R, class... A>
Delegate<A...> bind(T* owner, R (T::*method)(A...)) {
    DelegateKey key;
    key.owner = owner;
    static_assert(sizeof(method) <= sizeof(key.method));
    std::memcpy(key.method, &method, sizeof(method));
    return Delegate<A...>(key, [owner, method](A... args) { (owner->*method)(std::forward<A>(args)...); });
}

template <class T, class R, class... A>
Delegate<A...> bind(const T* owner, R (T::*method)(A...) const) {
    DelegateKey key;
    key.owner = owner;
    static_assert(sizeof(method) <= sizeof(key.method));
    std::memcpy(key.method, &method, sizeof(method));
    return Delegate<A...>(key, [owner, method](A... args) { (owner->*method)(std::forward<A>(args)...); });
}

}  // namespace eng
