/*
 * Turns a received mail into a text for reading and ties its four fields to their JSON keys; the
 * text of the body comes from the body's own ToString.
 */
#include "platform-server/InMailItem.h"

#include "engine/Json/Json.h"

namespace Stagehold {

std::string InMailItem::ToString() const {
    return "id: " + std::to_string(id) + ", createdTime: " + std::to_string(createdTime) +
           ", sender: " + sender + ", data: \n" + mailBody.ToString() + " ";
}

void InMailItem::describe(eng::json::Members<InMailItem>& m) {
    m.member("id", &InMailItem::id)
        .member("createdTime", &InMailItem::createdTime)
        .member("sender", &InMailItem::sender)
        .member("mailBody", &InMailItem::mailBody);
}

}  // namespace Stagehold
