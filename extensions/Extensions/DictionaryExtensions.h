#pragma once
// Operations on dictionaries, taking the dictionary first. They work on std::map and
// std::unordered_map alike (any container with the map interface): which one a caller keeps depends on
// whether it needs its keys in order (std::map) or only fast look-up (std::unordered_map). AddRange
// walks its source in the source's own iteration order. Main thread only; the dictionaries are changed
// in place.
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Quorrel::Extensions {

namespace detail {

template <class T>
struct IsSharedPointer : std::false_type {};
template <class T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsUniquePointer : std::false_type {};
template <class T>
struct IsUniquePointer<std::unique_ptr<T>> : std::true_type {};

}  // namespace detail

// Adds every pair of dictionary to dict, in the source's order. A key that dict already holds throws
// std::invalid_argument; the pairs before it stay added.
template <class TDict, class TSource>
requires requires {
    typename TDict::mapped_type;
}
void AddRange(TDict& dict, const TSource& dictionary) {
    for (const auto& [key, value] : dictionary) {
        if (!dict.emplace(key, value).second)
            throw std::invalid_argument("An item with the same key has already been added.");
    }
}

// The value under key; when there is none, a new one is stored under key and returned: a new object
// for a shared or unique pointer, a value-initialised one otherwise. The reference lasts as long as the
// entry does.
template <class TDict>
typename TDict::mapped_type& GetOrCreate(TDict& dictionary, const typename TDict::key_type& key) {
    using V = typename TDict::mapped_type;
    static_assert(!std::is_pointer_v<V>, "A raw pointer value has no owner for a newly created object");
    auto found = dictionary.find(key);
    if (found != dictionary.end()) return found->second;
    if constexpr (detail::IsSharedPointer<V>::value) {
        return dictionary.emplace(key, std::make_shared<typename V::element_type>()).first->second;
    } else if constexpr (detail::IsUniquePointer<V>::value) {
        return dictionary.emplace(key, std::make_unique<typename V::element_type>()).first->second;
    } else {
        return dictionary.emplace(key, V{}).first->second;
    }
}

// Removes each key in turn; keys that are not there are skipped.
template <class TDict, class TKeys>
void RemoveKeys(TDict& dict, const TKeys& keys) {
    for (const auto& key : keys) dict.erase(key);
}

// Removes every pair for which func holds. The keys are collected first and removed afterwards, so func
// never sees the dictionary while it is being changed.
template <class TDict, class Predicate>
void RemoveWhere(TDict& dict, Predicate func) {
    std::vector<typename TDict::key_type> doomed;
    for (const auto& pair : dict) {
        if (func(pair)) doomed.push_back(pair.first);
    }
    for (const auto& key : doomed) dict.erase(key);
}

}  // namespace Quorrel::Extensions
