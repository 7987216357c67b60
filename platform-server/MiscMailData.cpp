/*
 * Binds each coupon slot to the key of its field's name. The slots are plain members and not
 * optionals, so they exist even in a mail that carries no coupon.
 */
#include "platform-server/MiscMailData.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void MiscMailData::describe(eng::json::Members<MiscMailData>& m) {
    m.member("corvaneCouponData", &MiscMailData::corvaneCouponData)
        .member("glissomCouponData", &MiscMailData::glissomCouponData)
        .member("nocterraCouponData", &MiscMailData::nocterraCouponData)
        .member("mirabowCouponData", &MiscMailData::mirabowCouponData)
        .member("ambrelleCouponData", &MiscMailData::ambrelleCouponData)
        .member("reedwickCouponData", &MiscMailData::reedwickCouponData);
}

}  // namespace Stagehold
