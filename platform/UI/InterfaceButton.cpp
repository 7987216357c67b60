/*
 * Drives a menu button whose click can be set up as a protected spend or as a video watch. Each
 * set-up clears the engine button's onClick and adds its own handler, so the last one made wins. A
 * protected spend either runs a countdown that can be cancelled or asks for a second tap; both
 * compare the player's currency with the price last given to SetCostLabel, so that has to be set
 * first. The video mode hands the click to the reward video manager and shows a spinner while it
 * waits. Disabling the object drops a pending countdown without spending.
 */
#include "platform/UI/InterfaceButton.h"

#include <cmath>
#include <cstdio>

#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Maths/FloatCompare.h"
#include "engine/Input/Input.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time/TimeSpan.h"
#include "engine/Tween/Tween.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "extensions/Extensions/StringExtensions.h"
#include "extensions/Extensions/TimeSpanExtension.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/VerrinLocalSettingsData.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/IconTextSpacer.h"
#include "platform/UI/SpinnerUI.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;

namespace {

// This helper and the ones after it skip a part that is not set, so a button may leave out any
// label, image or container and the callers need no checks.
void SetGraphicAlpha(eng::Graphic* graphic, float alpha) {
    if (graphic != nullptr) graphic->color.a = alpha;
}

void SetLabel(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

void SetObjectActive(const eng::Ref<eng::SceneObject>& object, bool active) {
    if (eng::SceneObject* shown = object.get()) shown->setActive(active);
}

void SetSprite(const eng::Ref<eng::Image>& image, const std::shared_ptr<eng::Sprite>& sprite) {
    if (eng::Image* shown = image.get()) shown->sprite = sprite;
}

void SetLabelSizes(eng::RichLabel& label, float min, float max, eng::FontStyles style) {
    label.fontSizeMin = min;
    label.fontSizeMax = max;
    label.fontStyle = style;
}

// One label role of the style: its font and the font's material, then its sizes and style.
void StyleLabel(const eng::Ref<eng::RichLabel>& label, const std::shared_ptr<eng::FontAsset>& font,
                const std::string& material, float min, float max, eng::FontStyles style) {
    eng::RichLabel* shown = label.get();
    if (shown == nullptr) return;
    shown->font = font;
    shown->sharedMaterial = material;
    SetLabelSizes(*shown, min, max, style);
}

// "#RRGGBBAA" without the mark.
std::string HexRgba(eng::Color colour) {
    // Clamping keeps each channel at two hex digits, so eight digits and the terminator fit the
    // nine characters exactly. A colour of 1, 0.5, 0, 1 gives FF8000FF, as 127.5 rounds up to 128.
    auto byte = [](float channel) {
        const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
        return static_cast<unsigned>(std::lround(clamped * 255.0f));
    };
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b),
                  byte(colour.a));
    return text;
}

}  // namespace

void InterfaceButton::Init(TimeManager* timeManager, FoundationUserData* foundationUserData,
                           ILocalisationProvider* localisationProvider, IPlatformServer* platformServer,
                           VerrinLocalSettingsData* verrinLocalSettingsData,
                           TapAgainToConfirmPopup::Factory* tapAgainToConfirmPopupFactory) {
    _tapAgainToConfirmPopupFactory = tapAgainToConfirmPopupFactory;
    _timeManager = timeManager;
    _foundationUserData = foundationUserData;
    _localisationProvider = localisationProvider;
    _platformServer = platformServer;
    _verrinLocalSettingsData = verrinLocalSettingsData;
    // A video button starts from the server's present state and counts as online only when both
    // the network and the server are reachable. isVideoHurryButton has to be set before this call
    // for that to happen; later changes arrive through SetUpButtonOnlineStatus.
    if (isVideoHurryButton && _platformServer != nullptr) {
        _isOnline = _platformServer->IsDeviceConnectedToANetwork() && _platformServer->IsOnline();
        UpdateInteractable(false);
    }
}

// Taken once, because the press handlers offset from this place and a second reading during a
// press would make the pressed position the resting one. While the background is missing nothing
// is marked as taken, so the call from onStart can still succeed after the one from onCreate.
void InterfaceButton::TakeRestingPlace() {
    eng::Image* back = background.get();
    if (_restingPlaceTaken || back == nullptr) return;
    const eng::Vector3 at = back->sceneObject().transform().localPosition();
    startPosition = {at.x, at.y};
    initialRaycastPadding = back->raycastPadding;
    _restingPlaceTaken = true;
}

