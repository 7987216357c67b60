#pragma once
// A key/value dictionary that the field form can store: the stored form is the list "entries" of
// {"Key": key, "Value": value} records, the working form an ordered hash map that every operation uses.
// They meet only in the two field-form hooks: storing rewrites the list from the map (in the order keys
// were first added), loading rebuilds the map from the list (null keys skipped, the last value of a
// duplicated key wins, at the place of its first record). Between hooks the list is stale.
//
// Keys compare through the Hash and KeyEqual given at creation, which a load keeps. Keys that can be
// null (std::optional, pointers) refuse null with eng::ArgumentException. The untyped operations take
// std::any (an empty one standing for null) and refuse another type with std::bad_any_cast. Adding or
// removing keys while walking the pairs or the key and value views invalidates the walk. Main thread (the
// hooks may run while data loads).
#include <algorithm>
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "engine/Text/ArgumentException.h"
#include "engine/Text/ArgumentOutOfRangeException.h"

namespace Quorrel::Extensions {

namespace detail {
template <class K>
struct NullableKey : std::is_pointer<K> {};
template <class K>
struct NullableKey<std::optional<K>> : std::true_type {};
template <class K>
struct NullableKey<std::shared_ptr<K>> : std::true_type {};
template <class K>
struct NullableKey<std::unique_ptr<K>> : std::true_type {};

template <class K>
bool isNullKey(const K& key) {
    if constexpr (NullableKey<K>::value) {
        return !key;
    } else {
        return false;
    }
}
}  // namespace detail

template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class InspectorDictionary {
    struct Entry {
        TKey Key{};
        TValue Value{};

        template <class = void>
        static void describe(eng::json::Members<Entry>& m) {
            m.member("Key", &Entry::Key).member("Value", &Entry::Value);
        }
    };

public:
    using Pair = std::pair<TKey, TValue>;
    using const_iterator = typename std::vector<Pair>::const_iterator;

    InspectorDictionary() = default;
    explicit InspectorDictionary(int capacity) {
        entries.reserve(checkedCapacity(capacity));
        reserve(checkedCapacity(capacity));
    }
    // A copy of every pair of the source; the list stays empty until the next store.
    explicit InspectorDictionary(const std::unordered_map<TKey, TValue, Hash, KeyEqual>& source) {
        entries.reserve(source.size());
        reserve(source.size());
        for (const auto& [key, value] : source) Add(key, value);
    }
    explicit InspectorDictionary(Hash hash, KeyEqual equal = KeyEqual())
        : _index(0, std::move(hash), std::move(equal)) {}
    InspectorDictionary(int capacity, Hash hash, KeyEqual equal = KeyEqual())
        : _index(0, std::move(hash), std::move(equal)) {
        entries.reserve(checkedCapacity(capacity));
        reserve(checkedCapacity(capacity));
    }

    // ---- typed operations, on the map alone
    // The value under the key; a missing key throws std::out_of_range.
    const TValue& Item(const TKey& key) const {
        checkKey(key);
        const auto found = _index.find(key);
        if (found == _index.end())
            throw std::out_of_range("The given key was not present in the dictionary.");
        return _pairs[found->second].second;
    }
    void SetItem(const TKey& key, TValue value) {
        checkKey(key);
        const auto found = _index.find(key);
        if (found != _index.end()) {
            _pairs[found->second].second = std::move(value);
            return;
        }
        append(key, std::move(value));
    }
    auto Keys() const { return std::views::keys(_pairs); }
    auto Values() const { return std::views::values(_pairs); }
    bool ContainsKey(const TKey& key) const {
        checkKey(key);
        return _index.contains(key);
    }
    // A key already present throws eng::ArgumentException.
    void Add(const TKey& key, TValue value) {
        checkKey(key);
        if (_index.contains(key))
            throw eng::ArgumentException("An item with the same key has already been added.");
        append(key, std::move(value));
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    bool Remove(const TKey& key) {
        checkKey(key);
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        erase(found->second);
        return true;
    }
    // Removes the key only while it holds an equal value.
    bool Remove(const Pair& pair) {
        if (!Contains(pair)) return false;
        return Remove(pair.first);
    }
    bool Contains(const Pair& pair) const {
        checkKey(pair.first);
        const auto found = _index.find(pair.first);
        return found != _index.end() && _pairs[found->second].second == pair.second;
    }
    // The value and true, or the value type's default and false.
    bool TryGetValue(const TKey& key, TValue& outValue) const {
        checkKey(key);
        const auto found = _index.find(key);
        if (found == _index.end()) {
            outValue = TValue{};
            return false;
        }
        outValue = _pairs[found->second].second;
        return true;
    }
    int Count() const { return static_cast<int>(_pairs.size()); }
    bool IsReadOnly() const { return false; }
    void Clear() {
        _pairs.clear();
        _index.clear();
    }
    // Writes the pairs, in order, over the array from arrayIndex; too little room throws.
    void CopyTo(std::vector<Pair>& array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size()) {
            throw eng::ArgumentOutOfRangeException("Index was out of range. (Parameter 'arrayIndex')");
        }
        if (array.size() - static_cast<std::size_t>(arrayIndex) < _pairs.size()) {
            throw eng::ArgumentException(
                "Destination array is not long enough to copy all the items in the collection.");
        }
        std::copy(_pairs.begin(), _pairs.end(), array.begin() + arrayIndex);
    }
    const_iterator begin() const { return _pairs.begin(); }
    const_iterator end() const { return _pairs.end(); }

    // ---- untyped operations (named apart, since a key converts to std::any as readily as to TKey)
    const TValue& UntypedItem(const std::any& key) const { return Item(typedKey(key)); }
    void UntypedSetItem(const std::any& key, const std::any& value) {
        SetItem(typedKey(key), typedValue(value));
    }
    void UntypedAdd(const std::any& key, const std::any& value) { Add(typedKey(key), typedValue(value)); }
    // False for null and for a key of another type.
    bool UntypedContains(const std::any& key) const {
        if (!key.has_value() || key.type() != typeid(TKey)) return false;
        return ContainsKey(std::any_cast<const TKey&>(key));
    }
    void UntypedRemove(const std::any& key) { Remove(typedKey(key)); }
    bool IsFixedSize() const { return false; }
    bool IsSynchronized() const { return false; }

    // ---- the hooks
    void OnBeforeSerialize() {
        entries.clear();
        entries.reserve(_pairs.size());
        for (const Pair& pair : _pairs) entries.push_back(Entry{pair.first, pair.second});
    }
    void OnAfterDeserialize() {
        Clear();
        for (const Entry& entry : entries) {
            if (detail::isNullKey(entry.Key)) continue;
            SetItem(entry.Key, entry.Value);
        }
    }

    template <class = void>
    static void describe(eng::json::Members<InspectorDictionary>& m) {
        m.member("entries", &InspectorDictionary::entries);
    }

private:
    static std::size_t checkedCapacity(int capacity) {
        if (capacity < 0)
            throw eng::ArgumentOutOfRangeException("capacity must not be negative (Parameter 'capacity')");
        return static_cast<std::size_t>(capacity);
    }
    static void checkKey(const TKey& key) {
        if (detail::isNullKey(key)) throw eng::ArgumentException("Value cannot be null. (Parameter 'key')");
    }
    static TKey typedKey(const std::any& key) {
        if (!key.has_value()) return TKey{};  // null: refused by the typed operation, where keys can be null
        return std::any_cast<TKey>(key);
    }
    static TValue typedValue(const std::any& value) {
        if (!value.has_value()) return TValue{};
        return std::any_cast<TValue>(value);
    }
    void reserve(std::size_t capacity) {
        _pairs.reserve(capacity);
        _index.reserve(capacity);
    }
    void append(const TKey& key, TValue value) {
        _pairs.emplace_back(key, std::move(value));
        _index.emplace(key, _pairs.size() - 1);
    }
    void erase(std::size_t at) {
        _index.erase(_pairs[at].first);
        _pairs.erase(_pairs.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < _pairs.size(); ++i) _index.find(_pairs[i].first)->second = i;
    }

    // The stored form.
    std::vector<Entry> entries;
    // The working form: the pairs in the order keys were first added, and where each key sits.
    std::vector<Pair> _pairs;
    std::unordered_map<TKey, std::size_t, Hash, KeyEqual> _index;
};

}  // namespace Quorrel::Extensions
