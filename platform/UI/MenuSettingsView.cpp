/*
 * Moves values between the settings controls and the stores behind them, and builds the scene that
 * holds those controls. BuildScene creates the controls, binds their handlers and runs the
 * installer last; Init keeps the service pointers, and onStart copies the stored values into the
 * controls without raising their change events. From then on volume, switch, orientation and
 * effects changes are written as they happen, while the cancel time waits for onDisable. The
 * _restarting flag ties the logout and language paths to onDisable, which reads it to leave out
 * the restart offer. Services and controls may be null, so the code tests them before use.
 */
#include "platform/UI/MenuSettingsView.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "Groundwell/Configuration/FoundationConfiguration.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/GlobalEventType.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "Groundwell/Localisation/LocalisationConfiguration.h"
#include "audio/IAudioController.h"
#include "audio/PlayerAudioConfig.h"
#include "engine/Input/Input.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/SystemLanguage.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Culture.h"
#include "engine/Text/Format.h"
#include "engine/UI/Button.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/VerrinLocalSettingsData.h"
#include "platform/Enumerations/QuorrelGame.h"
#include "platform/Installers/Menus/MenuSettingsViewInstaller.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::UI {

using Quorrel::Groundwell::Core::Events::GlobalEventType;

namespace settings_view {

// An empty reference is passed over, so SetOnlineControls can run through its whole list even when
// a scene lacks some of the buttons.
void SetInteractable(const eng::Ref<eng::Button>& button, bool interactable) {
    if (eng::Button* held = button.get()) held->interactable = interactable;
}

// Rounds to the nearest whole percent instead of cutting off: 0.456 becomes 45.6 and shows as
// "46%", where a plain cast would give "45%".
std::string WholePercent(float value) {
    return std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%";
}

// The games whose language list shows each language by its localised name.
bool ShowsLocalisedLanguageNames() {
    using Enumerations::QuorrelGame;
    // The game is a compile-time constant, so the answer is the same for the whole run and the
    // keys of languageNames keep one form.
    constexpr QuorrelGame game = Constants::VerrinConstants::GAME_TYPE;
    return game == QuorrelGame::Glissom || game == QuorrelGame::Plumaro || game == QuorrelGame::Wyrmfell ||
           game == QuorrelGame::Nocterra;
}

}  // namespace settings_view

// Only stores the pointers, any of which may be null, and sets the state that depends on them.
// Filling the controls is left to onStart.
void MenuSettingsView::Init(IAudioController* audioController, FoundationUserData* foundationUserData,
                            PlayerAudioConfig* playerAudioConfig,
                            FoundationConfiguration* foundationConfiguration,
                            ILocalisationProvider* localisationProvider, ZendeskManager* zendeskManager,
                            StaticInterfaceLayer* staticInterfaceLayer, DialogManager* dialogManager,
                            EventBus* eventBus, Stagehold::IPlatformServer* platformServer,
                            Data::VerrinLocalSettingsData* localSettingsData,
                            LocalisationConfiguration* localisationConfiguration,
                            Managers::OrientationHandler* orientationHandler) {
    _audioController = audioController;
    _foundationUserData = foundationUserData;
    _playerAudioConfig = playerAudioConfig;
    _foundationConfiguration = foundationConfiguration;
    _localisationProvider = localisationProvider;
    _zendeskManager = zendeskManager;
    _staticInterfaceLayer = staticInterfaceLayer;
    _dialogManager = dialogManager;
    _eventBus = eventBus;
    _platformServer = platformServer;
    _localSettingsData = localSettingsData;
    _localisationConfiguration = localisationConfiguration;
    _orientationHandler = orientationHandler;
    // The view was enabled before its services came: the level it opened with is read now.
    onEnableEffectsSliderSetting = QualityLevel();
    // Sets the starting state of the server buttons. Later changes come through GoOnline and
    // GoOffline, which need the subscription made in onStart. Without a platform server the
    // buttons are turned off.
    SetOnlineControls(_platformServer != nullptr && _platformServer->IsDeviceConnectedToANetwork() &&
                      _platformServer->IsOnline());
    LoadOffScreen();
}