// The flag keeps onStart from styling the button a second time, which would overwrite sprites or
// labels changed since onCreate. A direct call to UpdateButtonFromConfig checks neither the flag
// nor ignoreConfig.
void InterfaceButton::TakeConfig() {
    if (_configTaken || ignoreConfig || !Config) return;
    _configTaken = true;
    UpdateButtonFromConfig();
}

void InterfaceButton::UpdateButtonFromConfig() {
    const InterfaceButtonConfig* style = Config.get();
    if (style == nullptr) return;
    SetSprite(background, style->backgroundSprite);
    SetSprite(costIcon, style->costIconSprite);
    SetSprite(attentionBacking, style->attentionSprite);
    SetSprite(shadow, style->shadowSprite);
    SetSprite(_cancelBG, style->cancelBGSprite);
    SetSprite(_cancelFill, style->cancelCircleSprite);
    StyleLabel(internalLabel, style->internalFontAsset, style->internalFontMat, style->internalFontMin,
               style->internalFontMax, style->internalFontStyle);
    StyleLabel(externalLabel, style->externalFontAsset, style->externalFontMat, style->externalFontMin,
               style->externalFontMax, style->externalFontStyle);
    StyleLabel(costLabel, style->costFontAsset, style->costFontMat, style->costFontMin, style->costFontMax,
               style->costFontStyle);
    StyleLabel(attnLabel, style->attnFontAsset, style->attnFontMat, style->attnFontMin, style->attnFontMax,
               style->attnFontStyle);
    // Unlike the other labels, the cancel label keeps its own font and material where the style
    // names none. Its sizes and font style are replaced in either case.
    if (eng::RichLabel* cancel = cancelLabel.get()) {
        if (style->cancelFontAsset) cancel->font = style->cancelFontAsset;
        if (!style->cancelFontMat.empty()) cancel->sharedMaterial = style->cancelFontMat;
        SetLabelSizes(*cancel, style->cancelFontMin, style->cancelFontMax, style->cancelFontStyle);
    }
}

void InterfaceButton::onCreate() {
    if (_OnAwake) _OnAwake();
    TakeConfig();
    TakeRestingPlace();
    if (isVideoHurryButton) UpdateInteractable(false);
}

void InterfaceButton::onStart() {
    // A scene built by code sets the parts after creating the component: they are read here then.
    TakeConfig();
    TakeRestingPlace();
    setTicks(eng::TickUpdate);
    if (_OnStart) _OnStart();
    // The flag pairs each Subscribe with one Unsubscribe in onDestroy. A button that is turned
    // into a video button only after its start is not subscribed here.
    if (isVideoHurryButton && _platformServer != nullptr && !_subscribed) {
        _platformServer->Subscribe(this);
        _subscribed = true;
    }
}

void InterfaceButton::onEnable() {
    if (IconTextSpacer* spacer = _costIconSpacer.get()) spacer->UpdateSpacing();
}

void InterfaceButton::onUpdate() {
    if (_OnUpdate) _OnUpdate();
    if (eng::engine().application().platform == eng::RuntimePlatform::Android && eng::input().backPressed() &&
        _onAndroidBackButton) {
        // Runs a copy, because the handler may set the button up again and so replace the member
        // while it is still being called.
        const std::function<void(bool)> handler = _onAndroidBackButton;
        handler(true);
    }
}

void InterfaceButton::onDisable() {
    // A video button that disappears gives up its wait: the hidden message goes out, the held
    // video actions are dropped and the spinner stops.
    if (isVideoHurryButton) {
        HandleVideoButtonHide();
        DeactivateVideoWaitSpinner();
    }
    // The become-disabled actions run, but the protection-end action is dropped without running,
    // since no countdown came to its end.
    RunBecomeDisabled();
    _OnProtectionEnd = {};
    // The engine stops the countdown with the object; what it showed goes back to idle.
    _cancelAnimation = {};
    _firstPress = false;
    SetObjectActive(_cancelContainer, false);
    StopTapAnimation();
}

