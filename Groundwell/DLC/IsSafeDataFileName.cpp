#include "Groundwell/DLC/IsSafeDataFileName.h"

namespace Quorrel::Groundwell::DLC {

bool IsSafeDataFileName(std::string_view name) {
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-' || c == '.';
        if (!allowed) return false;
    }
    return true;
}

}  // namespace Quorrel::Groundwell::DLC
