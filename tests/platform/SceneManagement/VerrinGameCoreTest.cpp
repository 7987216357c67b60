// The scene core over the login library's own LoginCore with a scripted login: the start-up loop, its
// back-off after a failed pass, the error dialog, and the restarts.
#include "platform/SceneManagement/VerrinGameCore.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Groundwell/Core/GlobalEventType.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Tasks/TaskScheduler.h"
#include "platform/SceneManagement/BootStrapCore.h"
#include "platform/SceneManagement/VerrinErrorDialogController.h"
#include "platform/SceneManagement/VerrinErrorDialogView.h"
#include "tests/support/ScriptedStartUp.h"

namespace {

using Quorrel::Groundwell::Core::Events::GlobalEventType;
using VerrinGamePlatform::SceneManagement::BootStrapCore;
using VerrinGamePlatform::SceneManagement::VerrinErrorDialogController;
using VerrinGamePlatform::SceneManagement::VerrinErrorDialogView;
using VerrinGamePlatform::SceneManagement::VerrinGameCore;

class VerrinGameCoreTest : public test::ScriptedStartUpTest {
protected:
    VerrinGameCoreTest() {
        RegisterDialogScene();
        dialog.Init(errorLogging, blocker, sceneLoader(), eventBus());
        core.Init(loginCore, sceneLoader(), masterCancellation, dialog, eventBus());
    }

    void RegisterDialogScene() {
        engine.sceneDirector().registerScene(VerrinErrorDialogView::SceneName, [this](eng::Scene& scene) {
            VerrinErrorDialogView::BuildScene(scene).Init(
                build, root.resolve<Quorrel::Groundwell::Localisation::ILocalisationProvider>());
        });
    }

    // The bootstrap in the opening scene, as the app starts.
    void Boot() {
        eng::Scene& opening = engine.createScene("Boot");
        engine.setActiveScene(opening);
        opening.createObject("BootStrap").addComponent<BootStrapCore>().Init(core);
    }

    bool RunUntilGameIsUp() {
        return engine.runUntil([&] { return core.IsLoaded() && !core.IsLoading(); }, 5000);
    }

    static VerrinErrorDialogView* DialogView() {
        return eng::engine().sceneDirector().findFirstActiveComponent<VerrinErrorDialogView>();
    }

