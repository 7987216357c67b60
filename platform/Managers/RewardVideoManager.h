#pragma once
// The rewarded videos' start as the game scene brings it up: once videos are unlocked (the saved score
// has reached the misc value "snailUnlckScr", at start or at a later score change) it registers with the
// ads library for the availability events, and from then on answers whether videos can be offered.
// The video plays, the prize wheel and the hurry charges' refill come with the shop. The handlers it
// gives the ads library hold a weak token, so an event after it is gone does nothing. Bound once per
// game scene; main thread only.
#include <memory>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Delegate.h"
#include "engine/Signals/Multicast.h"

namespace Quorrel::Ads {
class IAdsManager;
}

namespace VerrinGamePlatform::Managers {

class MiscManager;
class PlayerInventory;

class RewardVideoManager {
public:
    RewardVideoManager();
    RewardVideoManager(const RewardVideoManager&) = delete;
    RewardVideoManager& operator=(const RewardVideoManager&) = delete;

    using Inject = eng::Deps<PlayerInventory&, MiscManager&, eng::Optional<Quorrel::Ads::IAdsManager>>;
    void Init(PlayerInventory& playerInventory, MiscManager& miscManager, Quorrel::Ads::IAdsManager* adsManager);

    // Initialises now when videos are unlocked, else at the first score change that unlocks them.
    void ManualStart();
    void CleanupManager();

    // The misc value "snailUnlckScr".
    int VideoUnlockScore() const;
    bool IsVideosUnlocked() const;
    bool IsManagerInitialised() const { return _managerInitialised; }
    // False before the initialisation; else the ads library's answer.
    bool IsRewardVideoAvailable() const;
    // Unlocked, registered with the ads library, and a video available.
    bool AreVideosEnabled() const;

    eng::Multicast<> OnVideoBecomeAvailableAction;
    eng::Multicast<> OnVideoBecomeUnAvailableAction;
    eng::Multicast<> OnManagerInitialised;

private:
    void Initialise();
    void OnScoreChanged(int score);

    PlayerInventory* _playerInventory = nullptr;
    MiscManager* _miscManager = nullptr;
    Quorrel::Ads::IAdsManager* _adsManager = nullptr;
    bool _managerInitialised = false;
    bool _adsListenSuccess = false;
    eng::Connection _scoreChange;
    std::shared_ptr<RewardVideoManager*> _lifetime;
    // The handlers given to the ads library, kept to take them off again.
    eng::Delegate<> _available;
    eng::Delegate<> _unavailable;
};

}  // namespace VerrinGamePlatform::Managers
