#pragma once
// A policy input from an age-gate result and the consent answers, with analytics allowed and the three
// advertising purposes refused.
#include "Gatewise/Core/Privacy/PrivacyVendorPolicyInput.h"
#include "services/Fwd.h"

namespace Gatewise::Privacy {

class AgeGatePrivacyPolicyInputFactory {
public:
    static PrivacyVendorPolicyInput Create(const Quorrel::AgeGating::AgeGateResult& ageGateResult,
                                           bool storedDataSharingConsent, bool hasCompletedPrivacyUpdate,
                                           bool canRequestAds, bool hasResolvedATT, bool attAllowsTracking);
};

}  // namespace Gatewise::Privacy
