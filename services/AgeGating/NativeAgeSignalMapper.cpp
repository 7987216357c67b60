/*
 * Builds a new snapshot from the bridge's answer in one pass: five texts are parsed into
 * enumerations with a fallback each, the rest is copied as it stands, and the time is stamped
 * last. No text makes the mapping fail.
 */
#include "services/AgeGating/NativeAgeSignalMapper.h"

#include "services/AgeGating/EnumText.h"
#include "services/AgeGating/NativeAgeSignalDto.h"

namespace Quorrel::AgeGating {

namespace {
// For example, "SHARED" and "shared" parse to the same member, while an empty text gives the
// fallback.
template <class E>
E parseOr(const std::string& text, E fallback) {
    E value = fallback;
    return TryParseEnum(text, value) ? value : fallback;
}
}  // namespace

AgeSignalSnapshotPtr NativeAgeSignalMapper::Map(const NativeAgeSignalDto& dto,
                                                AgeGatePlatform fallbackPlatform) {
    auto s = std::make_shared<AgeSignalSnapshot>();
    // The caller's platform stands in when the answer names none or one that is not known here.
    s->Platform = parseOr(dto.platform, fallbackPlatform);
    s->AccessStatus = parseOr(dto.accessStatus, AgeSignalAccessStatus::Unknown);
    s->Source = parseOr(dto.source, AgeSignalSource::Unknown);
    s->SignificantChange = parseOr(dto.significantChangeStatus, SignificantChangeStatus::NotApplicable);
    s->SuggestedRecoveryAction = parseOr(dto.suggestedRecoveryAction, AgeGateRecoveryAction::None);
    s->IsAgeFeatureEligible = dto.isEligible;
    s->IsAgeRangeRequired = dto.isAgeRangeRequired;
    s->RequiresSignificantChangeParentalConsent = dto.requiresSignificantChangeParentalConsent;
    s->RequiresSignificantChangeAdultNotification = dto.requiresSignificantChangeAdultNotification;
    // The flags and bounds are copied without being checked against each other, so read a bound
    // only when its flag is set.
    s->HasLowerBound = dto.hasLowerBound;
    s->LowerBound = dto.lowerBound;
    s->HasUpperBound = dto.hasUpperBound;
    s->UpperBound = dto.upperBound;
    s->RawSource = dto.rawSource;
    s->InstallId = dto.installId;
    s->SignificantChangeApprovalDateUtc = dto.significantChangeApprovalDateUtc;
    s->PlatformErrorCode = dto.errorCode;
    s->PlatformErrorMessage = dto.errorMessage;
    s->IsRetryableError = dto.retryable;
    s->CheckedAtUnixSeconds = AgeSignalSnapshot::NowUnixSeconds();
    return s;
}

}  // namespace Quorrel::AgeGating
