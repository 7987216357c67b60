// The login core and its flow host over the foundation's own container: each attempt loads the host's
// scene, runs a graph of scripted steps, and a failed attempt is cleaned up and run again by a fresh host.
#include "Gatewise/Core/Host/LoginCore.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "Gatewise/Core/Host/LoginCoreView.h"
#include "Gatewise/FlowGraph/ActionNode.h"
#include "Gatewise/FlowGraph/BehaviourTreeOwner.h"
#include "Gatewise/FlowGraph/Sequence.h"
#include "Gatewise/Nodes/BaseNode.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Gatewise/ServerData/AccountProvider.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/FoundationCore.h"
#include "Groundwell/Core/FoundationCoreView.h"
#include "Groundwell/Injection/GroundwellGlobalInstaller.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/ServerConstants.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/AccountTestTemplates.h"
#include "tests/support/DlcFolder.h"
#include "tests/support/EngineTest.h"

namespace {
// The file's own names, kept apart from those of the test files compiled in one unit with it.
namespace login_core_test {

using namespace Quorrel::Groundwell;
using Gatewise::LoginCore;
using Gatewise::LoginCoreView;
using Events = Core::Events::GlobalEventType;
using Provider = Gatewise::AccountProvider<test::AccountGameData, test::AccountPublicData>;

// Ends, one frame after it starts, with the next scripted attempt's result (success once the script is out).
class ScriptedStep : public Gatewise::Nodes::BaseNode {
public:
    // The script is held by reference and belongs to the fixture. Each attempt builds a new step,
    // and all of them draw from the same queue, so a new step carries on where the last one
    // stopped.
    explicit ScriptedStep(std::deque<bool>& results) : _results(results) {}

protected:
    void OnUpdate() override {
        BaseNode::OnUpdate();
        // An empty script means success, which is why tests that leave the results unset get a
        // login that passes on its first attempt.
        bool success = true;
        if (!_results.empty()) {
            success = _results.front();
            _results.pop_front();
        }
        // Ending the action here means one result is used per attempt.
        EndActionWithMessage(success, "scripted");
    }

private:
    std::deque<bool>& _results;
};

// Counts log entries that contain the fragment, so an entry holding it twice still counts once.
int countLines(const test::LogCapture& log, const std::string& fragment) {
    int count = 0;
    for (const auto& entry : log.entries())
        if (entry.text.find(fragment) != std::string::npos) ++count;
    return count;
}

class LoginCoreTest : public test::ContentEngineTest {
protected:
    // The order matters: instance and installers are added before the container is built, and only
    // then can the event bus, scene loader and analytics be resolved. The provider is initialised
    // before the core that receives it.
    LoginCoreTest() {
        engine.sceneDirector().registerScene(Core::FoundationCoreView::SceneName, [](eng::Scene& scene) {
            Core::FoundationCoreView::BuildScene(scene);
        });
        engine.sceneDirector().registerScene(LoginCore::SceneName,
                                             [this](eng::Scene& scene) { BuildHost(scene); });
        engine.sceneDirector().registerScene("SplashScene",
                                             [](eng::Scene& scene) { scene.createObject("Splash"); });
        build.DownloadedDataKey = test::TestKey;
        installer.ServerConstantsInstance.APINAME = "glissom";
        root.bindInstance<Quorrel::Forgewright::BuildConfiguration>(build);
        root.addInstaller(installer);
        root.build();
        // The tests count analytics events by their "Logging event:" lines, so printing has to be
        // on.
        analytics().SetPrintAnalytics(true);
        provider.Init(gameData, publicData, eventBus(), keyChain);
        core.Init(listener, root.resolve<Interfaces::ISceneLoader>(), eventBus(), provider,
                  root.resolve<Core::FoundationCore>(), analytics());
        eventBus().AddListener(Events::IncrementLoadingProgress, eng::Delegate<>([this] { ++progress; }));
        core.OnRestarting += eng::Delegate<>([this] { ++restarts; });
    }

