#pragma once
// A key with a string value (either may be missing), stored as {"K": key, "V": value}.
#include <string>

#include "extensions/Lists/SerializableKeyValuePair.h"

namespace Quorrel::Lists {

class SerializableKeyStringPair : public SerializableKeyValuePair<std::string> {
public:
    using SerializableKeyValuePair::SerializableKeyValuePair;

    template <class = void>
    static void describe(eng::json::Members<SerializableKeyStringPair>& m) {
        m.base<SerializableKeyValuePair<std::string>>();
    }
};

}  // namespace Quorrel::Lists
