#pragma once
// The age gate's settings asset: read in the field form (keys are the field names, "_adultAge"), then
// normalised as an edit would be. Tests and code make one from Settings. Plain value, main thread.
#include "engine/Json/Fwd.h"
#include "services/AgeGating/AgeGateEnums.h"

namespace Quorrel::AgeGating {

class AgeGatePolicy {
public:
    // The settings as an edit gives them, with the defaults of a new asset.
    struct Settings {
        int minimumPlayableAge = 13;
        int adultAge = 18;
        AgeGateFallbackBehaviour notSharedBehaviour = AgeGateFallbackBehaviour::AllowNotRequired;
        AgeGateFallbackBehaviour unknownSignalBehaviour = AgeGateFallbackBehaviour::AllowUnknownRestricted;
        AgeGateFallbackBehaviour unsupportedPlatformBehaviour =
            AgeGateFallbackBehaviour::AllowUnknownRestricted;
        AgeGateFallbackBehaviour nonRetryableErrorBehaviour = AgeGateFallbackBehaviour::BlockUntilResolved;
        int maxTransientRetries = 2;
        float initialRetryDelaySeconds = 0.5f;
        bool blockStartupWhileSignificantChangePending = true;
        bool blockStartupWhenSignificantChangeDeclined = true;
        bool enableAndroidAgeGating = true;
        bool enableIosAgeGating = true;
    };

    AgeGatePolicy() = default;
    // An edited asset: the settings, normalised.
    explicit AgeGatePolicy(const Settings& settings);

    bool EnableIosAgeGating() const { return _enableIosAgeGating; }
    bool EnableAndroidAgeGating() const { return _enableAndroidAgeGating; }
    int MinimumPlayableAge() const { return _minimumPlayableAge; }
    int AdultAge() const { return _adultAge; }
    AgeGateFallbackBehaviour NotSharedBehaviour() const { return _notSharedBehaviour; }
    AgeGateFallbackBehaviour UnknownSignalBehaviour() const { return _unknownSignalBehaviour; }
    AgeGateFallbackBehaviour UnsupportedPlatformBehaviour() const { return _unsupportedPlatformBehaviour; }
    AgeGateFallbackBehaviour NonRetryableErrorBehaviour() const { return _nonRetryableErrorBehaviour; }
    int MaxTransientRetries() const { return _maxTransientRetries; }
    float InitialRetryDelaySeconds() const { return _initialRetryDelaySeconds; }
    bool BlockStartupWhileSignificantChangePending() const {
        return _blockStartupWhileSignificantChangePending;
    }
    bool BlockStartupWhenSignificantChangeDeclined() const {
        return _blockStartupWhenSignificantChangeDeclined;
    }

    // After every edit: the minimum playable age at least 1, then the adult age at least the minimum
    // plus 2. Nothing else is checked.
    void OnValidate();

    static void describe(eng::json::Members<AgeGatePolicy>& m);
    void OnAfterDeserialize() { OnValidate(); }

private:
    int _minimumPlayableAge = 13;
    int _adultAge = 18;
    AgeGateFallbackBehaviour _notSharedBehaviour = AgeGateFallbackBehaviour::AllowNotRequired;
    AgeGateFallbackBehaviour _unknownSignalBehaviour = AgeGateFallbackBehaviour::AllowUnknownRestricted;
    AgeGateFallbackBehaviour _unsupportedPlatformBehaviour = AgeGateFallbackBehaviour::AllowUnknownRestricted;
    AgeGateFallbackBehaviour _nonRetryableErrorBehaviour = AgeGateFallbackBehaviour::BlockUntilResolved;
    int _maxTransientRetries = 2;
    float _initialRetryDelaySeconds = 0.5f;
    bool _blockStartupWhileSignificantChangePending = true;
    bool _blockStartupWhenSignificantChangeDeclined = true;
    bool _enableAndroidAgeGating = true;
    bool _enableIosAgeGating = true;
};

}  // namespace Quorrel::AgeGating
