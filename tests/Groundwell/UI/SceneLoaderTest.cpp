/*
 * Runs the scene loader against a live engine whose scenes are built by small registered
 * functions, and checks which scenes stay, which go and which events are raised in what order.
 * Real loads and unloads need frames, so a test starts an operation and then either ticks it to
 * its end or looks at the state halfway. The active scene name and the interface-scene lists are
 * read through static calls on the loader type and outlast a single loader. A derived fixture adds
 * an analytics front to check what is logged when a view is handed out.
 */
#include "Groundwell/UI/SceneLoader.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "engine/Analytics/FakeAnalyticsService.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Text/ArgumentException.h"
#include "tests/Groundwell/UI/TestViews.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Groundwell::Interfaces::ISceneLoader;
using Quorrel::Groundwell::UI::SceneLoader;
using test::CountingView;

class SceneLoaderTest : public test::EngineTest {
protected:
    eng::SceneDirector& scenes = engine.sceneDirector();
    // Set in SetUp and owned by its scene object, so it must not be used once a test has destroyed
    // that object and ticked.
    SceneLoader* loader = nullptr;
    std::vector<std::string> events;
    // Whether "BasicDialog" was still there when "GameScene" was built.
    std::optional<bool> dialogAtGameBuild;

    void SetUp() override {
        scenes.registerScene("GameScene", [this](eng::Scene& scene) {
            // Recorded while the scene is being built, since a look after the switch could not
            // tell whether the dialog went before or after the load. An empty optional means the
            // builder never ran.
            dialogAtGameBuild = scenes.findScene("BasicDialog") != nullptr;
            scene.createObject("garden");
        });
        scenes.registerScene("SplashScene", [](eng::Scene& scene) { scene.createObject("splash"); });
        // The view is under the second root; the first holds an inactive one that must be passed over.
        scenes.registerScene("LoginCoreView", [](eng::Scene& scene) {
            auto& background = scene.createObject("background");
            background.addComponent<CountingView>();
            background.setActive(false);
            scene.createObject("canvas").createChild("panel").addComponent<CountingView>();
        });
        scenes.registerScene("BasicDialog", [](eng::Scene& scene) {
            scene.createObject("dialog").addComponent<CountingView>();
        });
        scenes.registerScene("Empty", [](eng::Scene& scene) { scene.createObject("nothing"); });
        // Made as the foundation installer makes it.
        auto& object = engine.createObject("SceneLoader");
        // The object is made while "Main" is active, and a switch may unload "Main". Without this
        // the loader could go with that scene in the middle of its own operation.
        scenes.keepAcrossLoads(object);
        loader = &object.addComponent<SceneLoader>();
        // The listeners share one list, so a test can compare the order of events of different
        // kinds with a single check.
        loader->OnSceneUnloading.add([this] { events.push_back("unloading"); });
        loader->OnSceneLoaded.add([this](const std::string& name) { events.push_back("loaded " + name); });
        loader->OnUISceneLoaded.add([this](const std::string& name) { events.push_back("ui " + name); });
    }

    // Takes the task by value, so a task held in a variable has to be moved in. Completion is
    // checked before each tick: a finished task costs no frame, and a stuck one is reported after
    // the given number of frames. A failed task throws its error from the last line.
    template <class T>
    T waitFor(eng::Task<T> task, int frames = 10) {
        for (int i = 0; i < frames && !task.isCompleted(); ++i) engine.tick(0.016);
        EXPECT_TRUE(task.isCompleted());
        return task.result();
    }

    // Counts instead of just finding, because two scenes may bear the same name. A scene on its
    // way out is left out, so the count is right even before the engine has dropped it.
    int scenesNamed(const std::string& name) const {
        int count = 0;
        for (auto& scene : engine.scenes()) count += scene->name() == name && !scene->isUnloading();
        return count;
    }
};

TEST_F(SceneLoaderTest, RecordsTheActiveSceneAtCreationAndSwitchingToItChangesNothing) {
    // Nothing has been asked of the loader yet; it took the name from the engine when it was
    // created.
    EXPECT_EQ(SceneLoader::_activeScene(), "Main");
    EXPECT_TRUE(loader->IsCurrentMainScene("Main"));
    EXPECT_EQ(loader->CurrentScene(), "Main");
    const auto sceneCount = engine.scenes().size();
    auto task = loader->SwitchMainScene("Main");
    // Complete without a single tick. The two frames that follow would bring out a load put off
    // until later.
    EXPECT_TRUE(task.isCompletedSuccessfully());
    engine.tickFrames(2);
    EXPECT_EQ(engine.scenes().size(), sceneCount);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(log.contains("Loading Scene"));
}

