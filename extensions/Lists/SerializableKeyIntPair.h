#pragma once
// A key with a 32-bit signed integer, stored as {"K": key, "V": value}.
#include "extensions/Lists/SerializableKeyValuePair.h"

namespace Quorrel::Lists {

class SerializableKeyIntPair : public SerializableKeyValuePair<int> {
public:
    using SerializableKeyValuePair::SerializableKeyValuePair;

    template <class = void>
    static void describe(eng::json::Members<SerializableKeyIntPair>& m) {
        m.base<SerializableKeyValuePair<int>>();
    }
};

}  // namespace Quorrel::Lists
