/*
 * Cuts a type name at the first '<' before seeking the last "::", so scopes inside template
 * arguments don't count.
 */
#include "Groundwell/Interfaces/ISceneLoader.h"

namespace Quorrel::Groundwell::Interfaces {

std::string ISceneLoader::ShortTypeName(const std::string& fullName) {
    const std::string plain = fullName.substr(0, fullName.find('<'));
    const auto last = plain.rfind("::");
    return last == std::string::npos ? plain : plain.substr(last + 2);
}

}  // namespace Quorrel::Groundwell::Interfaces