TEST_F(SceneLoaderTest, SwitchingUnloadsTheMainSceneItMadeAndLoadsTheNextAsActive) {
    // As in the game, a persistent interface scene keeps a scene loaded while the main one goes.
    waitFor(loader->LoadUISceneAsync<CountingView>("LoginCoreView", false));
    // Drops the "ui LoginCoreView" entry, so that the list below holds only what the switch
    // raised.
    events.clear();
    waitFor(loader->SwitchMainScene("SplashScene"));
    // "Main" can go for two reasons: it is the scene the loader recorded as active, and the
    // interface scene remains loaded after it.
    EXPECT_EQ(scenesNamed("Main"), 0);
    EXPECT_TRUE(loader->IsCurrentMainScene("SplashScene"));
    EXPECT_EQ(SceneLoader::_activeScene(), "SplashScene");
    EXPECT_EQ(events, (std::vector<std::string>{"unloading", "loaded SplashScene"}));
    EXPECT_TRUE(log.contains("Loading Scene SplashScene"));

    waitFor(loader->SwitchMainScene("GameScene"));
    // The first switch made "SplashScene" the loader's own active scene, so the second one unloads
    // it.
    EXPECT_EQ(scenesNamed("SplashScene"), 0);
    EXPECT_EQ(scenesNamed("GameScene"), 1);
    EXPECT_EQ(scenesNamed("LoginCoreView"), 1);
    EXPECT_EQ(loader->CurrentScene(), "GameScene");
}

TEST_F(SceneLoaderTest, TheOnlyLoadedSceneCannotGoSoTheSwitchLoadsBesideIt) {
    waitFor(loader->SwitchMainScene("SplashScene"));
    // Left loaded without asking: a clean start logs no error.
    EXPECT_FALSE(log.contains("last loaded scene"));
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty());
    EXPECT_EQ(scenesNamed("Main"), 1);
    EXPECT_TRUE(loader->IsCurrentMainScene("SplashScene"));
    EXPECT_EQ(events, (std::vector<std::string>{"unloading", "loaded SplashScene"}));
}

TEST_F(SceneLoaderTest, AMainSceneTheLoaderDidNotMakeActiveStaysLoadedOnASwitch) {
    auto& other = engine.createScene("Other");
    // This goes past the loader, which recorded "Main" at its creation. With two scenes loaded,
    // the rule about the last loaded scene cannot be what keeps either of them.
    engine.setActiveScene(other);
    waitFor(loader->SwitchMainScene("GameScene"));
    EXPECT_EQ(scenesNamed("Other"), 1);
    EXPECT_EQ(scenesNamed("Main"), 1);
    EXPECT_EQ(loader->CurrentScene(), "GameScene");
}

TEST_F(SceneLoaderTest, LoadMainSceneKeepsThePreviousMainSceneLoaded) {
    waitFor(loader->LoadMainSceneAsync("SplashScene"));
    EXPECT_EQ(scenesNamed("Main"), 1);
    EXPECT_TRUE(loader->IsCurrentMainScene("SplashScene"));
    // "unloading" is raised here although no scene goes. Listeners may take it as a sign that the
    // main scene is about to change, not as proof that the old one has gone.
    EXPECT_EQ(events, (std::vector<std::string>{"unloading", "loaded SplashScene"}));
}

TEST_F(SceneLoaderTest, AnInterfaceSceneLoadsOnceAndHandsBackItsFirstActiveView) {
    auto first = waitFor(loader->LoadUISceneAsync<CountingView>("LoginCoreView", false));
    ASSERT_TRUE(first);
    // "background" comes first and has a view of the right type, but it is inactive. The search
    // goes on to the second root and down to its child.
    EXPECT_EQ(first->sceneObject().name(), "panel");
    EXPECT_TRUE(loader->IsUILoaded("LoginCoreView"));
    EXPECT_EQ(events, (std::vector<std::string>{"ui LoginCoreView"}));

    // Already loaded: the same view at once, no event, and the new auto-unload wish is ignored.
    auto again = loader->LoadUISceneAsync<CountingView>("LoginCoreView", true);
    // No frame is ticked between the call and this check: the second request is answered on the
    // spot.
    ASSERT_TRUE(again.isCompletedSuccessfully());
    EXPECT_EQ(again.result().get(), first.get());
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(scenesNamed("LoginCoreView"), 1);
    // The first load asked for no auto-unload and the second did. The list is still empty, so the
    // first wish counts for as long as the scene is loaded.
    EXPECT_TRUE(SceneLoader::_autoUnloadUiScenes().empty());
}

