/*
 * Submits a stored coupon code to the platform server and lets the listed coupon errors finish the
 * command as Success.
 */
#include "Gatewise/ServerCommandSystem/Commands/CouponRedeem.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

CouponRedeem::CouponRedeem(std::string couponCode, CommandCallback onSuccess, CommandCallback onFail,
                           IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _couponCode(std::move(couponCode)) {
    // The order of the codes in the array (51, 50, 49) differs from numeric order, so do not
    // assume it is sorted.
    AddPermissibleErrors({COUPON_STATUS_CODES.begin(), COUPON_STATUS_CODES.end()});
}

void CouponRedeem::DoExecute() {
    Server().CouponRedeem(_couponCode, ResponseHandler<EmptyData>());
}

}  // namespace Stagehold::ServerCommands