// Gives -1 when there are no local settings, the same number that stands for an unset level. Both
// reads compared in onDisable are then -1, so a view without settings never offers a restart.
int MenuSettingsView::QualityLevel() const {
    return _localSettingsData != nullptr ? _localSettingsData->QualityLevel.Value() : -1;
}

// Without a localisation provider the key itself is the text, so the label for "EGGS" reads "EGGS"
// and not blank.
std::string MenuSettingsView::Text(const std::string& key) const {
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key;
}

void MenuSettingsView::SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* held = label.get()) held->text = text;
}

// Each enabling takes a new starting level, so onDisable compares with the level of this opening
// and not of an earlier one. Before Init has run the result is -1, which is why Init reads the
// level again.
void MenuSettingsView::onEnable() {
    BasicView::onEnable();
    onEnableEffectsSliderSetting = QualityLevel();
}

void MenuSettingsView::onStart() {
    BasicView::onStart();
    // The flag keeps the subscription single and tells Dispose that there is one to leave.
    if (_platformServer != nullptr && !_subscribed) {
        _platformServer->Subscribe(this);
        _subscribed = true;
    }
    // The stored volumes go in without notice, so loading does not write them straight back
    // through the change handlers.
    if (_playerAudioConfig != nullptr) {
        if (eng::Slider* slider = MusicSlider.get())
            slider->setValueWithoutNotify(_playerAudioConfig->MusicVolume.Value());
        if (eng::Slider* slider = AmbienceSlider.get())
            slider->setValueWithoutNotify(_playerAudioConfig->AmbienceVolume.Value());
        if (eng::Slider* slider = SfxSlider.get())
            slider->setValueWithoutNotify(_playerAudioConfig->SFXVolume.Value());
    }
    // The silent set above skips the handlers that normally write these labels, so they are
    // written here. They read the slider and not the configuration, so the text matches the
    // control even when no audio configuration was given.
    if (eng::Slider* slider = MusicSlider.get())
        SetText(musicPercentLabel, settings_view::WholePercent(slider->value()));
    if (eng::Slider* slider = AmbienceSlider.get())
        SetText(ambiencePercentLabel, settings_view::WholePercent(slider->value()));
    if (eng::Slider* slider = SfxSlider.get())
        SetText(soundEffectsPercentLabel, settings_view::WholePercent(slider->value()));
    // Without user data the slider keeps the value it was built with. The labels are refreshed by
    // hand afterwards because the silent set does not reach OnCancelSliderChanged.
    if (eng::Slider* slider = CancelSlider.get(); slider != nullptr && _foundationUserData != nullptr)
        slider->setValueWithoutNotify(_foundationUserData->CancelSeconds.Value());
    RefreshCancelLabels();

    SetText(eggsLabel, Text("EGGS"));
    SetText(flowersLabel, Text("FLOWERS"));
    SetText(mothsLabel, Text("CORE_ENTITIES"));
    SetText(sproutsLabel, Text("SPROUTS_TOGGLE"));
    SetText(NotificationsSettingsLabel, Text("NOTIFICATIONS_SETTINGS"));
    SetText(NotificationsDescLabel, Text("NOTIFICATIONS_DESC"));
    SetText(langLabel, Text("LANGUAGE"));
    SetText(landscapeModeLabel, Text("LANDSCAPE_MODE_TOGGLE"));
    SetText(hcSpendProtectionLabel, Text("HC_SPEND_PROTECTION_TOGGLE"));

    // The pairing of switch and setting here must match the one in ToggleChanged: mothsToggle, for
    // example, goes with CoreNotif in both. If only one side changed, a switch would load from one
    // setting and store to another.
    if (Data::VerrinLocalSettingsData* settings = _localSettingsData) {
        const auto set = [](const eng::Ref<eng::Toggle>& toggle, bool on) {
            if (eng::Toggle* held = toggle.get()) held->setIsOnWithoutNotify(on);
        };
        set(eggsToggle, settings->EggNotif.Value());
        set(mothsToggle, settings->CoreNotif.Value());
        set(flowersToggle, settings->FlowerNotif.Value());
        set(sproutsToggle, settings->SproutsNotif.Value());
        set(landscapeModeToggle,
            settings->OrientationSetting.Value() == Managers::OrientationHandler::LandscapeAllowed);
        set(hcSpendProtectionToggle, settings->HCSpendProtection.Value());
        // Only shown: an unset level (-1) stays unset until the player moves the slider.
        const int level = settings->QualityLevel.Value();
        if (eng::Slider* slider = EffectsSlider.get())
            slider->setValueWithoutNotify(static_cast<float>(level));
        // The check guards the array of four keys. Level 2 shows the text for "MED"; an unset -1
        // would index before the array, so the label is left as it is.
        if (level >= 0 && level < 4) SetText(effectsSliderLabel, Text(EffectsLabelKeys[level]));
    }

    FillLanguages();
    const bool localisation =
        _localisationConfiguration != nullptr && _localisationConfiguration->EnableLocalisation;
    if (eng::Button* button = langButton.get()) button->sceneObject().setActive(localisation);
    if (eng::RichLabel* label = langLabel.get()) label->sceneObject().setActive(localisation);
    // Cleared last, once all switches hold their stored states. Until then ToggleChanged ignores
    // events, since it stores all four switches together and would overwrite settings with states
    // not yet loaded.
    loading = false;
}

