/*
 * Builds a policy input from an age-gate verdict and the answers its caller supplies, reading no
 * stored state.
 */
#include "Gatewise/Core/Privacy/AgeGatePrivacyPolicyInputFactory.h"

#include "services/AgeGating/AgeGateResult.h"

namespace Gatewise::Privacy {

PrivacyVendorPolicyInput AgeGatePrivacyPolicyInputFactory::Create(
    const Quorrel::AgeGating::AgeGateResult& result, bool storedDataSharingConsent,
    bool hasCompletedPrivacyUpdate, bool canRequestAds, bool hasResolvedATT, bool attAllowsTracking) {
    // CanContinue fills the position where PrivacyStartupState::CreatePolicyInput passes its flag
    // for a completed age gate.
    return PrivacyVendorPolicyInput(result.CanContinue(), result.IsUnrestrictedByAgeGate(),
                                    storedDataSharingConsent, hasCompletedPrivacyUpdate, canRequestAds,
                                    hasResolvedATT, attAllowsTracking, true, false, false, false);
}

}  // namespace Gatewise::Privacy
