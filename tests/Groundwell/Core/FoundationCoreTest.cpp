/*
 * Runs the start of the core in two settings and checks what loads, in which order and how
 * failures end. The boot tests resolve the core from a container set up with the installer and
 * load a real view scene, whose builds are counted. The remaining tests wire the core by hand to a
 * scene loader and a text provider that can be made to fail. InitialiseAsync brings the view, the
 * settings and the core tables, StartGame the game tables. As these are tasks, the tests tick the
 * engine until they complete.
 */
#include "Groundwell/Core/FoundationCore.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/FoundationCoreView.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "Groundwell/Injection/GroundwellGlobalInstaller.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "Groundwell/Localisation/LocalisationProvider.h"
#include "Groundwell/UI/SceneLoader.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "platform-server/Constants.h"
#include "platform-server/ServerConstants.h"
#include "tests/support/DlcFolder.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Quorrel::Groundwell;
using Core::FoundationCore;
using Core::FoundationCoreView;
using Language = eng::SystemLanguage;

// Key and text are pasted into the JSON unescaped, so they must not contain quotes or backslashes.
std::string stringTable(const std::string& key, const std::string& text) {
    return "{\"_dict\": [{\"K\": \"" + key + "\", \"V\": \"" + text + "\"}]}";
}

Localisation::LocalisationConfiguration englishWithTabs() {
    Localisation::LocalisationConfiguration config;
    config.SupportedLanguages = {Language::English};
    config.EnableLocalisation = true;
    Localisation::LocalisationSpreadsheetDefinition sheet;
    sheet.SheetName = "Texts";
    for (const char* tab : {"Core", "GameCore", "Game"}) {
        Localisation::LocalisationSpreadsheetTab t;
        t.TabName = tab;
        // Game alone is addressable. Its table comes from the content system, while the Core and
        // GameCore tables are read from the packaged resources.
        t.IsAddressable = std::string(tab) == "Game";
        sheet.SheetTabs.push_back(t);
    }
    config.LocalisationSpreadsheets.push_back(sheet);
    return config;
}

// Counts entries, not occurrences: a fragment found twice in one entry counts once.
int countLines(const test::LogCapture& log, const std::string& fragment) {
    int count = 0;
    for (const auto& entry : log.entries())
        if (entry.text.find(fragment) != std::string::npos) ++count;
    return count;
}

// Packaged core tables and an addressable game table, each with one key of its own.
class FoundationContentTest : public test::ContentEngineTest {
protected:
    FoundationContentTest() {
        content.write("resources/Localisation/Core_English.json", stringTable("CORE_KEY", "Core text"));
        content.write("resources/Localisation/GameCore_English.json",
                      stringTable("GAMECORE_KEY", "Game core"));
        // The names follow <tab>_<language>.json and have to match the tabs and the language set
        // in englishWithTabs().
        engine.content().addTextAsset("Game_English.json", stringTable("GAME_KEY", "Game text"));
    }
};

// The project container as the game builds it, with the view's scene builder counted.
class FoundationBootTest : public FoundationContentTest {
protected:
    FoundationBootTest() {
        // The lambda wraps the real scene builder, so the scene is the genuine one while the test
        // learns how often and when it was built.
        engine.sceneDirector().registerScene(FoundationCoreView::SceneName, [this](eng::Scene& scene) {
            ++viewBuilds;
            steps.push_back("view");
            FoundationCoreView::BuildScene(scene);
        });
        build.DownloadedDataKey = test::TestKey;
        installer.LocalisationConfiguration = englishWithTabs();
        // The fields are filled in before the installer is added and the container is built from
        // it.
        installer.ServerConstantsInstance.APINAME = "glissom";
        root.bindInstance<Quorrel::Forgewright::BuildConfiguration>(build);
        root.addInstaller(installer);
        root.build();
    }

    Localisation::ILocalisationProvider& provider() {
        return root.resolve<Localisation::ILocalisationProvider>();
    }

    int viewBuilds = 0;
    std::vector<std::string> steps;
    // Members are destroyed in reverse order, so the container, declared last, goes before the
    // build settings and the installer it was given.
    Quorrel::Forgewright::BuildConfiguration build;
    Injection::GroundwellGlobalInstaller installer;
    eng::Container root;
};

