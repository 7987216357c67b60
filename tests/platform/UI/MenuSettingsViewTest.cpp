// The settings view over the device's settings, the foundation's user data and the audio volumes: what
// each control stores, the restart a changed effects level asks for on closing, the language switch and
// the controls that need the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/GlobalEventType.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "Groundwell/Localisation/LocalisationConfiguration.h"
#include "audio/PlayerAudioConfig.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Toggle.h"
#include "platform/Data/VerrinLocalSettingsData.h"
#include "platform/UI/MenuSettingsView.h"
#include "tests/platform/UI/DialogManagerFixture.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/NetworkStatePlatformServer.h"

namespace {
namespace settings_view_test {

using Quorrel::Groundwell::Core::Events::GlobalEventType;
using VerrinGamePlatform::UI::MenuSettingsView;

// Offers English and French; a switch is only recorded.
class LanguageTexts : public test::FakeLocalisationProvider {
public:
    // Holds the requested languages in call order, so a case can compare the whole list and catch
    // a second or a missing switch as well as a wrong one.
    std::vector<eng::SystemLanguage> switched;
    std::vector<eng::SystemLanguage> AvailableLanguages() const override {
        return {eng::SystemLanguage::English, eng::SystemLanguage::French};
    }
    // The task returned is already complete, so the view has nothing to wait for: the language
    // case reads the restart count straight after the button press, with no frame between.
    eng::Task<> UpdateCurrentLanguage(eng::SystemLanguage language, eng::CancelToken) override {
        switched.push_back(language);
        return eng::completedTask();
    }
};

class MenuSettingsViewTest : public test::DialogManagerFixture {
protected:
    MenuSettingsViewTest() : foundation(true), settings(true) {
        // Two entries shape what the cases expect. CANCEL_TIME has a placeholder, filled with
        // "off" at zero and with nothing otherwise, and "S" is the unit put after the seconds.
        // French maps to "Français", so the dropdown case can tell a localised name from the bare
        // language name.
        languageTexts.texts = {{"RESTART_REQUIRED", "Restart to apply"},
                               {"CANCEL_TIME", "Cancel: {0}"},
                               {"OFF", "off"},
                               {"HIGH", "high"},
                               {"LOW", "low"},
                               {"English", "English"},
                               {"French", "Français"},
                               {"S", "s"}};
        configuration.EnableLocalisation = true;
        // Separate counters keep the two kinds of restart apart: the effects level and the
        // language raise the one without logout, the logout button raises the other.
        bus.AddListener(GlobalEventType::RestartWithoutLogout, [this] { ++restarts; });
        bus.AddListener(GlobalEventType::RestartWithLogout, [this] { ++logouts; });
    }
    // The view goes before the services the fixture holds.
    ~MenuSettingsViewTest() override {
        // A destructor's body runs before the members are destroyed, so the settings, bus and
        // server whose addresses Init received are still alive while the view goes and the frame
        // after it runs.
        if (view != nullptr) view->sceneObject().destroy();
        Frame(1);
    }

    // The view, opened over the settings as they stand.
    void Open() {
        // The view keeps working on the fixture's own members, so a case can read a stored value
        // directly from them. A value meant to be there at opening has to be set before this call.
        view = &MenuSettingsView::BuildScene(engine.activeScene());
        view->Init(nullptr, &foundation, &audioConfig, nullptr, &languageTexts, nullptr, root, &manager, &bus,
                   &server, &settings, &configuration, nullptr);
        Frame(1);
    }

    // Closing only deactivates the object. The view and its controls survive, which lets a case
    // open the same one again and check what it remembers.
    void Close() {
        view->sceneObject().setActive(false);
        Frame(1);
    }
    void Reopen() {
        view->sceneObject().setActive(true);
        Frame(1);
    }
    // The basic dialog's text, when one shows within a few frames.
    std::string ShownDialog() {
        // Stops at the first frame with a dialog. A case that expects none waits through all 30
        // frames, so a dialog that comes late is still caught. Empty text means no dialog, while
        // "?" means one that is not the basic dialog or has no description, which matches neither
        // expectation.
        for (int i = 0; i < 30 && root->DialogCount() == 0; ++i) Frame(1);
        if (root->DialogCount() == 0) return {};
        BasicDialogView* dialog = Basic();
        return dialog != nullptr && dialog->description ? dialog->description->text : std::string("?");
    }