// Builds the map from shown text to language name, then the dropdown from that map. The map is
// filled even when there is no dropdown, as LanguageNames also hands it out. Without a provider it
// stays empty.
void MenuSettingsView::FillLanguages() {
    languageNames.clear();
    if (_localisationProvider == nullptr) return;
    for (eng::SystemLanguage language : _localisationProvider->AvailableLanguages()) {
        const std::string name(eng::systemLanguageName(language));
        // A later language with the same shown text replaces the earlier one.
        languageNames[settings_view::ShowsLocalisedLanguageNames() ? Text(name) : name] = name;
    }
    eng::Dropdown* dropdown = langDropdown.get();
    if (dropdown == nullptr) return;
    std::vector<std::string> options;
    int selected = 0;
    const std::string chosen =
        _foundationUserData != nullptr
            ? std::string(eng::systemLanguageName(_foundationUserData->UserSelectedLanguage))
            : std::string();
    bool found = false;
    // The map is sorted by its keys, so the options come in the order of the shown text and not
    // the provider's. The index is the number of options already added: with "Deutsch", "English"
    // and "Polski" shown and English chosen, one option precedes the match and selected is 1. With
    // no match the first entry stays selected.
    for (const auto& [shown, name] : languageNames) {
        if (!found && name == chosen) {
            selected = static_cast<int>(options.size());
            found = true;
        }
        options.push_back(shown);
    }
    // The options go in before the value, because the index refers to the new list.
    dropdown->setOptions(std::move(options));
    dropdown->setValueWithoutNotify(selected);
}

// Compares the present level with the one read at opening. Opened at 1 and left at 3, the settings
// are saved and the restart is offered; moved to 3 and back to 1, neither happens.
void MenuSettingsView::onDisable() {
    BasicView::onDisable();
    if (_localSettingsData != nullptr && QualityLevel() != onEnableEffectsSliderSetting && !_restarting) {
        _localSettingsData->SaveState(true);
        if (_dialogManager != nullptr) {
            // The callback takes the bus by itself and not through this view, because the player
            // may answer the dialog after the view is gone.
            EventBus* bus = _eventBus;
            // The bus is project-wide and outlives every game scene.
            _dialogManager->OpenRestartDialog(
                [bus] {
                    if (bus != nullptr) bus->FireEvent(GlobalEventType::RestartWithoutLogout);
                },
                Text("RESTART_REQUIRED"));
        }
    }
    // The only place where the cancel time is stored: dragging the slider changes nothing but the
    // labels. This part does not depend on the effects level or on a pending restart.
    if (_foundationUserData != nullptr) {
        if (eng::Slider* slider = CancelSlider.get())
            _foundationUserData->CancelSeconds.SetValue(slider->value());
        _foundationUserData->SaveState(true);
    }
}

