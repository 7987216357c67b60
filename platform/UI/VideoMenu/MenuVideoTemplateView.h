#pragma once
// The prize-wheel menu (menu key "VIDEO"): a watched rewarded video (or a spent ad token) makes a spin
// claimable, saved, so the claim survives closing the menu and a restart; the claim button spins the
// wheel onto the wedge the rules rolled beforehand, and that wedge's reward is granted. The grant and
// the clearing of the claim happen in the frame the wheel stops, before the won wedge's show, so a menu
// closed or a game killed during the show keeps the reward once and no claim. It shows the six wedges,
// the count-down to the rewards' daily renewal, and keeps the watch and claim buttons in step with the
// videos, the connection, the saved claim and the spin.
//
// The view of the menu scene "MenuVideo" (BuildScene), injected by the scene's installer as the scene is
// built; every service is optional, and without the reward-video manager the buttons stay hidden.
// Handlers it hands out hold it by handle; its timed work runs as its own routines and tasks. Main
// thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform/Managers/IRewardVideoManager.h"
#include "platform/UI/UIViewVGP.h"
#include "platform/UI/VideoMenu/VideoWatchButton.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class Scene;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Stagehold {
class IPlatformServer;
}
namespace VerrinGamePlatform::Managers {
class PlayerInventory;
class RewardVideoManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class InterfaceButton;
class PrizeWedge;
class SpinnerUI;
class StaticInterfaceLayer;

class MenuVideoTemplateView : public UIViewVGP, public Stagehold::IOfflineSubscribable {
public:
    static constexpr const char* SceneName = "MenuVideo";
    static constexpr const char* BUTTON_WATCH_TEXT = "FYBER_WATCH";
    static constexpr const char* BUTTON_CLAIM_TEXT = "FYBER_CLAIM";
    static constexpr const char* PRIZES_REFRESH_TEXT = "FYBER_PRIZES_REFRESH";
    static constexpr const char* INTERNAL_TITLE_TEXT = "FYBER_REWARD";
    static constexpr const char* EXTERNAL_TITLE_TEXT = "FYBER_SPIN_TO_WIN";
    static constexpr const char* REWARD_SLOT_PREFIX = "Reward_Slot_";
    static constexpr const char* REWARD_ITEM_PREFIX = "Reward_";
    static constexpr float INITIAL_ROTATION_ANGLE = 360.0f;
    static constexpr float INITIAL_ROTATION_TIME = 2.0f;
    // Seconds the wheel takes to pass one wedge.
    static constexpr float SECONDS_PER_WEDGE = 0.2f;

    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IAudioController = Quorrel::Audio::IAudioController;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using Inject =
        eng::Deps<eng::Optional<ILocalisationProvider>, eng::Optional<Managers::RewardVideoManager>,
                  eng::Optional<Sprites::AssetLoader>, eng::Optional<IAudioController>,
                  eng::Optional<StaticInterfaceLayer>, eng::Optional<Stagehold::IPlatformServer>,
                  eng::Optional<Managers::PlayerInventory>, eng::Optional<TimeManager>>;
    void Init(ILocalisationProvider* localisation, Managers::RewardVideoManager* rewardVideoManager,
              Sprites::AssetLoader* assetLoader, IAudioController* audio,
              StaticInterfaceLayer* staticInterfaceLayer, Stagehold::IPlatformServer* platformServer,
              Managers::PlayerInventory* playerInventory, TimeManager* timeManager);

    // The spin that lands a wheel of `wedges` on `prize` after `turns` full turns and an overshoot of
    // `extraAngle`: its rotation, its time and the turn the won wedge's show takes back.
    struct Spin {
        float rotation = 0.0f;
        float seconds = 0.0f;
        float rewardExtraAngle = 0.0f;
    };
    static Spin PlanSpin(int wedges, int prize, int turns, float extraAngle, bool legacyWheel);
    // The count-down's text for s seconds: hours and minutes from an hour up, else minutes and seconds.
    static std::string CountdownText(int seconds, ILocalisationProvider* localisation);

    // The template's parts.
    eng::Ref<eng::SceneObject> _rotatingObject;
    std::vector<eng::Ref<PrizeWedge>> _prizeWedgesArray;
    eng::Ref<eng::SceneObject> _tickerTransform;
    eng::Ref<eng::RichLabel> _prizeRefreshLabel, _watchButtonLabel, _claimButtonLabel, _internalTitleLabel,
        _externalTitleLabel;
    eng::Ref<eng::Button> _watchButton;
    eng::Ref<InterfaceButton> _watchButtonInterface;
    eng::Ref<eng::Button> _claimButton;
    eng::Ref<SpinnerUI> spinner;
    eng::Ref<eng::Image> _blocker;
    eng::Ref<eng::Button> _closeButton;
    bool _isLegacyWheel = false;
    // The template's test switch: videos count as available and a watch makes the spin claimable without
    // a video. Off in play.
    bool _testVideoAlwaysWatched = false;
    float _blockerOpacity = 70.0f / 255.0f;
    float _wedgeFadeDelay = 0.2f;

