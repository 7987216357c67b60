#pragma once
// The game's one authority on rewarded videos, started as the game scene brings it up when the
// player's privacy choices allow ad requests. Once videos are unlocked (the saved score has reached the
// misc value "snailUnlckScr", at start or at a later score change, or the snail's area opened) it
// registers with the ads library and from then on answers whether videos can be offered.
//
// A play blocks saving until the video ends, and ends exactly once: rewarded (the callers' successes
// run and the watch is counted, in the same call), failed, or closed without a reward and no reward
// within 3 s, which counts as failed. A reward told twice pays once. A video whose end never comes
// (the ads library lost it) fails once the app has its focus back and 3 s passed, so saving is never
// blocked for good. Every end clears both result lists.
//
// It keeps the saved pool of video hurry charges (one back per "EntityHurryCooldown" seconds, at most
// "MaxVideoHurryCharges"), the two mini-event hurry cooldowns, the ad tokens, and the prize wheel
// (RewardVideoManagerWheel.cpp): four tiers over six wedges, drawn on the shared random generator
// seeded from the videos watched, renewed daily, rolled over the wedges still active and granted once
// with the claim that a watched video earned.
//
// What it hands the ads library and the shared runner holds a weak token, so an event after it is gone
// does nothing. Bound once per game scene, also as IRewardVideoManager; main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Delegate.h"
#include "engine/Signals/Multicast.h"
#include "engine/UI/Color.h"
#include "platform/Managers/IRewardVideoManager.h"

namespace Quorrel::Ads {
class IAdsManager;
struct AdRevenueInfo;
}  // namespace Quorrel::Ads
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Quorrel::Singular {
class SingularController;
}
namespace Gatewise {
class IPersistenceManager;
class CoroutineManager;
}  // namespace Gatewise
namespace VerrinGamePlatform::Data {
class PlayerWheelReward;
}
namespace VerrinGamePlatform::UI {
class StaticInterfaceLayer;
class DialogManager;
}  // namespace VerrinGamePlatform::UI

namespace VerrinGamePlatform::Managers {

class MiscManager;
class PlayerInventory;

class RewardVideoManager : public IRewardVideoManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    static constexpr std::int64_t MAX_VIDEO_HURRY_CHARGES = 4;
    static constexpr std::int64_t ENTITY_HURRY_COOLDOWN = 7200;
    static constexpr std::int64_t MINIEVENT_HURRY_COOLDOWN = 5400;
    static constexpr float REWARD_WAIT_DELAY = 3.0f;

    // ---- Prize wheel ----
    static constexpr int NUM_WHEEL_REWARDS = 6;
    static constexpr std::int64_t PRIZE_REFRESH_TIME = 86400;
    static constexpr const char* STORAGE_EXPANSION_PREFIX = "EXPDRESC_";
    struct RewardTemplate {
        std::string item;
        int quantity = 0;
        bool isActive = false;
    };
    struct PrizeTier {
        std::string id;
        eng::Color colour;
        std::vector<RewardTemplate> rewards;
    };
    // The tier number (1 to 4) of each wedge, in wheel order.
    static constexpr std::array<int, NUM_WHEEL_REWARDS> _wedgeLayout{4, 2, 1, 3, 2, 1};

    RewardVideoManager();
    ~RewardVideoManager() override;
    RewardVideoManager(const RewardVideoManager&) = delete;
    RewardVideoManager& operator=(const RewardVideoManager&) = delete;

    using Inject =
        eng::Deps<PlayerInventory&, MiscManager&, eng::Optional<Quorrel::Ads::IAdsManager>,
                  eng::Optional<TimeManager>, eng::Optional<UI::StaticInterfaceLayer>,
                  eng::Optional<Gatewise::IPersistenceManager>, eng::Optional<Gatewise::CoroutineManager>,
                  eng::Optional<AnalyticsManager>, eng::Optional<Quorrel::Singular::SingularController>,
                  eng::Optional<UI::DialogManager>>;
    void Init(PlayerInventory& playerInventory, MiscManager& miscManager,
              Quorrel::Ads::IAdsManager* adsManager, TimeManager* timeManager = nullptr,
              UI::StaticInterfaceLayer* staticInterfaceLayer = nullptr,
              Gatewise::IPersistenceManager* persistenceManager = nullptr,
              Gatewise::CoroutineManager* coroutineManager = nullptr,
              AnalyticsManager* analyticsManager = nullptr,
              Quorrel::Singular::SingularController* singularController = nullptr,
              UI::DialogManager* dialogManager = nullptr);

