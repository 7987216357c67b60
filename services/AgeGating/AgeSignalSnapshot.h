#pragma once
// What the platform reported about the player's age, as one record. Shared by reference
// (std::shared_ptr): a result keeps the snapshot it was made from. Plain data, main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "services/AgeGating/AgeGateEnums.h"

namespace Quorrel::AgeGating {

class AgeSignalSnapshot {
public:
    AgeGatePlatform Platform = AgeGatePlatform::Unsupported;
    AgeSignalAccessStatus AccessStatus = AgeSignalAccessStatus::Unknown;
    AgeSignalSource Source = AgeSignalSource::Unknown;
    SignificantChangeStatus SignificantChange = SignificantChangeStatus::NotApplicable;
    bool IsAgeFeatureEligible = false;
    bool IsAgeRangeRequired = false;
    bool RequiresSignificantChangeParentalConsent = false;
    bool RequiresSignificantChangeAdultNotification = false;
    bool HasLowerBound = false;
    std::int32_t LowerBound = 0;
    bool HasUpperBound = false;
    std::int32_t UpperBound = 0;
    std::string RawSource;
    std::string InstallId;
    std::string SignificantChangeApprovalDateUtc;
    AgeGateRecoveryAction SuggestedRecoveryAction = AgeGateRecoveryAction::None;
    std::string PlatformErrorCode;
    std::string PlatformErrorMessage;
    bool IsRetryableError = false;
    // Unix seconds of the device's UTC clock (not the game clock).
    std::int64_t CheckedAtUnixSeconds = 0;

    bool HasAgeRange() const { return HasLowerBound || HasUpperBound; }

    // Status Unsupported for the platform, checked now; everything else default.
    static std::shared_ptr<AgeSignalSnapshot> Unsupported(AgeGatePlatform platform);

    // Unix seconds of the device's UTC clock now.
    static std::int64_t NowUnixSeconds();
};

using AgeSignalSnapshotPtr = std::shared_ptr<AgeSignalSnapshot>;

}  // namespace Quorrel::AgeGating