    // Runs each time the host's scene is loaded, so hostBuilds is the number of attempts that got
    // as far as a scene.
    void BuildHost(eng::Scene& scene) {
        ++hostBuilds;
        // The object carries the scene's name, and the first test looks it up by that name to see
        // that the host is gone.
        eng::SceneObject& object = scene.createObject(LoginCore::SceneName);
        auto& view = object.addComponent<LoginCoreView>();
        auto& owner = object.createChild("Graph").addComponent<Gatewise::FlowGraph::BehaviourTreeOwner>();
        auto sequence = std::make_unique<Gatewise::FlowGraph::Sequence>();
        // A sequence with a single step ends as that step ends, so the scripted result decides the
        // whole attempt.
        sequence->Add(
            std::make_unique<Gatewise::FlowGraph::ActionNode>(std::make_unique<ScriptedStep>(results)));
        owner.SetGraph(std::make_unique<Gatewise::FlowGraph::BehaviourTree>(std::move(sequence)));
        view._behaviourTreeOwner = eng::Ref<Gatewise::FlowGraph::BehaviourTreeOwner>(&owner);
        // The scripted step uses none of the usual services, so those are null; the account
        // provider, build configuration, event bus and analytics are real.
        view.Initialise(nullptr, nullptr, nullptr, &provider, nullptr, nullptr, &build, &eventBus(), nullptr,
                        &analytics());
    }

    Managers::Analytics::AnalyticsManager& analytics() {
        return root.resolve<Managers::Analytics::AnalyticsManager>();
    }
    Core::Events::EventBus& eventBus() { return root.resolve<Core::Events::EventBus>(); }

    template <class T>
    void run(eng::Task<T>& task) {
        // Stops on any ending, including failure and cancellation, so the caller still has to
        // check how the task ended before reading its result.
        engine.runUntil([&] { return task.isCompleted(); });
    }

