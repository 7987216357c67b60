#pragma once
// An observable list of key/integer records, stored as {"_items": [{"K": key, "V": n}, ...]}. The records
// are shared with whoever receives them (events, look-ups): changing one changes the list without an event.
#include <memory>

#include "extensions/Lists/ObservableList.h"
#include "extensions/Lists/SerializableKeyIntPair.h"

namespace Quorrel::Lists {

class ObservableListKeyInt : public ObservableList<std::shared_ptr<SerializableKeyIntPair>> {
public:
    ObservableListKeyInt() = default;

    template <class = void>
    static void describe(eng::json::Members<ObservableListKeyInt>& m) {
        m.base<ObservableList<std::shared_ptr<SerializableKeyIntPair>>>();
    }
};

}  // namespace Quorrel::Lists
