#pragma once
// The dependency list a class declares once, as `using Inject = eng::Deps<A&, B&, eng::Optional<C>>;`.
// After building the object the container calls its `Init(...)` with one argument per entry, in order:
//   A& or A                  -> A&   (A must be bound; a plain A is read as A&)
//   eng::Optional<C>         -> C*   (nullptr when C is bound nowhere in the container chain)
//   eng::Named<T, "key">     -> T&   (the value bound under that key)
//   eng::Optional<eng::Named<T, "key">> -> T*
//   eng::Lazy<C>             -> eng::LazyRef<C> (looked up at first use; breaks a two-way need)
// Init may take any of these as const references or, for copyable values, by value.
// Only the most derived class's Inject is used; a subclass adding dependencies calls its base's Init.
namespace eng {

template <class... Ds>
struct Deps {};

}  // namespace eng
