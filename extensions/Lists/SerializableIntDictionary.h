#pragma once
// A string-to-int SerializableDictionary; a missing key reads as 0.
#include "extensions/Lists/SerializableDictionary.h"
#include "extensions/Lists/SerializableKeyIntPair.h"

namespace Quorrel::Lists {

// Fixes the base dictionary's value type and record type, adding no state or behaviour of its own.
class SerializableIntDictionary : public SerializableDictionary<int, SerializableKeyIntPair> {
public:
    SerializableIntDictionary() = default;

    template <class = void>
    static void describe(eng::json::Members<SerializableIntDictionary>& m) {
        // Only the base's members are described, so the JSON form is the base's.
        m.base<SerializableDictionary<int, SerializableKeyIntPair>>();
    }
};

}  // namespace Quorrel::Lists