    VerrinErrorDialogController dialog;
    VerrinGameCore core;
};

TEST_F(VerrinGameCoreTest, StartUpAwaitsTheLoginThenFindsTheManagerOfTheGameScene) {
    loginResults = {false, true};
    Boot();
    // The login takes a few frames per attempt: the game scene waits for it.
    engine.tickFrames(3);
    EXPECT_EQ(gameSceneBuilds, 0);
    EXPECT_EQ(engine.activeScene().name(), "SplashScene");
    ASSERT_TRUE(RunUntilGameIsUp());

    EXPECT_EQ(loginRuns, 2);
    EXPECT_TRUE(loginCore.IsLoggedIn());
    EXPECT_EQ(engine.activeScene().name(), "GameScene");
    ASSERT_NE(gameManager(), nullptr);
    EXPECT_EQ(core.GameManager(), gameManager());
    EXPECT_EQ(countLines("[VerrinGameCore] Starting Core"), 1);
    EXPECT_EQ(countLines("[VerrinGameCore] Switched to SplashScene"), 1);
    EXPECT_EQ(countLines("[VerrinGameCore] main game scene should be loaded"), 1);
    // Start-up wiring is done once: a second start neither runs a pass nor adds listeners.
    auto again = core.ManualStart();
    EXPECT_TRUE(again.isCompleted());
    EXPECT_EQ(countLines("[VerrinGameCore] Starting Core"), 1);
}

TEST_F(VerrinGameCoreTest, AGameSceneWithoutAManagerStillCompletesThePass) {
    engine.sceneDirector().registerScene("GameScene", [](eng::Scene& scene) { scene.createObject("Empty"); });
    Boot();
    ASSERT_TRUE(RunUntilGameIsUp());
    EXPECT_EQ(core.GameManager(), nullptr);
    EXPECT_EQ(VerrinGameCore::FetchGameManager(), nullptr);
}

TEST_F(VerrinGameCoreTest, AFailedPassIsRetriedAfterABackOffThatDoublesUpToItsCap) {
    // A login core that has finished without a logged-in player answers false at once, every time.
    auto login = loginCore.StartEngine({});
    engine.runUntil([&] { return login.isCompleted(); });
    loginCore.SetLoggedIn(false);
    Boot();
    const char* failed = "[VerrinGameCore] login core failed for some reason. Re-starting Core.";

    // Passes at 0, 1, 3, 7, 15, 31, 61 and 91 seconds (a frame each between them).
    struct Case {
        double at;
        int passes;
    };
    const Case cases[] = {{0.9, 1},  {1.5, 2},  {2.9, 2},  {3.5, 3},  {6.9, 3},  {7.5, 4},
                          {14.9, 4}, {15.5, 5}, {31.5, 6}, {60.9, 6}, {61.5, 7}, {91.5, 8}};
    double now = 0;
    for (const Case& c : cases) {
        engine.tickSeconds(c.at - now);
        now = c.at;
        EXPECT_EQ(countLines(failed), c.passes) << "at " << c.at << " s";
    }
    EXPECT_EQ(engine.activeScene().name(), "SplashScene");

    loginCore.SetLoggedIn(true);
    engine.tickSeconds(29.0);
    EXPECT_FALSE(core.IsLoaded());
    ASSERT_TRUE(RunUntilGameIsUp());
    EXPECT_EQ(countLines(failed), 8);
    EXPECT_NE(gameManager(), nullptr);
}

TEST_F(VerrinGameCoreTest, RestartEventsTearTheGameDownAndRunTheLoginAgain) {
    struct Case {
        GlobalEventType event;
        const char* line;
    };
    const Case cases[] = {{GlobalEventType::RestartWithLogout, "VerrinGameCore] Reset with logout."},
                          {GlobalEventType::RestartWithoutLogout, "VerrinGameCore] Reset without logout."}};
    Boot();
    ASSERT_TRUE(RunUntilGameIsUp());
    int runs = loginRuns;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        test::GameManagerStub* before = gameManager();
        ASSERT_NE(before, nullptr);
        eng::Ref<test::GameManagerStub> old(before);
        eventBus().FireEvent(c.event);
        // The manager is cleaned up first, before the login's clean-up.
        EXPECT_EQ(before->cleanUps, 1);
        EXPECT_EQ(countLines(c.line), 1);
        ASSERT_TRUE(RunUntilGameIsUp());
        EXPECT_EQ(loginRuns, runs + 1);
        runs = loginRuns;
        EXPECT_FALSE(old.get()) << "the old game scene is gone";
        EXPECT_NE(gameManager(), nullptr);
        EXPECT_EQ(core.GameManager(), gameManager());
    }
    // The login library no longer handles the restarts itself: one reset per event.
    EXPECT_EQ(countLines("LoginCore_RestartWith"), 0);
}

TEST_F(VerrinGameCoreTest, ALoggedExceptionShowsTheDialogWhoseAnswerRestarts) {
    struct Case {
        bool logout;
        const char* line;
    };
    const Case cases[] = {{false, "VerrinGameCore] Reset without logout."},
                          {true, "VerrinGameCore] Reset with logout."}};
    Boot();
    ASSERT_TRUE(RunUntilGameIsUp());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const int runs = loginRuns;
        // Two in one frame make one dialog.
        eng::logException(std::runtime_error("first failure"));
        eng::logException(std::runtime_error("second failure"));
        EXPECT_TRUE(masterCancellation.IsCancellationRequested());
        EXPECT_TRUE(errorLogging.IsLoggingPaused());
        EXPECT_TRUE(saveLoop.IsSavingBlocked());
        ASSERT_TRUE(engine.runUntil([] { return DialogView() != nullptr; }, 600));
        engine.tickFrames(2);
        int dialogs = 0;
        for (eng::Scene* scene : engine.sceneDirector().loadedScenes())
            dialogs += scene->name() == VerrinErrorDialogView::SceneName ? 1 : 0;
        EXPECT_EQ(dialogs, 1);
        VerrinErrorDialogView* view = DialogView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(dialog.IsCurrentlyHandlingError());

        c.logout ? view->HandleLogoutRequested() : view->HandleRestartRequested();
        EXPECT_FALSE(dialog.IsCurrentlyHandlingError());
        EXPECT_FALSE(errorLogging.IsLoggingPaused());
        EXPECT_FALSE(saveLoop.IsSavingBlocked());
        EXPECT_EQ(countLines(c.line), 1);
        ASSERT_TRUE(RunUntilGameIsUp());
        EXPECT_EQ(loginRuns, runs + 1);
        EXPECT_EQ(DialogView(), nullptr);
    }
}