TEST_F(FoundationBootTest, TwoCallersLoadTheViewOnceThenTheSettingsAndCoreTablesAndStartGameTheGameTables) {
    {
        // A separate object writes 3 seconds to the saved settings and is gone before the
        // container's own user data is resolved. The value can therefore reach the core only by
        // being loaded from the save.
        Data::FoundationUserData saved;
        saved.SetLoadComplete();
        saved.CancelSeconds.SetValue(3.0f);
        saved.SaveState(true);
    }
    auto& userData = root.resolve<Data::FoundationUserData>();
    provider().OnCoreLocalisationReady += [this, &userData] {
        // The value is read at the moment the event fires. A 3 in the recorded step proves that
        // the settings were loaded before the core tables were announced.
        steps.push_back("core tables, cancel seconds " + std::to_string(int(userData.CancelSeconds.Value())));
    };
    provider().OnGameLocalisationsReady += [this] { steps.push_back("game tables"); };

    // Resolving the core is what puts the server constants in place; until then there are none.
    EXPECT_EQ(Stagehold::Constants::Injected(), nullptr);
    auto& core = root.resolve<FoundationCore>();
    EXPECT_EQ(Stagehold::Constants::Injected(), &root.resolve<Stagehold::ServerConstants>());
    EXPECT_EQ(Stagehold::Constants::APINAME(), "glissom");

    // Both calls are made before a frame has run, so the second arrives while the first one's load
    // is still under way and has to share it.
    eng::Task<> first = core.InitialiseAsync({});
    eng::Task<> second = core.InitialiseAsync({});
    engine.runUntil([&] { return first.isCompleted() && second.isCompleted(); });
    ASSERT_TRUE(first.isCompletedSuccessfully());
    ASSERT_TRUE(second.isCompletedSuccessfully());
    EXPECT_EQ(viewBuilds, 1);
    // The provider reads its core tables once, whoever asks.
    EXPECT_EQ(steps, (std::vector<std::string>{"view", "core tables, cancel seconds 3"}));
    EXPECT_EQ(provider().GetString("CORE_KEY"), "Core text");
    EXPECT_FALSE(provider().IsGameLocalisationsReady());
    EXPECT_FALSE(core.IsCoreRunning());

    eng::Task<> start = core.StartGame({});
    // Starting the task is not enough: the core counts as running once the game tables are in.
    EXPECT_FALSE(core.IsCoreRunning());
    engine.runUntil([&] { return start.isCompleted(); });
    ASSERT_TRUE(start.isCompletedSuccessfully());
    EXPECT_TRUE(core.IsCoreRunning());
    EXPECT_EQ(steps.back(), "game tables");
    EXPECT_EQ(provider().GetString("GAME_KEY"), "Game text");
    EXPECT_TRUE(log.contains("FoundationCore.StartGame() <<<"));

    // A restart of the game: neither the view nor the settings file load again.
    userData.CancelSeconds.SetValue(5.0f);
    eng::Task<> again = core.InitialiseAsync({});
    engine.runUntil([&] { return again.isCompleted(); });
    EXPECT_TRUE(again.isCompletedSuccessfully());
    EXPECT_EQ(viewBuilds, 1);
    EXPECT_EQ(userData.CancelSeconds.Value(), 5.0f);
}

// Initialises twice on purpose. If the second pass hooked up the view's handlers again, each focus
// change would arrive twice and the two pauses would log four events.
TEST_F(FoundationBootTest, TheViewRelaysFocusAndEachPauseLogsOneBackgroundEvent) {
    auto& core = root.resolve<FoundationCore>();
    std::vector<bool> focus;
    core.OnAppFocusChange += [&](bool isFocused) { focus.push_back(isFocused); };
    for (int i = 0; i < 2; ++i) {
        eng::Task<> init = core.InitialiseAsync({});
        engine.runUntil([&] { return init.isCompleted(); });
        ASSERT_TRUE(init.isCompletedSuccessfully());
    }
    eng::Application& application = engine.application();
    application.fireFocus(false);
    application.fireFocus(true);
    application.firePause(true);
    application.firePause(false);
    // Two of the three calls report a pause and one a resume, which logs nothing, so two events
    // are expected.
    application.firePause(true);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(countLines(log, "Logging event: GameEnteredBackground"), 2);
}

TEST_F(FoundationBootTest, TheViewLivesOnAsALoadedSceneThatIsNotUnloadedOnSceneChange) {
    auto& core = root.resolve<FoundationCore>();
    // The second request is made while the first is pending; both must end with the same view from
    // a single build.
    auto view = core.GetOrCreateFoundationCoreView({});
    auto same = core.GetOrCreateFoundationCoreView({});
    engine.runUntil([&] { return view.isCompleted() && same.isCompleted(); });
    ASSERT_TRUE(view.result());
    EXPECT_EQ(view.result().get(), same.result().get());
    EXPECT_EQ(viewBuilds, 1);
    auto& loader = root.resolve<Interfaces::ISceneLoader>();
    EXPECT_TRUE(loader.IsUILoaded(FoundationCoreView::SceneName));
    // The view's scene must stay out of this list, because the core keeps using the view after the
    // main scene changes.
    EXPECT_TRUE(UI::SceneLoader::_autoUnloadUiScenes().empty());
}

