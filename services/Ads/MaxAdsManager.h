#pragma once
// The rewarded-ads library over the engine's ad service (eng::adService()) for one rewarded ad unit. It
// never starts the service before the player's sale-and-sharing choice has been applied, starts it at
// most once, loads a rewarded ad once the service reports itself initialised and again after each
// show, and tells the registered handlers what the service reports: availability, a shown video's
// opening, reward, failure, click and closing, and the revenue an ad paid. Answers for another ad unit
// are ignored. The service's answers reach the manager only while it lives (they hold a weak token).
// Bound once per game scene; main thread only.
#include <memory>
#include <optional>
#include <string>

#include "engine/Signals/Multicast.h"
#include "services/Ads/IAdsManager.h"

namespace Quorrel::Ads {

class MaxAdsManager : public IAdsManager {
public:
    static constexpr const char* LOG_PREFIX = "[MAX]";
    // The platform named in the revenue reports.
    static constexpr const char* REVENUE_PLATFORM = "MAX";

    explicit MaxAdsManager(std::string rewardedAdUnitId, bool verboseLogging = false);
    ~MaxAdsManager() override;
    MaxAdsManager(const MaxAdsManager&) = delete;
    MaxAdsManager& operator=(const MaxAdsManager&) = delete;

    void Initialise(const std::optional<std::string>& userID) override;
    bool IsRewardedVideoAvailable() const override;
    // The opposite of SetDataSharing.
    void ApplyDoNotSellMetaData(bool doNotSell) override;
    // A video that is not ready is told as failed at once.
    void ShowRewardedVideo(const std::string& placement) override;

    void RegisterRewardedVideoOpened(const Callback& callback) override { Register(_opened, callback); }
    void UnregisterRewardedVideoOpened(const Callback& callback) override { _opened.remove(callback); }
    void RegisterRewardedVideoClosed(const Callback& callback) override { Register(_closed, callback); }
    void UnregisterRewardedVideoClosed(const Callback& callback) override { _closed.remove(callback); }
    void RegisterRewardedVideoRewarded(const Callback& callback) override { Register(_rewarded, callback); }
    void UnregisterRewardedVideoRewarded(const Callback& callback) override { _rewarded.remove(callback); }
    void RegisterRewardedVideoFailed(const Callback& callback) override { Register(_failed, callback); }
    void UnregisterRewardedVideoFailed(const Callback& callback) override { _failed.remove(callback); }
    void RegisterRewardedVideoAvailable(const Callback& callback) override { Register(_available, callback); }
    void UnregisterRewardedVideoAvailable(const Callback& callback) override { _available.remove(callback); }
    void RegisterRewardedVideoUnavailable(const Callback& callback) override {
        Register(_unavailable, callback);
    }
    void UnregisterRewardedVideoUnavailable(const Callback& callback) override {
        _unavailable.remove(callback);
    }
    void RegisterRewardedVideoClicked(const Callback& callback) override { Register(_clicked, callback); }
    void UnregisterRewardedVideoClicked(const Callback& callback) override { _clicked.remove(callback); }
    void RegisterAdRevenuePaid(const RevenueCallback& callback) override { Register(_revenuePaid, callback); }
    void UnregisterAdRevenuePaid(const RevenueCallback& callback) override { _revenuePaid.remove(callback); }

    void SetDataSharing(bool sharingAllowed);
    bool IsInitialized() const { return _isInitialised; }
    bool IsInitialiseRequested() const { return _isInitialiseRequested; }
    bool IsDataSharingConfigured() const { return _isDataSharingConfigured; }
    const std::string& RewardedAdUnitID() const { return _rewardedAdUnitId; }
    void PreloadAd() { LoadRewarded(); }
    // Unhooks the service's answers and forgets the start and the choice.
    void Cleanup();

private:
    template <class... A>
    static void Register(eng::Multicast<A...>& event, const eng::Delegate<A...>& callback) {
        event.remove(callback);
        event.add(callback);
    }
    void HookServiceCallbacks();
    void LoadRewarded();
    void OnInitialised();
    void OnLoaded(const std::string& unit);
    void OnLoadFailed(const std::string& unit, int code, const std::string& message);
    // A shown video closed or failed to show: the next ad is loaded, then the handlers are told.
    void OnShowEnded(const std::string& unit, eng::Multicast<>& event);
    void OnRevenuePaid(const std::string& unit, const std::string& network, const std::string& format,
                       double revenue);

    std::string _rewardedAdUnitId;
    bool _verboseLogging;
    bool _isInitialiseRequested = false;
    bool _isInitialised = false;
    bool _isDataSharingConfigured = false;
    bool _sharingAllowed = false;
    bool _callbacksRegistered = false;
    bool _rewardedLoadInProgress = false;
    eng::Multicast<> _available;
    eng::Multicast<> _unavailable;
    eng::Multicast<> _opened;
    eng::Multicast<> _closed;
    eng::Multicast<> _rewarded;
    eng::Multicast<> _failed;
    eng::Multicast<> _clicked;
    eng::Multicast<const AdRevenueInfo&> _revenuePaid;
    // What the service's answers hold instead of `this`: it expires with the manager.
    std::shared_ptr<MaxAdsManager*> _lifetime;
};

}  // namespace Quorrel::Ads
