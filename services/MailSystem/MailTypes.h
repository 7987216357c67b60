#pragma once
// The kinds of mail: the number is the "mailType" of a mail body.
#include <cstdint>
#include <string>

namespace Quorrel::Groundwell::MailSystem {

enum class MailTypes : std::int32_t {
    Gift = 0,
    Message = 1,
    Debug = 2,
    Social = 3,
    Omniata = 4,
    Admin = 5,
    Coupon = 6,
};

// The kind's name ("Gift"); a number outside the kinds as its digits.
std::string MailTypesName(MailTypes type);
// Whether the number is one of the kinds.
bool IsKnownMailType(std::int32_t value);

}  // namespace Quorrel::Groundwell::MailSystem
