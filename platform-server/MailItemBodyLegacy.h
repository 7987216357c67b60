#pragma once
// The body of the older single-item mail form: amount is a number as text, data the item name.
#include <cstdint>
#include <string>

#include "engine/Json/Fwd.h"

namespace Stagehold {

class MailItemBodyLegacy {
public:
    std::string message;
    std::string amount;
    std::string data;
    std::int32_t mailType = 0;

    static void describe(eng::json::Members<MailItemBodyLegacy>& m);
};

}  // namespace Stagehold
