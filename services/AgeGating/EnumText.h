#pragma once
// Enumeration names as the runtime writes them (a value outside the enumeration writes as its number),
// and reading a name without regard to letter case.
#include <string>
#include <string_view>

#include "engine/Json/EnumNames.h"
#include "engine/Text/Strings.h"

namespace Quorrel::AgeGating {

template <eng::json::HasEnumNames E>
std::string EnumText(E value) {
    for (const auto& [v, name] : eng::json::EnumNames<E>::names)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

// Only member names count; an empty or unknown text gives false and leaves out unchanged.
template <eng::json::HasEnumNames E>
bool TryParseEnum(std::string_view text, E& out) {
    for (const auto& [v, name] : eng::json::EnumNames<E>::names) {
        if (eng::equalsOrdinalIgnoreCase(name, text)) {
            out = v;
            return true;
        }
    }
    return false;
}

}  // namespace Quorrel::AgeGating
