/*
 * Fills a string dictionary from a map or, entry by entry, from another dictionary.
 */
#include "extensions/Lists/SerializableStringDictionary.h"

namespace Quorrel::Lists {

SerializableStringDictionary::SerializableStringDictionary(
    const std::unordered_map<std::string, std::string>& toClone)
    : SerializableDictionary(toClone) {}

SerializableStringDictionary SerializableStringDictionary::Clone() const {
    SerializableStringDictionary copy;
    copy._dict.reserve(_dict.size());
    // No null check on the record: a shared one is never absent, though its K or V may be.
    for (const Record& record : _dict) copy.AddKeyValue(record->K, record->V);
    return copy;
}

}  // namespace Quorrel::Lists
