/*
 * An observable value specialised for text, which adds construction from a C string and its own
 * text form to the inherited storage and change event.
 */
#pragma once
#include "extensions/Lists/ObservableObject.h"

namespace Quorrel::Lists {

class ObservableString : public ObservableObject<std::string> {
public:
    using ObservableObject::ObservableObject;
    // The pointer must not be null, since a std::string is built from it.
    ObservableString(const char* startingValue)
        : ObservableObject(std::optional<std::string>(startingValue)) {}
    // The held string itself; empty when none is held.
    std::string ToString() const override { return Value().value_or(""); }
    template <class = void>
    static void describe(eng::json::Members<ObservableString>& m) {
        m.template base<ObservableObject<std::string>>();
    }
};

}  // namespace Quorrel::Lists
