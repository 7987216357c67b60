/*
 * Finds and edits string pairs by key, with find as the shared scan. GetKeyValue and SetValue
 * append a pair when the scan finds none, so a later call with that key reaches the same pair.
 */
#include "extensions/Lists/ObservableListStringPair.h"

namespace Quorrel::Lists {

const ObservableListStringPair::Record* ObservableListStringPair::find(const Text& key) const {
    for (const Record& pair : items()) {
        // Two missing keys compare equal here, so a missing key can be looked up like any other.
        if (pair && pair->Key() == key) return &pair;
    }
    return nullptr;
}

ObservableListStringPair::Record ObservableListStringPair::GetKeyValue(const Text& key,
                                                                       bool createIfMissing) {
    if (const Record* found = find(key)) return *found;
    if (!createIfMissing) return nullptr;
    // The new value is a present, empty string, not a missing one.
    auto pair = std::make_shared<ObservableStringPair>(key, std::string());
    Add(pair);
    return pair;
}

void ObservableListStringPair::SetValue(const Text& key, Text value) {
    if (const Record* found = find(key)) {
        (*found)->SetValue(std::move(value));
        return;
    }
    Add(std::make_shared<ObservableStringPair>(key, std::move(value)));
}

ObservableListStringPair::Text ObservableListStringPair::GetValue(const Text& key) const {
    const Record* found = find(key);
    // A missing result can also come from a listed pair that holds no value.
    return found ? (*found)->Value() : Text{};
}

}  // namespace Quorrel::Lists
