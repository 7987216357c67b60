#pragma once
// The body of the older list mail form: data maps item names to counts, in the text's order.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json/Fwd.h"

namespace Stagehold {

class MailItemBodyLegacyList {
public:
    std::string message;
    std::string amount;
    std::vector<std::pair<std::string, std::int32_t>> data;
    std::int32_t mailType = 0;

    static void describe(eng::json::Members<MailItemBodyLegacyList>& m);
};

}  // namespace Stagehold
