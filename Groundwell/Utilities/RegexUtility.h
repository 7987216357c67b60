#pragma once
#include <string>
#include <string_view>

namespace Quorrel::Groundwell::Utilities {

class RegexUtility {
public:
    // Matched case-insensitively against the whole string: no leading dot; a quoted or dotted local part
    // of at least one character, not ending in a dot and without two dots in a row; a domain of at
    // least two characters, a dot and a name of at least two letters.
    static const std::string validEmailPattern;

    static bool IsValidEmailString(std::string_view str);
};

}  // namespace Quorrel::Groundwell::Utilities