void InterfaceButton::onDestroy() {
    if (_OnDestroy) _OnDestroy();
    if (_subscribed && _platformServer != nullptr) _platformServer->Unsubscribe(this);
    _subscribed = false;
    if (eng::Image* back = background.get()) eng::Tween::kill(back->sceneObject());
}

eng::Button* InterfaceButton::Button() {
    // The lookup is repeated on each call until a button is found, so the component may be added
    // after this one.
    if (_button == nullptr) _button = sceneObject().getComponent<eng::Button>();
    return _button;
}

bool InterfaceButton::Interactable() {
    eng::Button* button = Button();
    return button != nullptr && button->interactable;
}

void InterfaceButton::SetInteractable(bool interactable, bool visualOnly) {
    _interactable = interactable;
    UpdateInteractable(visualOnly);
}

// Combines the wish stored by SetInteractable with what a video button needs: being online or
// holding valid ad tokens. An offline button with tokens therefore stays usable. With visualOnly
// just the alpha changes, and the press handlers go on following the engine button's old flag.
void InterfaceButton::UpdateInteractable(bool visualOnly) {
    bool effective = _interactable;
    if (isVideoHurryButton)
        effective = _interactable &&
                    (_isOnline || (_rewardVideoManager != nullptr && _rewardVideoManager->HasValidAdTokens()));
    if (!visualOnly)
        if (eng::Button* button = Button()) button->interactable = effective;
    SetAlpha(effective ? 1.0f : 0.5f);
}

void InterfaceButton::SetAlpha(float alpha) {
    SetGraphicAlpha(icon.get(), alpha);
    SetGraphicAlpha(background.get(), alpha);
    SetGraphicAlpha(costIcon.get(), alpha);
    SetGraphicAlpha(attentionBacking.get(), alpha);
    SetGraphicAlpha(internalLabel.get(), alpha);
    SetGraphicAlpha(externalLabel.get(), alpha);
    SetGraphicAlpha(costLabel.get(), alpha);
    SetGraphicAlpha(attnLabel.get(), alpha);
    // A disabled button has no shadow.
    if (eng::Image* shade = shadow.get(); shade != nullptr && shade->sceneObject().activeInHierarchy())
        shade->color.a = eng::approxEqual(alpha, 1.0f) ? alpha : 0.0f;
}

void InterfaceButton::ChangeBackGroundSprite(std::shared_ptr<eng::Sprite> sprite) {
    if (eng::Image* back = background.get()) back->sprite = std::move(sprite);
}

void InterfaceButton::ChangeIconSprite(std::shared_ptr<eng::Sprite> sprite) {
    if (eng::Image* picture = icon.get()) picture->sprite = std::move(sprite);
}

void InterfaceButton::ActivateCostContainer(bool active) { SetObjectActive(costContainer, active); }
void InterfaceButton::SetInternalLabel(const std::string& text) { SetLabel(internalLabel, text); }
void InterfaceButton::SetExternalLabel(const std::string& text) { SetLabel(externalLabel, text); }
void InterfaceButton::SetAttentionLabel(const std::string& text) { SetLabel(attnLabel, text); }

// An originalPrice of -1 means there is no discount. In the italic style, a negative original or
// one equal to the price shows the plain number, and a differing one shows just the reduced price
// in the discount colour.
void InterfaceButton::SetCostLabel(int buffedPrice, int originalPrice) {
    // Stored before the swap below, which can set buffedPrice to -1. The affordability checks of
    // both spend protections compare against this value, so a wrong label price also changes when
    // the button asks for confirmation.
    _priceValue = buffedPrice;
    std::string text;
    if (_useItalicDiscountStyle) {
        if (originalPrice < 0 || originalPrice == buffedPrice)
            text = std::to_string(buffedPrice);
        else
            text = "<i><color=#" + HexRgba(_costDiscountTextColor) + ">" +
                   Quorrel::Extensions::StringExtensions::CreateMinifiedValue(buffedPrice, _costLabelMaxNumericChars) +
                   "</color></i>";
    } else {
        // CreateBuffedValue expects a lone price as the original. SetCostLabel(1, -1) therefore
        // passes on 1 as the original and -1 as the buffed price.
        if (originalPrice == -1) {
            originalPrice = buffedPrice;
            buffedPrice = -1;
        }
        text = Quorrel::Extensions::StringExtensions::CreateBuffedValue(originalPrice, buffedPrice, true,
                                                                       _costLabelMaxNumericChars);
        // A line break in the formatted value becomes a space, keeping both prices on one line
        // beside the cost icon.
        for (char& c : text)
            if (c == '\n') c = ' ';
    }
    SetLabel(costLabel, text);
    if (IconTextSpacer* spacer = _costIconSpacer.get()) spacer->UpdateSpacing();
}

