// The error dialog's view (what it shows of the error, and the two answers) and its details panel.
#include "platform/SceneManagement/VerrinErrorDialogView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/Scene.h"
#include "platform/SceneManagement/ErrorDialogGameDetails.h"
#include "tests/support/ScriptedStartUp.h"

namespace {

using VerrinGamePlatform::SceneManagement::ErrorDialogGameDetails;
using VerrinGamePlatform::SceneManagement::VerrinErrorDialogView;

// Builds the error dialog's view in the active scene and checks how much of an error it reveals
// and what its two buttons answer. The constructor binds the build settings and the localisation
// into a container, and MakeView passes both to a fresh view. A second fixture covers the details
// panel inside the same scene, which takes an account provider and build settings that may both be
// absent.
class VerrinErrorDialogViewTest : public test::ContentEngineTest {
protected:
    VerrinErrorDialogViewTest() {
        foundation.LocalisationConfiguration.GracefulLocalisation = true;
        root.bindInstance<Quorrel::Forgewright::BuildConfiguration>(build);
        root.addInstaller(foundation);
        // The binding and the installer have to be in place before the container is built, since
        // MakeView resolves the localisation from it.
        root.build();
    }

    VerrinErrorDialogView& MakeView() {
        VerrinErrorDialogView& view = VerrinErrorDialogView::BuildScene(engine.activeScene());
        view.Init(build, root.resolve<Quorrel::Groundwell::Localisation::ILocalisationProvider>());
        return view;
    }

    Quorrel::Forgewright::BuildConfiguration build;
    Quorrel::Groundwell::Injection::GroundwellGlobalInstaller foundation;
    // Declared last, so it is destroyed first, while the settings and the installer given to it
    // still exist.
    eng::Container root;
};

TEST_F(VerrinErrorDialogViewTest, OnlyADeveloperBuildWithDetailedErrorsShowsTheErrorItself) {
    struct Case {
        bool developer, detailed;
        bool shown;
    };
    // All four combinations of the two flags: either one alone still hides the error.
    const Case cases[] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    // Long enough to show that the text arrives whole and is not cut.
    const std::string message(4000, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.developer) + std::to_string(c.detailed));
        build.EnableDeveloperFeatures = c.developer;
        build._showDetailedErrors = c.detailed;
        VerrinErrorDialogView& view = MakeView();
        view.ShowErrorDetail(message, "at Somewhere()");
        EXPECT_EQ(view._errorText.get()->text, c.shown ? message : "ERROR_TEXT_1");
        EXPECT_EQ(view._stackTraceText.get()->text, c.shown ? "at Somewhere()" : "");
        EXPECT_EQ(view._scrollView.get()->activeSelf(), c.shown);
        view.sceneObject().destroy();
        engine.tick(1.0 / 60.0);
    }
}

TEST_F(VerrinErrorDialogViewTest, TheButtonsAnswerRestartAndLogout) {
    VerrinErrorDialogView& view = MakeView();
    // If this call were stored for later, the answers below would hold three entries instead of
    // two.
    view.HandleRestartRequested();  // nobody listening yet: nothing happens
    std::vector<bool> answers;
    // The argument tells the listener which button was used: false for restart, true for logout.
    view.SetPlayerResponseAction([&](bool logout) { answers.push_back(logout); });
    view.HandleRestartRequested();
    view.HandleLogoutRequested();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

// Uses the start-up fixture because the panel needs its account provider.
class ErrorDialogGameDetailsTest : public test::ScriptedStartUpTest {};

TEST_F(ErrorDialogGameDetailsTest, ThePanelShowsThePlayerTheDeviceAndTheBuild) {
    struct Case {
        const char* name;
        bool withProvider;
        // Empty means that the panel gets no build settings at all, which differs from settings
        // with both flags off.
        std::optional<std::pair<bool, bool>> build;  // developer features, staging
        const char* details;
    };
    const Case cases[] = {
        {"no provider, no build settings", false, std::nullopt, ""},
        {"provider without a user game, development on staging", true, std::pair{true, true},
         "BuildType: Development - Server: Staging"},
        {"production", true, std::pair{false, true}, "BuildType: Production - Server: Production"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VerrinErrorDialogView& view = VerrinErrorDialogView::BuildScene(engine.activeScene());
        auto& panel = *view.sceneObject().getComponentInChildren<ErrorDialogGameDetails>();
        // The panel keeps only a pointer to this local, so the view is destroyed at the end of the
        // round, before the settings go out of scope.
        Quorrel::Forgewright::BuildConfiguration settings;
        settings.androidVersionCode = 321;
        if (c.build) {
            settings.EnableDeveloperFeatures = c.build->first;
            settings._useStagingServer = c.build->second;
            panel.BuildConfiguration = &settings;
        }
        panel.Init(c.withProvider ? &provider : nullptr);
        // Compares the newest entry, so nothing else may log between Init and this check.
        EXPECT_EQ(log.entries().back().text,
                  std::string("AccountProvider is ") + (c.withProvider ? "NOT NULL" : "NULL"));
        // The texts are read after a frame, once the panel has had the chance to start.
        engine.tick(1.0 / 60.0);
        // The same text is expected in all three cases: a provider without a user game counts as
        // not logged in, just like no provider.
        EXPECT_EQ(panel.PlayerID.get()->text, "PlayerID: Not logged in.");
        EXPECT_EQ(panel.DeviceDetails.get()->text, "Device ID: Android");
        // Without settings both build rows are hidden, so their texts are compared only when
        // settings were given.
        EXPECT_EQ(panel.Details.get()->sceneObject().activeSelf(), c.build.has_value());
        EXPECT_EQ(panel.GameVersion.get()->sceneObject().activeSelf(), c.build.has_value());
        if (c.build) {
            EXPECT_EQ(panel.GameVersion.get()->text, "Version: 321");
            EXPECT_EQ(panel.Details.get()->text, c.details);
        }
        view.sceneObject().destroy();
        engine.tick(1.0 / 60.0);
    }
}

}  // namespace
