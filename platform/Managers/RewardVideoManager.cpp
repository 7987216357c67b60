#include "platform/Managers/RewardVideoManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/RewardVideoBucket.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Ads/IAdsManager.h"

namespace VerrinGamePlatform::Managers {

RewardVideoManager::RewardVideoManager() : _lifetime(std::make_shared<RewardVideoManager*>(this)) {
    const std::weak_ptr<RewardVideoManager*> weak = _lifetime;
    _available = eng::Delegate<>([weak] {
        if (auto self = weak.lock()) {
            eng::logInfo("Video Reward available");
            (*self)->OnVideoBecomeAvailableAction();
        }
    });
    _unavailable = eng::Delegate<>([weak] {
        if (auto self = weak.lock()) (*self)->OnVideoBecomeUnAvailableAction();
    });
}

void RewardVideoManager::Init(PlayerInventory& playerInventory, MiscManager& miscManager,
                              Quorrel::Ads::IAdsManager* adsManager, TimeManager* timeManager,
                              UI::StaticInterfaceLayer* staticInterfaceLayer) {
    _playerInventory = &playerInventory;
    _miscManager = &miscManager;
    _adsManager = adsManager;
    _timeManager = timeManager;
    if (staticInterfaceLayer != nullptr)
        _staticInterfaceLayer = eng::Ref<UI::StaticInterfaceLayer>(staticInterfaceLayer);
}

std::int64_t RewardVideoManager::Now() const {
    return _timeManager != nullptr ? _timeManager->GetCurrentTimestamp() : 0;
}

int RewardVideoManager::VideoUnlockScore() const {
    return _miscManager->GetMiscValue<int>("snailUnlckScr");
}

bool RewardVideoManager::IsVideosUnlocked() const {
    return _playerInventory->Score() >= VideoUnlockScore();
}

void RewardVideoManager::ManualStart() {
    // A misc value left out keeps the built-in one; a nonsensical one too.
    if (const int charges = _miscManager->GetMiscValue<int>("MaxVideoHurryCharges"); charges > 0)
        _maxVideoHurryCharges = charges;
    if (const int cooldown = _miscManager->GetMiscValue<int>("EntityHurryCooldown"); cooldown >= 1)
        _entityHurryCooldown = cooldown;
    if (UI::StaticInterfaceLayer* root = _staticInterfaceLayer.get()) {
        const std::weak_ptr<RewardVideoManager*> weak = _lifetime;
        root->rewardVideoManager = this;
        root->EntityCanUseVideoHurryCheck = [weak] {
            auto self = weak.lock();
            return self && (*self)->EntityCanUseVideoHurryCheck();
        };
        root->AreVideosEnabled = [weak] {
            auto self = weak.lock();
            return self && (*self)->AreVideosEnabled();
        };
    }
    if (_managerInitialised) return;
    if (IsVideosUnlocked()) {
        Initialise();
        return;
    }
    const std::weak_ptr<RewardVideoManager*> weak = _lifetime;
    _scoreChange = _playerInventory->OnScoreChange.connect([weak](std::int32_t score) {
        if (auto self = weak.lock()) (*self)->OnScoreChanged(score);
    });
}

void RewardVideoManager::OnScoreChanged(int) {
    if (!IsVideosUnlocked()) return;
    _scoreChange = eng::Connection();
    Initialise();
    // Unlocked in this run, not read from an earlier one: the snail makes its first appearance.
    OnVideosUnlocked();
}

void RewardVideoManager::Initialise() {
    if (_managerInitialised) return;
    if (_adsManager == nullptr) {
        eng::logError("[Rewarded Video Manager] failed to subscribe to ads integration: no ads manager");
    } else {
        try {
            _adsManager->RegisterRewardedVideoAvailable(_available);
            _adsManager->RegisterRewardedVideoUnavailable(_unavailable);
            _adsListenSuccess = true;
        } catch (const std::exception& error) {
            eng::logError(std::string("[Rewarded Video Manager] failed to subscribe to ads integration: ") +
                          error.what());
        }
    }
    _managerInitialised = true;
    OnManagerInitialised();
}

bool RewardVideoManager::IsRewardVideoAvailable() const {
    if (!_managerInitialised || _adsManager == nullptr) return false;
    return _adsManager->IsRewardedVideoAvailable();
}

bool RewardVideoManager::AreVideosEnabled() const {
    return IsVideosUnlocked() && _adsListenSuccess && IsRewardVideoAvailable();
}

std::int64_t RewardVideoManager::CalculateVideoHurryCharges() {
    const std::int64_t charges = _playerInventory->GetVideoHurryCharges();
    if (charges >= _maxVideoHurryCharges) return charges;
    const std::int64_t now = Now();
    const std::int64_t refills =
        (now - _playerInventory->GetLastVideoHurryChargePoolRefreshTimeStamp()) / _entityHurryCooldown;
    if (refills < 1) return charges;
    _playerInventory->SetLastVideoHurryChargePoolRefreshTimeStamp(now);
    _playerInventory->IncrementVideoHurryCharges(std::min(refills, _maxVideoHurryCharges - charges));
    return _playerInventory->GetVideoHurryCharges();
}

bool RewardVideoManager::EntityCanUseVideoHurryCheck() {
    return CalculateVideoHurryCharges() >= 1 && AreVideosEnabled();
}

bool RewardVideoManager::HasValidAdTokens() const {
    if constexpr (!Constants::VerrinConstants::AD_TOKENS_ENABLED) return false;
    const Data::RewardVideoBucket* videos = _playerInventory->RewardVideoData();
    return videos != nullptr && videos->AdTokenQuantity.value_or(0) > 0;
}

void RewardVideoManager::CheckAdTokenWatch(Action onWatch, Action, const std::string&) {
    // The token dialog comes with the shop; without tokens the watch goes ahead.
    if (onWatch) onWatch();
}

void RewardVideoManager::TryPlayVideo(Action onSuccess, Action onFail, AdPlacement placement) {
    if (!AreVideosEnabled()) {
        if (onFail) onFail();
        return;
    }
    eng::logInfo("Attempting to play Video Reward");
    if (_showing) AnswerVideo(false);
    _onVideoSuccess = std::move(onSuccess);
    _onVideoFailed = std::move(onFail);
    _showing = true;
    const std::weak_ptr<RewardVideoManager*> weak = _lifetime;
    Quorrel::Ads::IAdsManager::ShowAnswer answer;
    answer.rewarded = eng::Delegate<>([weak] {
        if (auto self = weak.lock()) (*self)->AnswerVideo(true);
    });
    answer.failed = eng::Delegate<>([weak] {
        if (auto self = weak.lock()) (*self)->AnswerVideo(false);
    });
    _adsManager->ShowRewardedVideo(AdPlacementName(placement), std::move(answer));
}

void RewardVideoManager::AnswerVideo(bool success) {
    if (!_showing) return;
    _showing = false;
    eng::logInfo(success ? "Video Reward success" : "Video Reward failed");
    // Taken first: each result runs once, and may start the next video.
    const Action result = success ? std::move(_onVideoSuccess) : std::move(_onVideoFailed);
    _onVideoSuccess = nullptr;
    _onVideoFailed = nullptr;
    if (result) result();
}

void RewardVideoManager::ClearVideoActions() {
    _onVideoSuccess = nullptr;
    _onVideoFailed = nullptr;
}

void RewardVideoManager::HandleEntityHurryVideoWatched() {
    _playerInventory->DecrementVideoHurryCharges(1);
    _playerInventory->SetLastVideoHurryTimestamp(Now());
}

void RewardVideoManager::HandleMiniEventPrimaryHurryVideoWatched() {
    _playerInventory->SetLastMiniEventPrimaryHurryTimestamp(Now());
}

void RewardVideoManager::HandleMiniEventSecondaryHurryVideoWatched() {
    _playerInventory->SetLastMiniEventSecondaryHurryTimestamp(Now());
}

void RewardVideoManager::CleanupManager() {
    if (UI::StaticInterfaceLayer* root = _staticInterfaceLayer.get();
        root != nullptr && root->rewardVideoManager == this) {
        root->rewardVideoManager = nullptr;
        root->EntityCanUseVideoHurryCheck = nullptr;
        root->AreVideosEnabled = nullptr;
    }
    ClearVideoActions();
    _showing = false;
    _scoreChange = eng::Connection();
    if (_adsListenSuccess && _adsManager != nullptr) {
        try {
            _adsManager->UnregisterRewardedVideoAvailable(_available);
            _adsManager->UnregisterRewardedVideoUnavailable(_unavailable);
        } catch (const std::exception& error) {
            eng::logError(std::string("[Rewarded Video Manager] failed to unregister from ads integration: ") +
                          error.what());
        }
    }
    OnVideoBecomeAvailableAction = eng::Multicast<>();
    OnVideoBecomeUnAvailableAction = eng::Multicast<>();
    OnManagerInitialised = eng::Multicast<>();
    _adsListenSuccess = false;
    _managerInitialised = false;
}

}  // namespace VerrinGamePlatform::Managers
