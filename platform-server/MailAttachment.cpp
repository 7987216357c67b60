/*
 * Binds the three fields of an attachment to their JSON keys; a quantity the text omits stays 0.
 */
#include "platform-server/MailAttachment.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void MailAttachment::describe(eng::json::Members<MailAttachment>& m) {
    m.member("itemName", &MailAttachment::itemName)
        .member("itemQuantity", &MailAttachment::itemQuantity)
        .member("extraInfo", &MailAttachment::extraInfo);
}

}  // namespace Stagehold
