/*
 * Carries rewarded videos from request to result and keeps the charges and stamps that decide
 * where one may be offered. Init stores the collaborators and must come before ManualStart, which
 * leads to Initialise at once or when a score change unlocks videos. TryPlayVideo subscribes the
 * caller's results and sets _playing; the ads library's completion, or a timed wait after the
 * focus returns, then goes through EndVideo, which runs one of the two result lists.
 * CleanupManager takes the hooks, handlers and listeners down again.
 */
#include "platform/Managers/RewardVideoManager.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/RewardVideoBucket.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Ads/IAdsManager.h"
#include "services/Singular/SingularController.h"

namespace VerrinGamePlatform::Managers {

namespace {

using WeakVideos = std::weak_ptr<RewardVideoManager*>;

// A handler that reaches the manager only while it lives.
template <class Method>
eng::Delegate<> WeakHandler(const WeakVideos& weak, Method method) {
    // The token is a shared pointer to the manager's address, not to the manager itself. Locking
    // it tells whether the manager still exists but does not prolong its life, so a locked token
    // must not be kept beyond the call.
    return eng::Delegate<>([weak, method] {
        if (auto self = weak.lock()) ((*self)->*method)();
    });
}

}  // namespace

// The handlers are built once here and stored, so that RegisterAds and UnregisterAds pass the same
// delegates. The manager owns the one lasting strong token; when its members are destroyed, every
// weak copy stops locking.
RewardVideoManager::RewardVideoManager() : _lifetime(std::make_shared<RewardVideoManager*>(this)) {
    const WeakVideos weak = _lifetime;
    _available = eng::Delegate<>([weak] {
        if (auto self = weak.lock()) {
            eng::logInfo("Video Reward available");
            (*self)->OnVideoBecomeAvailableAction();
        }
    });
    _unavailable = eng::Delegate<>([weak] {
        if (auto self = weak.lock()) (*self)->OnVideoBecomeUnAvailableAction();
    });
    _opened = WeakHandler(weak, &RewardVideoManager::OnAdOpened);
    _closed = WeakHandler(weak, &RewardVideoManager::OnAdClosed);
    _rewarded = WeakHandler(weak, &RewardVideoManager::OnAdRewarded);
    _failed = WeakHandler(weak, &RewardVideoManager::OnAdFailed);
    // Captures no token, because it only logs and touches no state of the manager.
    _clicked = eng::Delegate<>([] { eng::logInfo("Video Reward tapped"); });
    _adCreatureUnlocked = WeakHandler(weak, &RewardVideoManager::OnVideosUnlockedHandle);
    _completed = eng::Delegate<bool>([weak](bool success) {
        if (auto self = weak.lock()) (*self)->OnAdCompleted(success);
    });
    _revenuePaid =
        eng::Delegate<const Quorrel::Ads::AdRevenueInfo&>([weak](const Quorrel::Ads::AdRevenueInfo& info) {
            if (auto self = weak.lock()) (*self)->OnAdRevenuePaid(info);
        });
    InitPrizeTiers();
}

// CleanupManager empties this list after raising it, so listeners told there are not told again
// here.
RewardVideoManager::~RewardVideoManager() {
    // Whoever still holds the manager lets go of it before it goes.
    const eng::Multicast<> going = std::move(OnManagerCleanedUp);
    going();
}

// Stores pointers and starts nothing. The inventory and misc values are required and are used
// later without a null check; the other collaborators may be null, and the code that uses them
// tests for that.
void RewardVideoManager::Init(PlayerInventory& playerInventory, MiscManager& miscManager,
                              Quorrel::Ads::IAdsManager* adsManager, TimeManager* timeManager,
                              UI::StaticInterfaceLayer* staticInterfaceLayer,
                              Gatewise::IPersistenceManager* persistenceManager,
                              Gatewise::CoroutineManager* coroutineManager,
                              AnalyticsManager* analyticsManager,
                              Quorrel::Singular::SingularController* singularController,
                              UI::DialogManager* dialogManager) {
    _playerInventory = &playerInventory;
    _miscManager = &miscManager;
    _adsManager = adsManager;
    _timeManager = timeManager;
    _persistenceManager = persistenceManager;
    _analyticsManager = analyticsManager;
    _singularController = singularController;
    _dialogManager = dialogManager;
    if (staticInterfaceLayer != nullptr)
        _staticInterfaceLayer = eng::Ref<UI::StaticInterfaceLayer>(staticInterfaceLayer);
    if (coroutineManager != nullptr)
        _coroutineRunner = eng::Ref<Gatewise::CoroutineManager>(coroutineManager);
}

std::int64_t RewardVideoManager::Now() const {
    // Without a time manager the clock stands at 0. A positive saved stamp then lies in the
    // future, so the cooldown checks answer false and no charge is refilled.
    return _timeManager != nullptr ? _timeManager->GetCurrentTimestamp() : 0;
}

std::int64_t RewardVideoManager::SecondsSince(std::int64_t stamp) const {
    // Saved stamps are outside input: a far one saturates rather than overflows.
    std::int64_t since = 0;
    // A stamp later than now gives a negative result, which fails the "more than" checks. On
    // overflow the sign of the stamp tells the direction: with now at 1000 and the lowest 64-bit
    // stamp, the true difference is above the range, so the maximum is returned.
    if (__builtin_sub_overflow(Now(), stamp, &since))
        return stamp < 0 ? std::numeric_limits<std::int64_t>::max()
                         : std::numeric_limits<std::int64_t>::min();
    return since;
}

int RewardVideoManager::VideoUnlockScore() const {
    return _miscManager->GetMiscValue<int>("snailUnlckScr");
}

bool RewardVideoManager::IsVideosUnlocked() const {
    // Worked out afresh at each call from the current score, not remembered. A score equal to the
    // threshold counts as unlocked.
    return _playerInventory->Score() >= VideoUnlockScore();
}

void RewardVideoManager::ManualStart() {
    // A misc value left out keeps the built-in one; a nonsensical one too.
    try {
        // Both values are read in one try block: if the second read throws, a pool size already
        // taken from the first stays in force.
        if (const int charges = _miscManager->GetMiscValue<int>("MaxVideoHurryCharges"); charges > 0)
            _maxVideoHurryCharges = charges;
        // The cooldown must stay at 1 or more, because CalculateVideoHurryCharges divides by it.
        if (const int cooldown = _miscManager->GetMiscValue<int>("EntityHurryCooldown"); cooldown >= 1)
            _entityHurryCooldown = cooldown;
    } catch (const std::exception& error) {
        eng::logWarning(std::string("RewardVideoManager failed to read video hurry misc values: ") +
                        error.what());
    }
    // The hooks are set before the test for an earlier initialisation, so a repeated call gives
    // them to the interface root again.
    if (UI::StaticInterfaceLayer* root = _staticInterfaceLayer.get()) {
        const WeakVideos weak = _lifetime;
        root->rewardVideoManager = this;
        // The interface root may keep these callbacks longer than the manager lives; once the
        // token no longer locks, they answer false instead of reaching it.
        root->EntityCanUseVideoHurryCheck = [weak] {
            auto self = weak.lock();
            return self && (*self)->EntityCanUseVideoHurryCheck();
        };
        root->AreVideosEnabled = [weak] {
            auto self = weak.lock();
            return self && (*self)->AreVideosEnabled();
        };
        root->MiniEventCanUsePrimaryVideoHurryCheck = [weak] {
            auto self = weak.lock();
            return self && (*self)->MiniEventCanUsePrimaryVideoHurryCheck();
        };
    }
    if (_managerInitialised) return;
    if (IsVideosUnlocked()) {
        Initialise();
        return;
    }
    const WeakVideos weak = _lifetime;
    // Still locked: wait for the score. The connection is kept in a member so that OnScoreChanged
    // can drop it once the threshold is reached.
    _scoreChange = _playerInventory->OnScoreChange.connect([weak](std::int32_t score) {
        if (auto self = weak.lock()) (*self)->OnScoreChanged(score);
    });
    MessagePost<>::Instance().Listen(MessageIDs::OnAdCreatureUnlocked, _adCreatureUnlocked, true);
}

void RewardVideoManager::OnScoreChanged(int) {
    if (!IsVideosUnlocked()) return;
    // Dropped before Initialise, so later score changes do not come back here.
    _scoreChange = eng::Connection();
    Initialise();
}

void RewardVideoManager::OnVideosUnlockedHandle() {
    InitialiseRewards(true);
    OnVideosUnlocked();
    // A full pool to start with; never past its size.
    const std::int64_t charges =
        std::clamp<std::int64_t>(_playerInventory->GetVideoHurryCharges(), 0, _maxVideoHurryCharges);
    _playerInventory->IncrementVideoHurryCharges(_maxVideoHurryCharges - charges);
}

void RewardVideoManager::Initialise() {
    if (_managerInitialised) return;
    // The seed comes first, because a renewal in RewardRefreshCheck draws the rewards from the
    // shared random generator. The saved refresh time is likewise loaded before that check.
    SetRewardSeed();
    // Built again although the constructor did so, because CleanupManager empties the tiers and
    // the manager can be initialised anew after it.
    InitPrizeTiers();
    _lastRewardRefreshTimeStamp = _playerInventory->GetLastVideoRewardRefreshTimeStamp();
    RewardRefreshCheck();
    RegisterAds();
    const WeakVideos weak = _lifetime;
    _focusChange = eng::engine().application().focusChanged.connect([weak](bool hasFocus) {
        if (auto self = weak.lock()) (*self)->OnFocusChanged(hasFocus);
    });
    // Set before the listeners are told, so that one asking for a video gets the ads library's
    // answer rather than the false given before initialisation. It is set even when RegisterAds
    // failed; _adsListenSuccess then keeps videos disabled.
    _managerInitialised = true;
    OnManagerInitialised();
}

void RewardVideoManager::RegisterAds() {
    if (_adsManager == nullptr) {
        eng::logError("[Rewarded Video Manager] failed to subscribe to ads integration: no ads manager");
        return;
    }
    try {
        _adsManager->RegisterRewardedVideoClosed(_closed);
        _adsManager->RegisterRewardedVideoOpened(_opened);
        _adsManager->RegisterRewardedVideoFailed(_failed);
        _adsManager->RegisterRewardedVideoRewarded(_rewarded);
        _adsManager->RegisterRewardedVideoAvailable(_available);
        _adsManager->RegisterRewardedVideoUnavailable(_unavailable);
        _adsManager->RegisterRewardedVideoClicked(_clicked);
        _adsManager->RegisterAdRevenuePaid(_revenuePaid);
        _adsManager->RegisterRewardedVideoCompleted(_completed);
        // Reached only when every registration went through. A throw on the way leaves it false,
        // and AreVideosEnabled and TryPlayVideo then refuse.
        _adsListenSuccess = true;
    } catch (const std::exception& error) {
        eng::logError(std::string("[Rewarded Video Manager] failed to subscribe to ads integration: ") +
                      error.what());
    }
}

void RewardVideoManager::UnregisterAds() {
    if (!_adsListenSuccess || _adsManager == nullptr) return;
    try {
        _adsManager->UnregisterRewardedVideoClosed(_closed);
        _adsManager->UnregisterRewardedVideoOpened(_opened);
        _adsManager->UnregisterRewardedVideoFailed(_failed);
        _adsManager->UnregisterRewardedVideoRewarded(_rewarded);
        _adsManager->UnregisterRewardedVideoAvailable(_available);
        _adsManager->UnregisterRewardedVideoUnavailable(_unavailable);
        _adsManager->UnregisterRewardedVideoClicked(_clicked);
        _adsManager->UnregisterAdRevenuePaid(_revenuePaid);
        _adsManager->UnregisterRewardedVideoCompleted(_completed);
    } catch (const std::exception& error) {
        eng::logError(std::string("[Rewarded Video Manager] failed to unregister from ads integration: ") +
                      error.what());
    }
}

bool RewardVideoManager::IsRewardVideoAvailable() const {
    if (!_managerInitialised || _adsManager == nullptr) return false;
    // Asked of the library each time and not cached, so two calls in a row may differ.
    return _adsManager->IsRewardedVideoAvailable();
}

bool RewardVideoManager::AreVideosEnabled() const {
    return IsVideosUnlocked() && _adsListenSuccess && IsRewardVideoAvailable();
}

bool RewardVideoManager::HasItBeenADaySinceUserWatchedVideo() const {
    // Strictly more than 86400 seconds: at exactly one day the answer is still false.
    return SecondsSince(_playerInventory->GetVideoRewardLastWatchedTimeStamp()) > 86400;
}

// ---- Video hurry charges ----

std::int64_t RewardVideoManager::CalculateVideoHurryCharges() {
    // The refill is lazy: no timer adds charges, they are worked out from the elapsed time
    // whenever someone asks. The call can therefore write to the inventory.
    std::int64_t charges = _playerInventory->GetVideoHurryCharges();
    const std::int64_t now = Now();
    // The saved pool is outside input: a count outside the pool or a refill time still to come reads as
    // the nearest sound value and is stored so, once.
    if (charges < 0 || charges > _maxVideoHurryCharges) {
        const std::int64_t sound = std::clamp<std::int64_t>(charges, 0, _maxVideoHurryCharges);
        eng::logError("[Rewarded Video Manager] saved video hurry charges " + std::to_string(charges) +
                      " outside 0 to " + std::to_string(_maxVideoHurryCharges) + "; read as " +
                      std::to_string(sound));
        _playerInventory->RewardVideoData()->hurryCharges = sound;
        charges = sound;
    }
    // Leaves before the refill time is looked at, so neither the stamp nor its future check is
    // touched while the pool is full.
    if (charges >= _maxVideoHurryCharges) return charges;
    std::int64_t lastRefill = _playerInventory->GetLastVideoHurryChargePoolRefreshTimeStamp();
    if (lastRefill > now) {
        eng::logError("[Rewarded Video Manager] saved video hurry refill time " + std::to_string(lastRefill) +
                      " is after now; counted from now");
        _playerInventory->SetLastVideoHurryChargePoolRefreshTimeStamp(now);
        lastRefill = now;
    }
    // Whole cooldowns only. With a pool of 4, a cooldown of 7200, 1 charge and 15000 s since the
    // last refill, 15000 / 7200 gives 2, so the pool rises to 3 and the spare 600 s are lost when
    // the stamp moves to now.
    const std::int64_t refills = SecondsSince(lastRefill) / _entityHurryCooldown;
    if (refills < 1) return charges;
    _playerInventory->SetLastVideoHurryChargePoolRefreshTimeStamp(now);
    // Capped by the room left: with 3 of 4 charges and 30000 s elapsed, 4 refills are due but 1 is
    // added. The cap also absorbs the huge count that a saturated SecondsSince gives.
    _playerInventory->IncrementVideoHurryCharges(std::min(refills, _maxVideoHurryCharges - charges));
    return _playerInventory->GetVideoHurryCharges();
}

bool RewardVideoManager::EntityCanUseVideoHurryCheck() {
    // The charge count is taken first, so due refills are stored even when no video can be
    // offered.
    return CalculateVideoHurryCharges() >= 1 && AreVideosEnabled();
}

bool RewardVideoManager::MiniEventCanUsePrimaryVideoHurryCheck() const {
    // At exactly 5400 s the hurry is still on cooldown.
    return SecondsSince(_playerInventory->GetLastMiniEventPrimaryHurryTimestamp()) >
               MINIEVENT_HURRY_COOLDOWN &&
           _adsListenSuccess && IsRewardVideoAvailable();
}

bool RewardVideoManager::MiniEventCanUseSecondaryVideoHurryCheck() const {
    return AreVideosEnabled() && SecondsSince(_playerInventory->GetLastMiniEventSecondaryHurryTimestamp()) >
                                     MINIEVENT_HURRY_COOLDOWN;
}

void RewardVideoManager::HandleEntityHurryVideoWatched() {
    // Does not test whether a charge is left; EntityCanUseVideoHurryCheck answers that and has to
    // be asked before the video is offered.
    _playerInventory->DecrementVideoHurryCharges(1);
    _playerInventory->SetLastVideoHurryTimestamp(Now());
}

void RewardVideoManager::HandleMiniEventPrimaryHurryVideoWatched() {
    _playerInventory->SetLastMiniEventPrimaryHurryTimestamp(Now());
}

void RewardVideoManager::HandleMiniEventSecondaryHurryVideoWatched() {
    _playerInventory->SetLastMiniEventSecondaryHurryTimestamp(Now());
}

// ---- Ad tokens ----

bool RewardVideoManager::HasValidAdTokens() const {
    if constexpr (!Constants::VerrinConstants::AD_TOKENS_ENABLED) return false;
    const Data::RewardVideoBucket* videos = _playerInventory->RewardVideoData();
    // A missing bucket or an unset quantity counts as no tokens.
    return videos != nullptr && videos->AdTokenQuantity.value_or(0) > 0;
}

void RewardVideoManager::CheckAdTokenWatch(Action onWatch, Action skipWatch, const std::string& context) {
    constexpr int tokenCost = 1;
    // With no token to spend or no dialog to ask with, the player is not given the choice and the
    // watch goes ahead directly.
    if (!HasValidAdTokens() || _dialogManager == nullptr) {
        if (onWatch) onWatch();
        return;
    }
    const WeakVideos weak = _lifetime;
    // The dialog may call this long after the method returned, so it holds the weak token and its
    // own copy of the context. Once the manager is gone it neither spends a token nor runs
    // skipWatch.
    Action spend = [weak, skipWatch = std::move(skipWatch), context] {
        auto self = weak.lock();
        if (!self) return;
        RewardVideoManager& me = **self;
        // The bucket is fetched again when the token is spent, because it may have changed while
        // the dialog was open. The token is taken before skipWatch runs.
        if (Data::RewardVideoBucket* videos = me._playerInventory->RewardVideoData();
            videos != nullptr && videos->AdTokenQuantity)
            *videos->AdTokenQuantity -= tokenCost;
        if (me._analyticsManager != nullptr)
            me._analyticsManager->LogEvent(
                "AdTokenUsed",
                {Quorrel::Groundwell::Managers::Analytics::EventParameter("Purpose", context)});
        if (skipWatch) skipWatch();
    };
    _dialogManager->OpenAdTokenDialog(
        std::move(onWatch), std::move(spend), [] {}, tokenCost);
}

// ---- Playing a video ----

IRewardVideoManager::VideoActions RewardVideoManager::TryPlayVideo(Action onSuccess, Action onFail,
                                                                   AdPlacement placement) {
    VideoActions actions;
    // One video at a time: a play while one shows, or waits for its late reward, fails at once.
    if (!_adsListenSuccess || !IsRewardVideoAvailable() || _playing) {
        if (onFail) onFail();
        return actions;
    }
    eng::logInfo("Attempting to play Video Reward");
    if (onSuccess) actions.success = OnVideoSuccessAction.connect(eng::Delegate<>(std::move(onSuccess)));
    if (onFail) actions.failed = OnVideoFailedAction.connect(eng::Delegate<>(std::move(onFail)));
    _videoWatchSuccess = false;
    _waitingForSuccess = false;
    // The play is recorded and saving blocked before the show call, so an event raised from inside
    // that call already finds _playing set and is not ignored.
    _playing = true;
    BlockSaving();
    _adsManager->ShowRewardedVideo(AdPlacementName(placement));
    return actions;
}

void RewardVideoManager::OnAdOpened() {
    eng::logInfo("Video Reward opened");
    const eng::Multicast<> opened = std::move(OnVideoOpenedAction);
    opened();
}

void RewardVideoManager::OnAdRewarded() {
    // Paid on the show's completion alone: a reward told twice, or after the close's grace, pays nothing.
    eng::logInfo("Video Reward success");
}

void RewardVideoManager::OnAdFailed() {
    // Logs only and ends nothing: the callers' failures run from EndVideo, reached through
    // OnAdCompleted or the focus wait.
    eng::logInfo("Video Reward failed");
}

void RewardVideoManager::OnAdClosed() {
    eng::logInfo("Reward Video closed");
    if (!_playing) return;
    // The ads library still waits for a late reward and then completes the show.
    _waitingForSuccess = true;
    // Saving resumes at the close, ahead of the result; the later call in EndVideo then finds
    // nothing blocked and does nothing.
    UnblockSaving();
}

void RewardVideoManager::OnAdCompleted(bool success) {
    // Catches a second completion, and one that arrives after the focus wait has already failed
    // the video, so neither pays.
    if (!_playing) {
        eng::logWarning("Video Reward completion told with no video waiting for it; ignored");
        return;
    }
    EndVideo(success);
}

void RewardVideoManager::OnFocusChanged(bool hasFocus) {
    // Back from a video that told nothing: its end may still come, else it failed.
    if (hasFocus && _playing && !_waitingForSuccess) StartSuccessWait();
}

void RewardVideoManager::StartSuccessWait() {
    if (_waitingForSuccess) return;
    _waitingForSuccess = true;
    eng::logInfo("Video Reward checking for success");
    // The raised generation marks waits begun earlier as outdated. Without a runner nothing can
    // time the delay, so the video fails at once.
    if (Gatewise::CoroutineManager* runner = _coroutineRunner.get())
        _successWait = runner->RunCoroutine(SuccessWait(_lifetime, _rewardWaitDelay, ++_waitGeneration));
    else
        EndVideo(false);
}

eng::Routine RewardVideoManager::SuccessWait(std::weak_ptr<RewardVideoManager*> weak, float delay,
                                             std::uint64_t generation) {
    // Holds the manager only through the weak token, so it never outlives it.
    float left = delay;
    while (true) {
        // Locked anew on each pass, because the manager may be destroyed between two frames.
        auto self = weak.lock();
        if (!self) co_return;
        RewardVideoManager& me = **self;
        // Ended, or a later video's wait took over.
        if (!me._waitingForSuccess || me._videoWatchSuccess || me._waitGeneration != generation) co_return;
        // Unscaled time, so a paused or slowed game does not stretch the wait. With a delay of 3 s
        // and frames of 0.5 s, the sixth pass reaches 0 and fails the video.
        left -= eng::engine().time().unscaledDelta;
        if (left <= 0.0f) {
            // The callers' failures run inside this call and may start another video, so the
            // routine leaves straight after it.
            me.EndVideo(false);
            co_return;
        }
        // Released before the yield: a strong token held in the suspended routine would keep
        // locking after the manager was destroyed, and handlers would follow a dangling address.
        self.reset();
        co_yield nullptr;
    }
}

void RewardVideoManager::EndVideo(bool success) {
    // The state is cleared before any result runs; otherwise a result that calls TryPlayVideo
    // would be refused as if the old video still showed.
    _playing = false;
    _waitingForSuccess = false;
    _successWait = {};
    // Taken first: each list runs once, and a result may start the next video.
    const eng::Multicast<> successes = std::move(OnVideoSuccessAction);
    const eng::Multicast<> failures = std::move(OnVideoFailedAction);
    OnVideoSuccessAction = eng::Multicast<>();
    OnVideoFailedAction = eng::Multicast<>();
    // The watch is counted and saving let go in the same call as the callers' rewards.
    if (success) CountWatchedVideo();
    // Must come before the results: one that starts the next video blocks saving again, and
    // letting go afterwards would lift that new block.
    UnblockSaving();
    if (success)
        successes();
    else
        failures();
}

void RewardVideoManager::CountWatchedVideo() {
    _playerInventory->IncrementTotalRewardVideosWatched(1);
    // The stamp that HasItBeenADaySinceUserWatchedVideo measures from.
    _playerInventory->SetVideoRewardLastWatchedTimeStamp(Now());
    _playerInventory->IncrementRewardVideosWatchedToday(1);
}

void RewardVideoManager::BlockSaving() {
    // The flag keeps block and unblock paired: repeated calls on either side do nothing, and
    // without a persistence manager it stays false.
    if (_savingBlocked || _persistenceManager == nullptr) return;
    _persistenceManager->BlockSaving(this);
    _savingBlocked = true;
}

void RewardVideoManager::UnblockSaving() {
    if (!_savingBlocked || _persistenceManager == nullptr) return;
    _persistenceManager->UnblockSaving(this);
    _savingBlocked = false;
}

void RewardVideoManager::OnAdRevenuePaid(const Quorrel::Ads::AdRevenueInfo& info) {
    // Does not depend on _playing, so revenue is passed on whenever the library tells it, even
    // after the video has ended. The two receivers are independent and either may be absent.
    if (_analyticsManager != nullptr)
        _analyticsManager->LogAdRevenue(info.Platform, info.AdNetwork, info.AdUnitName, info.AdFormat,
                                        info.Currency, info.Revenue);
    if (_singularController != nullptr) _singularController->SendAdRevenueEvent(info.AdNetwork, info.Revenue);
}

void RewardVideoManager::ClearUIActions() {
    // Drops the subscribers only. A video under way keeps its state and still ends through
    // EndVideo.
    OnVideoOpenedAction.clear();
    OnVideoSuccessAction.clear();
    OnVideoFailedAction.clear();
}

void RewardVideoManager::OnUIClosedHandler() {
    OnVideoMenuClosed();
    ClearUIActions();
}

void RewardVideoManager::SimulateVideosChangingAvailability() {
    const bool wasAvailable = DebugVideoAvailable;
    // Flipped before the listeners are told, so they read the new value. IsRewardVideoAvailable
    // does not consult this flag and goes on answering for the ads library.
    DebugVideoAvailable = !DebugVideoAvailable;
    if (wasAvailable)
        OnVideoBecomeUnAvailableAction();
    else
        OnVideoBecomeAvailableAction();
}

void RewardVideoManager::CleanupManager() {
    // The hooks are cleared only while the root still points to this manager, so that a newer one
    // which has taken the root over keeps its own.
    if (UI::StaticInterfaceLayer* root = _staticInterfaceLayer.get();
        root != nullptr && root->rewardVideoManager == this) {
        root->rewardVideoManager = nullptr;
        root->EntityCanUseVideoHurryCheck = nullptr;
        root->AreVideosEnabled = nullptr;
        root->MiniEventCanUsePrimaryVideoHurryCheck = nullptr;
    }
    {
        // Moved out and replaced before raising, so a listener that changes the list does not
        // disturb the one being run.
        const eng::Multicast<> going = std::move(OnManagerCleanedUp);
        OnManagerCleanedUp = eng::Multicast<>();
        going();
    }
    _prizeTiers = {};
    OnRewardsRequireRefresh = eng::Multicast<>();
    _videoWatchSuccess = false;
    OnVideosUnlocked = eng::Multicast<>();
    UnregisterAds();
    ClearUIActions();
    // The wait is ended before its handle is dropped, since the handle is what identifies it to
    // the runner.
    if (Gatewise::CoroutineManager* runner = _coroutineRunner.get();
        runner != nullptr && _successWait.valid())
        runner->EndCoroutine(_successWait);
    _successWait = {};
    // A video still under way ends silently here: its result lists are already cleared, and a
    // completion told later finds _playing false and is ignored.
    _playing = false;
    _waitingForSuccess = false;
    // Lifts a block left by an unfinished video, which would otherwise outlast the cleanup.
    UnblockSaving();
    _scoreChange = eng::Connection();
    _focusChange = eng::Connection();
    MessagePost<>::Instance().Unlisten(MessageIDs::OnAdCreatureUnlocked, _adCreatureUnlocked);
    OnVideoBecomeAvailableAction = eng::Multicast<>();
    OnVideoBecomeUnAvailableAction = eng::Multicast<>();
    OnVideoRewardGranted = eng::Multicast<>();
    OnVideoMenuClosed = eng::Multicast<>();
    OnManagerInitialised = eng::Multicast<>();
    _adsListenSuccess = false;
    _managerInitialised = false;
}

}  // namespace VerrinGamePlatform::Managers
