/*
 * Fills the panel's labels from the calendar manager and drives the bank button: its click, its
 * two tween effects and their reset. InitView supplies the services and connects the click; until
 * then, and again after Dispose, the service pointers are null and the methods that use them check
 * for that. Three sequences hold the running tweens, one each for the button's scale, its rotation
 * and the rays, so an effect can be restarted or stopped without touching the others.
 */
#include "platform/UI/CalendarView/MenuCalendarRewardView.h"

#include <string>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/UI/DialogManager.h"

namespace VerrinGamePlatform::UI {

namespace {

// A label that is unset or already destroyed is skipped.
void RewardViewText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

}  // namespace

void MenuCalendarRewardView::InitView(Managers::CalendarManager* calendarManager,
                                      DialogManager* dialogManager,
                                      ILocalisationProvider* localisationProvider,
                                      IAudioController* audioController) {
    _calendarManager = calendarManager;
    _dialogManager = dialogManager;
    _localisationProvider = localisationProvider;
    _audioController = audioController;
    if (eng::Button* button = BeetleBankButton.get()) {
        // Clearing first keeps a repeated InitView from stacking handlers, which would open the
        // dialog several times per click. It also removes handlers added elsewhere.
        button->onClick.clear();
        // The handler holds a reference rather than a bare pointer, so a click that arrives after
        // the view is destroyed does nothing.
        const eng::Ref<MenuCalendarRewardView> self(this);
        button->onClick += [self] {
            if (MenuCalendarRewardView* view = self.get()) view->OnOpenBeetleBankDialog();
        };
    }
}

void MenuCalendarRewardView::onDestroy() {
    Dispose();
}

// Leaves the click handler connected; a later click finds null services and gets no further than
// the log line. Calling it twice is harmless, as onDestroy may follow an earlier call.
void MenuCalendarRewardView::Dispose() {
    _calendarManager = nullptr;
    _dialogManager = nullptr;
    _localisationProvider = nullptr;
    _audioController = nullptr;
}

// Without a localisation provider the bare amount is shown, so 250 reads as "250" with no
// surrounding text.
std::string MenuCalendarRewardView::Saved(const std::string& amount) const {
    return _localisationProvider != nullptr ? _localisationProvider->GetString("SAVED", {amount}) : amount;
}

// Does nothing before InitView or after Dispose, leaving the labels as they were.
void MenuCalendarRewardView::RefreshView(bool updateSavingLabel) {
    if (_calendarManager == nullptr) return;
    if (updateSavingLabel)
        RewardViewText(BeetleBankSavingLabel, Saved(_calendarManager->GetBettleBankSavingString()));
    RewardViewText(TomorrowRewardCoins, std::to_string(_calendarManager->GetTomorrowRewardCoins()));
    RewardViewText(LoginStreakDays, _calendarManager->GetLoginStreakDaysString());
}

// Takes the number from the caller and not from the calendar manager, so a count can show values
// in between. It goes through the same text as RefreshView, which keeps the wording the same
// throughout.
void MenuCalendarRewardView::SetBeetleBankSavingsLabel(int amount) {
    RewardViewText(BeetleBankSavingLabel, Saved(std::to_string(amount)));
}

void MenuCalendarRewardView::OnOpenBeetleBankDialog() {
    if (_dialogManager != nullptr) {
        const eng::Ref<MenuCalendarRewardView> self(this);
        // The confirm can come long after the click, so both the view and its manager are checked
        // again at that moment; either may have gone while the dialog was open.
        _dialogManager->OpenBeetleBankDialog([self] {
            MenuCalendarRewardView* view = self.get();
            if (view != nullptr && view->_calendarManager != nullptr)
                view->_calendarManager->OpenBeetleBank();
        });
    }
    if (_audioController != nullptr) _audioController->PlayAudioEvent(BUTTON_AUDIO);
    eng::logInfo("MenuCalendarRewardView OnOpenBeetleBankView");
}

// Swells the button to 1.2 times its current scale and back, 0.3 seconds each way. From a scale of
// 1 that is 1, 1.2, 1 over 0.6 seconds. The play is counted only when there is a button to
// animate.
void MenuCalendarRewardView::PlayBeetlebankButtonFirstAnimation() {
    eng::Button* button = BeetleBankButton.get();
    if (button == nullptr) return;
    ++_firstAnimations;
    const eng::Ref<eng::SceneObject> target(button->sceneObject());
    const eng::Vector3 scale = button->sceneObject().transform().localScale();
    _buttonScale.kill();
    _buttonScale = eng::Sequence::create();
    _buttonScale.append(eng::Tween::scale(target, scale * 1.2f, 0.3f));
    _buttonScale.append(eng::Tween::scale(target, scale, 0.3f));
}

// Runs the rays' burst and the button's wobble side by side in separate sequences. Missing rays
// leave out the burst but not the wobble.
void MenuCalendarRewardView::PlayBeetlebankButtonSecondAnimation() {
    eng::Button* button = BeetleBankButton.get();
    if (button == nullptr) return;
    ++_secondAnimations;
    if (eng::Image* rays = BeetleBankRays.get()) {
        const eng::Ref<eng::SceneObject> raysObject(rays->sceneObject());
        const eng::Ref<eng::Graphic> raysImage(rays);
        rays->sceneObject().transform().setLocalScale({0.3f, 0.3f, 0.3f});
        _rays.kill();
        _rays = eng::Sequence::create();
        _rays.append(eng::Tween::scale(raysObject, 1.0f, 0.2f));
        // Joined, so the fade-in shares the 0.2 seconds of the growth; the fade-out is appended
        // and starts after both. The burst lasts 0.7 seconds in all.
        _rays.join(eng::Tween::fade(raysImage, 1.0f, 0.2f));
        _rays.append(eng::Tween::fade(raysImage, 0.0f, 0.5f));
    }
    // A wobble about the axis into the screen, each swing shorter than the last.
    const eng::Ref<eng::SceneObject> target(button->sceneObject());
    struct Swing {
        float degrees;
        float seconds;
        eng::Ease ease;
    };
    // The degrees add up to zero, so the button ends at the angle it started from. Negated below
    // and starting at 0, the angles reached are -10, 10, -5, 5 and 0, over 0.8 seconds. Changing
    // one swing means balancing the others.
    const Swing swings[] = {{10.0f, SECOND_ANIMATION_STEP_TIME, eng::Ease::InSine},
                            {-20.0f, 0.2f, eng::Ease::InOutSine},
                            {15.0f, 0.15f, eng::Ease::InOutSine},
                            {-10.0f, 0.1f, eng::Ease::InOutSine},
                            {5.0f, 0.1f, eng::Ease::InOutSine}};
    _buttonRotation.kill();
    _buttonRotation = eng::Sequence::create();
    // Relative steps add to the angle the previous swing left; as absolute targets these values
    // would not bring the button back to rest.
    for (const Swing& swing : swings)
        _buttonRotation.append(
            eng::Tween::rotate(target, eng::Vector3{0.0f, 0.0f, -swing.degrees}, swing.seconds)
                .setRelative()
                .setEase(swing.ease));
}

// The sequences are killed before the reset, since a tween still running would overwrite the
// restored values. A killed tween leaves its target wherever it had got to, hence the explicit
// scale, rotation and alpha.
void MenuCalendarRewardView::OnHideView() {
    _buttonScale.kill();
    _buttonRotation.kill();
    _rays.kill();
    if (eng::Button* button = BeetleBankButton.get()) {
        button->sceneObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
        button->sceneObject().transform().setLocalRotation(eng::Quaternion{});
    }
    if (eng::Image* rays = BeetleBankRays.get()) {
        rays->sceneObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
        rays->color.a = 0.0f;
    }
}

MenuCalendarRewardView& MenuCalendarRewardView::BuildPanel(eng::SceneObject& parent) {
    eng::SceneObject& panel =
        eng::UiBuilder::makeRect(parent, "RewardView", {0.5f, 0.88f}, {1000.0f, 300.0f});
    auto& view = panel.addComponent<MenuCalendarRewardView>();
    const auto label = [&panel](const char* name, eng::Vector2 anchor) {
        auto& made =
            eng::UiBuilder::makeRect(panel, name, anchor, {300.0f, 70.0f}).addComponent<eng::RichLabel>();
        made.raycastTarget = false;
        return eng::Ref<eng::RichLabel>(made);
    };
    view.TomorrowRewardCoins = label("TomorrowRewardCoins", {0.2f, 0.5f});
    view.LoginStreakDays = label("LoginStreakDays", {0.5f, 0.5f});
    eng::SceneObject& bank =
        eng::UiBuilder::makeRect(panel, "BeetleBankButton", {0.82f, 0.5f}, {200.0f, 200.0f});
    bank.addComponent<eng::Image>();
    view.BeetleBankButton = bank.addComponent<eng::Button>();
    // A child of the button, so the rays grow and turn along with it. They are larger than the
    // button, 300 against 200, and with raycasts off they take no touches around its edge.
    eng::SceneObject& rays = eng::UiBuilder::makeRect(bank, "BeetleBankRays", {0.5f, 0.5f}, {300.0f, 300.0f});
    view.BeetleBankRays = rays.addComponent<eng::Image>();
    view.BeetleBankRays->raycastTarget = false;
    // Invisible at rest, the same state OnHideView restores.
    view.BeetleBankRays->color.a = 0.0f;
    auto& saving = eng::UiBuilder::makeRect(bank, "BeetleBankSavingLabel", {0.5f, 0.1f}, {200.0f, 50.0f})
                       .addComponent<eng::RichLabel>();
    saving.raycastTarget = false;
    view.BeetleBankSavingLabel = saving;
    return view;
}

}  // namespace VerrinGamePlatform::UI