TEST_F(FoundationBootTest, AViewSceneWithoutTheViewFailsEveryCallWithoutLoadingAgain) {
    // Registers a builder under the same name, replacing the real one. The scene loads without
    // error but holds no view.
    engine.sceneDirector().registerScene(FoundationCoreView::SceneName, [this](eng::Scene& scene) {
        ++viewBuilds;
        scene.createObject("nothing");
    });
    auto& core = root.resolve<FoundationCore>();
    for (int i = 0; i < 2; ++i) {
        eng::Task<> init = core.InitialiseAsync({});
        engine.runUntil([&] { return init.isCompleted(); });
        ASSERT_TRUE(init.isFaulted());
        // The inner catch checks the message and rethrows, so that the outer check can still see
        // the exception's type.
        EXPECT_THROW(
            {
                try {
                    init.result();
                } catch (const eng::InvalidOperationException& e) {
                    EXPECT_STREQ(e.what(), "Failed to find FoundationCoreView in \"FoundationCoreView\"!");
                    throw;
                }
            },
            eng::InvalidOperationException);
    }
    // The load itself succeeded, so the second call fails without trying again. A load that fails
    // or is canceled is treated differently and starts anew on a later call.
    EXPECT_EQ(viewBuilds, 1);
}

// A scene loader whose view load the test ends by hand.
class ScriptedSceneLoader : public Interfaces::ISceneLoader {
public:
    bool LogAnalyticOnSceneLoad() const override { return false; }
    void SetLogAnalyticOnSceneLoad(bool) override {}
    bool IsCurrentMainScene(const std::string&) const override { return false; }
    bool IsUILoaded(const std::string&) const override { return false; }
    eng::Task<> LoadMainSceneAsync(std::string) override { return eng::completedTask(); }
    using Interfaces::ISceneLoader::LoadUISceneAsync;
    // Each call stores a fresh source in pending, so a test ends the most recent load and has to
    // do so before it triggers another.
    eng::Task<eng::Ref<eng::Component>> LoadUISceneAsync(std::string uiScene, bool autoUnload,
                                                         Interfaces::ViewQuery) override {
        scenes.push_back(uiScene);
        autoUnloads.push_back(autoUnload);
        pending = eng::TaskSource<eng::Ref<eng::Component>>();
        return pending.task();
    }
    eng::Task<> UnloadAllScenesAndReloadScene(std::string) override { return eng::completedTask(); }
    eng::Task<> UnloadUIAsync(std::string, Interfaces::IView*) override { return eng::completedTask(); }
    eng::Task<> SwitchMainScene(std::string) override { return eng::completedTask(); }

    std::vector<std::string> scenes;
    std::vector<bool> autoUnloads;
    eng::TaskSource<eng::Ref<eng::Component>> pending;
};

// A provider whose game tables can be made to fail.
class GameTablesProvider : public Localisation::LocalisationProvider {
public:
    eng::Task<> LoadLanguageStrings(eng::CancelToken token, bool force) override {
        // The flag is read when the load is asked for, so a test can switch it between two starts.
        if (failGameTables) return Fail();
        return LocalisationProvider::LoadLanguageStrings(std::move(token), force);
    }
    bool failGameTables = false;

private:
    // Waits one frame before throwing, so the failure arrives through the task after the caller
    // has begun to wait, not out of the call itself.
    static eng::Task<> Fail() {
        co_await eng::nextFrame();
        throw std::runtime_error("no game tables");
    }
};

class FoundationCoreTest : public FoundationContentTest {
protected:
    FoundationCoreTest() {
        userData = std::make_unique<Data::FoundationUserData>(true);
        // The provider is initialised with the user data before the core receives both.
        provider.Init(config, *userData, nullptr);
        core = std::make_unique<FoundationCore>();
        core->Init(loader, provider, constants, *userData, analytics);
    }

    // Makes a real view component on a new object, to be handed over as the result of a scripted
    // load.
    eng::Ref<eng::Component> makeView() {
        return eng::Ref<eng::Component>(&engine.createObject("view").addComponent<FoundationCoreView>());
    }

    Localisation::LocalisationConfiguration config = englishWithTabs();
    std::unique_ptr<Data::FoundationUserData> userData;
    GameTablesProvider provider;
    Stagehold::ServerConstants constants;
    Managers::Analytics::AnalyticsManager analytics;
    ScriptedSceneLoader loader;
    // Declared last and so destroyed first: the core was given references to the members above and
    // must go before them.
    std::unique_ptr<FoundationCore> core;
};

