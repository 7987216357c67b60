#pragma once
// A coupon carried by a mail, for one of the maker's games.
#include <string>

#include "engine/Json/Fwd.h"

namespace Stagehold {

class CouponAttachment {
public:
    std::string fromName;
    std::string messageText;
    std::string giftID;
    std::string friendPicUrl;

    static void describe(eng::json::Members<CouponAttachment>& m);
};

}  // namespace Stagehold
