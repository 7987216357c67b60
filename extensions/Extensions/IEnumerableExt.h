#pragma once
// Helpers that make sequences.
#include <ranges>
#include <utility>

namespace Quorrel::Extensions {

// A sequence that holds exactly item (a copy of it); every enumeration gives it once.
template <class T>
std::ranges::single_view<T> Yield(T item) {
    return std::ranges::single_view<T>(std::move(item));
}

}  // namespace Quorrel::Extensions
