#pragma once
// What the game sees of the rewarded-ads library: the start with an optional user id, the sale-of-data
// choice that must come first, whether a rewarded video can be shown, showing one for a placement, and
// the events of a shown video (opened, closed, rewarded, failed, clicked, and completed once with whether
// it earned its reward), of availability and of the revenue an ad paid. A handler registered twice is
// kept once, at the end. Main thread only.
#include <optional>
#include <string>

#include "engine/Signals/Delegate.h"

namespace Quorrel::Ads {

// One ad-revenue report.
struct AdRevenueInfo {
    std::string Platform;
    std::string AdNetwork;
    std::string AdUnitName;
    std::string AdFormat;
    double Revenue = 0.0;
    std::string Currency;
};

class IAdsManager {
public:
    using Callback = eng::Delegate<>;
    using RevenueCallback = eng::Delegate<const AdRevenueInfo&>;
    using CompletedCallback = eng::Delegate<bool>;
    virtual ~IAdsManager() = default;

    // Starts the service once; refused until ApplyDoNotSellMetaData has given the player's choice.
    virtual void Initialise(const std::optional<std::string>& userID) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // Shows a rewarded video for the placement's name, unless one is still resolving or none is ready.
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void ApplyDoNotSellMetaData(bool doNotSell) = 0;

    virtual void RegisterRewardedVideoOpened(const Callback& callback) = 0;
    virtual void UnregisterRewardedVideoOpened(const Callback& callback) = 0;
    virtual void RegisterRewardedVideoClosed(const Callback& callback) = 0;
    virtual void UnregisterRewardedVideoClosed(const Callback& callback) = 0;
    virtual void RegisterRewardedVideoRewarded(const Callback& callback) = 0;
    virtual void UnregisterRewardedVideoRewarded(const Callback& callback) = 0;
    virtual void RegisterRewardedVideoFailed(const Callback& callback) = 0;
    virtual void UnregisterRewardedVideoFailed(const Callback& callback) = 0;
    virtual void RegisterRewardedVideoAvailable(const Callback& callback) = 0;
    virtual void UnregisterRewardedVideoAvailable(const Callback& callback) = 0;
    virtual void RegisterRewardedVideoUnavailable(const Callback& callback) = 0;
    virtual void UnregisterRewardedVideoUnavailable(const Callback& callback) = 0;
    virtual void RegisterRewardedVideoClicked(const Callback& callback) = 0;
    virtual void UnregisterRewardedVideoClicked(const Callback& callback) = 0;
    virtual void RegisterAdRevenuePaid(const RevenueCallback& callback) = 0;
    virtual void UnregisterAdRevenuePaid(const RevenueCallback& callback) = 0;
    // Raised once per show: true only when its reward came before the close's grace ended. What a reward
    // is paid on; the rewarded event alone may come twice or too late.
    virtual void RegisterRewardedVideoCompleted(const CompletedCallback& callback) = 0;
    virtual void UnregisterRewardedVideoCompleted(const CompletedCallback& callback) = 0;
};

}  // namespace Quorrel::Ads
