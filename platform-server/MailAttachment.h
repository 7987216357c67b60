#pragma once
// One item carried by a mail.
#include <cstdint>
#include <string>

#include "engine/Json/Fwd.h"

namespace Stagehold {

class MailAttachment {
public:
    std::string itemName;
    std::int32_t itemQuantity = 0;
    std::string extraInfo;

    static void describe(eng::json::Members<MailAttachment>& m);

    bool operator==(const MailAttachment&) const = default;
};

}  // namespace Stagehold
