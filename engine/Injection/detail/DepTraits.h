/*
 * Turns each Inject-list entry into an argument for Init in two steps: get fetches a Stored value
 * from the container, and pass converts it to what Init receives. Required entries go through
 * resolve and come out as references, optional ones go through tryResolve and stay pointers that
 * may be null, and a Lazy entry carries a LazyRef in place of the object.
 */
#pragma once
// How each entry of an Inject list is looked up and handed to Init.
#include <type_traits>

#include "engine/Injection/FixedString.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Named.h"
#include "engine/Injection/Optional.h"

namespace eng::detail {

// A required dependency, written A or A&.
template <class D>
struct DepTraits {
    static_assert(!std::is_pointer_v<D>, "Inject lists take A& or eng::Optional<A>, not pointers");
    using Type = D;
    using Stored = Type*;
    template <class C>
    static Stored get(C& container) {
        return &container.template resolve<Type>();
    }
    static Type& pass(Stored stored) { return *stored; }
};

template <class T>
struct DepTraits<Optional<T>> {
    using Type = std::remove_cvref_t<T>;
    using Stored = Type*;
    template <class C>
    static Stored get(C& container) {
        return container.template tryResolve<Type>();
    }
    static Type* pass(Stored stored) { return stored; }
};

// Looked up at its first use, through the container that built the holder.
template <class T>
struct DepTraits<Lazy<T>> {
    using Type = std::remove_cvref_t<T>;
    using Stored = LazyRef<Type>;
    template <class C>
    static Stored get(C& container) {
        return lazyFrom<Type>(container);
    }
    static Stored pass(Stored stored) { return stored; }
};

template <class T, FixedString Key>
struct DepTraits<Named<T, Key>> {
    using Type = std::remove_cvref_t<T>;
    using Stored = Type*;
    template <class C>
    static Stored get(C& container) {
        return &container.template resolve<Type>(Key.view());
    }
    static Type& pass(Stored stored) { return *stored; }
};

// More specialised than Optional<T>, so an optional named entry is looked up by its key, instead
// of Named itself being taken for the wanted type.
template <class T, FixedString Key>
struct DepTraits<Optional<Named<T, Key>>> {
    using Type = std::remove_cvref_t<T>;
    using Stored = Type*;
    template <class C>
    static Stored get(C& container) {
        return container.template tryResolve<Type>(Key.view());
    }
    static Type* pass(Stored stored) { return stored; }
};

// References and const are stripped before a specialisation is chosen, so A, A& and const A& share
// one.
template <class D>
using Dep = DepTraits<std::remove_cvref_t<D>>;

}  // namespace eng::detail
