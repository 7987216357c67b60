/*
 * Maps a mail's recipient and body to the JSON keys recipientID and mailBody.
 */
#include "platform-server/OutMailItem.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void OutMailItem::describe(eng::json::Members<OutMailItem>& m) {
    m.member("recipientID", &OutMailItem::recipientID).member("mailBody", &OutMailItem::mailBody);
}

}  // namespace Stagehold
