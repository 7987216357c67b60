#include "platform/Managers/RewardVideoManager.h"

#include <exception>
#include <string>

#include "engine/Logging/Log.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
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
                              Quorrel::Ads::IAdsManager* adsManager) {
    _playerInventory = &playerInventory;
    _miscManager = &miscManager;
    _adsManager = adsManager;
}

int RewardVideoManager::VideoUnlockScore() const {
    return _miscManager->GetMiscValue<int>("snailUnlckScr");
}

bool RewardVideoManager::IsVideosUnlocked() const {
    return _playerInventory->Score() >= VideoUnlockScore();
}

void RewardVideoManager::ManualStart() {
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

void RewardVideoManager::CleanupManager() {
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
