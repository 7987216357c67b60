#pragma once
// The rewarded-ads library over the engine's ad service (eng::adService()) for one rewarded ad unit. It
// never starts the service before the player's sale-and-sharing choice has been applied, starts it at
// most once, keeps one rewarded ad loaded (after a failed load it tries again after 2, 4, 8 ... seconds
// of real time, capped by the settings, and a load that succeeds starts the count again), lets one show
// run at a time and turns the service's answers into events raised at most once per show: opened,
// rewarded, closed, failed, clicked and completed. A show completes once: true when its reward came
// before the close or within the settings' grace after it, false otherwise; a reward for no running
// show is ignored. Revenue is reported as "AppLovin" in "USD"; an amount that is not finite or is negative
// is logged and not reported. Answers for another ad unit are ignored.
//
// The service's answers reach the manager only while it lives (they hold a weak token). One given on the
// main thread is handled at once; one from another thread waits in the runner's queue for the next
// frame. Only the active manager (the last one started) is hooked to the service. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "engine/Scene/Routine.h"
#include "engine/Signals/Multicast.h"
#include "services/Ads/IAdsManager.h"
#include "services/Ads/MaxAdsSettings.h"

namespace Quorrel::Ads {

class MaxAdsManager : public IAdsManager {
public:
    static constexpr const char* LOG_PREFIX = "[MAX]";
    // The platform named in the revenue reports.
    static constexpr const char* REVENUE_PLATFORM = "AppLovin";
    // The cap of the back-off's exponent, not of the number of retries.
    static constexpr int MAX_RETRY_ATTEMPTS = 6;

    // Throws std::invalid_argument("settings") without settings.
    explicit MaxAdsManager(std::shared_ptr<const MaxAdsSettings> settings);
    // Settings of the given unit and the defaults.
    explicit MaxAdsManager(std::string rewardedAdUnitId, bool verboseLogging = false);
    ~MaxAdsManager() override;
    MaxAdsManager(const MaxAdsManager&) = delete;
    MaxAdsManager& operator=(const MaxAdsManager&) = delete;

    void Initialise(const std::optional<std::string>& userID) override;
    bool IsRewardedVideoAvailable() const override;
    // The opposite of SetDataSharing.
    void ApplyDoNotSellMetaData(bool doNotSell) override;
    void ShowRewardedVideo(const std::string& placement) override { TryShowRewardedVideo(placement); }
    // True when the show was asked of the service.
    bool TryShowRewardedVideo(const std::string& placement);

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
    void RegisterRewardedVideoCompleted(const CompletedCallback& callback) override {
        Register(_completed, callback);
    }
    void UnregisterRewardedVideoCompleted(const CompletedCallback& callback) override {
        _completed.remove(callback);
    }
    void RegisterInitialised(const Callback& callback) { Register(_initialised, callback); }
    void UnregisterInitialised(const Callback& callback) { _initialised.remove(callback); }

    void SetDataSharing(bool sharingAllowed);
    // Makes the runner and hooks this manager to the service's answers (unhooking another first).
    void ManualStart();
    bool IsInitialized() const { return _isInitialised; }
    bool IsInitialiseRequested() const { return _isInitialiseRequested; }
    bool IsDataSharingConfigured() const { return _isDataSharingConfigured; }
    bool IsRewardedVideoShowing() const { return _rewardedShowInProgress; }
    // Failed loads in a row.
    int RewardedRetryAttempt() const { return _rewardedRetryAttempt; }
    const std::string& RewardedAdUnitID() const { return _settings->RewardedAdUnitID(); }
    void PreloadAd() { LoadRewarded(); }
    // Unhooks the service's answers, ends the pending reload and show, and forgets the start and the
    // choice.
    void Cleanup();
    // Cleanup, and every handler list emptied.
    void Dispose();
    // The fresh start of the application: the active manager is cleaned, emptied and forgotten.
    static void ResetStaticState();

private:
    template <class... A>
    static void Register(eng::Multicast<A...>& event, const eng::Delegate<A...>& callback) {
        event.remove(callback);
        event.add(callback);
    }
    bool IsOurs(const std::string& unit) const { return unit == RewardedAdUnitID(); }
    void HookServiceCallbacks();
    void UnhookServiceCallbacks();
    void LoadRewarded();
    void ScheduleReload();
    void OnInitialised();
    void OnLoaded(const std::string& unit);
    void OnLoadFailed(const std::string& unit, int code, const std::string& message);
    void OnDisplayed(const std::string& unit);
    void OnHidden(const std::string& unit);
    void OnRewardReceived(const std::string& unit);
    void OnDisplayFailed(const std::string& unit, int code, const std::string& message);
    void OnClicked(const std::string& unit);
    void OnRevenuePaid(const std::string& unit, const std::string& network, const std::string& format,
                       double revenue);
    void BeginShow();
    void ClearShowState();
    void FailShow();
    void ResolveShow(bool success);
    void RaiseAvailableIfReady();

    std::shared_ptr<const MaxAdsSettings> _settings;
    int _rewardedRetryAttempt = 0;
    bool _isInitialiseRequested = false;
    bool _isInitialised = false;
    bool _isDataSharingConfigured = false;
    bool _sharingAllowed = false;
    bool _callbacksRegistered = false;
    bool _rewardedLoadInProgress = false;
    bool _rewardedShowInProgress = false;
    bool _openedSentForCurrentShow = false;
    bool _closedSentForCurrentShow = false;
    bool _rewardSentForCurrentShow = false;
    bool _failedSentForCurrentShow = false;
    eng::RoutineHandle _scheduledReloadCoroutine;
    eng::RoutineHandle _showStateResetCoroutine;
    eng::Multicast<> _initialised;
    eng::Multicast<> _opened;
    eng::Multicast<> _closed;
    eng::Multicast<> _rewarded;
    eng::Multicast<bool> _completed;
    eng::Multicast<> _failed;
    eng::Multicast<> _available;
    eng::Multicast<> _unavailable;
    eng::Multicast<> _clicked;
    eng::Multicast<const AdRevenueInfo&> _revenuePaid;
    // What the service's answers and the runner's timers hold instead of `this`: it expires with the
    // manager.
    std::shared_ptr<MaxAdsManager*> _lifetime;
};

}  // namespace Quorrel::Ads
