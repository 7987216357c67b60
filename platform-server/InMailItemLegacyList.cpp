/*
 * Reads the older mail form that carries several named items and converts it to the current
 * format, one attachment for each name and count pair.
 */
#include "platform-server/InMailItemLegacyList.h"

#include "engine/Json/Json.h"

namespace Stagehold {

InMailItem InMailItemLegacyList::ToNewFormat() const {
    InMailItem item;
    item.id = id;
    item.createdTime = createdTime;
    item.sender = sender;
    item.mailBody.message = data.message;
    item.mailBody.mailType = data.mailType;
    // The old type is kept beside the new one here, whereas the single-item form stores -1 in its
    // place.
    item.mailBody.oldMailType = data.mailType;
    // The optional must hold a vector before the loop reaches through it; a mail without items
    // therefore ends with an empty list, not an absent one.
    item.mailBody.attachments.emplace();
    for (const auto& [name, count] : data.data) {
        MailAttachment attachment;
        attachment.itemName = name;
        attachment.itemQuantity = count;
        item.mailBody.attachments->push_back(attachment);
    }
    return item;
}

std::string InMailItemLegacyList::ToString() const {
    return "id: " + std::to_string(id) + ", createdTime: " + std::to_string(createdTime) +
           ", sender: " + sender + ", data: \n" + data.message + " ";
}

void InMailItemLegacyList::describe(eng::json::Members<InMailItemLegacyList>& m) {
    m.member("id", &InMailItemLegacyList::id)
        .member("createdTime", &InMailItemLegacyList::createdTime)
        .member("sender", &InMailItemLegacyList::sender)
        .member("data", &InMailItemLegacyList::data);
}

}  // namespace Stagehold
