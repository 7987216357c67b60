#pragma once
// What the privacy steps of the login flow found at start-up: the age gate, the consent update and
// app tracking. Process-wide in the design, held here in the current engine's state, so every engine
// starts with everything false or empty. Nothing is saved; each run of the login flow finds it again.
// Main thread.
#include <functional>
#include <optional>
#include <string>

#include "Gatewise/Core/Privacy/PrivacyVendorPolicyInput.h"

namespace Gatewise::Managers {

class PrivacyStartupState {
public:
    // (success, message).
    using FormCompleted = std::function<void(bool success, const std::string& message)>;

    static bool HasCompletedAgeGate();
    static void SetHasCompletedAgeGate(bool value);
    static bool AgeAllowsPersonalizedSystems();
    static void SetAgeAllowsPersonalizedSystems(bool value);
    static bool HasCompletedCMPUpdate();
    static void SetHasCompletedCMPUpdate(bool value);
    static bool CanRequestAds();
    static void SetCanRequestAds(bool value);
    static bool RequiresPrivacyOptionsEntryPoint();
    static void SetRequiresPrivacyOptionsEntryPoint(bool value);
    static bool HasResolvedATT();
    static void SetHasResolvedATT(bool value);
    static bool ATTAllowsTracking();
    static void SetATTAllowsTracking(bool value);

    static void ResetAgeGate();
    static void CompleteAgeGate(bool allowsPersonalizedSystems);
    static void ResetCMP();
    // Null consent values are stored as empty text.
    static void CompleteCMP(bool canRequestAds, bool requiresPrivacyOptionsEntryPoint,
                            const std::optional<std::string>& firebaseConsentValues, bool consentNotRequired);
    static void ResetATT();
    static void CompleteATT(bool allowsTracking);

    // sharing: the account's data-sharing consent; ordinaryUseAllowed: its privacy-policy acceptance.
    static Privacy::PrivacyVendorPolicyInput CreatePolicyInput(bool sharing, bool ordinaryUseAllowed);

    // Shows the consent provider's privacy-options form when an entry point is required, then records
    // the provider's answers; onCompleted (may be null) gets the form's outcome.
    static void ShowPrivacyOptionsFormIfRequired(FormCompleted onCompleted);

private:
    static bool ResolveFirebasePurpose(const std::string& values, int index, bool baselineAllowed,
                                       bool consentNotRequired);
};

}  // namespace Gatewise::Managers
