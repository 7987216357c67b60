/*
 * Derives every vendor permission in one constructor pass. Past the readiness check, later flags
 * build on earlier ones, so the order of the assignments matters: _effectiveDataSharing reads
 * _allowAdsDataSharing, and the ad user data, ads user id and Facebook flags read
 * _effectiveDataSharing in turn.
 */
#include "Gatewise/Core/Privacy/PrivacyVendorPolicy.h"

namespace Gatewise::Privacy {

PrivacyVendorPolicy::PrivacyVendorPolicy(const PrivacyVendorPolicyInput& in) {
    // A restricted player's stored consent is switched off whether or not start-up is ready.
    _shouldForceStoredDataSharingOff =
        in.AgeGateAllowsPlay() && in.StoredDataSharingConsent() && !in.AgeGateAllowsPersonalizedSystems();
    const bool ready = in.AgeGateAllowsPlay() && in.HasCompletedPrivacyUpdate();
    if (!ready) return;  // nothing starts, crash reporting included

    _startupPrivacyResolved = in.HasResolvedATT();
    _allowAdsDataSharing = in.AgeGateAllowsPersonalizedSystems() && in.StoredDataSharingConsent();
    _effectiveDataSharing = _allowAdsDataSharing && in.HasResolvedATT() && in.ATTAllowsTracking();
    _allowCrashlyticsCollection = true;
    _allowFirebaseAnalyticsCollection = in.AnalyticsConsentAllowed();
    _attachAnalyticsUserId = in.AnalyticsConsentAllowed();
    _allowFirebaseAdStorage = in.AnalyticsConsentAllowed() && in.FirebaseAdStorageAllowed() &&
                              in.AgeGateAllowsPersonalizedSystems();
    _allowFirebaseAdUserData =
        in.AnalyticsConsentAllowed() && in.FirebaseAdUserDataAllowed() && _effectiveDataSharing;
    _allowFirebaseAdPersonalization = _allowFirebaseAdUserData && in.FirebaseAdPersonalizationAllowed();
    // Independent of the sharing consent: ads may start for a player who shares nothing, and then
    // _attachAdsUserId stays false.
    _shouldInitialiseAds = in.CanRequestAds();
    _attachAdsUserId = _effectiveDataSharing && in.CanRequestAds();
    _shouldInitialiseFacebook = _effectiveDataSharing;
    _allowFacebookAdvertiserIdCollection = _effectiveDataSharing;
    // Needs ATT to be resolved, whatever its answer. With sharing consented, personalized systems
    // allowed and tracking refused, this is true while _effectiveDataSharing is false.
    _allowSingularTracking = _allowAdsDataSharing && in.HasResolvedATT();
    _shouldInitialiseSingular = _allowSingularTracking;
}

}  // namespace Gatewise::Privacy
