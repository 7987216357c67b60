/*
 * Turns an age signal into a decision through an ordered list of rules in which the first match
 * wins: required verification, errors, significant changes, access status, then the age bounds.
 * Where the signal settles nothing, the policy's fallback behaviour for that case is passed to
 * ApplyFallback, which picks the decision. Moving a rule changes the outcome for signals that
 * match more than one.
 */
#include "services/AgeGating/AgeGatePolicyEvaluator.h"

#include "services/AgeGating/AgeGatePolicy.h"

namespace Quorrel::AgeGating {

namespace {

using D = AgeGateDecision;
using R = AgeGateRecoveryAction;
using S = AgeSignalAccessStatus;

// For cases where the user has nothing to act on: if the policy blocks, the result is a
// FatalFailure without a recovery action.
AgeGateResult fallbackBlockingFatal(const AgeSignalSnapshotPtr& snapshot, AgeGateFallbackBehaviour behaviour,
                                    const std::string& reason) {
    return AgeGatePolicyEvaluator::ApplyFallback(snapshot, behaviour, D::FatalFailure, R::None, reason);
}

// Every platform other than AndroidGooglePlay, Mock included, is sent to the system settings.
R requiredSharingRecovery(const AgeSignalSnapshot& s) {
    return s.Platform == AgeGatePlatform::AndroidGooglePlay ? R::OpenGooglePlay : R::OpenSystemSettings;
}

}  // namespace

AgeGateResult AgeGatePolicyEvaluator::Evaluate(AgeSignalSnapshotPtr snapshot, const AgeGatePolicy& policy) {
    // The pointer is taken by value so that it can be replaced here; the rules below can then rely
    // on a snapshot, and the result carries the substitute.
    if (!snapshot) snapshot = AgeSignalSnapshot::Unsupported(AgeGatePlatform::Unsupported);
    const AgeSignalSnapshot& s = *snapshot;
    const int min = policy.MinimumPlayableAge();
    const int adult = policy.AdultAge();

    // No policy setting can relax this block.
    if (s.AccessStatus == S::VerificationRequired)
        return {D::BlockVerificationRequired, snapshot, R::OpenGooglePlay,
                "Google Play requires the user to resolve age verification before continuing."};

    if (s.AccessStatus == S::Error && s.IsRetryableError) {
        // Relies on the numeric order of the actions: None and Retry both give Retry, while
        // UpdateGooglePlay, for example, is kept.
        const R recovery =
            s.SuggestedRecoveryAction >= R::CheckNetwork ? s.SuggestedRecoveryAction : R::Retry;
        return {D::RetryableFailure, snapshot, recovery, "The native age API returned a transient error."};
    }
    if (s.AccessStatus == S::Error) {
        // Here only None is replaced, so a suggested Retry survives. The action reaches the result
        // only if the policy blocks; the allowing fallbacks return None.
        const R blocked =
            s.SuggestedRecoveryAction == R::None ? R::ContactSupport : s.SuggestedRecoveryAction;
        return ApplyFallback(snapshot, policy.NonRetryableErrorBehaviour(), D::FatalFailure, blocked,
                             "The native age API returned a non-retryable error.");
    }

    // A change the policy lets through goes on to the status rules.
    if (s.SignificantChange == SignificantChangeStatus::Declined &&
        policy.BlockStartupWhenSignificantChangeDeclined())
        return {D::BlockSignificantChangeDeclined, snapshot, R::ContactSupport,
                "A required significant-change approval was declined."};
    if (s.SignificantChange == SignificantChangeStatus::Pending &&
        policy.BlockStartupWhileSignificantChangePending())
        return {D::BlockSignificantChangePending, snapshot, R::Retry,
                "A required significant-change approval is pending."};

    // Each listed case returns, so the bounds are never consulted for these statuses, even if the
    // snapshot has some. A required age range takes precedence over the policy's fallback for
    // Unknown and NotShared.
    switch (s.AccessStatus) {
        case S::Unknown:
            if (s.IsAgeRangeRequired)
                return {
                    D::BlockVerificationRequired, snapshot, requiredSharingRecovery(s),
                    "Age sharing is required in this context but the platform returned an unknown status."};
            return fallbackBlockingFatal(snapshot, policy.UnknownSignalBehaviour(),
                                         "The platform returned an unknown age-sharing status.");
        case S::NotShared:
            if (s.IsAgeRangeRequired)
                return {D::BlockVerificationRequired, snapshot, requiredSharingRecovery(s),
                        "Age sharing is required in this context but no age range was provided."};
            return fallbackBlockingFatal(
                snapshot, policy.NotSharedBehaviour(),
                "Age sharing is optional or unavailable in this context, and no age range was provided.");
        case S::NotApplicable:
            return {D::AllowNotRequired, snapshot, R::None,
                    "The platform reported that age gating is not applicable for this user or territory."};
        case S::Unsupported:
            return fallbackBlockingFatal(snapshot, policy.UnsupportedPlatformBehaviour(),
                                         "The native age API is unavailable on this platform.");
        default:
            break;
    }

    // Shared, or a status outside the enumeration.
    if (s.HasAgeRange()) {
        // With ages 13 and 18, a band ending at 12 is blocked, but one ending at 13 is not, as it
        // includes a playable age.
        if (s.HasUpperBound && s.UpperBound < min)
            return {D::BlockBelowMinimumAge, snapshot, R::None,
                    "The entire returned age band is below the game's minimum playable age."};
        // A lower bound is enough: 18 with no upper bound is an adult.
        if (s.HasLowerBound && s.LowerBound >= adult)
            return {D::AllowAdult, snapshot, R::None, "The returned age band is adult-only."};
        // Needs both bounds: 13 to 17 lies wholly between the limits.
        if (s.HasLowerBound && s.HasUpperBound && s.LowerBound >= min && s.UpperBound < adult)
            return {D::AllowMinorRestricted, snapshot, R::None,
                    "The returned age band is playable but under adult age."};
        // What is left cannot be placed: 10 to 15 straddles 13, 16 to 20 straddles 18, and 13 with
        // no upper bound may be either a minor or an adult.
        return {D::AllowUnknownRestricted, snapshot, R::None,
                "The returned age band crosses a configured policy boundary."};
    }
    // The status check matters because a value outside the enumeration also gets here, and it must
    // not pass as an adult.
    if (s.AccessStatus == S::Shared && s.Platform == AgeGatePlatform::AndroidGooglePlay)
        return {D::AllowAdult, snapshot, R::None,
                "Google Play returned its documented bounds-free verified-adult response."};
    return fallbackBlockingFatal(snapshot, policy.UnknownSignalBehaviour(),
                                 "The platform returned no usable age bounds.");
}

AgeGateResult AgeGatePolicyEvaluator::ApplyFallback(const AgeSignalSnapshotPtr& snapshot,
                                                    AgeGateFallbackBehaviour behaviour,
                                                    AgeGateDecision blockedDecision,
                                                    AgeGateRecoveryAction blockedRecovery,
                                                    const std::string& reason) {
    switch (behaviour) {
        case AgeGateFallbackBehaviour::AllowUnknownRestricted:
            return {D::AllowUnknownRestricted, snapshot, R::None, reason};
        // Afterwards IsKnownAdult is true just as for a proven adult; only the reason and the
        // snapshot show the difference.
        case AgeGateFallbackBehaviour::FailOpenAdult:
            return {D::AllowAdult, snapshot, R::None, reason};
        case AgeGateFallbackBehaviour::AllowNotRequired:
            return {D::AllowNotRequired, snapshot, R::None, reason};
        default:
            return {blockedDecision, snapshot, blockedRecovery, reason};
    }
}

}  // namespace Quorrel::AgeGating
