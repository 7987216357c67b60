#pragma once
// String keys with observable string values, kept as a list of shared pairs, stored as
// {"_items": [{"k": key, "v": value}, ...]}. A value set on a present key is reported by the pair's own
// change event, not by the list. The first pair of a key wins. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "extensions/Lists/ObservableList.h"
#include "extensions/Lists/ObservableStringPair.h"

namespace Quorrel::Lists {

class ObservableListStringPair : public ObservableList<std::shared_ptr<ObservableStringPair>> {
public:
    using Text = ObservableStringPair::Text;
    using Record = std::shared_ptr<ObservableStringPair>;

    ObservableListStringPair() = default;

    // The first pair of the key; when there is none and createIfMissing, a new pair (key, "") appended
    // through Add; otherwise none.
    Record GetKeyValue(const Text& key, bool createIfMissing);
    // Assigns a present pair's value, or appends a new pair (key, value) through Add.
    void SetValue(const Text& key, Text value);
    // The pair's value; none when the key is absent.
    Text GetValue(const Text& key) const;

    template <class = void>
    static void describe(eng::json::Members<ObservableListStringPair>& m) {
        m.base<ObservableList<std::shared_ptr<ObservableStringPair>>>();
    }

private:
    const Record* find(const Text& key) const;
};

}  // namespace Quorrel::Lists