void MenuSettingsView::onDestroy() {
    Dispose();
    BasicView::onDestroy();
}

// Unsubscribes while the server pointer is still there, then drops it. A second call finds the
// flag and the pointer cleared and does nothing more, so both the container and onDestroy may call
// it. The local settings and user data are kept, so an onDisable that comes later can still save,
// though without a dialog.
void MenuSettingsView::Dispose() {
    if (_subscribed && _platformServer != nullptr) _platformServer->Unsubscribe(this);
    _subscribed = false;
    _platformServer = nullptr;
    _dialogManager = nullptr;
    _staticInterfaceLayer = nullptr;
    _zendeskManager = nullptr;
}

// Covers only the five buttons that need the server. The personal-information, notification, help
// and close buttons keep their state when the connection goes.
void MenuSettingsView::SetOnlineControls(bool online) {
    for (const auto* button :
         {&logoutButton, &eraseButton, &managePrivacyButton, &termsButton, &policyButton})
        settings_view::SetInteractable(*button, online);
}

void MenuSettingsView::PlayButtonSound() {
    if (_audioController != nullptr)
        _audioController->PlayAudioEvents({"GUI/Button_Activate", "GUI/Menu_Open"});
}

void MenuSettingsView::OnMusicValueChanged(float value) {
    SetText(musicPercentLabel, settings_view::WholePercent(value));
    if (_playerAudioConfig != nullptr) _playerAudioConfig->MusicVolume.SetValue(value);
}

void MenuSettingsView::OnAmbienceValueChanged(float value) {
    SetText(ambiencePercentLabel, settings_view::WholePercent(value));
    if (_playerAudioConfig != nullptr) _playerAudioConfig->AmbienceVolume.SetValue(value);
}

void MenuSettingsView::OnSfxValueChanged(float value) {
    SetText(soundEffectsPercentLabel, settings_view::WholePercent(value));
    if (_playerAudioConfig != nullptr) _playerAudioConfig->SFXVolume.SetValue(value);
}

void MenuSettingsView::OnCancelSliderChanged(float) {
    RefreshCancelLabels();
}

// Zero means off: the text for "OFF" then goes into the "CANCEL_TIME" string as its argument,
// while any other value passes an empty one. Without a provider, zero gives "CANCEL_TIME OFF".
void MenuSettingsView::RefreshCancelLabels() {
    eng::Slider* slider = CancelSlider.get();
    const float value = slider != nullptr ? slider->value() : 0.0f;
    const std::string off = value == 0.0f ? Text("OFF") : std::string();
    SetText(cancelLabel, _localisationProvider != nullptr
                             ? _localisationProvider->GetString("CANCEL_TIME", {off})
                             : "CANCEL_TIME " + off);
    // The seconds are written only while their label's object is active. The invariant culture
    // keeps the number's form the same whatever the device's language; only the unit text is
    // localised.
    if (eng::RichLabel* seconds = cancelSecondsLabel.get();
        seconds != nullptr && seconds->sceneObject().activeSelf())
        seconds->text = eng::toString(value, "", eng::Culture::invariant()) + Text("S");
}

// The slider moves in whole steps from 0 to 3, so the cast loses nothing. The level is stored at
// once, which is what lets onDisable see that it differs from the opening level.
void MenuSettingsView::OnEffectsSliderChanged(float value) {
    const int level = static_cast<int>(value);
    if (_localSettingsData != nullptr) _localSettingsData->QualityLevel.SetValue(level);
    if (level >= 0 && level < 4) SetText(effectsSliderLabel, Text(EffectsLabelKeys[level]));
}