TEST_F(SceneLoaderTest, OnlyAutoUnloadScenesGoBeforeTheNextMainSceneLoads) {
    waitFor(loader->LoadUISceneAsync<CountingView>("BasicDialog", true));
    waitFor(loader->LoadUISceneAsync<CountingView>("LoginCoreView", false));
    EXPECT_EQ(SceneLoader::_autoUnloadUiScenes(), (std::vector<std::string>{"BasicDialog"}));

    waitFor(loader->SwitchMainScene("GameScene"));
    ASSERT_TRUE(dialogAtGameBuild.has_value());
    EXPECT_FALSE(*dialogAtGameBuild);
    EXPECT_EQ(scenesNamed("BasicDialog"), 0);
    EXPECT_EQ(scenesNamed("LoginCoreView"), 1);
    // Both lists have to lose the dialog, or the loader would still answer that it is loaded and
    // hand out no new one.
    EXPECT_EQ(SceneLoader::_loadedUiScenes(), (std::vector<std::string>{"LoginCoreView"}));
    EXPECT_TRUE(SceneLoader::_autoUnloadUiScenes().empty());
}

TEST_F(SceneLoaderTest, UnloadingCleansTheGivenViewUpFirstAndIgnoresScenesItDidNotLoad) {
    auto view = waitFor(loader->LoadUISceneAsync<CountingView>("BasicDialog", true));
    ASSERT_TRUE(view);

    // Not loaded through the loader: the view is left alone and nothing goes.
    CountingView stray;
    EXPECT_TRUE(loader->UnloadUIAsync("LoginCoreView", &stray).isCompletedSuccessfully());
    EXPECT_EQ(stray.cleanups, 0);

    // An open source makes the view's clean-up wait, which holds the unload at its first step
    // until the test completes it.
    view->pendingCleanup.emplace();
    auto unload = loader->UnloadUIAsync("BasicDialog", view.get());
    EXPECT_EQ(view->cleanups, 1);
    engine.tickFrames(2);
    EXPECT_FALSE(unload.isCompleted());
    EXPECT_TRUE(loader->IsUILoaded("BasicDialog"));  // still waiting for the view
    // Completing the source runs the next part of the unload inside this call, so the checks below
    // see the lists changed with no tick between. The scene itself still needs frames to go.
    view->pendingCleanup->trySetResult();
    EXPECT_FALSE(loader->IsUILoaded("BasicDialog"));  // off the lists before the scene goes
    EXPECT_TRUE(SceneLoader::_autoUnloadUiScenes().empty());
    waitFor(std::move(unload));
    EXPECT_EQ(scenesNamed("BasicDialog"), 0);
    // The reference notices that the view was destroyed with its scene.
    EXPECT_TRUE(view.isMissing());
}

TEST_F(SceneLoaderTest, UnloadingWithoutAViewSkipsTheCleanUp) {
    auto view = waitFor(loader->LoadUISceneAsync<CountingView>("BasicDialog", false));
    waitFor(loader->UnloadUIAsync("BasicDialog", nullptr));
    // The view is still destroyed with its scene; only its own clean-up is left out. Callers that
    // need the clean-up must pass the view.
    EXPECT_TRUE(view.isMissing());
    EXPECT_EQ(scenesNamed("BasicDialog"), 0);
    EXPECT_FALSE(loader->IsUILoaded("BasicDialog"));
    // Loaded again after an unload, it is new again.
    waitFor(loader->LoadUISceneAsync<CountingView>("BasicDialog", false));
    // The second entry shows a real load, because a request for a scene that is still listed
    // raises no event.
    EXPECT_EQ(events, (std::vector<std::string>{"ui BasicDialog", "ui BasicDialog"}));
}

