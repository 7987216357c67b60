#pragma once
#include <string>

namespace Quorrel::Forgewright {

// Android build settings; read by the build pipeline only.
struct BuildConfigurationAndroid {
    bool BuildAAB = false;
    bool UseExpansionFile = false;
    std::string DebugKeystoreAlias;
    std::string ProdKeystoreAlias;
};

}  // namespace Quorrel::Forgewright
