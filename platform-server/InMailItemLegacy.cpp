/*
 * Reads the older single-item mail and converts it to the current format, turning its amount text
 * into at most one attachment.
 */
#include "platform-server/InMailItemLegacy.h"

#include <charconv>

#include "engine/Json/Json.h"

namespace Stagehold {

InMailItem InMailItemLegacy::ToNewFormat() const {
    std::int32_t quantity = 0;
    const char* first = data.amount.data();
    const char* last = first + data.amount.size();
    auto [end, error] = std::from_chars(first, last, quantity);
    // The whole text must be a number: "12" gives 12, while "12x" parses as 12 but stops before
    // the end and is reset to 0, as is an empty or overflowing amount.
    if (error != std::errc() || end != last || data.amount.empty()) quantity = 0;

    InMailItem item;
    item.id = id;
    item.createdTime = createdTime;
    item.sender = sender;
    item.mailBody.oldMailType = -1;
    item.mailBody.giftType = data.data;
    item.mailBody.mailType = data.mailType;
    item.mailBody.message = data.message;
    // Zero, negative or unreadable amounts leave attachments absent rather than empty; otherwise
    // the vector is built with exactly one element.
    if (quantity > 0) {
        MailAttachment attachment;
        attachment.itemName = data.data;
        attachment.itemQuantity = quantity;
        item.mailBody.attachments.emplace(1, attachment);
    }
    return item;
}

std::string InMailItemLegacy::ToString() const {
    return "id: " + std::to_string(id) + ", createdTime: " + std::to_string(createdTime) +
           ", sender: " + sender + ", data: \n" + data.message + " ";
}

void InMailItemLegacy::describe(eng::json::Members<InMailItemLegacy>& m) {
    m.member("id", &InMailItemLegacy::id)
        .member("createdTime", &InMailItemLegacy::createdTime)
        .member("sender", &InMailItemLegacy::sender)
        .member("data", &InMailItemLegacy::data);
}

}  // namespace Stagehold