TEST_F(FoundationCoreTest, AFailedOrCanceledViewLoadFailsItsWaitersAndALaterCallLoadsAgain) {
    // Each row ends the pending load in its own way; everything else about the two cases is the
    // same.
    struct Case {
        const char* name;
        void (*end)(eng::TaskSource<eng::Ref<eng::Component>>&);
        bool canceled;
    };
    // The failed case has to come first. The canceled case finishes with a view that the core then
    // keeps, and a row after it would see no new load.
    const Case cases[] = {
        {"failed",
         [](auto& source) { source.trySetException(std::make_exception_ptr(std::runtime_error("x"))); },
         false},
        {"canceled", [](auto& source) { source.trySetCanceled(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the sizes below count this case's loads. The autoUnloads list
        // is left to grow over both.
        loader.scenes.clear();
        eng::Task<> first = core->InitialiseAsync({});
        eng::Task<> second = core->InitialiseAsync({});
        engine.tickFrames(2);
        // Two callers are waiting, but the loader has been asked once.
        ASSERT_EQ(loader.scenes, std::vector<std::string>{"FoundationCoreView"});
        c.end(loader.pending);
        engine.tickFrames(2);
        ASSERT_TRUE(first.isCompleted());
        ASSERT_TRUE(second.isCompleted());
        EXPECT_EQ(first.isCanceled(), c.canceled);
        EXPECT_EQ(second.isCanceled(), c.canceled);
        EXPECT_EQ(first.isFaulted(), !c.canceled);

        eng::Task<> later = core->InitialiseAsync({});
        engine.tickFrames(2);
        ASSERT_EQ(loader.scenes.size(), 2u) << "a later call loads the view anew";
        EXPECT_FALSE(later.isCompleted());
        if (c.canceled) {
            loader.pending.trySetResult(makeView());
            engine.runUntil([&] { return later.isCompleted(); });
            EXPECT_TRUE(later.isCompletedSuccessfully());
        } else {
            // The repeated load fails too, which leaves the core without a view for the next row.
            loader.pending.trySetException(std::make_exception_ptr(std::runtime_error("again")));
            engine.tickFrames(2);
            EXPECT_TRUE(later.isFaulted());
        }
    }
    // Two loads in each of the two cases, and none of them asks for the view to be unloaded
    // automatically.
    EXPECT_EQ(loader.autoUnloads, (std::vector<bool>{false, false, false, false}));
}

TEST_F(FoundationCoreTest, ACanceledWaitEndsOnlyThatCallerAndTheLoadGoesOn) {
    eng::CancelSource cancel;
    eng::Task<> first = core->InitialiseAsync({});
    eng::Task<> second = core->InitialiseAsync(cancel.token());
    engine.tickFrames(2);
    // The token belongs to the second caller alone. Canceling it must not touch the shared load,
    // which the first caller still needs and later completes with.
    cancel.cancel();
    engine.tickFrames(2);
    EXPECT_TRUE(second.isCanceled());
    EXPECT_FALSE(first.isCompleted());
    loader.pending.trySetResult(makeView());
    engine.runUntil([&] { return first.isCompleted(); });
    EXPECT_TRUE(first.isCompletedSuccessfully());
    // The canceled wait has not caused a second load.
    EXPECT_EQ(loader.scenes.size(), 1u);
}

// StartGame is called without InitialiseAsync before it and does not wait for a view. The failure
// must not stick either: the same core starts properly once the tables can be read.
TEST_F(FoundationCoreTest, AFailedStartEndsWithItsErrorAndTheCoreIsNotRunning) {
    provider.failGameTables = true;
    eng::Task<> start = core->StartGame({});
    engine.runUntil([&] { return start.isCompleted(); });
    ASSERT_TRUE(start.isFaulted());
    EXPECT_THROW(start.result(), std::runtime_error);
    EXPECT_FALSE(core->IsCoreRunning());

    provider.failGameTables = false;
    eng::Task<> again = core->StartGame({});
    engine.runUntil([&] { return again.isCompleted(); });
    EXPECT_TRUE(again.isCompletedSuccessfully());
    EXPECT_TRUE(core->IsCoreRunning());
}

TEST_F(FoundationCoreTest, FreedWhileWaitingItsOperationsEndCanceledAndTheConstantsAreTakenBack) {
    EXPECT_EQ(Stagehold::Constants::Injected(), &constants);
    eng::Task<> init = core->InitialiseAsync({});
    eng::Task<> start = core->StartGame({});
    // Both operations are still open when the core is destroyed. The waiting initialisation must
    // end canceled at once, before another frame runs.
    core.reset();
    EXPECT_TRUE(init.isCanceled());
    EXPECT_EQ(Stagehold::Constants::Injected(), nullptr);
    // The view arrives after its core is gone. This late result must neither change the canceled
    // task nor reach into the freed core.
    loader.pending.trySetResult(makeView());
    engine.tickFrames(3);
    EXPECT_TRUE(init.isCanceled());
    // For the start it matters that the task ends and nobody waits for ever; whether it ends
    // canceled is not checked.
    EXPECT_TRUE(start.isCompleted());
}

}  // namespace