    Quorrel::Forgewright::BuildConfiguration build;
    Injection::GroundwellGlobalInstaller installer;
    eng::Container root;
    test::AccountGameData gameData;
    test::AccountPublicData publicData;
    Stagehold::KeyChainManager keyChain;
    Provider provider;
    Stagehold::ServerCommands::ServerCommandListener listener;
    std::deque<bool> results;
    int hostBuilds = 0;
    int progress = 0;
    int restarts = 0;
    // Declared last and so destroyed first, before the provider, listener and container whose
    // objects it was initialised with.
    LoginCore core;
};

TEST_F(LoginCoreTest, AFlowThatFailsTwiceIsRunAgainByFreshHostsUntilItSucceeds) {
    // Two failures and then a success make three attempts: three starts, two failed events, one
    // success, three hosts and two restarts between them.
    results = {false, false, true};
    bool loggedIn = false;
    core.OnIsLoggedInChanged += eng::Delegate<bool>([&](bool value) { loggedIn = value; });
    eng::Task<bool> start = core.StartEngine({});
    run(start);
    ASSERT_TRUE(start.isCompletedSuccessfully());
    EXPECT_TRUE(start.result());
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(core.IsCoreLoaded());
    EXPECT_EQ(countLines(log, "Logging event: LoginCore_Started."), 3);
    EXPECT_EQ(countLines(log, "Logging event: LoginCore_Failed."), 2);
    EXPECT_EQ(countLines(log, "Logging event: LoginCore_Success."), 1);
    EXPECT_EQ(countLines(log, "LoginCore_ScriptedStepStarted"), 6);  // the log line and the event, each run
    EXPECT_EQ(hostBuilds, 3);
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(progress, 2);
    EXPECT_FALSE(core.IsCoreViewLoaded());
    // The object is looked for only after two more frames, which gives the scene's removal time to
    // finish.
    engine.tickFrames(2);
    EXPECT_EQ(engine.sceneDirector().findActiveObject(LoginCore::SceneName), nullptr);
}

TEST_F(LoginCoreTest, CallersShareOneRunAndALaterCallAnswersAtOnce) {
    eng::Task<bool> first = core.StartEngine({});
    // Called while the first run is still under way; one host build for both shows that the second
    // caller joined it.
    eng::Task<bool> second = core.StartEngine({});
    run(first);
    run(second);
    ASSERT_TRUE(first.isCompletedSuccessfully());
    ASSERT_TRUE(second.isCompletedSuccessfully());
    EXPECT_TRUE(first.result() && second.result());
    EXPECT_EQ(hostBuilds, 1);
    eng::Task<bool> third = core.StartEngine({});
    // No frame runs between the call and this check, so the answer has to be ready when
    // StartEngine returns.
    ASSERT_TRUE(third.isCompletedSuccessfully());
    EXPECT_TRUE(third.result());
    EXPECT_EQ(countLines(log, "Logging event: LoginCore_Started."), 1);
}

TEST_F(LoginCoreTest, ATokenCancelledBeforeTheFirstCallEndsCancelledWithoutARun) {
    eng::CancelSource cancel;
    cancel.cancel();
    eng::Task<bool> start = core.StartEngine(cancel.token());
    run(start);
    EXPECT_TRUE(start.isCanceled());
    // Neither a host nor any loading progress: the token is looked at before the first visible
    // step of a run.
    EXPECT_EQ(hostBuilds, 0);
    EXPECT_EQ(progress, 0);
    // The run is marked started, so a later caller waits rather than starting another.
    eng::Task<bool> later = core.StartEngine({});
    engine.tickFrames(5);
    EXPECT_FALSE(later.isCompleted());
}

TEST_F(LoginCoreTest, AWaitForTheLoginEndsWithTheCoreThatWentFirst) {
    // Held by pointer so that the test can destroy it while the wait is pending. It's never
    // started, so the wait can't end through a login.
    auto other = std::make_unique<LoginCore>();
    other->Init(listener, root.resolve<Interfaces::ISceneLoader>(), eventBus(), provider,
                root.resolve<Core::FoundationCore>(), analytics());
    eng::Task<> waiting = other->WaitForLoginComplete({});
    engine.tickFrames(2);
    EXPECT_FALSE(waiting.isCompleted());
    other.reset();
    // The wait reads the core each frame: gone with it, it never reads freed memory.
    engine.tickFrames(3);
    EXPECT_TRUE(waiting.isCanceled());
}

TEST_F(LoginCoreTest, CancellingDuringAnAttemptShutsTheGraphDownAndCleansUp) {
    // The failures keep the flow retrying; with an empty script the first attempt would succeed
    // and there would be nothing left to cancel.
    results = {false, false, false, false, false, false, false, false};
    eng::CancelSource cancel;
    eng::Task<bool> start = core.StartEngine(cancel.token());
    // The second host's build proves that one attempt has failed and been replaced, so the cancel
    // lands inside a retry and not in the first run.
    engine.runUntil([&] { return hostBuilds == 2; });
    cancel.cancel();
    run(start);
    EXPECT_TRUE(start.isCanceled());
    EXPECT_FALSE(core.IsCoreLoaded());
    EXPECT_FALSE(core.IsCoreViewLoaded());
}

TEST_F(LoginCoreTest, ARestartWithLogoutInvalidatesTheAccountAndRunsTheLoginAgain) {
    eng::Task<bool> start = core.StartEngine({});
    run(start);
    ASSERT_TRUE(start.result());
    // Set to false by hand, so that finding it true afterwards can only come from the restart.
    provider.SetRequiresAccountSelection(false);
    int changes = 0;
    core.OnIsLoggedInChanged += eng::Delegate<bool>([&](bool) { ++changes; });
    eventBus().FireEvent(Events::RestartWithLogout);
    // Checked with no frame in between: the loaded state is dropped while the event is being
    // fired, before the new login has run.
    EXPECT_FALSE(core.IsCoreLoaded());
    engine.runUntil([&] { return core.IsCoreLoaded(); });
    EXPECT_TRUE(provider.RequiresAccountSelection());
    EXPECT_EQ(changes, 0);  // subscribers are dropped by the restart
    // One host for the first login and one for the run that the restart began by itself; nobody
    // called StartEngine for it.
    EXPECT_EQ(hostBuilds, 2);
    // The restarted run counts as a full login, so this call is answered without a frame and
    // builds no third host.
    eng::Task<bool> again = core.StartEngine({});
    ASSERT_TRUE(again.isCompletedSuccessfully());
    EXPECT_TRUE(again.result());
}

TEST_F(LoginCoreTest, SimpleCleanupLetsTheNextStartEngineMakeAFreshRun) {
    eng::Task<bool> start = core.StartEngine({});
    run(start);
    // Without the cleanup, a later StartEngine would be answered from the finished run and
    // hostBuilds would stay at 1.
    eng::Task<> cleanup = core.SimpleCleanup(false);
    run(cleanup);
    EXPECT_FALSE(core.IsCoreLoaded());
    eng::Task<bool> again = core.StartEngine({});
    run(again);
    EXPECT_TRUE(again.result());
    EXPECT_EQ(hostBuilds, 2);
}

TEST_F(LoginCoreTest, AfterDisableResetHandlingTheGlobalRestartEventsAreIgnored) {
    eng::Task<bool> start = core.StartEngine({});
    run(start);
    core.DisableResetHandling();
    eventBus().FireEvent(Events::RestartWithoutLogout);
    // A restart wouldn't have to show at once, so a few frames pass before the checks that the
    // core is still loaded and no second host was built.
    engine.tickFrames(3);
    EXPECT_TRUE(core.IsCoreLoaded());
    EXPECT_EQ(hostBuilds, 1);
}

}  // namespace login_core_test
}  // namespace