TEST_F(VerrinGameCoreTest, AFailureInsideAPassEndsTheLoopAndTheDialogsAnswerStartsAgain) {
    hostWithoutView = true;
    Boot();
    ASSERT_TRUE(engine.runUntil([] { return DialogView() != nullptr; }, 600));
    EXPECT_EQ(countLines("No LoginCoreView component found"), 1);
    // The loop has ended: no further pass runs while the dialog is up.
    engine.tickSeconds(40.0);
    EXPECT_EQ(countLines("[VerrinGameCore] Starting Core"), 1);
    EXPECT_FALSE(core.IsLoaded());

    // The login core leaves the refused host's scene loaded; it goes before the next try.
    hostWithoutView = false;
    auto unload = sceneLoader().UnloadUIAsync(Gatewise::LoginCore::SceneName, nullptr);
    engine.runUntil([&] { return unload.isCompleted(); }, 60);
    DialogView()->HandleRestartRequested();
    ASSERT_TRUE(RunUntilGameIsUp());
    EXPECT_NE(gameManager(), nullptr);
    EXPECT_EQ(countLines("[VerrinGameCore] Starting Core"), 2);
}

TEST_F(VerrinGameCoreTest, ADialogSceneThatFailsToLoadLiftsThePauseAndTheBlock) {
    Boot();
    ASSERT_TRUE(RunUntilGameIsUp());
    // Its builder leaves the scene without a view.
    engine.sceneDirector().registerScene(VerrinErrorDialogView::SceneName,
                                         [](eng::Scene& scene) { scene.createObject("NoView"); });
    eng::logException(std::runtime_error("failure"));
    engine.runUntil([&] { return !dialog.IsCurrentlyHandlingError(); }, 600);
    EXPECT_FALSE(dialog.IsCurrentlyHandlingError());
    EXPECT_FALSE(errorLogging.IsLoggingPaused());
    EXPECT_FALSE(saveLoop.IsSavingBlocked());
    EXPECT_EQ(countLines("[VerrinErrorDialogController] Could not show the error dialog"), 1);

    // The next error shows the dialog once its scene is whole again.
    RegisterDialogScene();
    engine.tickFrames(2);
    eng::logException(std::runtime_error("later failure"));
    EXPECT_TRUE(engine.runUntil([] { return DialogView() != nullptr; }, 600));
}

TEST_F(VerrinGameCoreTest, AFailureAfterARestartStillShowsTheDialog) {
    // The dialog's answer to a failure during the first login, a restart event during the next login,
    // then one while the game runs: after each, a logged exception brings the dialog up and its answer
    // starts the game again.
    Boot();
    engine.tickFrames(1);
    ASSERT_FALSE(core.IsLoaded());
    eng::logException(std::runtime_error("failure during the first login"));
    ASSERT_TRUE(engine.runUntil([] { return DialogView() != nullptr; }, 600));
    DialogView()->HandleRestartRequested();
    engine.tickFrames(1);
    ASSERT_FALSE(core.IsLoaded());
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        eventBus().FireEvent(GlobalEventType::RestartWithoutLogout);
        ASSERT_TRUE(RunUntilGameIsUp());
        eng::logException(std::runtime_error("failure after the restart"));
        ASSERT_TRUE(engine.runUntil([] { return DialogView() != nullptr; }, 600));
        const int runs = loginRuns;
        DialogView()->HandleRestartRequested();
        ASSERT_TRUE(RunUntilGameIsUp());
        EXPECT_EQ(loginRuns, runs + 1);
        ASSERT_TRUE(engine.runUntil([] { return DialogView() == nullptr; }, 600));
    }
}

}  // namespace
