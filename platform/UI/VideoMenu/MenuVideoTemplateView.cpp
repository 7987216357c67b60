/*
 * Runs the video menu: the player watches an ad or spends a token, is then owed one spin of the
 * prize wheel, and gets the prize where it stops. HandleVideoAvailability reads the state from the
 * reward manager and SetButton turns that state into what is shown, so a change of _playingAd,
 * _spinningWheel, _rewardClaimable or _videoAvailable must come before SetButton. The wheel, the
 * ticker and the count-down are routines that closing the menu stops. Callbacks hold a Ref to the
 * view and test it when they run. Init comes first, then FirstStart once, from the first start or
 * the first opening.
 */
#include "platform/UI/VideoMenu/MenuVideoTemplateView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/RewardVideoBucket.h"
#include "platform/Installers/Menus/MenuVideoViewInstaller.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/SpinnerUI.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/VideoMenu/PrizeWedge.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Managers::AdPlacement;

namespace {

// Eases out: fast at first, at rest at the end. Half of the time gives 0.5 * 1.5 = 0.75 of the
// way. The wheel and its ticker share this curve, which keeps the ticks in step with the wedges.
float VideoMenuOutQuad(float t) {
    return t * (2.0f - t);
}

// Called only in SetButton's branch for ad tokens, so with the tokens turned off it has no use
// left and a compiler may warn; hence the attribute.
[[maybe_unused]] void VideoMenuShown(eng::SceneObject* object, bool shown) {
    if (object != nullptr) object->setActive(shown);
}

void VideoMenuText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

}  // namespace

void MenuVideoTemplateView::Init(ILocalisationProvider* localisation,
                                 Managers::RewardVideoManager* rewardVideoManager,
                                 Sprites::AssetLoader* assetLoader, IAudioController* audio,
                                 StaticInterfaceLayer* staticInterfaceLayer,
                                 Stagehold::IPlatformServer* platformServer,
                                 Managers::PlayerInventory* playerInventory, TimeManager* timeManager) {
    // Plain pointers to services owned elsewhere. Methods test them before use, since Dispose sets
    // them back to null while the view may still be called.
    _localisation = localisation;
    _rewardVideoManager = rewardVideoManager;
    _assetLoader = assetLoader;
    _audio = audio;
    _staticInterfaceLayer = staticInterfaceLayer;
    _platformServer = platformServer;
    _playerInventory = playerInventory;
    _timeManager = timeManager;
    // The manager says when it goes; the menu then stops asking it.
    if (_rewardVideoManager != nullptr) {
        const eng::Ref<MenuVideoTemplateView> self(this);
        _managerGoing = _rewardVideoManager->OnManagerCleanedUp.connect([self] {
            if (MenuVideoTemplateView* view = self.get()) {
                // From here a null manager means no videos and no rewards: HasTokens gives false,
                // the buttons go at the next SetButton, and the count-down loop ends when it next
                // wakes. The two connections and the running video's actions belong to the
                // manager, so they go with it.
                view->_rewardVideoManager = nullptr;
                view->_rewardsRenewed.disconnect();
                view->_availableWait.disconnect();
                view->_videoActions = {};
            }
        });
    }
    // As the view is made: off screen, and the button as the connection stands.
    LoadOffScreen();
    // Both are needed: a device on a network while the platform server is offline counts as
    // offline.
    const bool online = _platformServer != nullptr && _platformServer->IsDeviceConnectedToANetwork() &&
                        _platformServer->IsOnline();
    _watch.SetOnline(online, HasTokens());
}

// Works out a whole spin before the wheel moves, so the wheel only shows a prize already rolled.
// With 6 wedges, prize 2, 5 turns and 20 extra degrees a wedge is 60 degrees wide: the newer wheel
// turns 1800 + 180 + 20 - 45 = 1955 degrees, the legacy one, whose prizes count the other way,
// 1800 + 240 + 20 - 45 = 2015. No wedges gives an untouched Spin.
MenuVideoTemplateView::Spin MenuVideoTemplateView::PlanSpin(int wedges, int prize, int turns,
                                                            float extraAngle, bool legacyWheel) {
    Spin spin;
    if (wedges <= 0) return spin;
    // Whole-number division: a count that does not divide 360 loses the remainder, so 7 wedges
    // would be 51 degrees each. PlayRewardWheelAnimation and InitWedges use the same formula and
    // must keep to it, or the stops and the wedges drift apart.
    const float wedge = static_cast<float>(360 / wedges);
    const float base =
        legacyWheel ? 360.0f - wedge * static_cast<float>(prize) : wedge * static_cast<float>(prize + 1);
    spin.rotation = 360.0f * static_cast<float>(turns) + base + extraAngle - 45.0f;
    // The time grows with the angle, so the mean speed is one wedge in SECONDS_PER_WEDGE however
    // many turns were drawn. The ticker relies on this ratio.
    spin.seconds = spin.rotation / wedge * SECONDS_PER_WEDGE;
    // The rest of the stop's offset, handed to the wedge's show: 20 extra degrees on a 60 degree
    // wedge leave 20 - 15 = 5. It can be negative.
    spin.rewardExtraAngle = extraAngle - 0.25f * wedge;
    return spin;
}

