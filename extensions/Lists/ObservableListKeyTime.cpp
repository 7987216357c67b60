/*
 * Looks up times by key with a linear scan that the other methods share through find. The keyed
 * Add scans first and then uses the inherited one-argument Add, which by itself does not check for
 * a present key.
 */
#include "extensions/Lists/ObservableListKeyTime.h"

#include "engine/Time/DateTime.h"

namespace Quorrel::Lists {

using Quorrel::Extensions::SerializableDateTime;

const ObservableListKeyTime::Record* ObservableListKeyTime::find(const Key_t& key) const {
    for (const Record& record : items()) {
        if (record && record->K == key) return &record;
    }
    return nullptr;
}

void ObservableListKeyTime::Add(const Key_t& key, SerializableDateTime time) {
    if (find(key)) return;
    Add(std::make_shared<SerializableKeyTimePair>(key, std::move(time)));
}

SerializableDateTime ObservableListKeyTime::GetValue(const Key_t& key) const {
    const Record* found = find(key);
    // A record can be listed without a time, so both pointers are tested before the value is
    // copied out.
    if (found && (*found)->V) return *(*found)->V;
    return SerializableDateTime(eng::DateTime::MinValue());
}

void ObservableListKeyTime::RemoveByKey(const Key_t& key) {
    if (const Record* found = find(key)) {
        // Holds the record by its own handle, since found points into the list about to change.
        Record record = *found;
        Remove(record);
    }
}

ObservableListKeyTime::Record ObservableListKeyTime::GetPair(const Key_t& key) const {
    const Record* found = find(key);
    return found ? *found : nullptr;
}

}  // namespace Quorrel::Lists
