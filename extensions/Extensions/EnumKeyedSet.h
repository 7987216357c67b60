#pragma once
// The shared shape of the enum-keyed sets: a map from the members of an enumeration to a value, kept in
// the order keys were first added, beside a stored form of two parallel lists "_keys" (the members'
// integers) and "_values". The map and the lists meet only in the two field-form hooks: storing writes the
// map into the lists, loading rebuilds the map from them (the first position of a key stored twice
// wins; items of the longer list past the shorter one's end are ignored). Neither hook adds missing
// members; EnsureAllKeys and Clear do. Main thread (the hooks may run while data loads).
#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "engine/Text/ArgumentException.h"
#include "extensions/Extensions/EnumMembers.h"

namespace VerrinGamePlatform::Extensions {

template <class TEnum, class TValue>
class EnumKeyedSet {
public:
    using Entry = std::pair<TEnum, TValue>;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    using iterator = typename std::vector<Entry>::iterator;

    EnumKeyedSet() = default;
    virtual ~EnumKeyedSet() = default;
    EnumKeyedSet(const EnumKeyedSet&) = default;
    EnumKeyedSet& operator=(const EnumKeyedSet&) = default;
    EnumKeyedSet(EnumKeyedSet&&) = default;
    EnumKeyedSet& operator=(EnumKeyedSet&&) = default;

    // ---- the map
    int Count() const { return static_cast<int>(_map.size()); }
    bool ContainsKey(TEnum key) const { return find(key) != nullptr; }
    // The value stored under the key, made with its default when absent.
    TValue& operator[](TEnum key) {
        if (TValue* found = find(key)) return *found;
        return _map.emplace_back(key, defaultValue()).second;
    }
    // Adds a pair; a key already present throws eng::ArgumentException.
    void Add(TEnum key, TValue value) {
        if (ContainsKey(key))
            throw eng::ArgumentException("An item with the same key has already been added.");
        _map.emplace_back(key, std::move(value));
    }
    std::optional<TValue> TryGetValue(TEnum key) const {
        const TValue* found = find(key);
        return found ? std::optional<TValue>(*found) : std::nullopt;
    }
    bool Remove(TEnum key) {
        const auto at =
            std::find_if(_map.begin(), _map.end(), [key](const Entry& e) { return e.first == key; });
        if (at == _map.end()) return false;
        _map.erase(at);
        return true;
    }
    const_iterator begin() const { return _map.begin(); }
    const_iterator end() const { return _map.end(); }

    // ---- the set
    // Empties the stored lists and fills in every missing member; pairs in the map keep their values.
    void Clear() {
        _keys.clear();
        _values.clear();
        EnsureAllKeys();
    }
    // Stores the default value under every member the map does not hold, in ascending order.
    void EnsureAllKeys() {
        for (const auto& member : EnumMembers<TEnum>::All()) {
            if (!ContainsKey(member.first)) _map.emplace_back(member.first, defaultValue());
        }
    }

    virtual void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const Entry& entry : _map) {
            _keys.push_back(entry.first);
            _values.push_back(entry.second);
        }
    }
    virtual void OnAfterDeserialize() {
        _map.clear();
        const std::size_t n = std::min(_keys.size(), _values.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (!ContainsKey(_keys[i])) _map.emplace_back(_keys[i], _values[i]);
        }
    }

    template <class = void>
    static void describe(eng::json::Members<EnumKeyedSet>& m) {
        m.member("_keys", &EnumKeyedSet::_keys).member("_values", &EnumKeyedSet::_values);
    }

protected:
    // Stores the value under the key, adding or replacing.
    void put(TEnum key, TValue value) { (*this)[key] = std::move(value); }
    TValue* find(TEnum key) {
        for (Entry& entry : _map) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    const TValue* find(TEnum key) const { return const_cast<EnumKeyedSet*>(this)->find(key); }
    virtual TValue defaultValue() const { return TValue{}; }

    std::vector<TEnum> _keys;
    std::vector<TValue> _values;

private:
    // The working form; insertion-ordered so that a store writes the pairs in the order they came.
    std::vector<Entry> _map;
};

}  // namespace VerrinGamePlatform::Extensions
