// The scripted player's settings part, once a run after the social part: the settings home opened by the
// heads-up display's settings button, the settings view opened from it and closed back to the home by
// its close button (nothing changed, so no restart is asked), then the account menu opened by the
// home's link-account button; while the maker's account is not linked, its connect button opens the
// maker's login screen, which is closed again. What each shows is told; nothing is stored or linked.
#include <string>

#include "Gatewise/UI/LoginQuorrelView.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Toggle.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/UI/MenuConnectView.h"
#include "platform/UI/MenuSettingsSplashView.h"
#include "platform/UI/MenuSettingsView.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"

namespace Glissom::Managers {

namespace settings_play {

// Tries of a step (half a second each) before the part gives up.
constexpr int SettingsTries = 40;

template <class T>
T* Shown() {
    T* view = eng::engine().sceneDirector().findFirstActiveComponent<T>();
    return view != nullptr && view->sceneObject().activeInHierarchy() ? view : nullptr;
}

bool Visible(const eng::Ref<eng::Button>& button) {
    const eng::Button* held = button.get();
    return held != nullptr && held->sceneObject().activeInHierarchy();
}

}  // namespace settings_play

bool ScriptedPlayer::PlaySettings() {
    using namespace VerrinGamePlatform::UI;
    using settings_play::Shown;
    if (_settingsStep == SettingsStep::Done) return false;
    const double now = eng::engine().time().time;
    if (now < _settingsNextAt) return true;
    _settingsNextAt = now + StepSeconds;
    auto* layer = eng::engine().sceneDirector().findFirstActiveComponent<StaticInterfaceLayer>();
    if (layer == nullptr) return false;
    const auto finish = [this, layer](const std::string& line) {
        Say(line);
        layer->OpenBottomButtons();
        _settingsStep = SettingsStep::Done;
        return true;
    };
    const auto waited = [this, &finish](const std::string& what) {
        if (++_settingsTries > settings_play::SettingsTries) return finish("Settings: could not " + what);
        // A tap that did not land (something over the button) is followed by a press now and then.
        if (_settingsTries % 4 == 0)
            if (eng::Button* pressed = _settingsPressed.get();
                pressed != nullptr && pressed->isInteractable())
                pressed->invoke();
        return true;
    };
    const auto next = [this](SettingsStep step) {
        _settingsStep = step;
        _settingsTries = 0;
        return true;
    };
    const auto press = [this](eng::Button& button) {
        _settingsPressed = button;
        if (!TapButton(button.sceneObject())) button.invoke();
    };
    const bool settled = !layer->ChangingLayer() && layer->DialogCount() == 0;
    switch (_settingsStep) {
        case SettingsStep::Idle: {
            if (!layer->NoMenuShowing() || !settled) return ++_settingsTries <= settings_play::SettingsTries;
            auto* hud = eng::engine().sceneDirector().findFirstActiveComponent<TopLeftButtonsLayerTemplate>();
            if (hud == nullptr || !hud->SettingsIcon) {
                _settingsStep = SettingsStep::Done;
                return false;
            }
            press(*hud->SettingsIcon.get());
            return next(SettingsStep::Home);
        }
        case SettingsStep::Home: {
            auto* home = Shown<MenuSettingsSplashView>();
            if (home == nullptr || !settled) return waited("open the settings home");
            Say(std::string("Settings: the home shows ") +
                (settings_play::Visible(home->debugButton) ? "a debug button" : "no debug button") + " and " +
                (settings_play::Visible(home->linkAccountButton) ? "the link-account button"
                                                                 : "no link-account button"));
            press(*home->settingsButton.get());
            return next(SettingsStep::View);
        }
        case SettingsStep::View: {
            auto* view = Shown<MenuSettingsView>();
            if (view == nullptr || !settled || view->Loading()) return waited("open the settings view");
            Say("Settings: the view shows music at " + view->musicPercentLabel->text + " and " +
                std::to_string(view->LanguageNames().size()) + " language(s)");
            press(*view->closeButton.get());
            return next(SettingsStep::HomeAgain);
        }
        case SettingsStep::HomeAgain: {
            auto* home = Shown<MenuSettingsSplashView>();
            if (home == nullptr || !settled) return waited("go back to the settings home");
            if (!settings_play::Visible(home->linkAccountButton) ||
                !home->linkAccountButton->isInteractable())
                return finish("Settings: the account menu is not offered now");
            press(*home->linkAccountButton.get());
            return next(SettingsStep::Account);
        }
        case SettingsStep::Account: {
            auto* account = Shown<MenuConnectView>();
            if (account == nullptr || !settled) return waited("open the account menu");
            if (account->QuorrelToggle && account->QuorrelToggle->isOn())
                return finish("Account: the maker's account is linked already");
            if (!settings_play::Visible(account->_connectButton)) return waited("see the accounts");
            press(*account->_connectButton.get());
            return next(SettingsStep::Login);
        }
        case SettingsStep::Login: {
            auto* login = Shown<Gatewise::UI::LoginQuorrelView>();
            if (login == nullptr || !settled) return waited("open the maker's login screen");
            Say("Account: the maker's login screen opened from the account menu");
            _settingsPressed = nullptr;
            login->HandleOnCloseButtonClicked();
            return next(SettingsStep::Back);
        }
        case SettingsStep::Back:
            if (Shown<Gatewise::UI::LoginQuorrelView>() != nullptr || Shown<MenuConnectView>() == nullptr ||
                !settled)
                return waited("close the maker's login screen");
            return finish("Account: the login screen closed back to the account menu; nothing was linked");
        case SettingsStep::Done:
            break;
    }
    return false;
}

}  // namespace Glissom::Managers
