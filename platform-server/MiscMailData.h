#pragma once
// The coupon data of a mail: one coupon per sibling game of the maker.
#include "engine/Json/Fwd.h"
#include "platform-server/CouponAttachment.h"

namespace Stagehold {

class MiscMailData {
public:
    CouponAttachment corvaneCouponData;
    CouponAttachment glissomCouponData;
    CouponAttachment nocterraCouponData;
    CouponAttachment mirabowCouponData;
    CouponAttachment ambrelleCouponData;
    CouponAttachment reedwickCouponData;

    static void describe(eng::json::Members<MiscMailData>& m);
};

}  // namespace Stagehold
