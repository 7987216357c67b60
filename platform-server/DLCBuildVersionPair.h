#pragma once
// The data version that builds up to maxBuild take.
#include <string>

#include "engine/Json/Fwd.h"

namespace Stagehold {

class DLCBuildVersionPair {
public:
    float maxBuild = 0;
    std::string dlcVersion;

    static void describe(eng::json::Members<DLCBuildVersionPair>& m);
};

}  // namespace Stagehold
