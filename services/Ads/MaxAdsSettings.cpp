#include "services/Ads/MaxAdsSettings.h"

namespace Quorrel::Ads {

float MaxAdsSettings::MaxRetryDelaySeconds() const {
    // A NaN from the scene reads as the floor too.
    return _maxRetryDelaySeconds >= 1.0f ? _maxRetryDelaySeconds : 1.0f;
}

float MaxAdsSettings::RewardAfterCloseGraceSeconds() const {
    return _rewardAfterCloseGraceSeconds >= 0.0f ? _rewardAfterCloseGraceSeconds : 0.0f;
}

}  // namespace Quorrel::Ads
