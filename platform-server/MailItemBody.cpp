/*
 * Reads and prints the content of a mail. The describe table fills the fields by key, and
 * OnAfterRead then settles the kind; MailboxData calls it after its own read, before it looks at
 * mailType.
 */
#include "platform-server/MailItemBody.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void MailItemBody::OnAfterRead() {
    // Gift is also 0, so a current kind of 0 counts as unset: oldMailType 3 with mailType 0 gives
    // 3, while mailType 5 stays 5 and oldMailType -1 changes nothing.
    if (oldMailType >= 0 && mailType == 0) mailType = oldMailType;
}

std::string MailItemBody::ToString() const {
    std::string text;
    auto field = [&text](const char* name, const std::string& value) {
        text += std::string(name) + " : " + value + ",\t";
    };
    field("mailType", std::to_string(mailType));
    field("oldMailType", std::to_string(oldMailType));
    field("senderName", senderName);
    field("senderPicUrl", senderPicUrl);
    field("giftType", giftType);
    field("message", message);
    field("miscData", "MiscMailData");
    // An absent list prints an empty value, an empty list prints "0 attachments".
    field("attachments", attachments ? std::to_string(attachments->size()) + " attachments" : std::string());
    return text;
}

void MailItemBody::describe(eng::json::Members<MailItemBody>& m) {
    m.member("mailType", &MailItemBody::mailType)
        .member("oldMailType", &MailItemBody::oldMailType)
        .member("senderName", &MailItemBody::senderName)
        .member("senderPicUrl", &MailItemBody::senderPicUrl)
        .member("giftType", &MailItemBody::giftType)
        .member("message", &MailItemBody::message)
        .member("miscData", &MailItemBody::miscData)
        .member("attachments", &MailItemBody::attachments);
}

}  // namespace Stagehold
