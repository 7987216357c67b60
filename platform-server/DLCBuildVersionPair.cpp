/*
 * Binds a build limit and the data version that goes with it to their JSON keys.
 */
#include "platform-server/DLCBuildVersionPair.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void DLCBuildVersionPair::describe(eng::json::Members<DLCBuildVersionPair>& m) {
    m.member("maxBuild", &DLCBuildVersionPair::maxBuild)
        .member("dlcVersion", &DLCBuildVersionPair::dlcVersion);
}

}  // namespace Stagehold
