#pragma once
// A two-way map between the members of an enumeration and texts. Its stored form is the list "entries" of
// {"Key": int, "Value": text} records, which always gains one record per member (named after it) at a
// store and at the start of a load, and which every write keeps in step. The two hashed maps are built
// from the list at a load, or on first use when absent; a member's old text keeps leading to it through
// the reverse map until they are next rebuilt. Main thread (the hooks may run while data loads).
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "engine/Logging/Log.h"
#include "engine/Text/Format.h"
#include "extensions/Extensions/EnumMembers.h"

namespace VerrinGamePlatform::Extensions {

template <class T>
class EnumStringMap {
public:
    struct Entry {
        Entry() = default;
        Entry(T key, std::string value) : Key(key), Value(std::move(value)) {}

        T Key{};
        std::string Value;

        template <class = void>
        static void describe(eng::json::Members<Entry>& m) {
            m.member("Key", &Entry::Key).member("Value", &Entry::Value);
        }
    };

    EnumStringMap() = default;
    virtual ~EnumStringMap() = default;
    EnumStringMap(const EnumStringMap&) = default;
    EnumStringMap& operator=(const EnumStringMap&) = default;
    EnumStringMap(EnumStringMap&&) = default;
    EnumStringMap& operator=(EnumStringMap&&) = default;

    // The member's text; its own name when it has none.
    std::string Item(T key) {
        EnsureInitialized();
        const auto found = _forward->find(key);
        return found != _forward->end() ? found->second : EnumMembers<T>::Name(key);
    }
    // The member stored under the text; the zero member when there is none.
    T Item(const std::string& s) {
        EnsureInitialized();
        const auto found = _reverse.find(s);
        return found != _reverse.end() ? found->second : T{};
    }
    // Gives the member a new text. An empty text only unlinks the member's current text from the reverse
    // map and warns; a member with no text then fails with std::out_of_range.
    void SetItem(T key, const std::string& value) {
        EnsureInitialized();
        if (value.empty()) {
            _reverse.erase(_forward->at(key));
            eng::logWarning(
                eng::format("Tried to set {0} to null or empty string", EnumMembers<T>::Name(key)));
            return;
        }
        (*_forward)[key] = value;
        _reverse[value] = key;
        replaceEntry(key, value);
    }
    // Stores the member under the text (and the text as the member's).
    void SetItem(const std::string& s, T value) {
        EnsureInitialized();
        _reverse[s] = value;
        (*_forward)[value] = s;
        replaceEntry(value, s);
    }

    bool Contains(T key) {
        EnsureInitialized();
        return _forward->contains(key);
    }
    bool Contains(const std::string& s) {
        EnsureInitialized();
        return _reverse.contains(s);
    }

    void EnsureInitialized() {
        if (!_forward) OnAfterDeserialize();
    }
    // Appends a record, named after the member, for every member no record has, in ascending order.
    void EnsureAllEnumValuesPresent() {
        for (const auto& member : EnumMembers<T>::All()) {
            bool present = false;
            for (const Entry& entry : entries) present = present || entry.Key == member.first;
            if (!present) entries.emplace_back(member.first, std::string(member.second));
        }
    }

    virtual void OnBeforeSerialize() { EnsureAllEnumValuesPresent(); }
    // Rebuilds both maps from the list; records without text are skipped and later records win.
    virtual void OnAfterDeserialize() {
        EnsureAllEnumValuesPresent();
        _forward.emplace();
        _forward->reserve(entries.size());
        _reverse.clear();
        _reverse.reserve(entries.size());
        for (const Entry& entry : entries) {
            if (entry.Value.empty()) continue;
            (*_forward)[entry.Key] = entry.Value;
            _reverse[entry.Value] = entry.Key;
        }
    }

    std::vector<Entry> entries;

    template <class = void>
    static void describe(eng::json::Members<EnumStringMap>& m) {
        m.member("entries", &EnumStringMap::entries);
    }

private:
    void replaceEntry(T key, const std::string& value) {
        for (Entry& entry : entries) {
            if (entry.Key == key) {
                entry = Entry(key, value);
                return;
            }
        }
        entries.emplace_back(key, value);
    }

    std::optional<std::unordered_map<T, std::string>> _forward;
    std::unordered_map<std::string, T> _reverse;
};

}  // namespace VerrinGamePlatform::Extensions
