/*
 * Sorts a C++ type into one Kind at compile time, so that JSON handling can be written per kind
 * instead of per type. The small traits recognise standard containers and pointers, the concepts
 * detect what a type offers by itself, and kindOf asks them in a fixed order and returns the first
 * match. That result is the default second argument of Bind, so naming Bind<T> or Binder<T>
 * selects the matching specialisation.
 */
#pragma once
// How a C++ type is bound to JSON: its kind, and the Bind<T, Kind> template each kind's header
// specialises. Include engine/Json/Binder.h, which brings every kind, rather than this header.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Collections/FlatMap.h"
#include "engine/Json/Converter.h"
#include "engine/Json/Fwd.h"
#include "engine/Json/Members.h"

namespace eng::json::detail {

// The primary template answers false and the partial specialisation true. Element exists only on a
// match, so test value before naming it. A const vector or a class derived from std::vector does
// not match.
template <class T>
struct VectorOf : std::false_type {};
template <class E, class A>
struct VectorOf<std::vector<E, A>> : std::true_type {
    using Element = E;
};
template <class T>
struct OptionalOf : std::false_type {};
template <class E>
struct OptionalOf<std::optional<E>> : std::true_type {
    using Element = E;
};
template <class T>
struct UniquePtrOf : std::false_type {};
template <class E>
struct UniquePtrOf<std::unique_ptr<E>> : std::true_type {
    using Element = E;
};
template <class T>
struct SharedPtrOf : std::false_type {};
template <class E>
struct SharedPtrOf<std::shared_ptr<E>> : std::true_type {
    using Element = E;
};
template <class T>
struct MapOf : std::false_type {};
template <class K, class V, class C, class A>
struct MapOf<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct MapOf<std::unordered_map<K, V, H, E, A>> : std::true_type {};
// Makes a FlatMap count as a map in kindOf; FlatMapOf answers for it alone.
template <class K, class V, class C>
struct MapOf<::eng::FlatMap<K, V, C>> : std::true_type {};
template <class T>
struct FlatMapOf : std::false_type {};
template <class K, class V, class C>
struct FlatMapOf<::eng::FlatMap<K, V, C>> : std::true_type {};
template <class T>
struct PairOf : std::false_type {};
template <class A, class B>
struct PairOf<std::pair<A, B>> : std::true_type {};

// Works by a marker: a type counts as having a converter when Converter<T> lacks the name
// NotSpecialised, so a specialisation must not declare that name or it is passed over.
template <class T>
concept HasConverter = !requires {
    typename Converter<T>::NotSpecialised;
};

// Both halves are required: writeJson must be callable on a const object, and readJson must return
// something convertible to bool. A type with just one of them falls through to the later tests.
template <class T>
concept SelfConverting = requires(const T& c, T& m, Writer& w, Reader& r) {
    c.writeJson(w);
    { m.readJson(r) } -> std::convertible_to<bool>;
};

template <class T>
concept IsRecord = requires(Members<T>& m) {
    T::describe(m);
};

template <class T>
concept HasBeforeSerialize = requires(T& t) {
    t.OnBeforeSerialize();
};

template <class T>
concept HasAfterDeserialize = requires(T& t) {
    t.OnAfterDeserialize();
};

enum class Kind {
    Unsupported,
    Custom,
    SelfConverting,
    Record,
    Bool,
    Enum,
    Integer,
    Floating,
    String,
    Vector,
    Optional,
    UniquePtr,
    SharedPtr,
    Map,
    Pair,
    Tree,
};

template <class T>
consteval Kind kindOf() {
    // The order settles overlaps: a Converter wins over writeJson/readJson, which win over
    // describe. An enum with a Converter is therefore Custom, not Enum.
    if constexpr (HasConverter<T>) {
        return Kind::Custom;
    } else if constexpr (SelfConverting<T>) {
        return Kind::SelfConverting;
    } else if constexpr (IsRecord<T>) {
        return Kind::Record;
    } else if constexpr (std::is_same_v<T, bool>) {
        // Tested before the integers because std::is_integral_v<bool> is true, so a bool would
        // otherwise become an Integer.
        return Kind::Bool;
    } else if constexpr (std::is_enum_v<T>) {
        return Kind::Enum;
    } else if constexpr (std::is_integral_v<T>) {
        return Kind::Integer;
    } else if constexpr (std::is_floating_point_v<T>) {
        return Kind::Floating;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Kind::String;
    } else if constexpr (VectorOf<T>::value) {
        return Kind::Vector;
    } else if constexpr (OptionalOf<T>::value) {
        return Kind::Optional;
    } else if constexpr (UniquePtrOf<T>::value) {
        return Kind::UniquePtr;
    } else if constexpr (SharedPtrOf<T>::value) {
        return Kind::SharedPtr;
    } else if constexpr (MapOf<T>::value) {
        return Kind::Map;
    } else if constexpr (PairOf<T>::value) {
        return Kind::Pair;
    } else if constexpr (std::is_same_v<T, Value>) {
        return Kind::Tree;
    } else {
        return Kind::Unsupported;
    }
}

template <class T, Kind K = kindOf<T>()>
struct Bind;

// The integer type a dictionary key is written as.
template <class K, bool = std::is_enum_v<K>>
struct KeyInteger {
    using type = K;
};
// Kept in its own specialisation because std::underlying_type_t is ill-formed for a type that is
// not an enum. An enum over unsigned char gives unsigned char, while a plain int key stays int.
template <class K>
struct KeyInteger<K, true> {
    using type = std::underlying_type_t<K>;
};

template <class T>
struct Binder : Bind<T> {};

template <class T>
inline constexpr bool kRecordLike = kindOf<T>() == Kind::Record;

// ---- kinds

template <class T>
struct Bind<T, Kind::Unsupported> {
    // The condition depends on T, so it fails only when an unsupported type is actually bound, not
    // whenever the header is included.
    static_assert(kindOf<T>() != Kind::Unsupported,
                  "eng::json: this type has no member table (static describe), no Converter and no "
                  "writeJson/readJson");
};

}  // namespace eng::json::detail
