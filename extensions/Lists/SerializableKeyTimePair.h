#pragma once
// A key with a date-time holder (which may be missing), stored as {"K": key, "V": {"_iDT": n}}.
#include "extensions/Extensions/SerializableDateTime.h"
#include "extensions/Lists/SerializableKeyValuePair.h"

namespace Quorrel::Lists {

class SerializableKeyTimePair : public SerializableKeyValuePair<Quorrel::Extensions::SerializableDateTime> {
public:
    using SerializableKeyValuePair::SerializableKeyValuePair;

    template <class = void>
    static void describe(eng::json::Members<SerializableKeyTimePair>& m) {
        m.base<SerializableKeyValuePair<Quorrel::Extensions::SerializableDateTime>>();
    }
};

}  // namespace Quorrel::Lists
