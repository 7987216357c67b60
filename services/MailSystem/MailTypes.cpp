/*
 * Names mail kinds for the log and tests whether a raw number is one.
 */
#include "services/MailSystem/MailTypes.h"

namespace Quorrel::Groundwell::MailSystem {

std::string MailTypesName(MailTypes type) {
    switch (type) {
        case MailTypes::Gift:
            return "Gift";
        case MailTypes::Message:
            return "Message";
        case MailTypes::Debug:
            return "Debug";
        case MailTypes::Social:
            return "Social";
        case MailTypes::Omniata:
            return "Omniata";
        case MailTypes::Admin:
            return "Admin";
        case MailTypes::Coupon:
            return "Coupon";
    }
    // Reached by a number cast to the enum without being a kind: 9 gives "9".
    return std::to_string(static_cast<std::int32_t>(type));
}

// Compares the two ends only, which relies on the kinds running without gaps: 0 and 6 pass, -1 and
// 7 do not.
bool IsKnownMailType(std::int32_t value) {
    return value >= static_cast<std::int32_t>(MailTypes::Gift) &&
           value <= static_cast<std::int32_t>(MailTypes::Coupon);
}

}  // namespace Quorrel::Groundwell::MailSystem
