#pragma once
// A key with a 64-bit signed integer, stored as {"K": key, "V": value}.
#include <cstdint>

#include "extensions/Lists/SerializableKeyValuePair.h"

namespace Quorrel::Lists {

class SerializableKeyLongPair : public SerializableKeyValuePair<std::int64_t> {
public:
    using SerializableKeyValuePair::SerializableKeyValuePair;

    template <class = void>
    static void describe(eng::json::Members<SerializableKeyLongPair>& m) {
        m.base<SerializableKeyValuePair<std::int64_t>>();
    }
};

}  // namespace Quorrel::Lists