void InterfaceButton::UpdateTimeLeft(eng::RichLabel* label, int startTime, int waitTime,
                                     const Action& onTimerComplete) {
    const std::int64_t now = _timeManager != nullptr ? _timeManager->GetCurrentTimestamp() : 0;
    // Widened to 64 bits before adding, so a late start plus a long wait cannot overflow an int.
    // Start 1000, wait 60 and now 1010 leave 50 seconds.
    const std::int64_t left = static_cast<std::int64_t>(startTime) + waitTime - now;
    if (label != nullptr)
        label->text = Quorrel::Extensions::TimeSpanExtension::ToPrettyString(eng::TimeSpan::FromSeconds(left));
    // Runs at every call made once less than a second is left, not just at the first, so the
    // action has to bear repeats or the caller has to stop calling.
    if (onTimerComplete && left < 1) onTimerComplete();
}

void InterfaceButton::CheckThrowToolTip() {
    if (NotInteractableAction) NotInteractableAction();
}

void InterfaceButton::onPointerDown(const eng::PointerEventData&) {
    if (!Interactable()) {
        if (NotInteractableAction) NotInteractableAction();
        return;
    }
    if (eng::Image* back = background.get()) {
        // The offset is added to the stored resting place and not to the present position, so
        // repeated presses without a release do not push the background further away.
        back->sceneObject().transform().setLocalPosition(
            {startPosition.x + pressOffset.x, startPosition.y + pressOffset.y, 0.0f});
        const eng::Vector4 pad = initialRaycastPadding;
        back->raycastPadding = {pad.x - pressOffset.x, pad.y, pad.z - pressOffset.y, pad.w};
    }
}

void InterfaceButton::onPointerUp(const eng::PointerEventData&) {
    if (!Interactable()) {
        if (NotInteractableActionLate) NotInteractableActionLate();
        return;
    }
    if (eng::Image* back = background.get()) {
        back->sceneObject().transform().setLocalPosition({startPosition.x, startPosition.y, 0.0f});
        back->raycastPadding = initialRaycastPadding;
    }
}

// Spend protection.

void InterfaceButton::HandleSpendProtection(Action OnComplete, eng::Ref<eng::Button> spendProtectionButton,
                                            Action audioAction, std::function<std::int64_t()> GetHC) {
    if (UseTapAgainSpendProtection)
        HandleSpendProtectionTapAgain(std::move(OnComplete), std::move(audioAction), std::move(GetHC));
    else
        HandleSpendProtectionCancelTimer(std::move(OnComplete), std::move(spendProtectionButton),
                                         std::move(audioAction), std::move(GetHC));
}

// Shared by both protections, which differ in the member function passed as tap. The callbacks are
// kept in members so that a tap reads those of the latest set-up. The click handler looks the
// button up again through its reference and does nothing once it is gone; the sound comes after
// the tap has been handled.
void InterfaceButton::ProtectClicks(Action OnComplete, Action audioAction, std::function<std::int64_t()> GetHC,
                                    void (InterfaceButton::*tap)()) {
    _protectedSpend = std::move(OnComplete);
    _protectedAudio = std::move(audioAction);
    _protectedGetHC = std::move(GetHC);
    const eng::Ref<InterfaceButton> self(this);
    if (eng::Button* button = Button()) {
        button->onClick.clear();
        button->onClick.add(eng::Delegate<>([self, tap] {
            InterfaceButton* me = self.get();
            if (me == nullptr) return;
            (me->*tap)();
            if (me->_protectedAudio) me->_protectedAudio();
        }));
    }
    sceneObject().setActive(true);
}

