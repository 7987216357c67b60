/*
 * Accepts a name only when every character is on a short ASCII list; ".." is refused anywhere,
 * even inside "a..b".
 */
#include "engine/Files/SafeFileName.h"

namespace eng {

bool isSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-' || c == '.';
        if (!allowed) return false;
    }
    return true;
}

}  // namespace eng
