#pragma once
// A date-time per string key, kept as a list of shared key/time records, stored as
// {"_items": [{"K": key, "V": {"_iDT": n}}, ...]}. The first record of a key wins; Add never replaces
// a stored time. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "extensions/Extensions/SerializableDateTime.h"
#include "extensions/Lists/ObservableList.h"
#include "extensions/Lists/SerializableKeyTimePair.h"

namespace Quorrel::Lists {

class ObservableListKeyTime : public ObservableList<std::shared_ptr<SerializableKeyTimePair>> {
public:
    using Key_t = SerializableKeyTimePair::Key_t;
    using Record = std::shared_ptr<SerializableKeyTimePair>;
    using ObservableList::Add;

    ObservableListKeyTime() = default;

    // Appends (key, time) unless the key is present, in which case the stored time stays.
    void Add(const Key_t& key, Quorrel::Extensions::SerializableDateTime time);
    // The stored time; for an absent key or a missing time, a new holder of the earliest date-time
    // (1 January of year 1), which is not stored.
    Quorrel::Extensions::SerializableDateTime GetValue(const Key_t& key) const;
    bool HasKey(const Key_t& key) const { return find(key) != nullptr; }
    void RemoveByKey(const Key_t& key);
    Record GetPair(const Key_t& key) const;

    template <class = void>
    static void describe(eng::json::Members<ObservableListKeyTime>& m) {
        m.base<ObservableList<std::shared_ptr<SerializableKeyTimePair>>>();
    }

private:
    const Record* find(const Key_t& key) const;
};

}  // namespace Quorrel::Lists