TEST_F(SceneLoaderTest, AFailedCleanUpEndsTheUnloadAndKeepsTheSceneListed) {
    auto view = waitFor(loader->LoadUISceneAsync<CountingView>("BasicDialog", true));
    view->pendingCleanup.emplace();
    auto unload = loader->UnloadUIAsync("BasicDialog", view.get());
    // The clean-up runs before the lists and the scene are touched, so when it fails both are left
    // as they were and the error reaches whoever awaits the unload.
    view->pendingCleanup->trySetException(std::make_exception_ptr(std::runtime_error("stuck")));
    ASSERT_TRUE(unload.isFaulted());
    EXPECT_THROW(unload.result(), std::runtime_error);
    EXPECT_TRUE(loader->IsUILoaded("BasicDialog"));
    EXPECT_EQ(scenesNamed("BasicDialog"), 1);
}

TEST_F(SceneLoaderTest, AnUnknownSceneFailsTheTaskAndChangesNoList) {
    auto ui = loader->LoadUISceneAsync<CountingView>("Nowhere", true);
    // Faulted before any frame: an unknown name is turned down at the call, but the error travels
    // in the task and is not thrown from the call itself.
    ASSERT_TRUE(ui.isFaulted());
    EXPECT_THROW(ui.result(), eng::ArgumentException);
    EXPECT_FALSE(loader->IsUILoaded("Nowhere"));
    EXPECT_TRUE(SceneLoader::_autoUnloadUiScenes().empty());

    auto main = loader->LoadMainSceneAsync("Nowhere");
    ASSERT_TRUE(main.isFaulted());
    EXPECT_THROW(main.result(), eng::ArgumentException);
    EXPECT_EQ(SceneLoader::_activeScene(), "Main");
    // The event comes before the load is tried, so listeners hear "unloading" even when the load
    // then fails and "Main" stays active.
    EXPECT_EQ(events, (std::vector<std::string>{"unloading"}));
}

TEST_F(SceneLoaderTest, ASceneWithoutTheViewWarnsGivesNothingAndStaysLoaded) {
    auto none = waitFor(loader->LoadUISceneAsync<CountingView>("Empty", true));
    EXPECT_TRUE(none.isMissing());
    EXPECT_EQ(log.lines(eng::LogType::Warning),
              (std::vector<std::string>{"Unable to find UI Scene object at path Empty"}));
    // A missing view is not treated as a failed load: the task succeeds with an empty reference
    // and the scene is listed. Callers must test the reference before using it.
    EXPECT_TRUE(loader->IsUILoaded("Empty"));
    EXPECT_EQ(scenesNamed("Empty"), 1);
    EXPECT_TRUE(events.empty());
    // A view of another type is no match either.
    auto other = waitFor(loader->LoadUISceneAsync<test::OtherView>("BasicDialog", false));
    EXPECT_TRUE(other.isMissing());
}

TEST_F(SceneLoaderTest, TwoOverlappingLoadsOfOneNewSceneBothLoadIt) {
    auto a = loader->LoadUISceneAsync<CountingView>("BasicDialog", true);
    // The first load has not finished, so the name is not listed yet and this call also takes the
    // path of a new scene.
    auto b = loader->LoadUISceneAsync<CountingView>("BasicDialog", true);
    auto first = waitFor(std::move(a));
    auto second = waitFor(std::move(b));
    EXPECT_EQ(scenesNamed("BasicDialog"), 2);
    EXPECT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());  // both look in the first scene of that name
    // One entry for each load, so the list may hold the same name twice.
    EXPECT_EQ(SceneLoader::_loadedUiScenes(), (std::vector<std::string>{"BasicDialog", "BasicDialog"}));
    EXPECT_EQ(events, (std::vector<std::string>{"ui BasicDialog", "ui BasicDialog"}));
}

TEST_F(SceneLoaderTest, UnloadAllThenReloadKeepsTheOldMainSceneAndLoadsTheNewActive) {
    waitFor(loader->LoadUISceneAsync<CountingView>("BasicDialog", true));
    waitFor(loader->UnloadAllScenesAndReloadScene("SplashScene"));
    EXPECT_TRUE(log.contains("Unloading all scenes then reloading SplashScene"));
    EXPECT_EQ(scenesNamed("BasicDialog"), 0);
    // Despite the method's name, "Main" stays loaded beside the new scene; only the active scene
    // changes.
    EXPECT_EQ(scenesNamed("Main"), 1);
    EXPECT_TRUE(loader->IsCurrentMainScene("SplashScene"));
}

