#pragma once
// A mail to send: the body of the create-mail call.
#include <string>

#include "engine/Json/Fwd.h"
#include "platform-server/MailItemBody.h"

namespace Stagehold {

class OutMailItem {
public:
    std::string recipientID;
    MailItemBody mailBody;

    static void describe(eng::json::Members<OutMailItem>& m);
};

}  // namespace Stagehold
