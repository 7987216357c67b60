#pragma once
// The rewarded videos' start as the game scene brings it up: once videos are unlocked (the saved score
// has reached the misc value "snailUnlckScr", at start or at a later score change) it registers with the
// ads library for the availability events, and from then on answers whether videos can be offered.
// It plays a video for a caller and runs the caller's success or failure once the ads library answers,
// and keeps the saved pool of video hurry charges (one back per "EntityHurryCooldown" seconds, at most
// "MaxVideoHurryCharges"), which the interface root asks before it offers a creature's video hurry. The
// prize wheel, the ad-token dialog and the video counts come with the shop. The handlers it gives the
// ads library and the interface root hold a weak token, so an event after it is gone does nothing.
// Bound once per game scene, also as IRewardVideoManager; main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Delegate.h"
#include "engine/Signals/Multicast.h"
#include "platform/Managers/IRewardVideoManager.h"

namespace Quorrel::Ads {
class IAdsManager;
}

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace VerrinGamePlatform::UI {
class StaticInterfaceLayer;
}

namespace VerrinGamePlatform::Managers {

class MiscManager;
class PlayerInventory;

class RewardVideoManager : public IRewardVideoManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    static constexpr std::int64_t MAX_VIDEO_HURRY_CHARGES = 4;
    static constexpr std::int64_t ENTITY_HURRY_COOLDOWN = 1800;

    RewardVideoManager();
    RewardVideoManager(const RewardVideoManager&) = delete;
    RewardVideoManager& operator=(const RewardVideoManager&) = delete;

    using Inject = eng::Deps<PlayerInventory&, MiscManager&, eng::Optional<Quorrel::Ads::IAdsManager>,
                             eng::Optional<TimeManager>, eng::Optional<UI::StaticInterfaceLayer>>;
    void Init(PlayerInventory& playerInventory, MiscManager& miscManager,
              Quorrel::Ads::IAdsManager* adsManager, TimeManager* timeManager = nullptr,
              UI::StaticInterfaceLayer* staticInterfaceLayer = nullptr);

    // Reads the charge pool's misc values and gives the interface root its video questions; initialises
    // now when videos are unlocked, else at the first score change that unlocks them.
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
    // Videos became unlocked during this run (a score change reached the unlock score).
    eng::Multicast<> OnVideosUnlocked;

    // ---- Video hurry charges ----

    // The saved charges after adding one per whole cooldown since the last refill (the remainder
    // dropped), up to the pool's size; a full pool does not move the refill time.
    std::int64_t CalculateVideoHurryCharges();
    // A charge left and videos enabled.
    bool EntityCanUseVideoHurryCheck();
    std::int64_t MaxVideoHurryCharges() const { return _maxVideoHurryCharges; }

    // ---- IRewardVideoManager ----

    // Ad tokens are off in this game, so a watch is always a video.
    bool HasValidAdTokens() const override;
    void CheckAdTokenWatch(Action onWatch, Action skipWatch, const std::string& context) override;
    // Without an enabled video onFail runs at once; otherwise one of the two runs once the ads library
    // answers the show. A second play while one is showing fails the first.
    void TryPlayVideo(Action onSuccess, Action onFail, AdPlacement placement) override;
    void ClearVideoActions() override;
    // Takes one charge and stores now as the last video hurry.
    void HandleEntityHurryVideoWatched() override;
    void HandleMiniEventPrimaryHurryVideoWatched() override;
    void HandleMiniEventSecondaryHurryVideoWatched() override;
    // A video shows and its answer has not come.
    bool IsVideoShowing() const { return _showing; }

private:
    void Initialise();
    void OnScoreChanged(int score);
    void AnswerVideo(bool success);
    std::int64_t Now() const;

    PlayerInventory* _playerInventory = nullptr;
    MiscManager* _miscManager = nullptr;
    Quorrel::Ads::IAdsManager* _adsManager = nullptr;
    TimeManager* _timeManager = nullptr;
    eng::Ref<UI::StaticInterfaceLayer> _staticInterfaceLayer;
    std::int64_t _maxVideoHurryCharges = MAX_VIDEO_HURRY_CHARGES;
    std::int64_t _entityHurryCooldown = ENTITY_HURRY_COOLDOWN;
    // The caller's results of the video showing now.
    Action _onVideoSuccess;
    Action _onVideoFailed;
    bool _showing = false;
    bool _managerInitialised = false;
    bool _adsListenSuccess = false;
    eng::Connection _scoreChange;
    std::shared_ptr<RewardVideoManager*> _lifetime;
    // The handlers given to the ads library, kept to take them off again.
    eng::Delegate<> _available;
    eng::Delegate<> _unavailable;
};

}  // namespace VerrinGamePlatform::Managers
