/*
 * Binds each JSON key to its field, so that the reader can fill the object that
 * NativeAgeSignalMapper::Map later turns into a snapshot.
 */
#include "services/AgeGating/NativeAgeSignalDto.h"

#include "engine/Json/Json.h"

namespace Quorrel::AgeGating {

void NativeAgeSignalDto::describe(eng::json::Members<NativeAgeSignalDto>& m) {
    using D = NativeAgeSignalDto;
    // A key must match the bridge's spelling, since a missing key shows only as a default. That is
    // why the bounds come in pairs: a lowerBound of 0 may mean no bound was sent, and
    // hasLowerBound tells the two apart. Enumerations stay texts here and are parsed by the
    // mapper.
    m.member("token", &D::token)
        .member("platform", &D::platform)
        .member("accessStatus", &D::accessStatus)
        .member("source", &D::source)
        .member("rawSource", &D::rawSource)
        .member("significantChangeStatus", &D::significantChangeStatus)
        .member("isEligible", &D::isEligible)
        .member("isAgeRangeRequired", &D::isAgeRangeRequired)
        .member("requiresSignificantChangeParentalConsent", &D::requiresSignificantChangeParentalConsent)
        .member("requiresSignificantChangeAdultNotification", &D::requiresSignificantChangeAdultNotification)
        .member("hasLowerBound", &D::hasLowerBound)
        .member("lowerBound", &D::lowerBound)
        .member("hasUpperBound", &D::hasUpperBound)
        .member("upperBound", &D::upperBound)
        .member("installId", &D::installId)
        .member("significantChangeApprovalDateUtc", &D::significantChangeApprovalDateUtc)
        .member("errorCode", &D::errorCode)
        .member("errorMessage", &D::errorMessage)
        .member("suggestedRecoveryAction", &D::suggestedRecoveryAction)
        .member("retryable", &D::retryable);
}

}  // namespace Quorrel::AgeGating
