/*
 * Builds synthetic age snapshots from a policy's age limits and queues them in a scripted
 * provider. CreateSnapshot fills in a common base, an eligible player with a shared, self-declared
 * signal, and the switch then changes what the scenario needs. CreateManagedProvider calls it once
 * per queued answer, so the ages follow the policy and the time of check is that of queuing, not
 * of the later request.
 */
#include "services/AgeGating/AgeGateTestScenarioFactory.h"

#include <algorithm>

#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Text/ArgumentException.h"
#include "engine/Text/ArgumentOutOfRangeException.h"
#include "services/AgeGating/AgeGatePolicy.h"
#include "services/AgeGating/AgeGateTestingSettings.h"
#include "services/AgeGating/ScriptedAgeSignalProvider.h"

namespace Quorrel::AgeGating {

namespace {

// Sets both flags with the bounds, because LowerBound and UpperBound hold 0 by default and a
// reader needs the flags to tell a real 0 from no bound.
void setBand(AgeSignalSnapshot& s, int lower, int upper) {
    s.HasLowerBound = true;
    s.LowerBound = lower;
    s.HasUpperBound = true;
    s.UpperBound = upper;
}

}  // namespace

std::unique_ptr<ScriptedAgeSignalProvider> AgeGateTestScenarioFactory::CreateManagedProvider(
    const AgeGateTestingSettings* settings, const AgeGatePolicy* policy,
    std::optional<AgeGateTestScenario> scenarioOverride) {
    if (!settings) throw eng::ArgumentException("Value cannot be null. (Parameter 'settings')");
    const AgeGateTestScenario scenario = scenarioOverride.value_or(settings->Scenario());
    const double delay = settings->ResponseDelaySeconds();
    auto provider = std::make_unique<ScriptedAgeSignalProvider>();
    if (scenario == AgeGateTestScenario::RetryableThenAdult) {
        // One entry is queued per expected request: with 2 failures set, the queue holds two
        // network errors and then the adult. The service reaches the adult only if the policy
        // allows at least 2 retries; a count of zero or less queues the adult alone.
        for (int i = 0; i < settings->RetryableFailuresBeforeSuccess(); ++i)
            provider->EnqueueResult(
                CreateSnapshot(AgeGateTestScenario::RetryableNetworkError, policy, AgeGatePlatform::Mock),
                delay);
        provider->EnqueueResult(CreateSnapshot(AgeGateTestScenario::Adult, policy, AgeGatePlatform::Mock),
                                delay);
    } else {
        provider->EnqueueResult(CreateSnapshot(scenario, policy, AgeGatePlatform::Mock), delay);
    }
    return provider;
}

AgeSignalSnapshotPtr AgeGateTestScenarioFactory::CreateSnapshot(AgeGateTestScenario scenario,
                                                                const AgeGatePolicy* policy,
                                                                AgeGatePlatform platform) {
    // Also the null check for CreateManagedProvider, which passes its policy on unchecked.
    if (!policy) throw eng::ArgumentException("Value cannot be null. (Parameter 'policy')");
    const int min = policy->MinimumPlayableAge();
    const int adult = policy->AdultAge();
    auto snapshot = std::make_shared<AgeSignalSnapshot>();
    AgeSignalSnapshot& s = *snapshot;
    s.Platform = platform;
    s.AccessStatus = AgeSignalAccessStatus::Shared;
    s.Source = AgeSignalSource::SelfDeclared;
    s.SignificantChange = SignificantChangeStatus::NotApplicable;
    s.IsAgeFeatureEligible = true;
    s.CheckedAtUnixSeconds = AgeSignalSnapshot::NowUnixSeconds();

    using T = AgeGateTestScenario;
    switch (scenario) {
        case T::Adult:
            s.Source = AgeSignalSource::StronglyVerified;
            // An adult's range is open at the top, so HasUpperBound stays false.
            s.HasLowerBound = true;
            s.LowerBound = adult;
            break;
        case T::PlayableMinor:
            ConfigurePlayableMinor(s, *policy);
            break;
        case T::ChildBelowMinimum:
            s.Source = AgeSignalSource::GuardianManaged;
            // With a minimum age of 13 this gives 0 to 12, the whole band below the limit.
            setBand(s, 0, min - 1);
            break;
        case T::BoundaryCrossingMinimum:
            // Straddles the limit: a minimum of 13 gives 12 to 13. The max keeps the lower bound
            // from going negative when the minimum is 0, which gives 0 to 0.
            setBand(s, std::max(0, min - 1), min);
            break;
        case T::BoundaryCrossingAdult:
            // An adult age of 18 gives 17 to 18, so the range alone does not tell whether the
            // player is an adult.
            setBand(s, adult - 1, adult);
            break;
        case T::NoAgeBounds:
            break;
        case T::NotSharedOptional:
            s.AccessStatus = AgeSignalAccessStatus::NotShared;
            break;
        case T::RequiredButNotShared:
            s.AccessStatus = AgeSignalAccessStatus::NotShared;
            // The one difference from NotSharedOptional, where this flag stays false.
            s.IsAgeRangeRequired = true;
            break;
        case T::VerificationRequired:
            // Replaces the caller's platform, so even a request for Mock comes back as
            // AndroidGooglePlay.
            s.Platform = AgeGatePlatform::AndroidGooglePlay;
            s.AccessStatus = AgeSignalAccessStatus::VerificationRequired;
            s.SuggestedRecoveryAction = AgeGateRecoveryAction::OpenGooglePlay;
            break;
        case T::SignificantChangeApproved:
            // Starts from the playable minor so that the change status, and here the approval
            // date, is what sets these scenarios apart from PlayableMinor.
            ConfigurePlayableMinor(s, *policy);
            s.SignificantChange = SignificantChangeStatus::Approved;
            s.SignificantChangeApprovalDateUtc = "2026-05-01T00:00:00.000Z";
            break;
        case T::SignificantChangePending:
            ConfigurePlayableMinor(s, *policy);
            s.SignificantChange = SignificantChangeStatus::Pending;
            break;
        case T::SignificantChangeDeclined:
            ConfigurePlayableMinor(s, *policy);
            s.SignificantChange = SignificantChangeStatus::Declined;
            break;
        case T::IosNotApplicable:
            s.Platform = AgeGatePlatform::AppleDeclaredAgeRange;
            s.AccessStatus = AgeSignalAccessStatus::NotApplicable;
            // Sets this case apart from the two below, which keep the base's eligibility and raise
            // one requirement flag apiece.
            s.IsAgeFeatureEligible = false;
            break;
        case T::IosParentalConsentRequired:
            s.Platform = AgeGatePlatform::AppleDeclaredAgeRange;
            s.AccessStatus = AgeSignalAccessStatus::NotApplicable;
            s.RequiresSignificantChangeParentalConsent = true;
            break;
        case T::IosAdultNotificationRequired:
            s.Platform = AgeGatePlatform::AppleDeclaredAgeRange;
            s.AccessStatus = AgeSignalAccessStatus::NotApplicable;
            s.RequiresSignificantChangeAdultNotification = true;
            break;
        case T::RetryableNetworkError:
            s.AccessStatus = AgeSignalAccessStatus::Error;
            s.PlatformErrorCode = "NETWORK_ERROR";
            s.PlatformErrorMessage = "Synthetic retryable network error.";
            // AgeGateService repeats a request only when this flag and the Error status are both
            // set.
            s.IsRetryableError = true;
            s.SuggestedRecoveryAction = AgeGateRecoveryAction::CheckNetwork;
            break;
        case T::FatalPlatformError:
            s.AccessStatus = AgeSignalAccessStatus::Error;
            s.PlatformErrorCode = "APP_NOT_OWNED";
            s.PlatformErrorMessage = "Synthetic fatal platform error.";
            s.IsRetryableError = false;
            s.SuggestedRecoveryAction = AgeGateRecoveryAction::InstallFromGooglePlay;
            break;
        case T::RetryableThenAdult:
            // CreateManagedProvider splits this scenario into single snapshots before it gets
            // here.
            throw eng::InvalidOperationException(
                "RetryableThenAdult is a scripted provider scenario, not a single snapshot.");
        default:
            throw eng::ArgumentOutOfRangeException(
                "Specified argument was out of the range of valid values. (Parameter 'scenario')");
    }
    return snapshot;
}

void AgeGateTestScenarioFactory::ConfigurePlayableMinor(AgeSignalSnapshot& s, const AgeGatePolicy& policy) {
    s.Source = AgeSignalSource::GuardianManaged;
    s.InstallId = "test-install-id";
    // The upper bound stops one short of adulthood: limits of 13 and 18 give 13 to 17.
    setBand(s, policy.MinimumPlayableAge(), policy.AdultAge() - 1);
}

}  // namespace Quorrel::AgeGating