// Shows two units at most: 3725 seconds give "1H 2M " and 125 give "2M 5S", with the unit letters
// taken from the localisation. Seconds are dropped from an hour up, which is why Countdown may
// then wait a minute between updates. Zero gives an empty text.
std::string MenuVideoTemplateView::CountdownText(int seconds, ILocalisationProvider* localisation) {
    auto text = [localisation](const char* key) {
        return localisation != nullptr ? localisation->GetString(key) : std::string(key);
    };
    const int minutes = seconds / 60;
    const int hours = minutes / 60;
    std::string shown;
    if (hours >= 1) shown += std::to_string(hours) + text("H") + " ";
    if (minutes > 0) shown += std::to_string(minutes % 60) + text("M") + " ";
    if (hours == 0 && seconds > 0) shown += std::to_string(seconds % 60) + text("S");
    return shown;
}

bool MenuVideoTemplateView::HasTokens() const {
    return _rewardVideoManager != nullptr && _rewardVideoManager->HasValidAdTokens();
}

// Without a localisation the key itself is shown, so a label is never left without a text to set.
std::string MenuVideoTemplateView::Text(const std::string& key) const {
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

void MenuVideoTemplateView::PlayAudio(const std::string& event) const {
    if (_audio != nullptr) _audio->PlayAudioEvent(event);
}

// The blocker is also a state: while it is active OnCloseButtonPressed does nothing. Its opacity
// is set again at each showing, so a fade done on the same image in between does not last.
void MenuVideoTemplateView::ShowBlocker(bool shown) {
    if (eng::Image* shade = _blocker.get()) {
        if (shown) shade->color.a = _blockerOpacity;
        shade->sceneObject().setActive(shown);
    }
}

void MenuVideoTemplateView::onStart() {
    UIViewVGP::onStart();
    FirstStart();
}

void MenuVideoTemplateView::FirstStart() {
    // Both onStart and OnMenuOpen come here, in either order. The flag lets only the first one
    // through, so the buttons get their handlers once and a press acts once.
    if (_isLoaded) return;
    if (_platformServer != nullptr && !_subscribed) {
        _platformServer->Subscribe(this);
        _subscribed = true;
    }
    // The field holds a key until this line and the translated text after it. It must be
    // translated before SetButton, which hands it to the tool tip.
    _noVideoAvailableText = Text(_noVideoAvailableText);
    HandleVideoAvailability();
    SetButton();
    if constexpr (VerrinConstants::AD_TOKENS_ENABLED)
        VideoMenuText(_watchButtonLabel, Text(BUTTON_CLAIM_TEXT));
    else
        VideoMenuText(_watchButtonLabel, Text(BUTTON_WATCH_TEXT));
    VideoMenuText(_claimButtonLabel, Text(BUTTON_CLAIM_TEXT));
    VideoMenuText(_internalTitleLabel, Text(INTERNAL_TITLE_TEXT));
    VideoMenuText(_externalTitleLabel, Text(EXTERNAL_TITLE_TEXT));
    _prizesRefreshText = Text(PRIZES_REFRESH_TEXT);
    const eng::Ref<MenuVideoTemplateView> self(this);
    if (eng::Button* claim = _claimButton.get())
        claim->onClick += [self] {
            if (MenuVideoTemplateView* view = self.get()) view->PlayRewardWheelAnimation();
        };
    if (eng::Button* watch = _watchButton.get())
        watch->onClick += [self] {
            if (MenuVideoTemplateView* view = self.get()) view->OnWatchButtonPressed();
        };
    if (eng::Button* close = _closeButton.get())
        close->onClick += [self] {
            if (MenuVideoTemplateView* view = self.get()) view->OnCloseButtonPressed();
        };
    if (_rewardVideoManager != nullptr)
        _rewardsRenewed = _rewardVideoManager->OnRewardsRequireRefresh.connect([self] {
            if (MenuVideoTemplateView* view = self.get()) view->ReloadAwardUI();
        });
    // Loads the first pictures. _isLoaded is set after it, and RefreshWheel leaves the wedges
    // alone until then.
    InitWedges();
    _isLoaded = true;
}

void MenuVideoTemplateView::onDestroy() {
    Dispose();
    UIViewVGP::onDestroy();
}

void MenuVideoTemplateView::Dispose() {
    // Unsubscribes while the server pointer is still set; the flag makes a second Dispose skip
    // this. The connections are cut before the pointers are cleared, so no signal reaches a
    // half-cleared view.
    if (_subscribed && _platformServer != nullptr) _platformServer->Unsubscribe(this);
    _subscribed = false;
    _videoActions = {};
    _availableWait.disconnect();
    _rewardsRenewed.disconnect();
    _managerGoing.disconnect();
    _blockerPressed.disconnect();
    _localisation = nullptr;
    _rewardVideoManager = nullptr;
    _assetLoader = nullptr;
    _audio = nullptr;
    _platformServer = nullptr;
    _playerInventory = nullptr;
    _timeManager = nullptr;
}

// ---- Opening and closing ----

void MenuVideoTemplateView::OnMenuOpen() {
    // Set up at once when the opener comes before the first start.
    // A menu hidden without its close (another menu came) stopped its spin with it.
    CancelSpin();
    // FirstStart already asks for the video and sets the buttons, so only a later opening has to
    // do it here. The spin was cancelled above, because SetButton hides both buttons while
    // _spinningWheel is set.
    if (!_isLoaded) {
        FirstStart();
    } else {
        HandleVideoAvailability();
        SetButton();
    }
    // Comes after FirstStart, so the wedges exist with their indices and are refreshed too. The
    // half second holds back the opening turn and the fade-in.
    RefreshWheel(0.5f);
    // An opening without a close in between would otherwise leave two count-downs writing the same
    // label.
    if (_countdown.valid()) stopRoutine(_countdown);
    _countdown = startRoutine(Countdown());
    const eng::Ref<MenuVideoTemplateView> self(this);
    // Listens only while the menu is open; OnMenuClose disconnects it, so a blocker press meant
    // for another menu does not close this one again.
    _blockerPressed = StaticInterfaceLayer::OnBlockerPressed().connect([self] {
        if (MenuVideoTemplateView* view = self.get()) view->OnMenuClose();
    });
}

// Stops everything that moves or counts. Each turn of the wheel, the opening one and the spin
// alike, leaves its handle in _turns, and _spin is a copy of one of them. A stopped turn never
// reaches its completion call, so a spin cut here grants nothing.
void MenuVideoTemplateView::StopViewRoutines() {
    for (eng::RoutineHandle* handle : {&_countdown, &_spin, &_intro, &_ticker})
        if (handle->valid()) {
            stopRoutine(*handle);
            *handle = {};
        }
    for (eng::RoutineHandle& turn : _turns)
        if (turn.valid()) stopRoutine(turn);
    _turns.clear();
}

void MenuVideoTemplateView::OnMenuClose() {
    if (_playerInventory != nullptr && _timeManager != nullptr)
        _playerInventory->SetLastVideoMenuCloseTimeStamp(_timeManager->GetCurrentTimestamp());
    // The routines stop before the spin's state is reset, so no turn can finish and give a reward
    // after the menu counts as closed. The manager hears of the close last, when the view is at
    // rest.
    StopViewRoutines();
    CancelSpin();
    _blockerPressed.disconnect();
    if (_rewardVideoManager != nullptr) _rewardVideoManager->OnUIClosedHandler();
}

void MenuVideoTemplateView::CancelSpin() {
    // A show cut short: its reward is already granted; the wedge goes back on the wheel. A spin cut
    // before its end granted nothing, and its claim is still saved.
    for (const eng::Ref<PrizeWedge>& wedge : _prizeWedgesArray)
        if (PrizeWedge* shown = wedge.get()) shown->StopRewardAnimation();
    // The rest is for a cut spin only. While an ad plays the blocker is up as well, but
    // _spinningWheel is false, and that blocker has to stay.
    if (!_spinningWheel) return;
    _spinningWheel = false;
    ShowBlocker(false);
    if (eng::Button* claim = _claimButton.get()) claim->interactable = true;
}

void MenuVideoTemplateView::OnCloseButtonPressed() {
    PlayAudio("GUI/Button_Activate");
    const eng::Image* shade = _blocker.get();
    // The sound plays in any case, but during an ad or a spin the press goes no further. Otherwise
    // it is passed on as a press of the shared layer's blocker, and OnMenuClose is not called from
    // here.
    if (shade != nullptr && shade->sceneObject().activeSelf()) return;
    if (StaticInterfaceLayer* root = _staticInterfaceLayer.get()) root->BlockerPressed();
}

// ---- Buttons ----

void MenuVideoTemplateView::HandleVideoAvailability() {
    // Without a manager nothing can be claimed or watched, and there is no signal to wait for.
    if (_rewardVideoManager == nullptr) {
        _rewardClaimable = false;
        _videoAvailable = false;
        return;
    }
    // The claim is saved by the manager, so a spin owed from an earlier opening shows up here.
    // While one is owed the video is not asked about, and _videoAvailable keeps its last value.
    _rewardClaimable = _rewardVideoManager->CheckClaimState();
    if (!_rewardClaimable)
        _videoAvailable = _testVideoAlwaysWatched || _rewardVideoManager->IsRewardVideoAvailable();
    if (_videoAvailable) return;
    // No video yet: wait for the manager's signal instead of asking each frame. The wait is for
    // one signal only; it updates the button and then disconnects itself.
    const eng::Ref<MenuVideoTemplateView> self(this);
    _availableWait = _rewardVideoManager->OnVideoBecomeAvailableAction.connect([self] {
        MenuVideoTemplateView* view = self.get();
        if (view == nullptr) return;
        view->_videoAvailable = true;
        view->SetButton();
        view->_availableWait.disconnect();
    });
}

// Shows one of four states. Busy with an ad or a spin: both buttons hidden, spinner on. A claim
// owed: only the claim button. A token or a video at hand: only the watch button. None of these:
// the watch button, greyed, with a tool tip that says why. It changes no state of its own, so it
// can be called after any change.
void MenuVideoTemplateView::SetButton() {
    const bool tokens = HasTokens();
    if constexpr (VerrinConstants::AD_TOKENS_ENABLED) {
        if (InterfaceButton* look = _watchButtonInterface.get(); look != nullptr && _assetLoader != nullptr) {
            look->ChangeBackGroundSprite(
                _assetLoader->GetButtonSprite(tokens ? "Button_Accept" : "Button_Brown"));
            look->ChangeIconSprite(
                _assetLoader->GetButtonSprite(tokens ? "Inlay_AdSkip" : "Inlay_WatchVideo"));
            VideoMenuShown(look->attentionContainer.get(), tokens);
            const Data::RewardVideoBucket* videos =
                _playerInventory != nullptr ? _playerInventory->RewardVideoData() : nullptr;
            // The badge counts the tokens left; a quantity that was never stored shows as 0.
            if (tokens && videos != nullptr)
                look->SetAttentionLabel(std::to_string(videos->AdTokenQuantity.value_or(0)));
        }
    }
    // Must come before the branches below: with no video ToggleSpinner turns the spinner on, and
    // the last branch turns it off again, as a greyed button with a tool tip is not a wait.
    ToggleSpinner();
    const bool busy = _playingAd || _spinningWheel;
    // A token is enough by itself, since it buys the spin without a video.
    const bool canAsk = (tokens || _videoAvailable) && _rewardVideoManager != nullptr;
    _watch.Show(canAsk && !_rewardClaimable && !busy);
    if (canAsk || _rewardClaimable || busy) {
        _watch.SetInteractable(true, tokens);
    } else {
        _watch.Show(_rewardVideoManager != nullptr);
        _watch.SetInteractable(false, tokens);
        _watch.SetNoVideoToolTip(_staticInterfaceLayer.get(), _noVideoAvailableText);
        if (SpinnerUI* wait = spinner.get()) wait->ToggleSpinner(false);
    }
    if (eng::Button* claim = _claimButton.get()) claim->sceneObject().setActive(_rewardClaimable && !busy);
}

void MenuVideoTemplateView::UpdateWatchButtonStatus() {
    _watch.Update(HasTokens());
}

void MenuVideoTemplateView::ToggleSpinner() {
    // Turns for an ad, a spin or a video not yet there. It looks at neither tokens nor claims;
    // SetButton overrules it where nothing can be asked for.
    if (SpinnerUI* wait = spinner.get())
        wait->ToggleSpinner(_playingAd || _spinningWheel || !_videoAvailable);
}

void MenuVideoTemplateView::SetUpWatchButtonOnlineStatus(bool isOnline) {
    _watch.SetOnline(isOnline, HasTokens());
}

void MenuVideoTemplateView::SetUpWatchButtonInteractableStatus(bool interactable) {
    _watch.SetInteractable(interactable, HasTokens());
}

// ---- Watching ----

void MenuVideoTemplateView::OnWatchButtonPressed() {
    PlayAudio("GUI/Button_Activate");
    // The button may still take a press in the frame in which the state changes. This keeps a
    // second ad from starting over a running one, and an owed spin from being replaced by a new
    // watch.
    if (_rewardVideoManager == nullptr || _playingAd || _spinningWheel || _rewardClaimable) return;
    const eng::Ref<MenuVideoTemplateView> self(this);
    // The manager decides between the two: the first callback plays an ad, the second goes
    // straight to the reward. Either can come later than this call, hence the Ref.
    _rewardVideoManager->CheckAdTokenWatch(
        [self] {
            if (MenuVideoTemplateView* view = self.get()) view->PlayVideo();
        },
        [self] {
            if (MenuVideoTemplateView* view = self.get()) view->SkipVideo();
        },
        Managers::AdPlacementName(AdPlacement::DEFAULT_VIDEO_WHEEL));
}

void MenuVideoTemplateView::PlayVideo() {
    if (_rewardVideoManager == nullptr) return;
    // Set before SetButton, which then hides both buttons and keeps the spinner on until
    // OnVideoWatched or OnVideoFailed clears it.
    _playingAd = true;
    ShowBlocker(true);
    SetButton();
    // The test setting counts the video as watched at once and never asks the manager for one;
    // HandleVideoAvailability honours the same setting.
    if (_testVideoAlwaysWatched) {
        OnVideoWatched();
        return;
    }
    const eng::Ref<MenuVideoTemplateView> self(this);
    // The returned actions are kept for as long as the video may call back, and are emptied by
    // Dispose or when the manager goes.
    _videoActions = _rewardVideoManager->TryPlayVideo(
        [self] {
            if (MenuVideoTemplateView* view = self.get()) view->OnVideoWatched();
        },
        [self] {
            if (MenuVideoTemplateView* view = self.get()) view->OnVideoFailed();
        },
        AdPlacement::DEFAULT_VIDEO_WHEEL);
}

void MenuVideoTemplateView::SkipVideo() {
    _playingAd = true;
    ShowBlocker(true);
    // Ends as a watched video does and sets the claim, which PlayRewardWheelAnimation requires; in
    // the other order the spin would be refused. After a real ad the player presses the claim
    // button instead.
    OnVideoWatched();
    PlayRewardWheelAnimation();
}

void MenuVideoTemplateView::OnVideoWatched() {
    ShowBlocker(false);
    _rewardClaimable = true;
    // Saved with the watch, so the spin is owed also after a close or a restart.
    if (_rewardVideoManager != nullptr) _rewardVideoManager->SetClaimState(true);
    _playingAd = false;
    SetButton();
    // Sent last, when the claim is saved and the buttons are set, so a listener that looks at this
    // menu finds it settled.
    Managers::MessagePost<>::Instance().Broadcast(Managers::MessageIDs::Goal_WatchVideo);
}

void MenuVideoTemplateView::OnVideoFailed() {
    ShowBlocker(false);
    _playingAd = false;
    // Nothing is owed after a failure. The manager is asked afresh, because the failed video may
    // have been the last one, and the button then waits for the next.
    HandleVideoAvailability();
    SetButton();
}

// ---- The spin ----

void MenuVideoTemplateView::PlayRewardWheelAnimation() {
    // Starts only with a claim owed and no spin running, so one watch gives one spin. The test for
    // no wedges also guards the division below.
    if (_rewardVideoManager == nullptr || _spinningWheel || !_rewardClaimable || _prizeWedgesArray.empty())
        return;
    PlayAudio("GUI/Button_Activate");
    // Off until GiveReward or CancelSpin turns it on again; each way out of a spin must do so, or
    // the next claim could not be pressed.
    if (eng::Button* claim = _claimButton.get()) claim->interactable = false;
    const int wedges = static_cast<int>(_prizeWedgesArray.size());
    const float wedge = static_cast<float>(360 / wedges);
    const int turns = eng::Rng::shared().range(5, 7);
    // The prize is settled here, before the first movement, but granted only in GiveReward. A spin
    // cut short is rolled anew at the next claim.
    const int prize = _rewardVideoManager->PrizeRoll();
    // Keeps the stop off the wedge's edges: between 3 and 39 degrees into a 60 degree wedge, so
    // the result does not look like a tie between two prizes.
    const float extra = eng::Rng::shared().range(0.05f * wedge, 0.65f * wedge);
    ShowBlocker(true);
    const Spin spin = PlanSpin(wedges, prize, turns, extra, _isLegacyWheel);
    _lastSpin = spin;
    _lastPrize = prize;
    if (_isLegacyWheel) PlayTickerSequence(0.05f, 0.05f, std::floor(spin.rotation / wedge), spin.seconds);
    const eng::Ref<MenuVideoTemplateView> self(this);
    // The completion takes copies of the prize and the plan, so it does not depend on _lastSpin or
    // _lastPrize when it runs seconds later.
    RotateWheel(spin.rotation, spin.seconds, [self, prize, spin] {
        if (MenuVideoTemplateView* view = self.get()) view->GiveReward(prize, spin.rewardExtraAngle);
    });
    // RotateWheel has just pushed the spin's handle, so it is the last one. This has to be read
    // before another turn is started.
    _spin = _turns.empty() ? eng::RoutineHandle{} : _turns.back();
    _spinningWheel = true;
    SetButton();
    PlayAudio("Snail/RotateVideoWheel_02");
}

void MenuVideoTemplateView::TurnWheel(float clockwiseDegrees) {
    eng::SceneObject* wheel = _rotatingObject.get();
    if (wheel == nullptr) return;
    eng::Transform& place = wheel->transform();
    // Adds to the present rotation instead of setting it, so turns started one after the other
    // build on each other.
    place.setLocalRotation(eng::Quaternion::angleAxis(clockwiseDegrees, {0.0f, 0.0f, -1.0f}) *
                           place.localRotation());
}

void MenuVideoTemplateView::RotateWheel(float rotationAmount, float duration,
                                        std::function<void()> OnComplete) {
    // The handle is kept so that closing the menu can stop the turn; the handles stay in the list
    // until then.
    _turns.push_back(startRoutine(Rotate(rotationAmount, duration, std::move(OnComplete))));
}

eng::Routine MenuVideoTemplateView::Rotate(float rotationAmount, float duration,
                                           std::function<void()> onComplete) {
    float passed = 0.0f;
    float applied = 0.0f;
    while (true) {
        // Each frame applies only the difference to the last target. For 1800 degrees, half of the
        // time brings the wheel to 1350, and the steps add up to the full amount at any frame
        // rate. With no duration the whole turn happens in the first step.
        passed += eng::engine().time().delta;
        const float t = duration > 0.0f ? std::clamp(passed / duration, 0.0f, 1.0f) : 1.0f;
        const float target = rotationAmount * VideoMenuOutQuad(t);
        TurnWheel(target - applied);
        applied = target;
        if (t >= 1.0f) break;
        co_yield nullptr;
    }
    // Runs in the frame of the last step, with the wheel in its final place. The opening turn
    // passes an empty function, hence the test.
    if (onComplete) onComplete();
}

void MenuVideoTemplateView::GiveReward(int prizeIndex, float extraAngle) {
    PlayAudio("Player/Receive_Reward");
    if (eng::Button* claim = _claimButton.get()) claim->interactable = true;
    // The grant and the claim's end in this frame, before the show: a close or a kill during the show
    // keeps the reward once and owes no spin.
    const bool granted = _rewardVideoManager != nullptr && _rewardVideoManager->ClaimWheelReward(prizeIndex);
    // _spinningWheel stays set during the show, so SetButton keeps both buttons hidden until
    // EndSpin.
    _rewardClaimable = false;
    SetButton();
    // An index outside the wheel, or a wedge that is gone, means no show, not a lost reward: the
    // grant above does not depend on it.
    PrizeWedge* wedge = prizeIndex >= 0 && prizeIndex < static_cast<int>(_prizeWedgesArray.size())
                            ? _prizeWedgesArray[static_cast<std::size_t>(prizeIndex)].get()
                            : nullptr;
    if (!granted || wedge == nullptr) {
        EndSpin();
        return;
    }
    const eng::Ref<MenuVideoTemplateView> self(this);
    wedge->PlayRewardAnimation(
        [self] {
            if (MenuVideoTemplateView* view = self.get()) view->EndSpin();
        },
        extraAngle, _blocker);
}

void MenuVideoTemplateView::EndSpin() {
    // Turns the wheel back to its start and plays the opening turn again, this time without a
    // delay. _spinningWheel is cleared before SetButton, which would otherwise hide the buttons,
    // and the manager is asked again for a claim or a video.
    RefreshWheel(0.0f);
    _spinningWheel = false;
    HandleVideoAvailability();
    SetButton();
}

void MenuVideoTemplateView::PlayTickerSequence(float tickUpTime, float tickDownTime, float numberOfTicks,
                                               float spinTime) {
    (void)numberOfTicks;  // the ticks follow the wheel's own slowing
    // One ticker at a time, and the count starts at zero, since Ticker compares the wedges passed
    // with it.
    if (_ticker.valid()) stopRoutine(_ticker);
    _ticks = 0;
    _ticker = startRoutine(Ticker(tickUpTime, tickDownTime, spinTime));
}

eng::Routine MenuVideoTemplateView::Ticker(float tickUpTime, float tickDownTime, float spinTime) {
    float passed = 0.0f;
    bool first = true;
    while (true) {
        passed += eng::engine().time().delta;
        const float t = spinTime > 0.0f ? std::clamp(passed / spinTime, 0.0f, 1.0f) : 1.0f;
        const float eased = VideoMenuOutQuad(t) * spinTime;
        // The eased time divided by SECONDS_PER_WEDGE is the number of wedges the wheel has
        // passed, as PlanSpin ties time to angle. In a spin over 32 wedges it is 24 at half time.
        // The first tick comes at once; after it, at most one starts per frame, so a slow frame is
        // caught up one tick at a time.
        if (first || eased / SECONDS_PER_WEDGE > static_cast<float>(_ticks)) {
            first = false;
            ++_ticks;
            startRoutine(Tick(tickUpTime, tickDownTime));
        }
        if (passed >= spinTime) break;
        co_yield nullptr;
    }
    co_yield nullptr;
}

eng::Routine MenuVideoTemplateView::Tick(float tickUpTime, float tickDownTime) {
    eng::SceneObject* ticker = _tickerTransform.get();
    if (ticker == nullptr) co_return;
    const eng::Ref<eng::SceneObject> held(ticker);
    // Each step is set from this rotation and not from the last step, so rounding does not add up
    // and the tick ends exactly where it began.
    const eng::Quaternion rest = ticker->transform().localRotation();
    for (const auto& [time, axis] : {std::pair{tickUpTime, -1.0f}, std::pair{tickDownTime, 1.0f}}) {
        float passed = 0.0f;
        while (passed < time) {
            // Capped at the phase's end, so the angle never passes 45 degrees. With 0.05 seconds
            // and frames of 0.02 the rise goes 18, 36, 45; the fall begins in that same frame, as
            // no pause follows a finished phase.
            passed = std::min(passed + eng::engine().time().delta, time);
            // Looked up again after every pause, because the ticker may be destroyed between
            // frames.
            eng::SceneObject* shown = held.get();
            if (shown == nullptr) co_return;
            const float share = time > 0.0f ? passed / time : 1.0f;
            // Up by 45 degrees about -z, then back down about +z.
            const float up = axis < 0.0f ? 45.0f * share : 45.0f * (1.0f - share);
            shown->transform().setLocalRotation(eng::Quaternion::angleAxis(up, {0.0f, 0.0f, -1.0f}) * rest);
            if (passed < time) co_yield nullptr;
        }
    }
}

// ---- Wedges ----

void MenuVideoTemplateView::RefreshWheel(float delay) {
    // Back to zero first, since turns add to the present rotation: without it the opening turn
    // would end at a different angle each time, and PlanSpin's angles count from that end.
    if (eng::SceneObject* wheel = _rotatingObject.get())
        wheel->transform().setLocalRotation(eng::Quaternion::identity());
    if (_isLoaded) RefreshWedges();
    // A delayed opening turn still waiting is dropped, so two refreshes close together give one
    // turn.
    if (_intro.valid()) stopRoutine(_intro);
    _intro = startRoutine(IntroAfter(delay));
}

eng::Routine MenuVideoTemplateView::IntroAfter(float delay) {
    if (delay > 0.0f) {
        eng::WaitForSeconds wait{delay};
        co_yield std::move(wait);
    }
    RotateWheel(INITIAL_ROTATION_ANGLE, INITIAL_ROTATION_TIME, {});
    FadeInWedges();
    PlayAudio("Snail/RotateVideoWheel_01");
}

void MenuVideoTemplateView::InitWedges() {
    const int wedges = static_cast<int>(_prizeWedgesArray.size());
    if (wedges == 0) return;
    const float wedge = static_cast<float>(360 / wedges);
    _wedgeLoads.assign(_prizeWedgesArray.size(), 0);
    for (int i = 0; i < wedges; ++i) {
        PrizeWedge* shown = _prizeWedgesArray[static_cast<std::size_t>(i)].get();
        if (shown == nullptr) continue;
        shown->index = i;
        shown->sceneObject().transform().setLocalRotation(eng::Quaternion::identity());
        // The middle of each wedge: with six, 30 degrees for the first, 90 for the second and 330
        // for the last.
        shown->SetPostion(static_cast<float>(i + 1) * wedge - wedge / 2.0f);
        // Without a manager every wedge is shown as inactive.
        shown->SetWedgeActive(_rewardVideoManager != nullptr && _rewardVideoManager->IsRewardActive(i));
        if (_isLegacyWheel && _rewardVideoManager != nullptr)
            shown->SetWedgeColour(_rewardVideoManager->GetRewardColour(i));
        shown->IsLegacyWedge = _isLegacyWheel;
        LoadWedgeAssets(i);
    }
}

// Brings the wedges up to date without loading pictures; ReloadAwardUI is the one that loads them
// anew, when the manager says the rewards were renewed.
void MenuVideoTemplateView::RefreshWedges() {
    for (std::size_t i = 0; i < _prizeWedgesArray.size(); ++i)
        if (PrizeWedge* shown = _prizeWedgesArray[i].get()) {
            shown->RefreshUI();
            shown->SetWedgeActive(_rewardVideoManager != nullptr &&
                                  _rewardVideoManager->IsRewardActive(static_cast<int>(i)));
        }
}

void MenuVideoTemplateView::ReloadAwardUI() {
    for (std::size_t i = 0; i < _prizeWedgesArray.size(); ++i) {
        PrizeWedge* shown = _prizeWedgesArray[i].get();
        if (shown == nullptr) continue;
        shown->SetWedgeActive(_rewardVideoManager != nullptr &&
                              _rewardVideoManager->IsRewardActive(static_cast<int>(i)));
        LoadWedgeAssets(static_cast<int>(i));
    }
}

void MenuVideoTemplateView::FadeInWedges() {
    // Wedge 0 starts at once and each next one _wedgeFadeDelay later, so they appear around the
    // wheel in order.
    for (std::size_t i = 0; i < _prizeWedgesArray.size(); ++i)
        if (PrizeWedge* shown = _prizeWedgesArray[i].get())
            shown->FadeWedge(true, static_cast<float>(i) * _wedgeFadeDelay);
}

void MenuVideoTemplateView::LoadWedgeAssets(int index) {
    if (index < 0 || index >= static_cast<int>(_prizeWedgesArray.size())) return;
    if (_wedgeLoads.size() != _prizeWedgesArray.size()) _wedgeLoads.assign(_prizeWedgesArray.size(), 0);
    // Numbers the loads of each wedge. If load 1 of a wedge ends after load 2 was started, it
    // finds 2 in the list and drops its result, so old pictures do not cover renewed ones.
    const int generation = ++_wedgeLoads[static_cast<std::size_t>(index)];
    Quorrel::Awaiting::Forget(startTask(LoadWedge(index, generation)));
}

eng::Task<> MenuVideoTemplateView::LoadWedge(int index, int generation) {
    if (_rewardVideoManager == nullptr) co_return;
    // Amount and name are read before the first wait for a picture, so they belong to one state of
    // the rewards and the manager may go in the meantime.
    const int amount = _rewardVideoManager->GetRewardAmount(index);
    std::shared_ptr<eng::Sprite> icon;
    std::shared_ptr<eng::Sprite> backing;
    if (_assetLoader != nullptr) {
        // A picture the content lacks leaves the wedge's own.
        try {
            if (_isLegacyWheel) {
                icon = co_await _assetLoader->GetItemSprite(
                    _rewardVideoManager->GetRewardItemString(index, true), destroyToken());
            } else {
                const std::string name = _rewardVideoManager->GetRewardItemString(index, false);
                backing =
                    co_await _assetLoader->GetRewardWedgeSprite(REWARD_SLOT_PREFIX + name, destroyToken());
                icon = co_await _assetLoader->GetRewardWedgeSprite(REWARD_ITEM_PREFIX + name, destroyToken());
            }
        } catch (const eng::OperationCanceledException&) {
            // Cancelled with the view, so it leaves the task here; the handler below would log it
            // as a lacking picture and go on to touch the wedges.
            throw;
        } catch (const std::exception& error) {
            eng::logInfo(std::string("[MenuVideoTemplateView] wedge picture not loaded: ") + error.what());
        }
    }
    // A later load of the same wedge wins.
    if (generation != _wedgeLoads[static_cast<std::size_t>(index)]) co_return;
    PrizeWedge* shown = _prizeWedgesArray[static_cast<std::size_t>(index)].get();
    if (shown == nullptr) co_return;
    if (backing) shown->SetBackingSprite(backing);
    // SetRewardUI takes icon and amount together. When no icon was loaded the present one is
    // passed back, so the amount is still updated. A backing loaded before the icon failed is
    // kept.
    if (!icon) {
        if (eng::Image* current = shown->_rewardIcon.get()) icon = current->sprite;
    }
    shown->SetRewardUI(icon, amount);
}

// ---- The count-down ----

eng::Routine MenuVideoTemplateView::Countdown() {
    // The time left is read from the manager in each round and not counted down here, so late
    // wakes do not add up to an error.
    while (_rewardVideoManager != nullptr) {
        const int seconds = _rewardVideoManager->GetRewardRefreshSecondsLeft();
        const int hours = seconds / 3600;
        std::string line = _prizesRefreshText;
        const std::string left = CountdownText(seconds, _localisation);
        // Puts the time in the place the translation gives it; a translation without the mark
        // shows the bare time.
        if (const auto at = line.find("{0}"); at != std::string::npos)
            line.replace(at, 3, left);
        else
            line = left;
        VideoMenuText(_prizeRefreshLabel, line);
        // To the next whole minute from an hour up, else each second.
        const int wait = hours == 0 ? 1 : (seconds % 60 == 0 ? 60 : seconds % 60);
        // At 3725 seconds the wait is 5, to 3720, and then 60 each time; below an hour it is 1.
        eng::WaitForSeconds pause{static_cast<float>(wait)};
        co_yield std::move(pause);
    }
}

// ---- The scene ----

namespace {

eng::Ref<eng::RichLabel> VideoMenuLabel(eng::SceneObject& parent, const char* name, eng::Vector2 anchor) {
    return eng::UiBuilder::makeRect(parent, name, anchor, {700, 90}).addComponent<eng::RichLabel>();
}

}  // namespace

// Builds the menu in code and links every part to its field. The parts start in the state the
// first SetButton expects, with claim button, rays and blocker hidden.
MenuVideoTemplateView& MenuVideoTemplateView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuVideoTemplateView>();
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {1000, 1600});
    view.rootContainer = content;
    eng::UiBuilder::makeRect(content, "Background", {0.5f, 0.5f}, {1000, 1600})
        .addComponent<eng::Image>()
        .raycastTarget = false;
    view._externalTitleLabel = VideoMenuLabel(content, "ExternalTitle", {0.5f, 0.95f});
    view._internalTitleLabel = VideoMenuLabel(content, "InternalTitle", {0.5f, 0.88f});
    view._prizeRefreshLabel = VideoMenuLabel(content, "PrizeRefresh", {0.5f, 0.2f});

    // The wheel: six wedges about its centre, each its icon above its amount, the art and the rays.
    eng::SceneObject& wheel = eng::UiBuilder::makeRect(content, "Wheel", {0.5f, 0.55f}, {800, 800});
    view._rotatingObject = wheel;
    // The order of building is the order in _prizeWedgesArray, whose positions are the reward
    // indices asked of the manager.
    for (int i = 0; i < Managers::RewardVideoManager::NUM_WHEEL_REWARDS; ++i) {
        eng::SceneObject& slot =
            eng::UiBuilder::makeRect(wheel, "Wedge_" + std::to_string(i), {0.5f, 0.5f}, {300, 400});
        auto& wedge = slot.addComponent<PrizeWedge>();
        eng::SceneObject& icon = eng::UiBuilder::makeRect(slot, "Icon", {0.5f, 0.5f}, {120, 120});
        // Slots share the wheel's centre, and icon and amount sit 250 and 170 above it, so turning
        // a slot moves both around the wheel.
        icon.transform().setLocalPosition({0.0f, 250.0f, 0.0f});
        wedge._rewardIcon = icon.addComponent<eng::Image>();
        wedge._amountLabel = VideoMenuLabel(slot, "Amount", {0.5f, 0.5f});
        wedge._amountLabel.get()->sceneObject().transform().setLocalPosition({0.0f, 170.0f, 0.0f});
        wedge._wedgeSprite =
            eng::UiBuilder::makeRect(slot, "Backing", {0.5f, 0.5f}, {300, 400}).addComponent<eng::Image>();
        eng::SceneObject& rays = eng::UiBuilder::makeRect(slot, "Rays", {0.5f, 0.5f}, {500, 500});
        wedge._rewardRays = rays.addComponent<eng::Image>();
        rays.setActive(false);
        view._prizeWedgesArray.emplace_back(wedge);
    }
    view._tickerTransform = eng::UiBuilder::makeRect(content, "Ticker", {0.5f, 0.82f}, {80, 120});

    eng::SceneObject& watch = eng::UiBuilder::makeRect(content, "WatchButton", {0.5f, 0.1f}, {400, 140});
    auto& watchBack = watch.addComponent<eng::Image>();
    view._watchButton = watch.addComponent<eng::Button>();
    auto& watchLook = watch.addComponent<InterfaceButton>();
    watchLook.background = watchBack;
    watchLook.icon =
        eng::UiBuilder::makeRect(watch, "Icon", {0.2f, 0.5f}, {90, 90}).addComponent<eng::Image>();
    view._watchButtonLabel = VideoMenuLabel(watch, "Label", {0.6f, 0.5f});
    watchLook.externalLabel = view._watchButtonLabel;
    view._watchButtonInterface = watchLook;
    // The watch helper gets the same button and look as the view, so both act on one object.
    view._watch.button = view._watchButton;
    view._watch.interfaceButton = view._watchButtonInterface;

    // Lies exactly over the watch button, with the same place and size; SetButton never shows
    // both.
    eng::SceneObject& claim = eng::UiBuilder::makeRect(content, "ClaimButton", {0.5f, 0.1f}, {400, 140});
    claim.addComponent<eng::Image>();
    view._claimButton = claim.addComponent<eng::Button>();
    view._claimButtonLabel = VideoMenuLabel(claim, "Label", {0.5f, 0.5f});
    claim.setActive(false);

    eng::SceneObject& close = eng::UiBuilder::makeRect(content, "CloseButton", {0.92f, 0.96f}, {100, 100});
    close.addComponent<eng::Image>();
    view._closeButton = close.addComponent<eng::Button>();
    // Beside the watch button, not under it: it spins while the button is hidden.
    eng::SceneObject& wait = eng::UiBuilder::makeRect(content, "Spinner", {0.75f, 0.1f}, {80, 80});
    view.spinner = wait.addComponent<SpinnerUI>();

    // The menu's own blocker, in front of everything but a won wedge's show.
    eng::SceneObject& shade = eng::UiBuilder::makeRect(root, "VideoBlocker", {0.5f, 0.5f}, {4000, 4000});
    view._blocker = shade.addComponent<eng::Image>();
    shade.setActive(false);

    // Comes last, so that whatever the installer reaches through the root finds all fields filled.
    // The context takes over the installer.
    auto installer = std::make_unique<Installers::MenuVideoViewInstaller>();
    installer->menuVideoView = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