// One handler serves the four notification switches. It ignores its argument, which does not say
// which switch moved, and stores the state of all four. A missing switch counts as off.
void MenuSettingsView::ToggleChanged(bool) {
    if (loading || _localSettingsData == nullptr) return;
    const auto on = [](const eng::Ref<eng::Toggle>& toggle) {
        const eng::Toggle* held = toggle.get();
        return held != nullptr && held->isOn();
    };
    _localSettingsData->EggNotif.SetValue(on(eggsToggle));
    _localSettingsData->CoreNotif.SetValue(on(mothsToggle));
    _localSettingsData->FlowerNotif.SetValue(on(flowersToggle));
    _localSettingsData->SproutsNotif.SetValue(on(sproutsToggle));
}

// The setting is written before the orientation is applied, as the apply call carries no value of
// its own.
void MenuSettingsView::OrientationToggleChanged(bool value) {
    if (_localSettingsData != nullptr)
        _localSettingsData->OrientationSetting.SetValue(value ? Managers::OrientationHandler::LandscapeAllowed
                                                              : Managers::OrientationHandler::PortraitOnly);
    if (Managers::OrientationHandler* orientation = Orientation()) orientation->ApplyOrientationByFormFactor();
}

void MenuSettingsView::HCSpendProtectionToggleChanged(bool value) {
    if (_localSettingsData != nullptr) _localSettingsData->HCSpendProtection.SetValue(value);
}

// A search result is not kept, so an owner that goes away with its scene is never held here; the
// next call searches again. The result may be null.
Managers::OrientationHandler* MenuSettingsView::Orientation() const {
    if (_orientationHandler != nullptr) return _orientationHandler;
    return eng::engine().sceneDirector().findFirstActiveComponent<Managers::OrientationHandler>();
}

void MenuSettingsView::OnLanguageButtonPressed() {
    _restarting = true;
    eng::Dropdown* dropdown = langDropdown.get();
    if (dropdown == nullptr || _localisationProvider == nullptr) return;
    // Goes from the shown text back to the language name, then to the provider's value with that
    // name. A selection that is not in the map ends here with no switch and no restart.
    const auto shown = languageNames.find(dropdown->selectedText());
    if (shown == languageNames.end()) return;
    for (eng::SystemLanguage language : _localisationProvider->AvailableLanguages()) {
        if (eng::systemLanguageName(language) != shown->second) continue;
        // The task is not awaited: the restart event is fired right after it has been started. The
        // return then ends the search, so one press fires one event at most.
        Quorrel::Awaiting::Forget(
            startTask(_localisationProvider->UpdateCurrentLanguage(language, destroyToken())));
        eng::logInfo("switch lanaguage to [" + shown->second + "]");
        if (_eventBus != nullptr) _eventBus->FireEvent(GlobalEventType::RestartWithoutLogout);
        return;
    }
}

void MenuSettingsView::OnPrivacyPolicyPressed() {
    if (_foundationConfiguration != nullptr)
        eng::engine().application().openUrl(_foundationConfiguration->PrivacyPolicyURL);
}

void MenuSettingsView::OnTermsPressed() {
    if (_foundationConfiguration != nullptr)
        eng::engine().application().openUrl(_foundationConfiguration->TermsOfService);
}

void MenuSettingsView::OnPersonalInformationPressed() {
    eng::engine().application().openUrl(
        std::string(Constants::VerrinConstants::doNotSellOrShareInformationURL));
}

void MenuSettingsView::OnNotificationsSettingsPressed() {
    // On desktop the press is only logged, and no system page is opened.
    if (eng::input().isDesktop()) {
        eng::logInfo("#MenuSettingsView OpenNotificationSettings");
        return;
    }
    eng::engine().application().openNotificationSettings();
}

void MenuSettingsView::OnLogoutButtonPressed() {
    PlayButtonSound();
    if (_dialogManager == nullptr) return;
    // The dialog may be answered after this view is destroyed, so the callback holds a reference
    // and tests it instead of using a raw this.
    const eng::Ref<MenuSettingsView> self(this);
    _dialogManager->OpenLogoutDialog([self] {
        MenuSettingsView* view = self.get();
        if (view == nullptr) return;
        // Set only once the logout is confirmed, and before the event, so that a disabling caused
        // by the restart does not open the restart dialog as well. A cancelled logout leaves the
        // normal offer in place.
        view->_restarting = true;
        if (view->_eventBus != nullptr) view->_eventBus->FireEvent(GlobalEventType::RestartWithLogout);
    });
}

