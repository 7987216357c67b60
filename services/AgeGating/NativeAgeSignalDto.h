#pragma once
// The bridge's answer as JSON, read in the field form; the field names are the JSON keys. Missing keys
// keep their defaults.
#include <cstdint>
#include <string>

#include "engine/Json/Fwd.h"

namespace Quorrel::AgeGating {

class NativeAgeSignalDto {
public:
    std::string token;
    std::string platform;
    std::string accessStatus;
    std::string source;
    std::string rawSource;
    std::string significantChangeStatus;
    bool isEligible = false;
    bool isAgeRangeRequired = false;
    bool requiresSignificantChangeParentalConsent = false;
    bool requiresSignificantChangeAdultNotification = false;
    bool hasLowerBound = false;
    std::int32_t lowerBound = 0;
    bool hasUpperBound = false;
    std::int32_t upperBound = 0;
    std::string installId;
    std::string significantChangeApprovalDateUtc;
    std::string errorCode;
    std::string errorMessage;
    std::string suggestedRecoveryAction;
    bool retryable = false;

    static void describe(eng::json::Members<NativeAgeSignalDto>& m);
};

}  // namespace Quorrel::AgeGating