    Quorrel::Groundwell::Data::FoundationUserData foundation;
    VerrinGamePlatform::Data::VerrinLocalSettingsData settings;
    Quorrel::Audio::PlayerAudioConfig audioConfig;
    Quorrel::Groundwell::Localisation::LocalisationConfiguration configuration;
    Quorrel::Groundwell::Core::Events::EventBus bus;
    test::NetworkStatePlatformServer server;
    LanguageTexts languageTexts;
    // Not owned: the scene object holds the view. It is null until Open, which the destructor
    // checks.
    MenuSettingsView* view = nullptr;
    int restarts = 0, logouts = 0;
};

TEST_F(MenuSettingsViewTest, AChangedEffectsLevelAsksForARestartOnClosingAndOneChangedBackDoesNot) {
    settings.QualityLevel.SetValue(1);
    Open();
    Close();
    EXPECT_EQ(ShownDialog(), "") << "an untouched level asks nothing";
    Reopen();

    // The slider writes the level through at once. Only the question about the restart waits for
    // the closing.
    view->EffectsSlider->setValue(3);
    EXPECT_EQ(settings.QualityLevel.Value(), 3);
    EXPECT_EQ(view->effectsSliderLabel->text, "high");
    // What counts is the level at opening against the level at closing, not whether the slider
    // moved: 1 to 3 and back to 1 asks nothing.
    view->EffectsSlider->setValue(1);
    Close();
    EXPECT_EQ(ShownDialog(), "") << "changed back before closing";

    Reopen();
    view->EffectsSlider->setValue(3);
    Close();
    EXPECT_EQ(ShownDialog(), "Restart to apply");
    BasicDialogView* dialog = Basic();
    ASSERT_NE(dialog, nullptr);
    // Showing the dialog restarts nothing by itself. The event follows the okay button and may
    // take some frames, hence the wait.
    dialog->okayButton->invoke();
    EXPECT_TRUE(FramesUntil([this] { return restarts == 1; }));
}

TEST_F(MenuSettingsViewTest, AnUnsetEffectsLevelStaysUnsetAndAsksNothingWhenLeftAlone) {
    Open();
    Close();
    // -1 is the level nobody has chosen. Filling the slider at opening must not write a level
    // back, or a mere look at the settings would store one.
    EXPECT_EQ(settings.QualityLevel.Value(), -1);
    EXPECT_EQ(ShownDialog(), "");
}

TEST_F(MenuSettingsViewTest, ALanguageSwitchRestartsWithoutTheEffectsDialog) {
    Open();
    ASSERT_EQ(view->langDropdown->options(), (std::vector<std::string>{"English", "Français"}));
    // The effects level changes as well, so closing would normally bring up the restart dialog.
    // Without this line the last check would pass for the wrong reason.
    view->EffectsSlider->setValue(2);
    view->langDropdown->setValue(1);
    view->langButton->invoke();
    EXPECT_EQ(languageTexts.switched, std::vector<eng::SystemLanguage>{eng::SystemLanguage::French});
    EXPECT_EQ(restarts, 1);
    Close();
    EXPECT_EQ(ShownDialog(), "") << "the restart is on its way already";
}

TEST_F(MenuSettingsViewTest, TheCancelTimeShowsOffAtZeroAndIsStoredOnlyWhenTheViewCloses) {
    Open();
    // Set behind the open view's back: the slider goes to 0 next, so a value still at 2 proves
    // that moving it stored nothing.
    foundation.CancelSeconds.SetValue(2.0f);
    view->CancelSlider->setValue(0.0f);
    EXPECT_EQ(view->cancelLabel->text, "Cancel: off");
    EXPECT_FLOAT_EQ(foundation.CancelSeconds.Value(), 2.0f) << "not yet";
    // Above zero the text is split: the first label keeps only the part before the placeholder and
    // the second shows the number with its unit, "1.5s".
    view->CancelSlider->setValue(1.5f);
    EXPECT_EQ(view->cancelLabel->text, "Cancel: ");
    EXPECT_EQ(view->cancelSecondsLabel->text, "1.5s");
    Close();
    EXPECT_FLOAT_EQ(foundation.CancelSeconds.Value(), 1.5f);
}

TEST_F(MenuSettingsViewTest, TheSwitchesAndVolumesAreStoredWhereTheGameReadsThem) {
    Open();
    // A press flips the toggle, so both flags end false. CoreNotif, which nobody pressed, shows
    // that neither toggle writes to its neighbour's flag.
    view->eggsToggle->press();
    view->flowersToggle->press();
    EXPECT_FALSE(settings.EggNotif.Value());
    EXPECT_FALSE(settings.FlowerNotif.Value());
    EXPECT_TRUE(settings.CoreNotif.Value());
    view->landscapeModeToggle->setIsOn(true);
    EXPECT_EQ(settings.OrientationSetting.Value(), 2);
    view->landscapeModeToggle->setIsOn(false);
    EXPECT_EQ(settings.OrientationSetting.Value(), 1) << "portrait only";
    view->hcSpendProtectionToggle->setIsOn(false);
    EXPECT_FALSE(settings.HCSpendProtection.Value());
    view->MusicSlider->setValue(0.25f);
    EXPECT_FLOAT_EQ(audioConfig.MusicVolume.Value(), 0.25f);
    EXPECT_EQ(view->musicPercentLabel->text, "25%");
}

TEST_F(MenuSettingsViewTest, OfflineTheServerControlsAreInertAndTheOthersStillWork) {
    Open();
    server.online = false;
    // The flag and the notification are separate: the loop tells each subscriber of the fake, the
    // view among them, that the connection is gone.
    for (auto* subscriber : server.subscribers) subscriber->GoOffline();
    // Counted before the presses, so the later check looks only at addresses opened by these
    // buttons.
    int urls = static_cast<int>(engine.application().openedUrls.size());
    view->termsButton->invoke();
    view->policyButton->invoke();
    view->logoutButton->invoke();
    view->eraseButton->invoke();
    view->managePrivacyButton->invoke();
    // Ten frames give a dialog or menu that opens with a delay time to show up before its absence
    // is checked.
    Frame(10);
    EXPECT_EQ(static_cast<int>(engine.application().openedUrls.size()), urls);
    EXPECT_EQ(root->DialogCount(), 0);
    EXPECT_FALSE(menus.IsMenuShowing("ERASE_DATA"));
    view->SfxSlider->setValue(0.75f);
    EXPECT_FLOAT_EQ(audioConfig.SFXVolume.Value(), 0.75f);

    for (auto* subscriber : server.subscribers) subscriber->GoOnline();
    // The same button that did nothing offline now asks for confirmation, and the logout event
    // comes only after the okay button.
    view->logoutButton->invoke();
    BasicDialogView* dialog = Basic();
    ASSERT_NE(dialog, nullptr);
    dialog->okayButton->invoke();
    EXPECT_TRUE(FramesUntil([this] { return logouts == 1; }));
    EXPECT_TRUE(view->Restarting());
}

}  // namespace settings_view_test
}  // namespace
