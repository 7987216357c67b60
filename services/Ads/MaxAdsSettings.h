#pragma once
// The ads library's settings, held by its installer and set with the scene: the rewarded ad unit of each
// platform (this build shows Android's), verbose logging of the service, the cap of the reload back-off
// and how long a closed ad may still deliver its reward. The readers clamp what the scene may get wrong.
#include <string>

namespace Quorrel::Ads {

class MaxAdsSettings {
public:
    std::string _androidRewardedAdUnitId;
    std::string _iosRewardedAdUnitId;
    bool _enableVerboseLogging = false;
    float _maxRetryDelaySeconds = 64.0f;
    float _rewardAfterCloseGraceSeconds = 3.0f;

    const std::string& RewardedAdUnitID() const { return _androidRewardedAdUnitId; }
    bool EnableVerboseLogging() const { return _enableVerboseLogging; }
    // At least 1 second.
    float MaxRetryDelaySeconds() const;
    // At least 0.
    float RewardAfterCloseGraceSeconds() const;
};

}  // namespace Quorrel::Ads
