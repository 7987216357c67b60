/*
 * Binds the sender, message, gift and picture of a coupon in a mail to JSON keys spelled like the
 * fields.
 */
#include "platform-server/CouponAttachment.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void CouponAttachment::describe(eng::json::Members<CouponAttachment>& m) {
    m.member("fromName", &CouponAttachment::fromName)
        .member("messageText", &CouponAttachment::messageText)
        .member("giftID", &CouponAttachment::giftID)
        .member("friendPicUrl", &CouponAttachment::friendPicUrl);
}

}  // namespace Stagehold
