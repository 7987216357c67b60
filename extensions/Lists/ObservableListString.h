#pragma once
// An observable list of strings (each may be missing, as a null string can be), stored as
// {"_items": ["a", "b", ...]}. Strings compare by ordinal content.
#include <optional>
#include <string>

#include "extensions/Lists/ObservableList.h"

namespace Quorrel::Lists {

class ObservableListString : public ObservableList<std::optional<std::string>> {
public:
    ObservableListString() = default;

    template <class = void>
    static void describe(eng::json::Members<ObservableListString>& m) {
        m.base<ObservableList<std::optional<std::string>>>();
    }
};

}  // namespace Quorrel::Lists
