/*
 * Drives one rewarded ad unit through two linked cycles, loading and showing, by means of flags
 * and two timers. SetDataSharing opens the way for Initialise, which hooks the answers and starts
 * the service; OnInitialised then begins the first load. A show runs from BeginShow to either
 * ResolveShow or FailShow, and its end on the service's side asks for the next load. Flags are set
 * before the service is called or an event raised, because an answer or a handler may re-enter the
 * manager on the same stack.
 */
#include "services/Ads/MaxAdsManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/Ads/AdService.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Text/Format.h"
#include "services/Ads/AdsCoroutineRunner.h"

namespace Quorrel::Ads {

namespace {

std::string Prefixed(const std::string& text) {
    return std::string(MaxAdsManager::LOG_PREFIX) + " " + text;
}

// The one manager of this engine hooked to the service.
struct ActiveInstance {
    // Not owned; UnhookServiceCallbacks sets it back to null when the active manager is cleaned
    // up.
    MaxAdsManager* manager = nullptr;
};

MaxAdsManager*& Active() {
    return eng::engine().state().get<ActiveInstance>().manager;
}

using Weak = std::weak_ptr<MaxAdsManager*>;

// A service answer: handled at once on the main thread, else queued for it.
template <class... A>
std::function<void(A...)> Answer(const Weak& weak, void (MaxAdsManager::*method)(A...)) {
    return [weak, method](A... args) {
        // Captures copies of the arguments, strings included, because a queued run happens after
        // the service's references may have ended. The token is locked only when the run takes
        // place, so a manager destroyed in between is skipped.
        auto run = [weak, method, args...] {
            if (auto self = weak.lock()) ((*self)->*method)(args...);
        };
        eng::Engine* engine = eng::Engine::current();
        if (engine != nullptr && engine->isMainThread())
            run();
        else
            AdsCoroutineRunner::Post(std::move(run));
    };
}

std::shared_ptr<const MaxAdsSettings> SettingsOf(std::string unit, bool verbose) {
    auto settings = std::make_shared<MaxAdsSettings>();
    settings->_androidRewardedAdUnitId = std::move(unit);
    settings->_enableVerboseLogging = verbose;
    return settings;
}

}  // namespace

MaxAdsManager::MaxAdsManager(std::shared_ptr<const MaxAdsSettings> settings)
    : _settings(std::move(settings)), _lifetime(std::make_shared<MaxAdsManager*>(this)) {
    if (!_settings) throw std::invalid_argument("settings");
}

MaxAdsManager::MaxAdsManager(std::string rewardedAdUnitId, bool verboseLogging)
    : MaxAdsManager(SettingsOf(std::move(rewardedAdUnitId), verboseLogging)) {}

MaxAdsManager::~MaxAdsManager() {
    Cleanup();
}

// ---- Start ----

void MaxAdsManager::ApplyDoNotSellMetaData(bool doNotSell) {
    SetDataSharing(!doNotSell);
}

void MaxAdsManager::SetDataSharing(bool sharingAllowed) {
    try {
        // The service is told first and the fields follow only on success, so a throw leaves the
        // earlier choice and its flag as they were.
        eng::adService().setDoNotSell(!sharingAllowed);
    } catch (const std::exception& error) {
        eng::logError(Prefixed("Failed to configure data sharing; SDK initialisation remains blocked."));
        eng::logException(error);
        return;
    }
    _sharingAllowed = sharingAllowed;
    _isDataSharingConfigured = true;
    eng::logInfo(Prefixed(std::string("Data sharing configured: allowed=") + (sharingAllowed ? "True" : "False") +
                          "."));
}

void MaxAdsManager::Initialise(const std::optional<std::string>& userID) {
    if (_isInitialiseRequested) return;
    if (!_isDataSharingConfigured) {
        eng::logError(Prefixed("Refusing to initialise before SetDataSharing has applied the user's sale/sharing choice."));
        return;
    }
    if (RewardedAdUnitID().empty()) {
        eng::logWarning(Prefixed("Rewarded ad unit ID is missing."));
        return;
    }
    // The answers are hooked before the service starts, so that none of them can arrive with
    // nobody listening.
    ManualStart();
    // Set before the service is called: an answer may be handled inside initialise(), and
    // ScheduleReload does nothing while this flag is false.
    _isInitialiseRequested = true;
    try {
        eng::AdService& service = eng::adService();
        // The choice, the user id and the logging level all go in ahead of initialise(), so the
        // service starts with them in place.
        service.setDoNotSell(!_sharingAllowed);
        if (userID && !userID->empty()) service.setUserId(*userID);
        service.setVerboseLogging(_settings->EnableVerboseLogging());
        service.initialise();
    } catch (const std::exception& error) {
        // A later call may try again.
        _isInitialiseRequested = false;
        eng::logException(error);
        // Here the failed event reports a start that threw. No show is involved, so no completed
        // event goes with it.
        _failed();
    }
}

void MaxAdsManager::ManualStart() {
    AdsCoroutineRunner::Instance();
    HookServiceCallbacks();
}

void MaxAdsManager::HookServiceCallbacks() {
    MaxAdsManager*& active = Active();
    // The other manager is unhooked while it is still the active one, because only then does its
    // unhooking clear the service's callbacks.
    if (active != nullptr && active != this) active->UnhookServiceCallbacks();
    active = this;
    if (_callbacksRegistered) return;
    const Weak weak = _lifetime;
    eng::AdService::Callbacks callbacks;
    callbacks.initialised = Answer(weak, &MaxAdsManager::OnInitialised);
    callbacks.loaded = Answer(weak, &MaxAdsManager::OnLoaded);
    callbacks.loadFailed = Answer(weak, &MaxAdsManager::OnLoadFailed);
    callbacks.displayed = Answer(weak, &MaxAdsManager::OnDisplayed);
    callbacks.hidden = Answer(weak, &MaxAdsManager::OnHidden);
    callbacks.rewarded = Answer(weak, &MaxAdsManager::OnRewardReceived);
    callbacks.displayFailed = Answer(weak, &MaxAdsManager::OnDisplayFailed);
    callbacks.revenuePaid = Answer(weak, &MaxAdsManager::OnRevenuePaid);
    callbacks.clicked = Answer(weak, &MaxAdsManager::OnClicked);
    eng::adService().setCallbacks(std::move(callbacks));
    _callbacksRegistered = true;
}

void MaxAdsManager::UnhookServiceCallbacks() {
    if (eng::Engine::current() == nullptr) return;
    MaxAdsManager*& active = Active();
    // A manager that has been replaced only lowers its own flag; clearing the service here would
    // cut off its successor.
    if (active == this) {
        if (_callbacksRegistered) eng::adService().setCallbacks({});
        active = nullptr;
    }
    _callbacksRegistered = false;
}

void MaxAdsManager::OnInitialised() {
    // A repeated answer stops here. The flag below goes up before the event, so handlers already
    // see the manager as initialised, and LoadRewarded requires it.
    if (_isInitialised) return;
    eng::logInfo(Prefixed("SDK initialised."));
    _isInitialised = true;
    _initialised();
    LoadRewarded();
}

// ---- Loading ----

void MaxAdsManager::LoadRewarded() {
    // A pending reload blocks other loads too, so PreloadAd or a refused show can't cut the
    // back-off short.
    if (!_isInitialised || _rewardedLoadInProgress || _scheduledReloadCoroutine.valid() ||
        RewardedAdUnitID().empty())
        return;
    eng::AdService& service = eng::adService();
    if (service.isRewardedReady(RewardedAdUnitID())) return;
    // Raised before the call, since a load answer handled inside loadRewarded lowers it again;
    // raising it afterwards would leave it stuck.
    _rewardedLoadInProgress = true;
    try {
        service.loadRewarded(RewardedAdUnitID());
    } catch (const std::exception& error) {
        _rewardedLoadInProgress = false;
        eng::logException(error);
        _unavailable();
        ScheduleReload();
    }
}

void MaxAdsManager::OnLoaded(const std::string& unit) {
    if (!IsOurs(unit)) return;
    _rewardedLoadInProgress = false;
    _rewardedRetryAttempt = 0;
    AdsCoroutineRunner::StopCoroutineIfRunning(_scheduledReloadCoroutine);
    eng::logInfo(Prefixed("Rewarded loaded."));
    // An ad that loads during a show isn't announced yet; RaiseAvailableIfReady does that once the
    // show has ended.
    if (!_rewardedShowInProgress) _available();
}

void MaxAdsManager::OnLoadFailed(const std::string& unit, int code, const std::string& message) {
    if (!IsOurs(unit)) return;
    _rewardedLoadInProgress = false;
    eng::logWarning(Prefixed("Rewarded load failed: " + std::to_string(code) + " - " + message));
    _unavailable();
    ScheduleReload();
}

void MaxAdsManager::ScheduleReload() {
    if (!_isInitialiseRequested) return;
    ++_rewardedRetryAttempt;
    // Two to the power of the attempt, with the exponent held at 6: attempt 1 waits 2 seconds,
    // attempt 3 waits 8, attempts 6 and 7 both 64. A settings cap of 30 would turn the 32 of
    // attempt 5 into 30.
    const float backOff = std::ldexp(1.0f, std::min(MAX_RETRY_ATTEMPTS, _rewardedRetryAttempt));
    const float delay = std::min(backOff, _settings->MaxRetryDelaySeconds());
    AdsCoroutineRunner::StopCoroutineIfRunning(_scheduledReloadCoroutine);
    const Weak weak = _lifetime;
    _scheduledReloadCoroutine = AdsCoroutineRunner::Instance().RunAfterDelay(
        [weak] {
            // The handle is emptied before the load, because LoadRewarded returns at once while it
            // is valid.
            if (auto self = weak.lock()) {
                (*self)->_scheduledReloadCoroutine = {};
                (*self)->LoadRewarded();
            }
        },
        delay);
}

bool MaxAdsManager::IsRewardedVideoAvailable() const {
    // A running show hides even an ad that is ready, matching the refusal in TryShowRewardedVideo.
    if (RewardedAdUnitID().empty() || _rewardedShowInProgress) return false;
    return eng::adService().isRewardedReady(RewardedAdUnitID());
}

// ---- Showing ----

bool MaxAdsManager::TryShowRewardedVideo(const std::string& placement) {
    if (RewardedAdUnitID().empty()) {
        eng::logWarning(Prefixed("Rewarded ad unit ID is missing."));
        return false;
    }
    if (_rewardedShowInProgress) {
        eng::logWarning(Prefixed("Ignored rewarded show request because another rewarded ad is still resolving."));
        return false;
    }
    eng::AdService& service = eng::adService();
    if (!service.isRewardedReady(RewardedAdUnitID())) {
        eng::logWarning(Prefixed("Rewarded ad was not ready."));
        // No show has begun at this point, so the caller gets the unavailable event and false, but
        // neither failed nor completed.
        _unavailable();
        LoadRewarded();
        return false;
    }
    // Must come before showRewarded: the displayed, rewarded and hidden answers are ignored unless
    // a show is in progress, and they may be handled inside that call.
    BeginShow();
    try {
        service.showRewarded(RewardedAdUnitID(), placement);
    } catch (const std::exception& error) {
        eng::logException(error);
        FailShow();
        LoadRewarded();
        return false;
    }
    return true;
}

void MaxAdsManager::BeginShow() {
    // A grace timer from an earlier show would otherwise fire into this one and complete it as
    // unrewarded.
    AdsCoroutineRunner::StopCoroutineIfRunning(_showStateResetCoroutine);
    _openedSentForCurrentShow = false;
    _closedSentForCurrentShow = false;
    _rewardSentForCurrentShow = false;
    _failedSentForCurrentShow = false;
    _rewardedShowInProgress = true;
}

void MaxAdsManager::ClearShowState() {
    // The sent flags are left alone and keep describing the ended show until the next BeginShow.
    _rewardedShowInProgress = false;
    AdsCoroutineRunner::StopCoroutineIfRunning(_showStateResetCoroutine);
}

void MaxAdsManager::OnDisplayed(const std::string& unit) {
    if (!IsOurs(unit) || !_rewardedShowInProgress || _openedSentForCurrentShow) return;
    _openedSentForCurrentShow = true;
    _opened();
}

void MaxAdsManager::OnRewardReceived(const std::string& unit) {
    if (!IsOurs(unit)) return;
    if (!_rewardedShowInProgress || _rewardSentForCurrentShow || _failedSentForCurrentShow) {
        eng::logWarning(Prefixed("Ignored a reward with no rewarded ad resolving."));
        return;
    }
    _rewardSentForCurrentShow = true;
    _rewarded();
    // Reward and close may come in either order. If the close came first, the show was waiting in
    // its grace and completes now; if not, OnHidden completes it later.
    if (_closedSentForCurrentShow) ResolveShow(true);
}

void MaxAdsManager::OnHidden(const std::string& unit) {
    if (!IsOurs(unit)) return;
    if (_rewardedShowInProgress && !_closedSentForCurrentShow) {
        // Set before the event, so a reward that arrives while the closed handlers run finds the
        // close already noted and completes the show.
        _closedSentForCurrentShow = true;
        _closed();
        if (_rewardSentForCurrentShow) {
            // The show is tested again after the closed handlers, since one of them may have ended
            // it, for instance through Cleanup; no timer is started then.
            ResolveShow(true);
        } else if (_rewardedShowInProgress) {
            // The reward may still come a little after the close.
            const Weak weak = _lifetime;
            _showStateResetCoroutine = AdsCoroutineRunner::Instance().RunAfterDelay(
                [weak] {
                    // Emptying the handle first keeps ClearShowState, called by ResolveShow, from
                    // stopping the very routine that is running this code.
                    if (auto self = weak.lock()) {
                        (*self)->_showStateResetCoroutine = {};
                        (*self)->ResolveShow(false);
                    }
                },
                _settings->RewardAfterCloseGraceSeconds());
        }
    }
    // Reached with or without a running show, so that the ad just used up is replaced; the guards
    // in LoadRewarded drop a needless request.
    LoadRewarded();
}

void MaxAdsManager::OnDisplayFailed(const std::string& unit, int code, const std::string& message) {
    if (!IsOurs(unit)) return;
    eng::logWarning(Prefixed("Rewarded display failed: " + std::to_string(code) + " - " + message));
    FailShow();
    LoadRewarded();
}

void MaxAdsManager::OnClicked(const std::string& unit) {
    if (IsOurs(unit) && _rewardedShowInProgress) _clicked();
}

void MaxAdsManager::FailShow() {
    // A failure reported after the reward is ignored, so it can't turn an earned reward into a
    // false completion.
    if (!_rewardedShowInProgress || _failedSentForCurrentShow || _rewardSentForCurrentShow) return;
    _failedSentForCurrentShow = true;
    // The show is ended before the events, so a handler that asks finds none in progress.
    ClearShowState();
    _failed();
    _completed(false);
    RaiseAvailableIfReady();
}

void MaxAdsManager::ResolveShow(bool success) {
    // Makes completion happen once: the reward, the close and the grace timer can each lead here,
    // and the first to arrive ends the show.
    if (!_rewardedShowInProgress) return;
    ClearShowState();
    _completed(success);
    RaiseAvailableIfReady();
}

void MaxAdsManager::RaiseAvailableIfReady() {
    if (eng::adService().isRewardedReady(RewardedAdUnitID())) _available();
}

// ---- Revenue ----

void MaxAdsManager::OnRevenuePaid(const std::string& unit, const std::string& network, const std::string& format,
                                  double revenue) {
    if (!IsOurs(unit)) return;
    // NaN needs the finite test, as NaN < 0.0 is false. An amount of exactly 0 passes and is
    // reported.
    if (!std::isfinite(revenue) || revenue < 0.0) {
        // The invariant culture keeps the number's form the same on each device, whatever its
        // language.
        eng::logWarning(Prefixed(eng::format(eng::Culture::invariant(), "Ignored ad revenue of {0} from {1}.",
                                             revenue, network)));
        return;
    }
    _revenuePaid(AdRevenueInfo{REVENUE_PLATFORM, network, unit, format, revenue, "USD"});
}

// ---- Life ----

void MaxAdsManager::Cleanup() {
    if (eng::Engine::current() != nullptr) {
        // The engine may already be gone when the manager is destroyed with its container.
        try {
            UnhookServiceCallbacks();
        } catch (const std::exception&) {
        }
        AdsCoroutineRunner::StopCoroutineIfRunning(_scheduledReloadCoroutine);
        // A show cut off here raises neither failed nor completed.
        ClearShowState();
    }
    // Repeated outside the block because the unhooking may have thrown or been skipped for want of
    // an engine.
    _callbacksRegistered = false;
    _rewardedShowInProgress = false;
    _rewardedLoadInProgress = false;
    _rewardedRetryAttempt = 0;
    _isInitialiseRequested = false;
    _isInitialised = false;
    // After this, Initialise is refused until SetDataSharing has been called again, even on the
    // same manager.
    _isDataSharingConfigured = false;
    _sharingAllowed = false;
}

void MaxAdsManager::Dispose() {
    // Runs before the lists are emptied, though it raises no events itself. The manager can be
    // started again afterwards, but handlers have to register anew.
    Cleanup();
    _initialised.clear();
    _opened.clear();
    _closed.clear();
    _rewarded.clear();
    _completed.clear();
    _failed.clear();
    _available.clear();
    _unavailable.clear();
    _clicked.clear();
    _revenuePaid.clear();
}

void MaxAdsManager::ResetStaticState() {
    if (MaxAdsManager* active = Active()) active->Dispose();
    // Normally already null through the unhooking; this covers the case where the service threw
    // there and Cleanup swallowed it.
    Active() = nullptr;
}

}  // namespace Quorrel::Ads
