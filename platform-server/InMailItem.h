/*
 * Holds a mail in the current format, the one form that both older mail kinds are converted into
 * by ToNewFormat.
 */
#pragma once
// One received mail.
#include <cstdint>
#include <string>

#include "engine/Json/Fwd.h"
#include "platform-server/MailItemBody.h"

namespace Stagehold {

class InMailItem {
public:
    std::int32_t id = 0;
    std::int64_t createdTime = 0;
    std::string sender;
    MailItemBody mailBody;

    std::string ToString() const;

    static void describe(eng::json::Members<InMailItem>& m);
};

}  // namespace Stagehold