    void OnMenuOpen();
    void OnMenuClose();
    void OnCloseButtonPressed();
    void OnWatchButtonPressed();
    void PlayRewardWheelAnimation();
    bool ignoreBackButton() const override { return _playingAd || _spinningWheel; }

    void HandleVideoAvailability();
    void SetButton();
    void UpdateWatchButtonStatus();
    void ToggleSpinner();
    void SetUpWatchButtonOnlineStatus(bool isOnline);
    void SetUpWatchButtonInteractableStatus(bool interactable);
    void GoOnline() override { SetUpWatchButtonOnlineStatus(true); }
    void GoOffline() override { SetUpWatchButtonOnlineStatus(false); }

    void RefreshWheel(float delay);
    void InitWedges();
    void RefreshWedges();
    void ReloadAwardUI();
    void FadeInWedges();
    void LoadWedgeAssets(int index);
    void RotateWheel(float rotationAmount, float duration, std::function<void()> OnComplete);
    void GiveReward(int prizeIndex, float extraAngle);
    void PlayTickerSequence(float tickUpTime, float tickDownTime, float numberOfTicks, float spinTime);

    // What the menu shows, for whoever reads it.
    bool RewardClaimable() const { return _rewardClaimable; }
    bool PlayingAd() const { return _playingAd; }
    bool SpinningWheel() const { return _spinningWheel; }
    bool VideoAvailable() const { return _videoAvailable; }
    bool IsLoaded() const { return _isLoaded; }
    const VideoWatchButton& WatchButton() const { return _watch; }
    // The last spin: its wedge, rotation and time; -1 before the first.
    int LastPrize() const { return _lastPrize; }
    float LastSpinRotation() const { return _lastSpin.rotation; }
    float LastSpinSeconds() const { return _lastSpin.seconds; }
    int Ticks() const { return _ticks; }

    // Called as the menu scene's container goes with the game scene's: the menu lets go of the services,
    // which may go before the menu's scene does.
    void Dispose();

    static MenuVideoTemplateView& BuildScene(eng::Scene& scene);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void FirstStart();
    bool HasTokens() const;
    std::string Text(const std::string& key) const;
    void PlayAudio(const std::string& event) const;
    void ShowBlocker(bool shown);
    void OnVideoWatched();
    void OnVideoFailed();
    void PlayVideo();
    void SkipVideo();
    void EndSpin();
    void CancelSpin();
    // Turns the wheel clockwise by degrees in place.
    void TurnWheel(float clockwiseDegrees);
    eng::Routine Rotate(float rotationAmount, float duration, std::function<void()> onComplete);
    eng::Routine IntroAfter(float delay);
    eng::Routine Ticker(float tickUpTime, float tickDownTime, float spinTime);
    eng::Routine Tick(float tickUpTime, float tickDownTime);
    eng::Routine Countdown();
    eng::Task<> LoadWedge(int index, int generation);
    void StopViewRoutines();

    ILocalisationProvider* _localisation = nullptr;
    Managers::RewardVideoManager* _rewardVideoManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    IAudioController* _audio = nullptr;
    eng::Ref<StaticInterfaceLayer> _staticInterfaceLayer;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    TimeManager* _timeManager = nullptr;
    bool _subscribed = false;

    VideoWatchButton _watch;
    bool _rewardClaimable = false;
    std::string _prizesRefreshText;
    bool _playingAd = false;
    bool _spinningWheel = false;
    bool _isLoaded = false;
    bool _videoAvailable = false;
    std::string _noVideoAvailableText = "NO_VIDEO_AVAILABLE";

    Managers::IRewardVideoManager::VideoActions _videoActions;
    eng::Connection _availableWait;
    eng::Connection _rewardsRenewed;
    eng::Connection _blockerPressed;
    eng::Connection _managerGoing;
    eng::RoutineHandle _countdown, _spin, _intro, _ticker;
    std::vector<eng::RoutineHandle> _turns;
    std::vector<int> _wedgeLoads;
    Spin _lastSpin;
    int _lastPrize = -1;
    int _ticks = 0;
};

}  // namespace VerrinGamePlatform::UI
