#pragma once
// The content of a mail. mailType is a value of the mail library's kinds (Gift 0, Message 1, Debug 2,
// Social 3, Omniata 4, Admin 5, Coupon 6); oldMailType is the kind in the older coding, -1 when absent.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Fwd.h"
#include "platform-server/MailAttachment.h"
#include "platform-server/MiscMailData.h"

namespace Stagehold {

class MailItemBody {
public:
    std::int32_t mailType = 0;
    std::int32_t oldMailType = -1;
    std::string senderName;
    std::string senderPicUrl;
    std::string giftType;
    std::string message;
    MiscMailData miscData;
    // None: the mail carries no attachment list.
    std::optional<std::vector<MailAttachment>> attachments;

    // After a read: an older kind with no current kind takes the older kind's value.
    void OnAfterRead();
    // Each field as "name : value,\t", in declaration order.
    std::string ToString() const;

    static void describe(eng::json::Members<MailItemBody>& m);
};

}  // namespace Stagehold