TEST_F(SceneLoaderTest, TheListsBelongToTheEngineAndOutliveTheLoader) {
    waitFor(loader->LoadUISceneAsync<CountingView>("LoginCoreView", false));
    scenes.setLoadFrames(2);  // the loader goes at the end of this frame, before the load is done
    auto pending = loader->LoadUISceneAsync<CountingView>("BasicDialog", false);
    loader->sceneObject().destroy();
    // The first of these frames removes the loader while the load still needs another. The task
    // then ends as cancelled, so whoever awaits it is not left hanging.
    engine.tickFrames(3);
    ASSERT_TRUE(pending.isCompleted());
    EXPECT_TRUE(pending.isCanceled());
    // A new loader sees what the first one loaded.
    auto& object = engine.createObject("SceneLoader");
    auto& next = object.addComponent<SceneLoader>();
    // The new loader has loaded nothing itself; its answer comes from the list kept with the
    // engine.
    EXPECT_TRUE(next.IsUILoaded("LoginCoreView"));
    EXPECT_EQ(SceneLoader::_activeScene(), "Main");
}

TEST(SceneLoaderTypeNameTest, ShortNamesDropNamespacesAndTemplateArguments) {
    struct Case {
        const char* full;
        const char* shortName;
    };
    const Case cases[] = {{"Quorrel::Groundwell::Core::FoundationCoreView", "FoundationCoreView"},
                          {"LoginView", "LoginView"},
                          {"ns::Holder<ns::Inner>", "Holder"},
                          {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(ISceneLoader::ShortTypeName(c.full), c.shortName) << c.full;
}

}  // namespace

namespace {

// Makes its own engine in an inner block, because the fixture's engine would outlive the test
// body.
TEST(SceneLoaderTeardownTest, OperationsStillWaitingGoWithTheEngine) {
    // Declared outside the block so that both tasks can still be asked after the engine is gone.
    eng::Task<eng::Ref<CountingView>> ui;
    eng::Task<> main;
    {
        eng::Engine engine{test::engineOptions()};
        engine.sceneDirector().registerScene("BasicDialog", [](eng::Scene&) {});
        engine.sceneDirector().registerScene("GameScene", [](eng::Scene&) {});
        auto& loader = engine.createObject("SceneLoader").addComponent<SceneLoader>();
        ui = loader.LoadUISceneAsync<CountingView>("BasicDialog", true);
        main = loader.SwitchMainScene("GameScene");
    }
    // Never completed, and nothing left behind (the leak checker would say).
    EXPECT_FALSE(ui.isCompleted());
    EXPECT_FALSE(main.isCompleted());
}

}  // namespace

namespace {

class SceneLoaderAnalyticsTest : public SceneLoaderTest {
protected:
    // What the manager sent, then what it still holds back.
    std::vector<std::string> loggedNames() const {
        // An event may already be sent or still be held, and reading both places keeps the checks
        // independent of when the manager sends.
        std::vector<std::string> names;
        for (const auto& event : eng::FakeAnalyticsService::current().events()) names.push_back(event.name);
        for (const auto& event : analytics.PendingEvents()) names.push_back(event.Name);
        return names;
    }
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
};

TEST_F(SceneLoaderAnalyticsTest, AViewHandedOutIsLoggedOnlyWithAFrontAndTheSwitchOn) {
    analytics.ApplyCollectionPolicy(true, true, true, true, true);
    waitFor(loader->LoadUISceneAsync<CountingView>("LoginCoreView", false));  // no front yet
    loader->Init(&analytics);
    // The front is now set, so only the switch can be what stops the logging here.
    waitFor(loader->LoadUISceneAsync<CountingView>("BasicDialog", false));  // switch off
    EXPECT_TRUE(loggedNames().empty());

    loader->SetLogAnalyticOnSceneLoad(true);
    // The dialog was loaded above, so the log follows each hand-out of a view and not each load of
    // a scene.
    waitFor(loader->LoadUISceneAsync<CountingView>("BasicDialog", false));  // not new: still logged
    waitFor(loader->LoadUISceneAsync<CountingView>("Empty", false));        // no view: nothing
    EXPECT_EQ(loggedNames(), std::vector<std::string>{"CountingView_Loaded"});
}

}  // namespace
