#pragma once
// The standard button of the interface, carried beside the engine's button on status-panel, dialog and
// menu buttons: the pressed and the disabled look, the text, cost and attention labels, the time-left
// label, protection against spending hard currency by accident, and the video-hurry mode.
//
// The engine button's click event stays the one place where the owner's action goes; the owner replaces
// its listeners when it sets the button up. Spend protection here is a cancel countdown over a
// full-screen catcher (the platform's tap-again form is kept for games that switch it on). The countdown
// is a routine of the button, so it stops with the button's object. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector4.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/UI/Button.h"
#include "engine/UI/Color.h"
#include "engine/UI/EventSystem/PointerDownHandler.h"
#include "engine/UI/EventSystem/PointerUpHandler.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Installers/ObjectTemplate.h"
#include "platform/Managers/IRewardVideoManager.h"
#include "platform/UI/InterfaceButtonConfig.h"
#include "platform/UI/TapAgainToConfirmPopup.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Data {
class FoundationUserData;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Stagehold {
class IPlatformServer;
}
namespace VerrinGamePlatform::Data {
class VerrinLocalSettingsData;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class IconTextSpacer;
class SpinnerUI;

class InterfaceButton : public eng::Component,
                        public eng::PointerDownHandler,
                        public eng::PointerUpHandler,
                        public Stagehold::IOfflineSubscribable {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using FoundationUserData = Quorrel::Groundwell::Data::FoundationUserData;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IPlatformServer = Stagehold::IPlatformServer;
    using VerrinLocalSettingsData = Data::VerrinLocalSettingsData;
    using IRewardVideoManager = Managers::IRewardVideoManager;
    using AdPlacement = Managers::AdPlacement;
    using Action = std::function<void()>;

    using Inject = eng::Deps<eng::Optional<TimeManager>, eng::Optional<FoundationUserData>,
                             eng::Optional<ILocalisationProvider>, eng::Optional<IPlatformServer>,
                             eng::Optional<VerrinLocalSettingsData>, eng::Optional<TapAgainToConfirmPopup::Factory>>;
    void Init(TimeManager* timeManager, FoundationUserData* foundationUserData,
              ILocalisationProvider* localisationProvider, IPlatformServer* platformServer,
              VerrinLocalSettingsData* verrinLocalSettingsData,
              TapAgainToConfirmPopup::Factory* tapAgainToConfirmPopupFactory = nullptr);

    // The style the button takes when it is made, unless it keeps the look it was given.
    std::shared_ptr<const InterfaceButtonConfig> Config;
    bool ignoreConfig = false;

    // Parts of the button, each optional.
    eng::Ref<eng::Image> icon, background, shadow, costIcon, attentionBacking;
    eng::Ref<eng::RichLabel> internalLabel, externalLabel, costLabel, attnLabel, cancelLabel;
    eng::Ref<eng::SceneObject> costContainer, attentionContainer, _cancelContainer;
    eng::Ref<eng::Image> _cancelBG, _cancelFill;
    // Lays the cost icon and the cost text out side by side.
    eng::Ref<IconTextSpacer> _costIconSpacer;
    // The effect made under its parent when hard currency is spent.
    Installers::ObjectTemplate _hcSpendParticleTemplate;
    eng::Ref<eng::SceneObject> _hcSpendParticleParent;
    // The wait spinner of the video-hurry mode.
    eng::Ref<SpinnerUI> _spinner;

    // Run on press and on release of a disabled button.
    Action NotInteractableAction, NotInteractableActionLate;
    eng::Vector2 pressOffset{5.0f, -5.0f};
    eng::Vector2 startPosition;
    eng::Vector4 initialRaycastPadding;

    bool isVideoHurryButton = false;
    bool _useItalicDiscountStyle = false;
    eng::Color _costDiscountTextColor{1.0f, 0.0f, 0.0f, 1.0f};
    int _costLabelMaxNumericChars = -1;
    // Video-hurry mode: runs after a watched (or skipped) video.
    Action OnVideoCallback;
    // Which form HandleSpendProtection takes: the tap-again popup, or else the cancel countdown. The
    // platform's switch (off in this game) unless a button is set otherwise.
    bool UseTapAgainSpendProtection = Constants::VerrinConstants::UseTapAgainSpendProtection;

    // The engine button on the same object, found once.
    eng::Button* Button();
    // Sprites and label styles from Config; nothing without one.
    void UpdateButtonFromConfig();
    bool Interactable();
    void SetInteractable(bool interactable, bool visualOnly = false);
    void UpdateInteractable(bool visualOnly);
    void SetAlpha(float alpha);

    void ChangeBackGroundSprite(std::shared_ptr<eng::Sprite> sprite);
    void ChangeIconSprite(std::shared_ptr<eng::Sprite> sprite);
    void ActivateCostContainer(bool active);
    void SetInternalLabel(const std::string& text);
    void SetExternalLabel(const std::string& text);
    void SetAttentionLabel(const std::string& text);
    // Remembers the price and shows it; originalPrice -1 shows no struck-through price.
    void SetCostLabel(int buffedPrice, int originalPrice = -1);
    int PriceValue() const { return _priceValue; }
    // Shows the time left (start + wait - now) on the label, when given; runs onTimerComplete once less
    // than a second is left. Owners call it once a second.
    void UpdateTimeLeft(eng::RichLabel* label, int startTime, int waitTime, const Action& onTimerComplete = {});
    void CheckThrowToolTip();
    bool CheckIfCanAfford(std::int64_t playerCurrency) const { return playerCurrency >= _priceValue; }

    void SetOnAwake(Action action) { _OnAwake = std::move(action); }
    void SetOnStart(Action action) { _OnStart = std::move(action); }
    void SetOnDestroy(Action action) { _OnDestroy = std::move(action); }
    void SetUpdatable(Action action) { _OnUpdate = std::move(action); }

    // Spend protection: a tap spends (OnComplete) only after the protection the game uses.
    // spendProtectionButton is the owner's full-screen catcher, audioAction its press sound.
    void HandleSpendProtection(Action OnComplete, eng::Ref<eng::Button> spendProtectionButton,
                               Action audioAction, std::function<std::int64_t()> GetHC);
    void HandleSpendProtectionCancelTimer(Action OnComplete, eng::Ref<eng::Button> spendProtectionButton,
                                          Action audioAction, std::function<std::int64_t()> GetHC);
    void HandleSpendProtectionTapAgain(Action OnComplete, Action audioAction,
                                       std::function<std::int64_t()> GetHC);
    // Replaces the action run once when the protection ends with a spend.
    void AddOnProtectionEndAction(Action action) { _OnProtectionEnd = std::move(action); }
    void AddOnBecomeDisabledAction(Action action);
    void ActivateCancelOverlay(const Action& onComplete, const Action& onEnabled, std::int64_t playerCurrency);
    void InvokeCancelEnd(const Action& OnComplete);
    void StopCancelRoutine();
    void RefreshCancelOverlay();
    // A countdown is running (the first tap is pending).
    bool IsFirstPress() const { return _firstPress; }
    void FireHCSpendParticles();
    // Stops the tap-again popup's sequence and resets it, when there is a popup.
    void StopTapAnimation();
    void ResetTapCount() { _tapCount = 0; }
    void HandleOnTapAgainToConfirmPopupClosed() { _tapCount = 0; }
    int TapCount() const { return _tapCount; }
    TapAgainToConfirmPopup* TapAgainPopup() const { return _cachedTapAgainToConfirmPopup.get(); }

    // Video-hurry mode (nothing unless isVideoHurryButton).
    void SetUpVideoHurryButton(Action OnVideoSuccessAction, IRewardVideoManager* rewardVideoManagerReference,
                               Sprites::AssetLoader* assetLoaderReference, int playerAdTokenQuantity,
                               AdPlacement placementID, Action audioAction, bool isMiniEventPrimaryButton = false,
                               bool isMiniEventSecondaryButton = false, bool skipRecordingWatch = false,
                               bool setInactiveOnSuccess = false);
    void OnWatchButtonPressed(AdPlacement placementID, const Action& audioAction);
    void ActivateVideoWaitSpinner();
    void DeactivateVideoWaitSpinner();
    void VideoProcessFinished(bool success);
    void HandleVideoButtonHide();
    void OnVideoSucces() { VideoProcessFinished(true); }
    void OnVideoFailure();
    void SetUpButtonOnlineStatus(bool isOnline);
    void GoOnline() override { SetUpButtonOnlineStatus(true); }
    void GoOffline() override { SetUpButtonOnlineStatus(false); }

    void onPointerDown(const eng::PointerEventData& data) override;
    void onPointerUp(const eng::PointerEventData& data) override;

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // Keeps what the protection acts on and makes a click run tap, then the press sound.
    void ProtectClicks(Action OnComplete, Action audioAction, std::function<std::int64_t()> GetHC,
                       void (InterfaceButton::*tap)());
    // One tap of the cancel-countdown form: starts the countdown, or cancels the one running.
    void ToggleCancelTimer(bool forceOff);
    void CancelTimerTap() { ToggleCancelTimer(false); }
    // One tap of the tap-again form: the first guarded tap only counts, the next spends.
    void TapAgainTap();
    void HideSpendProtectionButton();
    eng::Routine RunCancelAnimation(Action OnComplete);
    void RunBecomeDisabled();
    void RunProtectionEnd();
    // The background's resting position and hit padding, read once the background is known.
    void TakeRestingPlace();
    // The style, once, as soon as the parts are known.
    void TakeConfig();
    void ShowTapAgainPopup();
    void HoldRewardVideoManager(IRewardVideoManager* manager);

    TimeManager* _timeManager = nullptr;
    FoundationUserData* _foundationUserData = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    IPlatformServer* _platformServer = nullptr;
    VerrinLocalSettingsData* _verrinLocalSettingsData = nullptr;
    TapAgainToConfirmPopup::Factory* _tapAgainToConfirmPopupFactory = nullptr;
    eng::Ref<TapAgainToConfirmPopup> _cachedTapAgainToConfirmPopup;
    eng::Connection _popupClosed;
    bool _configTaken = false;
    // Held while the manager lives: it says when it goes, and this button lets go of it then.
    IRewardVideoManager* _rewardVideoManager = nullptr;
    eng::Connection _rewardVideoManagerGoing;
    // The results of the video this button asked for; ending them is how the button leaves the video.
    IRewardVideoManager::VideoActions _videoActions;
    Sprites::AssetLoader* _assetLoader = nullptr;
    bool _subscribed = false;
    bool _restingPlaceTaken = false;

    eng::Button* _button = nullptr;
    eng::RoutineHandle _cancelAnimation;
    float _cancelTime = 0.0f;
    bool _firstPress = false;
    int _priceValue = 0;
    bool _isOnline = false;
    bool _interactable = true;
    int _tapCount = 0;
    bool _isMiniEventPrimaryButton = false, _isMiniEventSecondaryButton = false, _skipRecordingWatch = false;
    bool _setInactiveOnSuccess = false;
    // Between a watch press and its video's end.
    bool _spinnerWaiting = false;

    // What the current spend-protection set-up acts on.
    Action _protectedSpend;
    Action _protectedAudio;
    std::function<std::int64_t()> _protectedGetHC;
    eng::Ref<eng::Button> _spendProtectionButton;

    Action _OnAwake, _OnStart, _OnDestroy, _OnUpdate;
    Action _OnProtectionEnd;
    std::vector<Action> _OnBecomeDisabled;
    // The back key's one handler: each spend-protection set-up replaces it.
    std::function<void(bool)> _onAndroidBackButton;
};

}  // namespace VerrinGamePlatform::UI