    // Reads the charge pool's misc values and gives the interface root its video questions; initialises
    // now when videos are unlocked, else at the first score change that unlocks them or the snail's
    // area opening (message 77).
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
    // More than a day since the last watched video.
    bool HasItBeenADaySinceUserWatchedVideo() const;

    // Raised once per video, each cleared after raising (and at every end of a video).
    eng::Multicast<> OnVideoOpenedAction;
    eng::Multicast<> OnVideoSuccessAction;
    eng::Multicast<> OnVideoFailedAction;
    eng::Multicast<> OnVideoBecomeAvailableAction;
    eng::Multicast<> OnVideoBecomeUnAvailableAction;
    // A wheel reward was granted.
    eng::Multicast<> OnVideoRewardGranted;
    eng::Multicast<> OnVideoMenuClosed;
    eng::Multicast<> OnManagerInitialised;
    // Videos became unlocked during this run (the snail's area opened).
    eng::Multicast<> OnVideosUnlocked;
    // The wheel's rewards were renewed while its menu counted down.
    eng::Multicast<> OnRewardsRequireRefresh;

    // ---- Video hurry charges ----

    // The saved charges after adding one per whole cooldown since the last refill (the remainder
    // dropped), up to the pool's size; a full pool does not move the refill time. Saved charges outside
    // 0 to the pool's size, or a refill time in the future, are logged and read as the nearest sound
    // value, so they give nothing and take nothing.
    std::int64_t CalculateVideoHurryCharges();
    // A charge left and videos enabled.
    bool EntityCanUseVideoHurryCheck();
    // More than 5400 s since the last primary hurry, registered and a video there (no unlock asked).
    bool MiniEventCanUsePrimaryVideoHurryCheck() const;
    // Videos enabled and more than 5400 s since the last secondary hurry.
    bool MiniEventCanUseSecondaryVideoHurryCheck() const;
    std::int64_t MaxVideoHurryCharges() const { return _maxVideoHurryCharges; }
    std::int64_t EntityHurryCooldown() const { return _entityHurryCooldown; }

    // ---- IRewardVideoManager ----

    // Ad tokens are off in this game, so a watch is always a video.
    bool HasValidAdTokens() const override;
    void CheckAdTokenWatch(Action onWatch, Action skipWatch, const std::string& context) override;
    // Without a video, or while one shows, onFail runs at once; otherwise the results are subscribed and
    // saving is blocked until the video ends.
    VideoActions TryPlayVideo(Action onSuccess, Action onFail, AdPlacement placement) override;
    void ClearUIActions() override;
    // Takes one charge and stores now as the last video hurry.
    void HandleEntityHurryVideoWatched() override;
    void HandleMiniEventPrimaryHurryVideoWatched() override;
    void HandleMiniEventSecondaryHurryVideoWatched() override;
    // Raises OnVideoMenuClosed, then clears the per-video results.
    void OnUIClosedHandler();
    // Debug: flips the simulated availability and tells the availability listeners.
    void SimulateVideosChangingAvailability();
    bool DebugVideoAvailable = true;
    // A video shows, or waits for a late reward.
    bool IsVideoShowing() const { return _playing; }
    bool IsWaitingForLateSuccess() const { return _waitingForSuccess; }

    // ---- Prize wheel (RewardVideoManagerWheel.cpp) ----

