#pragma once
// A count per string key, kept as a list of shared key/count records (32-bit signed counts). A key whose
// count falls to 0 through Increment leaves the list; a count changed in place is reported as an
// addition when it grows and as a removal when it shrinks. Look-ups scan from the first record and the
// first record of a key wins; only the keyed operations avoid adding a key twice. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "extensions/Lists/ObservableListKeyInt.h"

namespace Quorrel::Lists {

class ObservableListItemCount : public ObservableListKeyInt {
public:
    using Key_t = SerializableKeyIntPair::Key_t;
    using Record = std::shared_ptr<SerializableKeyIntPair>;

    ObservableListItemCount() = default;

    // Adds `count` (which may be negative) to the key's count; false, with nothing changed, when a
    // decrease would go below 0 or an absent key would get less than 1.
    bool Increment(const Key_t& key, int count);
    // Counts the record's key up by its value; the record itself is never kept, and a refused increment
    // is dropped without notice.
    void Add(Record item) override;
    // Sets a present key's count without an event (it stays listed even at 0 or below); an absent key goes
    // through Add, so a value below 1 adds nothing.
    void SetValue(const Key_t& key, int value);
    // Negates a present key's count, without an event.
    void SetInverse(const Key_t& key);
    int GetCount(const Key_t& key) const;
    Record GetPair(const Key_t& key) const;
    bool HasKey(const Key_t& key) const { return find(key) != nullptr; }
    bool ContainKey(const Key_t& key) const { return HasKey(key); }
    void RemoveByKey(const Key_t& key);
    // The number of listed keys, not the sum of their counts.
    int TotalItemCount() const { return static_cast<int>(items().size()); }

    template <class = void>
    static void describe(eng::json::Members<ObservableListItemCount>& m) { m.base<ObservableListKeyInt>(); }

private:
    const Record* find(const Key_t& key) const;
};

}  // namespace Quorrel::Lists
