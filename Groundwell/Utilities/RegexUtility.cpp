#include "Groundwell/Utilities/RegexUtility.h"

#include "engine/Regex/Regex.h"

namespace Quorrel::Groundwell::Utilities {

// The local part needs at least one item: an address that starts with "@" is not valid.
const std::string RegexUtility::validEmailPattern =
    R"(^(?!\.)("([^"\r\\]|\\["\r\\])*"|([-a-z0-9!#$%&'*+/=?^_`{|}~]|(?<!\.)\.)+)(?<!\.)@[a-z0-9][\w\.-]*[a-z0-9]\.[a-z][a-z\.]*[a-z]$)";

bool RegexUtility::IsValidEmailString(std::string_view str) {
    // A new expression each call, as the callers are rare (login and e-mail prompts).
    eng::Regex regex(validEmailPattern, eng::RegexOptions::IgnoreCase);
    return regex.isMatch(str);
}

}  // namespace Quorrel::Groundwell::Utilities
