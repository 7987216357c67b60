#pragma once
// One reward of a news entry.
#include <cstdint>
#include <string>

#include "engine/Json/Fwd.h"

namespace Stagehold {

class Reward {
public:
    std::string ID;
    std::string ItemTypeString;
    std::int32_t ItemCount = 0;

    static void describe(eng::json::Members<Reward>& m);
};

}  // namespace Stagehold
