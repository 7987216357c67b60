/*
 * Keeps counts by key on top of the record list. Look-ups go through find, whose result points
 * into the list's own storage and so holds only until the list changes. Add hands over to
 * Increment, which appends, changes or removes a record, while SetValue and SetInverse write into
 * a present record directly.
 */
#include "extensions/Lists/ObservableListItemCount.h"

#include <cstdint>

namespace Quorrel::Lists {

namespace {
// Counts wrap at 32 bits, as the stored integer does, rather than overflowing.
int wrapped(std::int64_t value) {
    return static_cast<int>(static_cast<std::uint32_t>(value));
}
}  // namespace

const ObservableListItemCount::Record* ObservableListItemCount::find(const Key_t& key) const {
    for (const Record& record : items()) {
        if (record && record->K == key) return &record;
    }
    return nullptr;
}

bool ObservableListItemCount::Increment(const Key_t& key, int count) {
    const Record* found = find(key);
    if (found) {
        // A copy of the handle: removing the record below must not free it under the event.
        Record record = *found;
        // A count of 0 on a present key also lands here and raises the event.
        if (count >= 0) {
            record->V = wrapped(std::int64_t{record->V} + count);
            OnItemAdded(record);
            return true;
        }
        // Compared in 64 bits because negating -2147483648 does not fit an int. With 5 stored, -6
        // is refused, while -5 passes and leaves 0, which removes the record.
        if (std::int64_t{record->V} < -std::int64_t{count}) return false;
        record->V = wrapped(std::int64_t{record->V} + count);
        if (record->V != 0) {
            OnItemRemoved(record);
        } else {
            Remove(record);
        }
        return true;
    }
    if (count < 1) return false;
    // The base Add is named explicitly: the override would call Increment again for the still
    // absent key, without end.
    ObservableList::Add(std::make_shared<SerializableKeyIntPair>(key, count));
    return true;
}

void ObservableListItemCount::Add(Record item) {
    if (!item) return;  // nothing to count
    Increment(item->K, item->V);
}

void ObservableListItemCount::SetValue(const Key_t& key, int value) {
    if (const Record* found = find(key)) {
        (*found)->V = value;
        return;
    }
    Add(std::make_shared<SerializableKeyIntPair>(key, value));
}

void ObservableListItemCount::SetInverse(const Key_t& key) {
    // Negating -2147483648 wraps back to -2147483648.
    if (const Record* found = find(key)) (*found)->V = wrapped(-std::int64_t{(*found)->V});
}

int ObservableListItemCount::GetCount(const Key_t& key) const {
    const Record* found = find(key);
    return found ? (*found)->V : 0;
}

ObservableListItemCount::Record ObservableListItemCount::GetPair(const Key_t& key) const {
    const Record* found = find(key);
    return found ? *found : nullptr;
}

void ObservableListItemCount::RemoveByKey(const Key_t& key) {
    if (const Record* found = find(key)) {
        Record record = *found;
        Remove(record);
    }
}

}  // namespace Quorrel::Lists
