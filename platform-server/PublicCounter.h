#pragma once
// One public counter of the server.
#include <cstdint>
#include <string>

#include "engine/Json/Fwd.h"

namespace Stagehold {

class PublicCounter {
public:
    std::string counter_key;
    std::int32_t counter_value = 0;
    std::int64_t created_on = 0;
    std::int32_t id = 0;

    static void describe(eng::json::Members<PublicCounter>& m);
};

}  // namespace Stagehold
