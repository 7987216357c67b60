#pragma once
// Redeems a coupon code.
#include <array>
#include <cstdint>
#include <string>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class CouponRedeem : public ServerCommand {
public:
    // Answers with only these codes and a success status complete as Success: ERROR_COUPON_EXHAUSTED,
    // ERROR_COUPON_EXPIRED, ERROR_COUPON_INVALID.
    static constexpr std::array<std::int32_t, 3> COUPON_STATUS_CODES{51, 50, 49};

    CouponRedeem(std::string couponCode, CommandCallback onSuccess, CommandCallback onFail,
                 IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration);

    const std::string& CouponCode() const { return _couponCode; }

protected:
    void DoExecute() override;

private:
    std::string _couponCode;
};

}  // namespace Stagehold::ServerCommands