void InterfaceButton::HandleSpendProtectionCancelTimer(Action OnComplete,
                                                       eng::Ref<eng::Button> spendProtectionButton,
                                                       Action audioAction, std::function<std::int64_t()> GetHC) {
    // Clears the pending state first, so that the next tap after a new set-up starts a countdown
    // instead of being taken as a cancel.
    RefreshCancelOverlay();
    _spendProtectionButton = std::move(spendProtectionButton);
    ProtectClicks(std::move(OnComplete), std::move(audioAction), std::move(GetHC), &InterfaceButton::CancelTimerTap);
    const eng::Ref<InterfaceButton> self(this);
    // One back-key handler per button, replaced by each set-up; the key cancels a running countdown only.
    _onAndroidBackButton = [self](bool) {
        InterfaceButton* me = self.get();
        if (me != nullptr && me->_firstPress) me->ToggleCancelTimer(true);
    };
    // Handlers left on the catcher by an earlier set-up would otherwise also react to its next
    // press.
    if (eng::Button* catcher = _spendProtectionButton.get()) catcher->onClick.clear();
    // InvokeCancelEnd runs the same list as onDisable, so the catcher is hidden both when the
    // spend goes through and when the button is disabled.
    AddOnBecomeDisabledAction([self] {
        if (InterfaceButton* me = self.get()) me->HideSpendProtectionButton();
    });
}

void InterfaceButton::HideSpendProtectionButton() {
    if (eng::Button* catcher = _spendProtectionButton.get()) {
        catcher->onClick.clear();
        catcher->sceneObject().setActive(false);
    }
}

// The first call starts the countdown and a second one during it cancels it. With forceOff the
// result is off whatever the state was, which is what the back key uses.
void InterfaceButton::ToggleCancelTimer(bool forceOff) {
    const bool wasPending = _firstPress;
    _firstPress = !_firstPress;
    if (wasPending || forceOff) {
        _firstPress = false;
        StopCancelRoutine();
        HideSpendProtectionButton();
        return;
    }
    const eng::Ref<InterfaceButton> self(this);
    // Run by ActivateCancelOverlay only when a countdown really starts. A press on the catcher
    // then toggles once more, and since _firstPress is set by now, that cancels.
    const Action enable = [self] {
        InterfaceButton* me = self.get();
        if (me == nullptr) return;
        if (eng::Button* catcher = me->_spendProtectionButton.get()) {
            catcher->sceneObject().setActive(true);
            catcher->onClick.add(eng::Delegate<>([self] {
                if (InterfaceButton* again = self.get()) again->ToggleCancelTimer(false);
            }));
        }
    };
    // The balance is read at the tap and not at set-up, so currency gained or spent in between
    // counts. Without a getter it is 0, and any price above 0 is then not affordable.
    const std::int64_t hc = _protectedGetHC ? _protectedGetHC() : 0;
    ActivateCancelOverlay(_protectedSpend, enable, hc);
}

// Starts a countdown only when there is time to wait and the balance covers the price. Otherwise
// the action runs at once, even with too little currency: at a price of 50 and a balance of 20 it
// is called without a countdown, so it has to handle the shortage itself. Without user data the
// wait is one second.
void InterfaceButton::ActivateCancelOverlay(const Action& onComplete, const Action& onEnabled,
                                            std::int64_t playerCurrency) {
    _cancelTime = _foundationUserData != nullptr ? _foundationUserData->CancelSeconds.Value() : 1.0f;
    const bool affordable = playerCurrency >= _priceValue;
    if (_cancelTime != 0.0f && affordable) {
        if (onEnabled) onEnabled();
        SetObjectActive(_cancelContainer, true);
        _cancelAnimation = startRoutine(RunCancelAnimation(onComplete));
        return;
    }
    InvokeCancelEnd(onComplete);
    // The protection-end action runs when the price was covered but no wait is configured. It
    // follows the spend here, while after a countdown it comes before it.
    if (_cancelTime == 0.0f && affordable) RunProtectionEnd();
}

// OnComplete is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first yield. With a cancel time of 2 seconds and frames of 0.5 seconds,
// the fill grows by 0.25 a frame and ends after four. The caller rules out a cancel time of 0,
// which would divide by zero.
eng::Routine InterfaceButton::RunCancelAnimation(Action OnComplete) {
    if (eng::Image* fill = _cancelFill.get()) fill->setFillAmount(0.0f);
    float filled = 0.0f;
    while (filled < 1.0f) {
        co_yield nullptr;
        filled += eng::engine().time().delta / _cancelTime;
        if (eng::Image* fill = _cancelFill.get()) fill->setFillAmount(filled);
    }
    // Forgotten before the callbacks run, so that a cancel or disable they cause finds no routine
    // to stop while this one is still finishing.
    _cancelAnimation = {};
    RunProtectionEnd();
    InvokeCancelEnd(OnComplete);
}

