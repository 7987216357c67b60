#pragma once
// The settings view (menu key "SETTINGS", scene "MenuSettings"): the music, ambience and sound-effect
// volumes, the spend-protection cancel time, the graphics effects level, the four local-notification
// switches, landscape mode, hard-currency spend protection, the language, the privacy, terms and
// personal-information pages, the system's notification settings, logout, data erasure, privacy
// management and a help article. It keeps no data of its own: each control reads and writes the
// foundation's user data, the player's audio configuration or the device's local settings.
//
// A changed effects level needs a restart: closing the view with a level other than the one it opened
// with saves the local settings at once and offers the restart, unless a restart is already on its way
// (a language switch or a confirmed logout). Closing always stores the cancel time and saves it at
// once. The logout, erase, privacy, terms and policy buttons need the server: usable only while the
// device has a network and the platform server is online.
//
// The interface root writes the player id and build labels when it opens the view. BuildScene makes
// the scene by code; every service is optional. The language switch is this view's task, ended with
// it. Main thread only.
#include <map>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform/UI/BasicView.h"

namespace eng {
class Button;
class Dropdown;
class RichLabel;
class Scene;
class SceneObject;
class Slider;
class Toggle;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
class PlayerAudioConfig;
}  // namespace Quorrel::Audio
namespace Quorrel::Groundwell::Configuration {
class FoundationConfiguration;
}
namespace Quorrel::Groundwell::Core::Events {
class EventBus;
}
namespace Quorrel::Groundwell::Data {
class FoundationUserData;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
class LocalisationConfiguration;
}  // namespace Quorrel::Groundwell::Localisation
namespace Quorrel::Zendesk {
class ZendeskManager;
}
namespace Stagehold {
class IPlatformServer;
}
namespace VerrinGamePlatform::Data {
class VerrinLocalSettingsData;
}
namespace VerrinGamePlatform::Managers {
class OrientationHandler;
}

namespace VerrinGamePlatform::UI {

class DialogManager;
class StaticInterfaceLayer;

class MenuSettingsView : public BasicView, public Stagehold::IOfflineSubscribable {
public:
    static constexpr const char* SceneName = "MenuSettings";
    using IAudioController = Quorrel::Audio::IAudioController;
    using PlayerAudioConfig = Quorrel::Audio::PlayerAudioConfig;
    using FoundationConfiguration = Quorrel::Groundwell::Configuration::FoundationConfiguration;
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using FoundationUserData = Quorrel::Groundwell::Data::FoundationUserData;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using LocalisationConfiguration = Quorrel::Groundwell::Localisation::LocalisationConfiguration;
    using ZendeskManager = Quorrel::Zendesk::ZendeskManager;

    // The effects level's label keys, from 0.
    static constexpr const char* EffectsLabelKeys[] = {"OFF", "LOW", "MED", "HIGH"};

    eng::Ref<eng::Slider> MusicSlider, AmbienceSlider, SfxSlider, CancelSlider, EffectsSlider;
    eng::Ref<eng::RichLabel> musicPercentLabel, ambiencePercentLabel, soundEffectsPercentLabel, cancelLabel,
        cancelSecondsLabel, effectsSliderLabel;
    // The last two may be absent from a scene.
    eng::Ref<eng::Toggle> eggsToggle, mothsToggle, flowersToggle, sproutsToggle, landscapeModeToggle,
        hcSpendProtectionToggle;
    eng::Ref<eng::RichLabel> eggsLabel, mothsLabel, flowersLabel, sproutsLabel, landscapeModeLabel,
        hcSpendProtectionLabel;
    eng::Ref<eng::RichLabel> NotificationsSettingsLabel, NotificationsDescLabel;
    eng::Ref<eng::Dropdown> langDropdown;
    eng::Ref<eng::Button> langButton;
    eng::Ref<eng::RichLabel> langLabel;
    eng::Ref<eng::Button> logoutButton, eraseButton, managePrivacyButton, termsButton, policyButton;
    eng::Ref<eng::Button> personalInformationButton, notificationSettingsButton, infoButton, closeButton;

