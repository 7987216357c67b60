#pragma once
// The rewarded-ads library over the engine's ad service (eng::adService()) for one rewarded ad unit. It
// never starts the service before the player's sale-and-sharing choice has been applied, starts it at
// most once, loads a rewarded ad once the service reports itself initialised, and tells the
// registered handlers when an ad becomes available or unavailable. Answers for another ad unit are
// ignored. The service's answers reach the manager only while it lives (they hold a weak token).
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

    explicit MaxAdsManager(std::string rewardedAdUnitId, bool verboseLogging = false);
    ~MaxAdsManager() override;
    MaxAdsManager(const MaxAdsManager&) = delete;
    MaxAdsManager& operator=(const MaxAdsManager&) = delete;

    void Initialise(const std::optional<std::string>& userID) override;
    bool IsRewardedVideoAvailable() const override;
    void RegisterRewardedVideoAvailable(const Callback& callback) override;
    void UnregisterRewardedVideoAvailable(const Callback& callback) override;
    void RegisterRewardedVideoUnavailable(const Callback& callback) override;
    void UnregisterRewardedVideoUnavailable(const Callback& callback) override;
    // The opposite of SetDataSharing.
    void ApplyDoNotSellMetaData(bool doNotSell) override;
    // A video that is not ready fails at once; a reward reported after the video closed is not paid.
    void ShowRewardedVideo(const std::string& placement, ShowAnswer answer) override;

    void SetDataSharing(bool sharingAllowed);
    bool IsInitialized() const { return _isInitialised; }
    bool IsInitialiseRequested() const { return _isInitialiseRequested; }
    bool IsDataSharingConfigured() const { return _isDataSharingConfigured; }
    const std::string& RewardedAdUnitID() const { return _rewardedAdUnitId; }
    void PreloadAd() { LoadRewarded(); }
    // Unhooks the service's answers and forgets the start and the choice.
    void Cleanup();

private:
    void HookServiceCallbacks();
    void LoadRewarded();
    void OnInitialised();
    void OnLoaded(const std::string& unit);
    void OnLoadFailed(const std::string& unit, int code, const std::string& message);
    // The pending show's answer, taken once; the next ad is loaded after every show.
    void AnswerShow(const std::string& unit, bool rewarded);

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
    std::optional<ShowAnswer> _pendingShow;
    // What the service's answers hold instead of `this`: it expires with the manager.
    std::shared_ptr<MaxAdsManager*> _lifetime;
};

}  // namespace Quorrel::Ads
