#pragma once
// Small operations on lists (std::vector) and other sequences (any range), taking the container first.
// Every random choice draws from the engine's shared generator, eng::Rng::shared(), in its integer
// form over [0, count); nothing here seeds it. A drawn position outside the list (possible only with a
// scripted generator) throws std::out_of_range instead of reading past the list. Main thread only; the
// operations change the lists they are given in place.
#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>
#include "engine/Runtime/InvalidOperationException.h"

#include "engine/Random/Rng.h"
#include "extensions/Extensions/UniqueRandomItemsSequence.h"
#include "extensions/Lists/TextForm.h"

namespace Quorrel::Extensions {

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// A position drawn over [0, count).
inline std::size_t RandomPosition(std::size_t count) {
    const int size = static_cast<int>(count);
    const int drawn = eng::Rng::shared().range(0, size);
    if (drawn < 0 || drawn >= size) throw std::out_of_range("Random position outside the list");
    return static_cast<std::size_t>(drawn);
}

inline std::size_t CheckedPosition(int index, std::size_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        throw std::out_of_range("Index " + std::to_string(index) + " is out of range");
    return static_cast<std::size_t>(index);
}

}  // namespace detail

// True when the sequence is absent (null) or has no element; only its first element is looked at.
template <std::ranges::range R>
bool IsNullOrEmpty(const R* sequence) {
    return sequence == nullptr || std::ranges::begin(*sequence) == std::ranges::end(*sequence);
}
template <std::ranges::range R>
bool IsNullOrEmpty(R&& sequence) {
    return std::ranges::begin(sequence) == std::ranges::end(sequence);
}
inline bool IsNullOrEmpty(const char* text) {
    return text == nullptr || *text == '\0';
}

// Removes and returns the element at index; std::out_of_range when index is outside the list.
template <class T, class A>
T Pop(std::vector<T, A>& list, int index) {
    const std::size_t at = detail::CheckedPosition(index, list.size());
    T element = std::move(list[at]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    return element;
}

// Removes and returns the first element (from position 0 up) that satisfies predicate; when none does,
// returns the default value and leaves the list alone.
template <class T, class A, class Predicate>
T PopFirstOrDefault(std::vector<T, A>& list, Predicate predicate) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (predicate(std::as_const(list[i]))) {
            T element = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return element;
        }
    }
    return T{};
}

// For lists of references (pointers, smart pointers, callables): removes and returns a random element;
// an empty list gives null without drawing.
template <class T, class A>
requires std::is_constructible_v<T, std::nullptr_t> T PopRandom(std::vector<T, A>& list) {
    if (list.empty()) return T(nullptr);
    return Pop(list, static_cast<int>(detail::RandomPosition(list.size())));
}

// For lists of values: removes and returns a random element; an empty list throws
// eng::InvalidOperationException "List is empty.".
template <class T, class A>
T PopRandomStruct(std::vector<T, A>& list) {
    if (list.empty()) throw eng::InvalidOperationException("List is empty.");
    return Pop(list, static_cast<int>(detail::RandomPosition(list.size())));
}

// A random element of the sequence, which is left unchanged; an empty one gives the default value
// without drawing. A sequence that cannot be indexed is copied into a list first.
template <std::ranges::input_range R>
std::ranges::range_value_t<R> RandomItem(R&& sequence) {
    using V = std::ranges::range_value_t<R>;
    if constexpr (std::ranges::random_access_range<R> && std::ranges::sized_range<R>) {
        const auto count = static_cast<std::size_t>(std::ranges::size(sequence));
        if (count == 0) return V{};
        return std::ranges::begin(sequence)[static_cast<std::ptrdiff_t>(detail::RandomPosition(count))];
    } else {
        std::vector<V> copy;
        for (auto&& element : sequence) copy.push_back(element);
        return RandomItem(copy);
    }
}

// A new list of the same elements in shuffled order; deckList is unchanged. Each position in turn swaps
// with a partner drawn over the whole list (the partner may be itself). This is not Fisher-Yates: the
// orders are not all equally likely, and that exact procedure is the one wanted.
template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> Shuffle(const R& deckList) {
    std::vector<std::ranges::range_value_t<R>> deck(std::ranges::begin(deckList), std::ranges::end(deckList));
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const std::size_t j = detail::RandomPosition(deck.size());
        std::swap(deck[i], deck[j]);
    }
    return deck;
}

// count distinct random picks of list, drawn lazily as the result is enumerated (see
// UniqueRandomItemsSequence). The result refers to list, which must outlive it.
template <class T>
UniqueRandomItemsSequence<T> UniqueRandomItems(const std::vector<T>& list, int count) {
    return UniqueRandomItemsSequence<T>(list, count);
}
// A temporary list is kept by the result.
template <class T>
UniqueRandomItemsSequence<T> UniqueRandomItems(std::vector<T>&& list, int count) {
    return UniqueRandomItemsSequence<T>(std::move(list), count);
}
// Any other sequence is copied into a list now, not when the result is enumerated.
template <std::ranges::input_range R>
requires(!detail::IsVector<std::remove_cvref_t<R>>::value)
    UniqueRandomItemsSequence<std::ranges::range_value_t<R>> UniqueRandomItems(R&& sequence, int count) {
    std::vector<std::ranges::range_value_t<R>> copy;
    for (auto&& element : sequence) copy.push_back(element);
    return UniqueRandomItemsSequence<std::ranges::range_value_t<R>>(std::move(copy), count);
}

// The text form of every element, in order, joined by separator (none after the last); an empty
// collection gives "". An absent (null) element throws std::invalid_argument.
template <std::ranges::input_range R>
std::string ToString(R&& collection, std::string_view separator) {
    using V = std::ranges::range_value_t<R>;
    std::string text;
    bool any = false;
    for (auto&& element : collection) {
        // Read as the value type, so proxy elements (std::vector<bool>) print as what they stand for.
        text += Lists::TextForm<V>(element);
        text += separator;
        any = true;
    }
    if (any) text.erase(text.size() - separator.size());
    return text;
}

}  // namespace Quorrel::Extensions