void MenuSettingsView::OnEraseDataPressed() {
    PlayButtonSound();
    if (_dialogManager != nullptr) _dialogManager->OpenEraseDataDialog();
}

void MenuSettingsView::OnManagePrivacyPressed() {
    PlayButtonSound();
    if (_dialogManager != nullptr) _dialogManager->OpenManagePrivacyDialog();
}

void MenuSettingsView::OnInfoButtonPressed() {
    PlayButtonSound();
    if (_zendeskManager != nullptr) _zendeskManager->OpenArticleByKey("section-Settings");
}

// Leaving the view opens the settings home again, with three empty arguments.
void MenuSettingsView::OnCloseButtonPressed() {
    PlayButtonSound();
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenSettingsSplashscreen({}, {}, {});
}

MenuSettingsView& MenuSettingsView::BuildScene(eng::Scene& scene) {
    using eng::UiBuilder;
    eng::SceneObject& root = UiBuilder::makeRoot(scene, SceneName);
    // The view is added before any control because every handler below is bound to it.
    auto& view = root.addComponent<MenuSettingsView>();
    eng::SceneObject& content = UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {1000, 1700});
    view.rootContainer = content;

    float y = 0.95f;
    // Hands out rows from the top down, 0.035 apart, so the order of the calls below is the order
    // on screen. The music slider takes 0.95 and the close button, the 25th row, 0.11; three more
    // rows would still stay above zero.
    const auto next = [&y] {
        const float at = y;
        y -= 0.035f;
        return at;
    };
    const auto label = [&content](const char* name, float at) {
        return eng::Ref<eng::RichLabel>(UiBuilder::makeRichLabel(content, name, {0.3f, at}, {500, 60}));
    };
    // Makes a slider and its value label on one row, which is why the row is taken once and used
    // twice. The label comes back through the reference parameter.
    const auto slider = [&](const char* name, float low, float high, bool whole,
                            void (MenuSettingsView::*changed)(float), eng::Ref<eng::RichLabel>& valueLabel,
                            const char* labelName) {
        const float at = next();
        eng::SceneObject& object = UiBuilder::makeRect(content, name, {0.6f, at}, {400, 50});
        auto& made = object.addComponent<eng::Slider>();
        // Range and step are set before the handler is bound, so a value change they cause does
        // not reach the view.
        made.setMinValue(low);
        made.setMaxValue(high);
        made.setWholeNumbers(whole);
        made.onValueChanged.add(eng::bind(&view, changed));
        valueLabel = UiBuilder::makeRichLabel(content, labelName, {0.9f, at}, {150, 60});
        return eng::Ref<eng::Slider>(made);
    };
    view.MusicSlider = slider("MusicSlider", 0, 1, false, &MenuSettingsView::OnMusicValueChanged,
                              view.musicPercentLabel, "MusicPercent");
    view.AmbienceSlider = slider("AmbienceSlider", 0, 1, false, &MenuSettingsView::OnAmbienceValueChanged,
                                 view.ambiencePercentLabel, "AmbiencePercent");
    view.SfxSlider = slider("SfxSlider", 0, 1, false, &MenuSettingsView::OnSfxValueChanged,
                            view.soundEffectsPercentLabel, "SfxPercent");
    view.CancelSlider = slider("CancelSlider", 0, 5, false, &MenuSettingsView::OnCancelSliderChanged,
                               view.cancelSecondsLabel, "CancelSeconds");
    view.cancelLabel = label("CancelLabel", next());
    // The range 0 to 3 in whole steps matches the four entries of EffectsLabelKeys; a further
    // level needs a key there and a wider bound in the two label checks.
    view.EffectsSlider = slider("EffectsSlider", 0, 3, true, &MenuSettingsView::OnEffectsSliderChanged,
                                view.effectsSliderLabel, "EffectsLabel");

    view.NotificationsSettingsLabel = label("NotificationsSettingsLabel", next());
    view.NotificationsDescLabel = label("NotificationsDescLabel", next());
    // Works like the slider helper: switch and label share one row, and the label is returned
    // through the parameter.
    const auto toggle = [&](const char* name, void (MenuSettingsView::*changed)(bool),
                            eng::Ref<eng::RichLabel>& text, const char* labelName) {
        const float at = next();
        eng::SceneObject& object = UiBuilder::makeRect(content, name, {0.8f, at}, {100, 60});
        auto& made = object.addComponent<eng::Toggle>();
        made.onValueChanged.add(eng::bind(&view, changed));
        text = label(labelName, at);
        return eng::Ref<eng::Toggle>(made);
    };
    view.eggsToggle = toggle("EggsToggle", &MenuSettingsView::ToggleChanged, view.eggsLabel, "EggsLabel");
    view.mothsToggle = toggle("MothsToggle", &MenuSettingsView::ToggleChanged, view.mothsLabel, "MothsLabel");
    view.flowersToggle =
        toggle("FlowersToggle", &MenuSettingsView::ToggleChanged, view.flowersLabel, "FlowersLabel");
    view.sproutsToggle =
        toggle("SproutsToggle", &MenuSettingsView::ToggleChanged, view.sproutsLabel, "SproutsLabel");
    view.landscapeModeToggle = toggle("LandscapeModeToggle", &MenuSettingsView::OrientationToggleChanged,
                                      view.landscapeModeLabel, "LandscapeModeLabel");
    view.hcSpendProtectionToggle =
        toggle("HCSpendProtectionToggle", &MenuSettingsView::HCSpendProtectionToggleChanged,
               view.hcSpendProtectionLabel, "HCSpendProtectionLabel");

    // The row is kept in a variable because the label and the dropdown both sit on it.
    const float languageAt = next();
    view.langLabel = label("LanguageLabel", languageAt);
    view.langDropdown = UiBuilder::makeRect(content, "LanguageDropdown", {0.6f, languageAt}, {300, 60})
                            .addComponent<eng::Dropdown>();
    const auto button = [&](const char* name, void (MenuSettingsView::*press)()) {
        eng::SceneObject& object = UiBuilder::makeRect(content, name, {0.5f, next()}, {500, 60});
        object.addComponent<eng::Image>();
        auto& made = object.addComponent<eng::Button>();
        made.onClick.add(eng::bind(&view, press));
        return eng::Ref<eng::Button>(made);
    };
    view.langButton = button("LanguageButton", &MenuSettingsView::OnLanguageButtonPressed);
    view.policyButton = button("PolicyButton", &MenuSettingsView::OnPrivacyPolicyPressed);
    view.termsButton = button("TermsButton", &MenuSettingsView::OnTermsPressed);
    view.personalInformationButton =
        button("PersonalInformationButton", &MenuSettingsView::OnPersonalInformationPressed);
    view.notificationSettingsButton =
        button("NotificationSettingsButton", &MenuSettingsView::OnNotificationsSettingsPressed);
    view.logoutButton = button("LogoutButton", &MenuSettingsView::OnLogoutButtonPressed);
    view.eraseButton = button("EraseButton", &MenuSettingsView::OnEraseDataPressed);
    view.managePrivacyButton = button("ManagePrivacyButton", &MenuSettingsView::OnManagePrivacyPressed);
    view.infoButton = button("InfoButton", &MenuSettingsView::OnInfoButtonPressed);
    view.closeButton = button("CloseButton", &MenuSettingsView::OnCloseButtonPressed);

    // Comes after every control is in place. Init sets the server buttons through
    // SetOnlineControls, which silently passes over a button that does not exist yet.
    auto installer = std::make_unique<Installers::MenuSettingsViewInstaller>();
    installer->view = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
