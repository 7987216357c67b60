#include "services/Ads/MaxAdsManager.h"

#include <exception>
#include <utility>

#include "engine/Ads/AdService.h"
#include "engine/Logging/Log.h"

namespace Quorrel::Ads {

namespace {

std::string Prefixed(const std::string& text) {
    return std::string(MaxAdsManager::LOG_PREFIX) + " " + text;
}

}  // namespace

MaxAdsManager::MaxAdsManager(std::string rewardedAdUnitId, bool verboseLogging)
    : _rewardedAdUnitId(std::move(rewardedAdUnitId)),
      _verboseLogging(verboseLogging),
      _lifetime(std::make_shared<MaxAdsManager*>(this)) {}

MaxAdsManager::~MaxAdsManager() {
    Cleanup();
}

void MaxAdsManager::ApplyDoNotSellMetaData(bool doNotSell) {
    SetDataSharing(!doNotSell);
}

void MaxAdsManager::SetDataSharing(bool sharingAllowed) {
    try {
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
    if (_rewardedAdUnitId.empty()) {
        eng::logWarning(Prefixed("Rewarded ad unit ID is missing."));
        return;
    }
    HookServiceCallbacks();
    _isInitialiseRequested = true;
    try {
        eng::AdService& service = eng::adService();
        service.setDoNotSell(!_sharingAllowed);
        if (userID && !userID->empty()) service.setUserId(*userID);
        service.setVerboseLogging(_verboseLogging);
        service.initialise();
    } catch (const std::exception& error) {
        // A later call may try again.
        _isInitialiseRequested = false;
        eng::logException(error);
    }
}

void MaxAdsManager::HookServiceCallbacks() {
    if (_callbacksRegistered) return;
    const std::weak_ptr<MaxAdsManager*> weak = _lifetime;
    eng::AdService::Callbacks callbacks;
    callbacks.initialised = [weak] {
        if (auto self = weak.lock()) (*self)->OnInitialised();
    };
    callbacks.loaded = [weak](const std::string& unit) {
        if (auto self = weak.lock()) (*self)->OnLoaded(unit);
    };
    callbacks.loadFailed = [weak](const std::string& unit, int code, const std::string& message) {
        if (auto self = weak.lock()) (*self)->OnLoadFailed(unit, code, message);
    };
    callbacks.displayed = [weak](const std::string& unit) {
        if (auto self = weak.lock(); self && unit == (*self)->_rewardedAdUnitId) (*self)->_opened();
    };
    callbacks.rewarded = [weak](const std::string& unit) {
        if (auto self = weak.lock(); self && unit == (*self)->_rewardedAdUnitId) (*self)->_rewarded();
    };
    callbacks.clicked = [weak](const std::string& unit) {
        if (auto self = weak.lock(); self && unit == (*self)->_rewardedAdUnitId) (*self)->_clicked();
    };
    callbacks.hidden = [weak](const std::string& unit) {
        if (auto self = weak.lock()) (*self)->OnShowEnded(unit, (*self)->_closed);
    };
    callbacks.displayFailed = [weak](const std::string& unit, int code, const std::string& message) {
        if (auto self = weak.lock()) {
            eng::logWarning(Prefixed("Rewarded display failed: " + std::to_string(code) + " - " + message));
            (*self)->OnShowEnded(unit, (*self)->_failed);
        }
    };
    callbacks.revenuePaid = [weak](const std::string& unit, const std::string& network,
                                   const std::string& format, double revenue) {
        if (auto self = weak.lock()) (*self)->OnRevenuePaid(unit, network, format, revenue);
    };
    eng::adService().setCallbacks(std::move(callbacks));
    _callbacksRegistered = true;
}

void MaxAdsManager::OnInitialised() {
    if (_isInitialised) return;
    eng::logInfo(Prefixed("SDK initialised."));
    _isInitialised = true;
    LoadRewarded();
}

void MaxAdsManager::LoadRewarded() {
    if (!_isInitialised || _rewardedLoadInProgress || _rewardedAdUnitId.empty()) return;
    eng::AdService& service = eng::adService();
    if (service.isRewardedReady(_rewardedAdUnitId)) return;
    _rewardedLoadInProgress = true;
    try {
        service.loadRewarded(_rewardedAdUnitId);
    } catch (const std::exception& error) {
        _rewardedLoadInProgress = false;
        eng::logException(error);
        _unavailable();
    }
}

void MaxAdsManager::OnLoaded(const std::string& unit) {
    if (unit != _rewardedAdUnitId) return;
    _rewardedLoadInProgress = false;
    eng::logInfo(Prefixed("Rewarded loaded."));
    _available();
}

void MaxAdsManager::OnLoadFailed(const std::string& unit, int code, const std::string& message) {
    if (unit != _rewardedAdUnitId) return;
    _rewardedLoadInProgress = false;
    eng::logWarning(Prefixed("Rewarded load failed: " + std::to_string(code) + " - " + message));
    _unavailable();
}

void MaxAdsManager::ShowRewardedVideo(const std::string& placement) {
    if (!_isInitialised || !IsRewardedVideoAvailable()) {
        eng::logWarning(Prefixed("No rewarded ad ready to show for " + placement + "."));
        _failed();
        return;
    }
    try {
        eng::adService().showRewarded(_rewardedAdUnitId, placement);
    } catch (const std::exception& error) {
        eng::logException(error);
        OnShowEnded(_rewardedAdUnitId, _failed);
    }
}

void MaxAdsManager::OnShowEnded(const std::string& unit, eng::Multicast<>& event) {
    if (unit != _rewardedAdUnitId) return;
    LoadRewarded();
    event();
}

void MaxAdsManager::OnRevenuePaid(const std::string& unit, const std::string& network,
                                  const std::string& format, double revenue) {
    if (unit != _rewardedAdUnitId) return;
    // The service pays in US dollars.
    _revenuePaid(AdRevenueInfo{REVENUE_PLATFORM, network, unit, format, revenue, "USD"});
}

bool MaxAdsManager::IsRewardedVideoAvailable() const {
    if (_rewardedAdUnitId.empty()) return false;
    return eng::adService().isRewardedReady(_rewardedAdUnitId);
}

void MaxAdsManager::Cleanup() {
    if (_callbacksRegistered) {
        // The engine may already be gone when the manager is destroyed with its container.
        try {
            eng::adService().setCallbacks({});
        } catch (const std::exception&) {
        }
    }
    _callbacksRegistered = false;
    _rewardedLoadInProgress = false;
    _isInitialiseRequested = false;
    _isInitialised = false;
    _isDataSharingConfigured = false;
    _sharingAllowed = false;
}

}  // namespace Quorrel::Ads