    void InitPrizeTiers();
    // Seeds the shared random generator with the saved videos watched + 1.
    void SetRewardSeed();
    // Renews all six rewards (saved too) or loads them from the save.
    void InitialiseRewards(bool resetRewards);
    // Draws a wedge's reward from tier index 0 to 3.
    void SetReward(RewardTemplate& reward, int tier);
    Data::PlayerWheelReward CreateWheelRewardData(int index) const;
    // The capped score / 3 times the scale factor times a draw in [0.8, 1.1], rounded down to a multiple
    // of the first of 500, 100, 50, 10 below it.
    int CalculateSoftCurrencyReward(int scaleFactor);
    // The amount rounded down to a multiple of the first of 500, 100, 50, 10 below it (else kept).
    static int RoundDownToRewardStep(int amount);
    // Step 5 of the start: a due renewal renews the six rewards and clears today's videos; else the
    // saved rewards are loaded (renewed first when the saved list has an empty entry).
    void RewardRefreshCheck();
    void SetRewardRefreshTimeStamp();
    // Seconds until the next renewal; at the end, renews (unless the start already did) and restarts.
    int GetRewardRefreshSecondsLeft();
    bool CheckClaimState() const;
    void SetClaimState(bool state);
    // The wedge a spin lands on, among the active ones.
    int PrizeRoll();
    // Grants wedge index's reward through the item grammar; a wedge above tier 1 is used up.
    void RewardPlayer(int index);
    // What the wheel's spin calls: grants wedge index only while a watched video's claim is held, and
    // clears the claim in the same call, so one video grants once also across a kill and a restart.
    bool ClaimWheelReward(int index);
    int GetRewardAmount(int index) const;
    eng::Color GetRewardColour(int index) const;
    bool IsRewardActive(int index) const;
    std::string GetRewardItemString(int index, bool legacy) const;
    std::string GetGameRewardItemString(int index) const;
    const std::array<RewardTemplate, NUM_WHEEL_REWARDS>& CurrentRewards() const { return _currentRewards; }
    const std::array<PrizeTier, 4>& PrizeTiers() const { return _prizeTiers; }

private:
    void Initialise();
    void OnScoreChanged(int score);
    void OnVideosUnlockedHandle();
    std::int64_t Now() const;
    // Now minus the stamp, held at the 64-bit bounds.
    std::int64_t SecondsSince(std::int64_t stamp) const;
    void RegisterAds();
    void UnregisterAds();

    // The ads library's events.
    void OnAdOpened();
    void OnAdRewarded();
    void OnAdFailed();
    void OnAdClosed();
    // The show's one end: what pays.
    void OnAdCompleted(bool success);
    void OnAdRevenuePaid(const Quorrel::Ads::AdRevenueInfo& info);
    void OnFocusChanged(bool hasFocus);
    // The end of the video showing now: its results run once and both lists are cleared.
    void EndVideo(bool success);
    void CountWatchedVideo();
    void StartSuccessWait();
    static eng::Routine SuccessWait(std::weak_ptr<RewardVideoManager*> weak, float delay,
                                    std::uint64_t generation);
    void BlockSaving();
    void UnblockSaving();

    PlayerInventory* _playerInventory = nullptr;
    MiscManager* _miscManager = nullptr;
    Quorrel::Ads::IAdsManager* _adsManager = nullptr;
    TimeManager* _timeManager = nullptr;
    Gatewise::IPersistenceManager* _persistenceManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    Quorrel::Singular::SingularController* _singularController = nullptr;
    UI::DialogManager* _dialogManager = nullptr;
    eng::Ref<UI::StaticInterfaceLayer> _staticInterfaceLayer;
    eng::Ref<Gatewise::CoroutineManager> _coroutineRunner;
    std::int64_t _maxVideoHurryCharges = MAX_VIDEO_HURRY_CHARGES;
    std::int64_t _entityHurryCooldown = ENTITY_HURRY_COOLDOWN;
    float _rewardWaitDelay = REWARD_WAIT_DELAY;
    bool _managerInitialised = false;
    bool _adsListenSuccess = false;
    bool _videoWatchSuccess = false;
    // A video was shown and has not ended.
    bool _playing = false;
    bool _waitingForSuccess = false;
    std::uint64_t _waitGeneration = 0;
    bool _savingBlocked = false;
    eng::RoutineHandle _successWait;
    eng::Connection _scoreChange;
    eng::Connection _focusChange;
    std::shared_ptr<RewardVideoManager*> _lifetime;
    // The handlers given to the ads library, kept to take them off again.
    eng::Delegate<> _available, _unavailable, _opened, _closed, _rewarded, _failed, _clicked;
    eng::Delegate<> _adCreatureUnlocked;
    eng::Delegate<bool> _completed;
    eng::Delegate<const Quorrel::Ads::AdRevenueInfo&> _revenuePaid;

    // The wheel.
    std::array<PrizeTier, 4> _prizeTiers;
    std::array<RewardTemplate, NUM_WHEEL_REWARDS> _currentRewards;
    std::int64_t _lastRewardRefreshTimeStamp = 0;
    bool _rewardsRefreshed = false;
};

}  // namespace VerrinGamePlatform::Managers
