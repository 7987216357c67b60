#pragma once
// The resolved dependencies of one object, in Inject-list order. A plain aggregate in place of std::tuple:
// the tuple's constrained constructors cost the compiler more per binding than the whole rest of it, and
// a pack needs none of them (it is built once, by braced initialisation, and read by index).
#include <cstddef>
#include <utility>

namespace eng::detail {

template <std::size_t I, class T>
struct DepLeaf {
    T value;
};

template <class Seq, class... Ts>
struct DepPackOf;

template <std::size_t... Is, class... Ts>
struct DepPackOf<std::index_sequence<Is...>, Ts...> : DepLeaf<Is, Ts>... {
    static constexpr std::size_t size = sizeof...(Ts);
};

template <class... Ts>
using DepPack = DepPackOf<std::index_sequence_for<Ts...>, Ts...>;

// The I-th entry: the leaf's type is deduced from the pack's bases.
template <std::size_t I, class T>
T& depAt(DepLeaf<I, T>& leaf) {
    return leaf.value;
}

}  // namespace eng::detail