    // Written by the interface root when it opens the view.
    std::string userIdLabel;
    std::string buildLabel;

    using Inject =
        eng::Deps<eng::Optional<IAudioController>, eng::Optional<FoundationUserData>,
                  eng::Optional<PlayerAudioConfig>, eng::Optional<FoundationConfiguration>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<ZendeskManager>,
                  eng::Optional<StaticInterfaceLayer>, eng::Optional<DialogManager>, eng::Optional<EventBus>,
                  eng::Optional<Stagehold::IPlatformServer>, eng::Optional<Data::VerrinLocalSettingsData>,
                  eng::Optional<LocalisationConfiguration>>;
    void Init(IAudioController* audioController, FoundationUserData* foundationUserData,
              PlayerAudioConfig* playerAudioConfig, FoundationConfiguration* foundationConfiguration,
              ILocalisationProvider* localisationProvider, ZendeskManager* zendeskManager,
              StaticInterfaceLayer* staticInterfaceLayer, DialogManager* dialogManager, EventBus* eventBus,
              Stagehold::IPlatformServer* platformServer, Data::VerrinLocalSettingsData* localSettingsData,
              LocalisationConfiguration* localisationConfiguration,
              Managers::OrientationHandler* orientationHandler = nullptr);

    void OnMusicValueChanged(float value);
    void OnAmbienceValueChanged(float value);
    void OnSfxValueChanged(float value);
    void OnCancelSliderChanged(float value);
    void OnEffectsSliderChanged(float value);
    void ToggleChanged(bool value);
    void OrientationToggleChanged(bool value);
    void HCSpendProtectionToggleChanged(bool value);
    void OnLanguageButtonPressed();
    void OnPrivacyPolicyPressed();
    void OnTermsPressed();
    void OnPersonalInformationPressed();
    void OnNotificationsSettingsPressed();
    void OnLogoutButtonPressed();
    void OnEraseDataPressed();
    void OnManagePrivacyPressed();
    void OnInfoButtonPressed();
    void OnCloseButtonPressed();

    void GoOnline() override { SetOnlineControls(true); }
    void GoOffline() override { SetOnlineControls(false); }
    // Leaves the server's notices and lets go of the services that may go first (the container calls it
    // at its teardown).
    void Dispose();
    // The game scene's orientation owner is a scene object that a scene may lack: found when the toggle
    // needs it, unless one was given.
    Managers::OrientationHandler* Orientation() const;

    bool Loading() const { return loading; }
    bool Restarting() const { return _restarting; }
    // Shown text to the language's name, as the list offers them.
    const std::map<std::string, std::string>& LanguageNames() const { return languageNames; }

    static MenuSettingsView& BuildScene(eng::Scene& scene);

protected:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void SetOnlineControls(bool online);
    void PlayButtonSound();
    void FillLanguages();
    void RefreshCancelLabels();
    void SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text);
    std::string Text(const std::string& key) const;
    int QualityLevel() const;

    IAudioController* _audioController = nullptr;
    FoundationUserData* _foundationUserData = nullptr;
    PlayerAudioConfig* _playerAudioConfig = nullptr;
    FoundationConfiguration* _foundationConfiguration = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    ZendeskManager* _zendeskManager = nullptr;
    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    DialogManager* _dialogManager = nullptr;
    EventBus* _eventBus = nullptr;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    Data::VerrinLocalSettingsData* _localSettingsData = nullptr;
    LocalisationConfiguration* _localisationConfiguration = nullptr;
    Managers::OrientationHandler* _orientationHandler = nullptr;

    bool loading = true;
    int onEnableEffectsSliderSetting = -1;
    std::map<std::string, std::string> languageNames;
    bool _restarting = false;
    bool _subscribed = false;
};

}  // namespace VerrinGamePlatform::UI
