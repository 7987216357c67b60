#pragma once
// A string-keyed table kept as an ordered list of key/value records, stored in the field form as
// {"_dict": [{"K": key, "V": value}, ...]}. There is no hashed index and nothing stops two entries from
// sharing a key: every keyed operation acts on the first entry, in list order, whose key is equal
// (ordinal and case-sensitive; a missing key equals only a missing key). Each keyed operation is a
// linear scan, so the type suits small tables and one-pass copying into a hashed map.
//
// The dictionary owns its list; the records in it are shared. A copy (the creation from another
// dictionary) gets its own list holding the same records: changing a record's value through either is
// seen by both, while adding and removing entries is not. Main thread.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Json/Json.h"
#include "extensions/Lists/SerializableKeyValuePair.h"

namespace Quorrel::Lists {

template <class T, class TKeyValue>
class SerializableDictionary {
    static_assert(std::is_base_of_v<SerializableKeyValuePair<T>, TKeyValue>,
                  "the entry record is a SerializableKeyValuePair of the value type");

public:
    using Key_t = typename SerializableKeyValuePair<T>::Key_t;
    using Value_t = typename SerializableKeyValuePair<T>::Value_t;
    using Record = std::shared_ptr<TKeyValue>;

    // Walks the records themselves, in list order.
    template <class R, class Base>
    class Enumerator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<R>;
        using difference_type = std::ptrdiff_t;
        using pointer = R*;
        using reference = R&;

        Enumerator() = default;
        explicit Enumerator(Base at) : at_(at) {}
        reference operator*() const { return **at_; }
        pointer operator->() const { return at_->get(); }
        Enumerator& operator++() {
            ++at_;
            return *this;
        }
        Enumerator operator++(int) {
            Enumerator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const Enumerator& other) const { return at_ == other.at_; }

    private:
        Base at_{};
    };
    using iterator = Enumerator<TKeyValue, typename std::vector<Record>::const_iterator>;
    using const_iterator = Enumerator<const TKeyValue, typename std::vector<Record>::const_iterator>;

    SerializableDictionary() = default;
    virtual ~SerializableDictionary() = default;
    // Shares the source's records (see above).
    SerializableDictionary(const SerializableDictionary& toClone) = default;
    SerializableDictionary& operator=(const SerializableDictionary&) = default;
    SerializableDictionary(SerializableDictionary&&) = default;
    SerializableDictionary& operator=(SerializableDictionary&&) = default;
    // One new record per map entry, in the map's enumeration order.
    explicit SerializableDictionary(const std::unordered_map<std::string, T>& toClone) {
        _dict.reserve(toClone.size());
        for (const auto& [key, value] : toClone) AddKeyValue(key, value);
    }

    // The value of the first entry with the key, or the default of the value type (0, or no value).
    Value_t GetValue(const Key_t& key) const {
        const TKeyValue* record = find(key);
        return record ? record->V : Value_t{};
    }
    // Overwrites the value of the first entry with the key in place, or appends a new entry.
    void SetValue(const Key_t& key, Value_t value) {
        if (TKeyValue* record = find(key)) {
            record->V = std::move(value);
        } else {
            AddKeyValue(key, std::move(value));
        }
    }
    // Appends a new entry without looking for one of the same key.
    void AddKeyValue(Key_t key, Value_t value) {
        auto record = std::make_shared<TKeyValue>();
        record->K = std::move(key);
        record->V = std::move(value);
        _dict.push_back(std::move(record));
    }
    // Removes the first entry with the key, if any.
    void RemoveKey(const Key_t& key) {
        const auto found = position(key);
        if (found != _dict.end()) _dict.erase(found);
    }
    bool ContainsKey(const Key_t& key) const { return find(key) != nullptr; }
    // Entries, duplicates included.
    int Count() const { return static_cast<int>(_dict.size()); }
    // The key (not the value) of the entry at the position; outside [0, Count) throws std::out_of_range.
    Key_t GetItem(int index) const {
        if (index < 0 || index >= Count()) {
            throw std::out_of_range(
                "Index was out of range. Must be non-negative and less than the size of "
                "the collection. (Parameter 'index')");
        }
        return _dict[static_cast<std::size_t>(index)]->K;
    }
    // Reads the text over this dictionary in the field form: a "_dict" in the text replaces every entry,
    // a text without one leaves them. Malformed text leaves the entries and reports the reader's error.
    [[nodiscard]] eng::json::ReadResult LoadJson(std::string_view json) {
        return eng::json::fromJsonFieldOverwrite(json, *this);
    }
    void Clear() { _dict.clear(); }

    // The shared records, in list order.
    const std::vector<Record>& GetEnumerator() const { return _dict; }
    iterator begin() { return iterator(_dict.cbegin()); }
    iterator end() { return iterator(_dict.cend()); }
    const_iterator begin() const { return const_iterator(_dict.cbegin()); }
    const_iterator end() const { return const_iterator(_dict.cend()); }

    template <class = void>
    static void describe(eng::json::Members<SerializableDictionary>& m) {
        m.member("_dict", &SerializableDictionary::_dict, eng::json::MemberFlags::Include);
    }

protected:
    TKeyValue* find(const Key_t& key) const {
        const auto found = position(key);
        return found == _dict.end() ? nullptr : found->get();
    }

    std::vector<Record> _dict;

private:
    // The first entry with the key: the one walk every keyed operation shares.
    typename std::vector<Record>::const_iterator position(const Key_t& key) const {
        const auto matches = [&key](const Record& record) {
            if (!key) return !record->K.has_value();
            return record->K.has_value() && *record->K == *key;
        };
        return std::find_if(_dict.cbegin(), _dict.cend(), matches);
    }
};

}  // namespace Quorrel::Lists
