/*
 * Bundles the yes/no facts that PrivacyVendorPolicy reads, so the decision depends on nothing but
 * this value. The facts are stored exactly as given, with no checks between them; combining them,
 * and ignoring those that do not count yet, is left to the policy.
 */
#pragma once
// What the vendor policy is decided from: the privacy start-up state and the account's stored consents.
// An immutable value.
namespace Gatewise::Privacy {

class PrivacyVendorPolicyInput {
public:
    // All parameters are bools, so two swapped arguments still compile and quietly change the
    // decision. Check the order at the call whenever a parameter is added or moved.
    PrivacyVendorPolicyInput(bool ageGateAllowsPlay, bool ageGateAllowsPersonalizedSystems,
                             bool storedDataSharingConsent, bool hasCompletedPrivacyUpdate,
                             bool canRequestAds, bool hasResolvedATT, bool attAllowsTracking,
                             bool analyticsConsentAllowed, bool firebaseAdStorageAllowed,
                             bool firebaseAdUserDataAllowed, bool firebaseAdPersonalizationAllowed)
        : _ageGateAllowsPlay(ageGateAllowsPlay),
          _ageGateAllowsPersonalizedSystems(ageGateAllowsPersonalizedSystems),
          _storedDataSharingConsent(storedDataSharingConsent),
          _hasCompletedPrivacyUpdate(hasCompletedPrivacyUpdate),
          _canRequestAds(canRequestAds),
          _hasResolvedATT(hasResolvedATT),
          _attAllowsTracking(attAllowsTracking),
          _analyticsConsentAllowed(analyticsConsentAllowed),
          _firebaseAdStorageAllowed(firebaseAdStorageAllowed),
          _firebaseAdUserDataAllowed(firebaseAdUserDataAllowed),
          _firebaseAdPersonalizationAllowed(firebaseAdPersonalizationAllowed) {}

    bool AgeGateAllowsPlay() const { return _ageGateAllowsPlay; }
    bool AgeGateAllowsPersonalizedSystems() const { return _ageGateAllowsPersonalizedSystems; }
    bool StoredDataSharingConsent() const { return _storedDataSharingConsent; }
    bool HasCompletedPrivacyUpdate() const { return _hasCompletedPrivacyUpdate; }
    bool CanRequestAds() const { return _canRequestAds; }
    bool HasResolvedATT() const { return _hasResolvedATT; }
    // Counts only together with HasResolvedATT: an input with resolved false and tracking true
    // gives no effective data sharing.
    bool ATTAllowsTracking() const { return _attAllowsTracking; }
    bool AnalyticsConsentAllowed() const { return _analyticsConsentAllowed; }
    bool FirebaseAdStorageAllowed() const { return _firebaseAdStorageAllowed; }
    bool FirebaseAdUserDataAllowed() const { return _firebaseAdUserDataAllowed; }
    // Has no effect alone; the policy also requires everything that ad user data needs.
    bool FirebaseAdPersonalizationAllowed() const { return _firebaseAdPersonalizationAllowed; }

    // Compares field by field, so a newly added field joins in by itself. Equal inputs give the
    // same policy, since the policy's constructor reads nothing else.
    bool operator==(const PrivacyVendorPolicyInput&) const = default;

private:
    // No defaults here and no default constructor, so whoever builds an input must state every
    // fact.
    bool _ageGateAllowsPlay;
    bool _ageGateAllowsPersonalizedSystems;
    bool _storedDataSharingConsent;
    bool _hasCompletedPrivacyUpdate;
    bool _canRequestAds;
    bool _hasResolvedATT;
    bool _attAllowsTracking;
    bool _analyticsConsentAllowed;
    bool _firebaseAdStorageAllowed;
    bool _firebaseAdUserDataAllowed;
    bool _firebaseAdPersonalizationAllowed;
};

}  // namespace Gatewise::Privacy
