/*
 * Carries the vendor decisions as flags that the constructor fills in and const accessors hand
 * out. There are no setters and no link back to the input, so a policy goes stale when consent or
 * start-up state changes, and a new one must be evaluated.
 */
#pragma once
// Which outside services may start, and what each may receive, decided from a policy input. An
// immutable value made only from an input (Evaluate wraps the constructor).
#include "Gatewise/Core/Privacy/PrivacyVendorPolicyInput.h"

namespace Gatewise::Privacy {

class PrivacyVendorPolicy {
public:
    explicit PrivacyVendorPolicy(const PrivacyVendorPolicyInput& input);
    static PrivacyVendorPolicy Evaluate(const PrivacyVendorPolicyInput& input) {
        return PrivacyVendorPolicy(input);
    }

    // Needs the age gate and the privacy update as well as ATT: with ATT resolved but the update
    // unfinished it is still false.
    bool StartupPrivacyResolved() const { return _startupPrivacyResolved; }
    bool EffectiveDataSharing() const { return _effectiveDataSharing; }
    bool AllowFirebaseAnalyticsCollection() const { return _allowFirebaseAnalyticsCollection; }
    bool AllowCrashlyticsCollection() const { return _allowCrashlyticsCollection; }
    bool AllowFirebaseAdStorage() const { return _allowFirebaseAdStorage; }
    bool AllowFirebaseAdUserData() const { return _allowFirebaseAdUserData; }
    // The narrowest of the Firebase ad flags: true only if AllowFirebaseAdUserData is, which in
    // turn needs EffectiveDataSharing.
    bool AllowFirebaseAdPersonalization() const { return _allowFirebaseAdPersonalization; }
    bool ShouldInitialiseAds() const { return _shouldInitialiseAds; }
    bool AllowAdsDataSharing() const { return _allowAdsDataSharing; }
    bool AttachAdsUserId() const { return _attachAdsUserId; }
    bool ShouldInitialiseFacebook() const { return _shouldInitialiseFacebook; }
    bool AllowFacebookAdvertiserIdCollection() const { return _allowFacebookAdvertiserIdCollection; }
    bool ShouldInitialiseSingular() const { return _shouldInitialiseSingular; }
    bool AllowSingularTracking() const { return _allowSingularTracking; }
    bool AttachAnalyticsUserId() const { return _attachAnalyticsUserId; }
    // Can be true while every other flag is false, because it is decided before the readiness
    // check.
    bool ShouldForceStoredDataSharingOff() const { return _shouldForceStoredDataSharingOff; }
    // Stricter than AttachAnalyticsUserId: with analytics consent given but tracking refused, that
    // one is true and this one false.
    bool AttachAnalyticsOrAttributionUserId() const {
        return _attachAnalyticsUserId && _effectiveDataSharing;
    }

private:
    // These false defaults carry meaning: the constructor returns early when start-up is not
    // ready, and whatever it has not assigned by then stays denied.
    bool _startupPrivacyResolved = false;
    bool _effectiveDataSharing = false;
    bool _allowFirebaseAnalyticsCollection = false;
    bool _allowCrashlyticsCollection = false;
    bool _allowFirebaseAdStorage = false;
    bool _allowFirebaseAdUserData = false;
    bool _allowFirebaseAdPersonalization = false;
    bool _shouldInitialiseAds = false;
    bool _allowAdsDataSharing = false;
    bool _attachAdsUserId = false;
    bool _shouldInitialiseFacebook = false;
    bool _allowFacebookAdvertiserIdCollection = false;
    bool _shouldInitialiseSingular = false;
    bool _allowSingularTracking = false;
    bool _attachAnalyticsUserId = false;
    bool _shouldForceStoredDataSharingOff = false;
};

}  // namespace Gatewise::Privacy
