/*
 * Binds the JSON keys of the settings asset to the fields of the same names. KeyChainManager reads
 * the asset through this table and then uses UserIDKey as the entry's key and the generated values
 * as access group and service.
 */
#include "platform-server/KeyChainAccessGroupData.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void KeyChainAccessGroupData::describe(eng::json::Members<KeyChainAccessGroupData>& m) {
    using K = KeyChainAccessGroupData;
    m.member("UserIDKey", &K::UserIDKey)
        .member("KeyChainAccessGroupSuffix", &K::KeyChainAccessGroupSuffix)
        .member("ApplicationIdentifierPrefix", &K::ApplicationIdentifierPrefix)
        .member("BundleOptionalSuffix", &K::BundleOptionalSuffix)
        .member("GeneratedKeyChainAccessGroup", &K::GeneratedKeyChainAccessGroup)
        .member("GeneratedKeyChainService", &K::GeneratedKeyChainService);
}

}  // namespace Stagehold
