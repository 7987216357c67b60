#pragma once
// A holder of one value that raises OnValueUpdated(old, new) whenever an assignment really changes it.
// Its stored form is the single member "_d"; subscriptions are never stored, so an object rebuilt from a
// file starts without subscribers. Strings may be missing (std::nullopt), as a null string can be.
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "engine/Signals/Multicast.h"
#include "engine/Text/Format.h"

namespace Quorrel::Lists {

namespace detail {
template <class T>
struct Held {
    using type = T;
};
template <>
struct Held<std::string> {
    using type = std::optional<std::string>;
};

// The held type's own equality: floats compare exactly with every NaN equal to every NaN and 0 equal to
// -0; a missing string equals nothing, not even another missing string.
template <class V>
bool sameValue(const V& a, const V& b) {
    if constexpr (std::is_floating_point_v<V>) {
        if (std::isnan(a) && std::isnan(b)) return true;
        return a == b;
    } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
        return a.has_value() && b.has_value() && *a == *b;
    } else {
        return a == b;
    }
}
// An assignment that really changes `held`: store first, then tell the handlers (old, new). The handlers
// get their own copy of the new value, so one that assigns again does not change what the later
// handlers of this fire are told.
template <class V>
void assignObserved(V& held, V newValue, eng::Multicast<const V&, const V&>& onValueUpdated) {
    if (sameValue(held, newValue)) return;
    V old = std::move(held);
    if (onValueUpdated.empty()) {
        held = std::move(newValue);
        return;
    }
    held = newValue;
    onValueUpdated(old, newValue);
}
}  // namespace detail

template <class T>
class ObservableObject {
public:
    using Value_t = typename detail::Held<T>::type;
    // OnPropertyUpdatedHandler<T>: (oldValue, newValue).
    using OnPropertyUpdatedHandler = eng::Delegate<const Value_t&, const Value_t&>;

    ObservableObject() = default;
    ObservableObject(Value_t startingValue) : _d(std::move(startingValue)) {}
    virtual ~ObservableObject() = default;
    ObservableObject(const ObservableObject&) = default;
    ObservableObject& operator=(const ObservableObject&) = default;
    ObservableObject(ObservableObject&&) = default;
    ObservableObject& operator=(ObservableObject&&) = default;

    const Value_t& Value() const { return _d; }
    // Stores the value and raises the event when it differs from the one held; the store comes first,
    // so a handler reading Value sees the new value.
    void SetValue(Value_t newValue) { detail::assignObserved(_d, std::move(newValue), OnValueUpdated); }
    operator const Value_t&() const { return _d; }

    bool Equals(const Value_t& value) const { return detail::sameValue(_d, value); }
    bool Equals(const ObservableObject& other) const { return detail::sameValue(_d, other._d); }
    template <class U>
    requires(!std::is_same_v<U, T>) bool Equals(const ObservableObject<U>&) const {
        return false;  // another held type is never equal
    }
    std::size_t GetHashCode() const {
        if constexpr (std::is_same_v<Value_t, std::optional<std::string>>) {
            return _d ? std::hash<std::string>{}(*_d) : 0;
        } else if constexpr (std::is_floating_point_v<Value_t>) {
            // Equal values hash alike: -0 as 0, every NaN as one.
            if (std::isnan(_d)) return 0x7fc00000u;
            return std::hash<Value_t>{}(_d == 0 ? Value_t(0) : _d);
        } else {
            return std::hash<Value_t>{}(_d);
        }
    }
    virtual std::string ToString() const {
        if constexpr (std::is_same_v<Value_t, std::optional<std::string>>) {
            return _d.value_or("");
        } else {
            return eng::toString(_d, "");
        }
    }

    eng::Multicast<const Value_t&, const Value_t&> OnValueUpdated;

    template <class = void>
    static void describe(eng::json::Members<ObservableObject>& m) { m.member("_d", &ObservableObject::_d); }

private:
    Value_t _d{};
};

}  // namespace Quorrel::Lists
