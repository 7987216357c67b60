/*
 * Builds the policy, normalises its ages and names its fields for the JSON reader. Both ways of
 * filling a policy, the Settings constructor and deserialisation, finish in OnValidate, so the age
 * rules hold either way.
 */
#include "services/AgeGating/AgeGatePolicy.h"

#include <algorithm>
#include <limits>

#include "engine/Json/Json.h"

namespace Quorrel::AgeGating {

AgeGatePolicy::AgeGatePolicy(const Settings& s)
    : _minimumPlayableAge(s.minimumPlayableAge),
      _adultAge(s.adultAge),
      _notSharedBehaviour(s.notSharedBehaviour),
      _unknownSignalBehaviour(s.unknownSignalBehaviour),
      _unsupportedPlatformBehaviour(s.unsupportedPlatformBehaviour),
      _nonRetryableErrorBehaviour(s.nonRetryableErrorBehaviour),
      _maxTransientRetries(s.maxTransientRetries),
      _initialRetryDelaySeconds(s.initialRetryDelaySeconds),
      _blockStartupWhileSignificantChangePending(s.blockStartupWhileSignificantChangePending),
      _blockStartupWhenSignificantChangeDeclined(s.blockStartupWhenSignificantChangeDeclined),
      _enableAndroidAgeGating(s.enableAndroidAgeGating),
      _enableIosAgeGating(s.enableIosAgeGating) {
    // Must come after the members are set, because it corrects the stored ages in place.
    OnValidate();
}

// Ages 13 and 14 become 13 and 15; 0 and 0 become 1 and 3. The gap of two leaves room for a band
// of minors who may play: with 13 and 15, a band from 13 to 14 fits between the limits.
void AgeGatePolicy::OnValidate() {
    // Goes first, since the adult age's floor is worked out from the corrected minimum.
    _minimumPlayableAge = std::max(1, _minimumPlayableAge);
    // Saturating, so an edit near the top of the range cannot overflow.
    const int floor = _minimumPlayableAge > std::numeric_limits<int>::max() - 2
                          ? std::numeric_limits<int>::max()
                          : _minimumPlayableAge + 2;
    _adultAge = std::max(floor, _adultAge);
}

// The keys are the texts found in stored assets, so renaming one cuts existing assets off from
// that setting.
void AgeGatePolicy::describe(eng::json::Members<AgeGatePolicy>& m) {
    m.member("_minimumPlayableAge", &AgeGatePolicy::_minimumPlayableAge)
        .member("_adultAge", &AgeGatePolicy::_adultAge)
        .member("_notSharedBehaviour", &AgeGatePolicy::_notSharedBehaviour)
        .member("_unknownSignalBehaviour", &AgeGatePolicy::_unknownSignalBehaviour)
        .member("_unsupportedPlatformBehaviour", &AgeGatePolicy::_unsupportedPlatformBehaviour)
        .member("_nonRetryableErrorBehaviour", &AgeGatePolicy::_nonRetryableErrorBehaviour)
        .member("_maxTransientRetries", &AgeGatePolicy::_maxTransientRetries)
        .member("_initialRetryDelaySeconds", &AgeGatePolicy::_initialRetryDelaySeconds)
        .member("_blockStartupWhileSignificantChangePending",
                &AgeGatePolicy::_blockStartupWhileSignificantChangePending)
        .member("_blockStartupWhenSignificantChangeDeclined",
                &AgeGatePolicy::_blockStartupWhenSignificantChangeDeclined)
        .member("_enableAndroidAgeGating", &AgeGatePolicy::_enableAndroidAgeGating)
        .member("_enableIosAgeGating", &AgeGatePolicy::_enableIosAgeGating);
}

}  // namespace Quorrel::AgeGating