void InterfaceButton::InvokeCancelEnd(const Action& OnComplete) {
    // The become-disabled actions come before the spend, so the catcher is already hidden if the
    // spend opens something or sets the button up again.
    RunBecomeDisabled();
    if (OnComplete) OnComplete();
    FireHCSpendParticles();
    RefreshCancelOverlay();
}

// Cancelling runs no callback and leaves the fill as it stands; the next countdown empties it at
// its start.
void InterfaceButton::StopCancelRoutine() {
    if (_cancelAnimation.valid()) stopRoutine(_cancelAnimation);
    _cancelAnimation = {};
    SetObjectActive(_cancelContainer, false);
}

void InterfaceButton::RefreshCancelOverlay() {
    _firstPress = false;
    SetObjectActive(_cancelContainer, false);
    _cancelAnimation = {};
    if (eng::Image* fill = _cancelFill.get()) fill->setFillAmount(0.0f);
}

void InterfaceButton::FireHCSpendParticles() {
    eng::SceneObject* parent = _hcSpendParticleParent.get();
    // Both the parent and the template are optional. Each call builds a new child and keeps no
    // hold on it, so this class does not remove the effect.
    if (parent == nullptr || !_hcSpendParticleTemplate) return;
    eng::SceneObject& effect = parent->createChild(_hcSpendParticleTemplate.name);
    _hcSpendParticleTemplate.build(effect);
}

void InterfaceButton::AddOnBecomeDisabledAction(Action action) {
    if (action) _OnBecomeDisabled.push_back(std::move(action));
}

void InterfaceButton::RunBecomeDisabled() {
    // Taken first: an action may set the button up again.
    std::vector<Action> actions = std::move(_OnBecomeDisabled);
    // A moved-from vector may still hold elements as far as the standard promises; clearing makes
    // sure no action runs twice.
    _OnBecomeDisabled.clear();
    for (const Action& action : actions) action();
}

void InterfaceButton::RunProtectionEnd() {
    Action action = std::move(_OnProtectionEnd);
    // Emptied before the call, so the action runs at most once and may set a new one for the next
    // countdown.
    _OnProtectionEnd = {};
    if (action) action();
}

void InterfaceButton::HandleSpendProtectionTapAgain(Action OnComplete, Action audioAction,
                                                    std::function<std::int64_t()> GetHC) {
    ProtectClicks(std::move(OnComplete), std::move(audioAction), std::move(GetHC), &InterfaceButton::TapAgainTap);
}

// With a price of 50 and a balance of 80, the first tap shows the popup and sets the count to 1,
// and the second reaches the last branch and spends. That branch is also taken at the first tap
// when the protection setting is off or the balance is too low; the spend action then runs
// unconfirmed, and without particles if the price is not covered. Missing settings count as
// protection on.
void InterfaceButton::TapAgainTap() {
    const std::int64_t hc = _protectedGetHC ? _protectedGetHC() : 0;
    const bool guarded = _verrinLocalSettingsData == nullptr || _verrinLocalSettingsData->HCSpendProtection.Value();
    const bool affordable = hc >= _priceValue;
    if (affordable && guarded && _tapCount == 0) {
        ShowTapAgainPopup();
        if (eng::Image* back = background.get())
            eng::Tween::punchRotation(back->sceneObject(), {0.0f, 0.0f, 10.0f}, 1.7f, 5, 0.8f);
        _tapCount = 1;
    } else if (affordable && guarded && _tapCount > 1) {
        _tapCount = 0;
    } else {
        _tapCount = 0;
        StopTapAnimation();
        if (eng::Image* back = background.get()) eng::Tween::kill(back->sceneObject(), true);
        if (_protectedSpend) _protectedSpend();
        if (affordable) FireHCSpendParticles();
    }
}

