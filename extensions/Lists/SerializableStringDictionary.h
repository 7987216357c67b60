#pragma once
// A string-to-string SerializableDictionary; string tables are read into one. Values may be missing.
// Clone() copies the records, where a plain copy shares them.
#include <string>
#include <unordered_map>

#include "extensions/Lists/SerializableDictionary.h"
#include "extensions/Lists/SerializableKeyStringPair.h"

namespace Quorrel::Lists {

class SerializableStringDictionary : public SerializableDictionary<std::string, SerializableKeyStringPair> {
public:
    SerializableStringDictionary() = default;
    explicit SerializableStringDictionary(const std::unordered_map<std::string, std::string>& toClone);

    // A new dictionary of new records with the same keys and values, in order, duplicates included.
    SerializableStringDictionary Clone() const;

    template <class = void>
    static void describe(eng::json::Members<SerializableStringDictionary>& m) {
        m.base<SerializableDictionary<std::string, SerializableKeyStringPair>>();
    }
};

}  // namespace Quorrel::Lists
