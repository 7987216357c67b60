#pragma once
// The keychain settings asset, read from the packaged resources as "KeyChainAccessGroupData" (field
// form JSON).
#include <string>

#include "engine/Json/Fwd.h"

namespace Stagehold {

class KeyChainAccessGroupData {
public:
    std::string UserIDKey;
    std::string KeyChainAccessGroupSuffix;
    std::string ApplicationIdentifierPrefix;
    std::string BundleOptionalSuffix;
    std::string GeneratedKeyChainAccessGroup;
    std::string GeneratedKeyChainService;

    static void describe(eng::json::Members<KeyChainAccessGroupData>& m);
};

}  // namespace Stagehold