void InterfaceButton::ShowTapAgainPopup() {
    // The popup is made at the first guarded tap and reused while it exists, so its closed event
    // is connected once per popup.
    if (!_cachedTapAgainToConfirmPopup && _tapAgainToConfirmPopupFactory != nullptr) {
        TapAgainToConfirmPopup& made = _tapAgainToConfirmPopupFactory->Create();
        const eng::Ref<InterfaceButton> self(this);
        _popupClosed = made.OnTapAgainToConfirmClosedEvent.connect([self] {
            if (InterfaceButton* me = self.get()) me->HandleOnTapAgainToConfirmPopupClosed();
        });
        // Under the button at its own local place.
        made.sceneObject().setParent(&sceneObject());
        _cachedTapAgainToConfirmPopup = made;
    }
    // The task is not awaited; it gets the button's destroy token so that it can end together with
    // the button.
    if (TapAgainToConfirmPopup* popup = _cachedTapAgainToConfirmPopup.get())
        Quorrel::Awaiting::Forget(popup->PlayMoveUpAnimation(destroyToken()));
}

void InterfaceButton::StopTapAnimation() {
    if (TapAgainToConfirmPopup* popup = _cachedTapAgainToConfirmPopup.get()) popup->StopTapAgainDialogBoxSequence();
}

// Video-hurry mode.

void InterfaceButton::SetUpButtonOnlineStatus(bool isOnline) {
    if (!isVideoHurryButton) return;
    _isOnline = isOnline;
    UpdateInteractable(false);
}

void InterfaceButton::SetUpVideoHurryButton(Action OnVideoSuccessAction,
                                            IRewardVideoManager* rewardVideoManagerReference,
                                            Sprites::AssetLoader* assetLoaderReference, int playerAdTokenQuantity,
                                            AdPlacement placementID, Action audioAction,
                                            bool isMiniEventPrimaryButton, bool isMiniEventSecondaryButton,
                                            bool skipRecordingWatch, bool setInactiveOnSuccess) {
    if (!isVideoHurryButton) return;
    // The first manager and asset loader given are kept, and those of later calls are ignored.
    // Once the manager reports its clean-up the pointer is null again, so a later set-up can
    // supply a new one.
    if (_rewardVideoManager == nullptr) HoldRewardVideoManager(rewardVideoManagerReference);
    if (_assetLoader == nullptr) _assetLoader = assetLoaderReference;
    _isMiniEventPrimaryButton = isMiniEventPrimaryButton;
    _isMiniEventSecondaryButton = isMiniEventSecondaryButton;
    _skipRecordingWatch = skipRecordingWatch;
    _setInactiveOnSuccess = setInactiveOnSuccess;
    OnVideoCallback = std::move(OnVideoSuccessAction);

    const eng::Ref<InterfaceButton> self(this);
    if (eng::Button* button = Button()) {
        button->onClick.clear();
        button->onClick.add(eng::Delegate<>([self, placementID, audioAction] {
            if (InterfaceButton* me = self.get()) me->OnWatchButtonPressed(placementID, audioAction);
        }));
    }
    // ActivateVideoWaitSpinner clears this flag and DeactivateVideoWaitSpinner leaves it cleared,
    // so a new set-up is one way to make the button usable again after a watch.
    _interactable = true;
    UpdateInteractable(false);

    // With tokens the button shows a cost of 1 and the quantity held as its attention count;
    // without them it shows the internal label instead. SetCostLabel also changes the stored price
    // to 1.
    if constexpr (VerrinConstants::AD_TOKENS_ENABLED) {
        const bool tokens = _rewardVideoManager != nullptr && _rewardVideoManager->HasValidAdTokens();
        if (_assetLoader != nullptr) {
            ChangeBackGroundSprite(_assetLoader->GetButtonSprite(tokens ? "Button_Accept" : "Button_Brown"));
            ChangeIconSprite(_assetLoader->GetButtonSprite(tokens ? "Inlay_AdSkip" : "Inlay_WatchVideo"));
        }
        ActivateCostContainer(tokens);
        if (tokens) SetCostLabel(1, -1);
        if (eng::RichLabel* label = internalLabel.get()) label->sceneObject().setActive(!tokens);
        SetObjectActive(attentionContainer, tokens);
        if (tokens) SetAttentionLabel(std::to_string(playerAdTokenQuantity));
    }
    if (_localisationProvider != nullptr)
        SetExternalLabel(_localisationProvider->GetString("TIME_LABEL", {"-30", _localisationProvider->GetString("MINUTES")}));
}

