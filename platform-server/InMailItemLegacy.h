#pragma once
// A received mail in the older single-item form, read only.
#include <cstdint>
#include <string>

#include "engine/Json/Fwd.h"
#include "platform-server/InMailItem.h"
#include "platform-server/MailItemBodyLegacy.h"

namespace Stagehold {

class InMailItemLegacy {
public:
    std::int32_t id = 0;
    std::int64_t createdTime = 0;
    std::string sender;
    MailItemBodyLegacy data;

    InMailItem ToNewFormat() const;
    std::string ToString() const;

    static void describe(eng::json::Members<InMailItemLegacy>& m);
};

}  // namespace Stagehold
