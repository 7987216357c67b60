#pragma once
// A received mail in the older list form, read only.
#include <cstdint>
#include <string>

#include "engine/Json/Fwd.h"
#include "platform-server/InMailItem.h"
#include "platform-server/MailItemBodyLegacyList.h"

namespace Stagehold {

class InMailItemLegacyList {
public:
    std::int32_t id = 0;
    std::int64_t createdTime = 0;
    std::string sender;
    MailItemBodyLegacyList data;

    InMailItem ToNewFormat() const;
    std::string ToString() const;

    static void describe(eng::json::Members<InMailItemLegacyList>& m);
};

}  // namespace Stagehold