void InterfaceButton::OnWatchButtonPressed(AdPlacement placementID, const Action& audioAction) {
    if (_rewardVideoManager == nullptr) return;
    const eng::Ref<InterfaceButton> self(this);
    const Action watch = [self, placementID, audioAction] {
        InterfaceButton* me = self.get();
        if (me == nullptr || me->_rewardVideoManager == nullptr) return;
        // Started before TryPlayVideo, since a video failing at once calls back inside that call.
        // Started afterwards, the spinner would wait for a result that had already come.
        me->ActivateVideoWaitSpinner();
        IRewardVideoManager::VideoActions actions = me->_rewardVideoManager->TryPlayVideo(
            [self] {
                if (InterfaceButton* again = self.get()) again->OnVideoSucces();
            },
            [self] {
                if (InterfaceButton* again = self.get()) again->OnVideoFailure();
            },
            placementID);
        // A video that failed at once left nothing to hold.
        if (InterfaceButton* again = self.get(); again != nullptr && again->_spinnerWaiting)
            again->_videoActions = std::move(actions);
        if (audioAction) audioAction();
    };
    // Skipping plays no video: the spinner starts and the process finishes as a success straight
    // away, so the recording and the success callback are the same as after a watched one.
    const Action skip = [self, audioAction] {
        InterfaceButton* me = self.get();
        if (me == nullptr) return;
        me->ActivateVideoWaitSpinner();
        me->VideoProcessFinished(true);
        if (audioAction) audioAction();
    };
    // The manager decides which of the two actions runs. Both look the button up again, as the
    // answer may come after it is gone.
    _rewardVideoManager->CheckAdTokenWatch(watch, skip, Managers::AdPlacementName(placementID));
}

void InterfaceButton::HoldRewardVideoManager(IRewardVideoManager* manager) {
    _rewardVideoManager = manager;
    _rewardVideoManagerGoing = {};
    if (manager == nullptr) return;
    const eng::Ref<InterfaceButton> self(this);
    // Clears the pointer as the manager goes, so the null checks elsewhere in the video code hold
    // and no call reaches a manager that no longer exists.
    _rewardVideoManagerGoing = manager->OnManagerCleanedUp.connect(eng::Delegate<>([self] {
        InterfaceButton* me = self.get();
        if (me == nullptr) return;
        me->_videoActions = {};
        me->_rewardVideoManager = nullptr;
        me->_rewardVideoManagerGoing.disconnect();
    }));
}

void InterfaceButton::ActivateVideoWaitSpinner() {
    _interactable = false;
    UpdateInteractable(false);
    _spinnerWaiting = true;
    if (SpinnerUI* spinner = _spinner.get()) spinner->StartSpinner();
}

void InterfaceButton::DeactivateVideoWaitSpinner() {
    _spinnerWaiting = false;
    if (SpinnerUI* spinner = _spinner.get()) spinner->ToggleSpinner(false);
}

// Cleans up in either case and records the watch only on success. The primary event flag wins over
// the secondary one, and _skipRecordingWatch matters only when neither is set. The callback runs
// even without a manager.
void InterfaceButton::VideoProcessFinished(bool success) {
    HandleVideoButtonHide();
    DeactivateVideoWaitSpinner();
    if (!success) return;
    if (_rewardVideoManager != nullptr) {
        if (_isMiniEventPrimaryButton)
            _rewardVideoManager->HandleMiniEventPrimaryHurryVideoWatched();
        else if (_isMiniEventSecondaryButton)
            _rewardVideoManager->HandleMiniEventSecondaryHurryVideoWatched();
        else if (!_skipRecordingWatch)
            _rewardVideoManager->HandleEntityHurryVideoWatched();
    }
    // Called through a copy, because the callback may call SetUpVideoHurryButton, which replaces
    // OnVideoCallback while it is running.
    if (const Action callback = OnVideoCallback) callback();
}

void InterfaceButton::OnVideoFailure() {
    HandleVideoButtonHide();
    DeactivateVideoWaitSpinner();
}

void InterfaceButton::HandleVideoButtonHide() {
    // Goes out at the end of a watch and again when the button is disabled, so listeners have to
    // accept it more than once.
    Managers::MessagePost<>::Instance().Broadcast(Managers::MessageIDs::HurryButtonHidden);
    // Leaves the video's results without asking the manager, which may be gone already.
    _videoActions = {};
}

}  // namespace VerrinGamePlatform::UI
