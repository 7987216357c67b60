// The login step base and the asset and local-time steps, run by a graph owner beside a flow host that
// publishes their shared variables.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gatewise/Core/Downloads/IDLCAssetLoader.h"
#include "Gatewise/Core/ErrorLogging/ITechnicalErrorReporter.h"
#include "Gatewise/Core/Host/LoginCoreView.h"
#include "Gatewise/Core/Privacy/PrivacyStartupState.h"
#include "Gatewise/FlowGraph/ActionNode.h"
#include "Gatewise/FlowGraph/BehaviourTreeOwner.h"
#include "Gatewise/Nodes/BaseNode.h"
#include "Gatewise/Nodes/EvaluateAgeGate.h"
#include "Gatewise/Nodes/GetLocalTime.h"
#include "Gatewise/Nodes/LoadAssets.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "platform-server/Constants.h"
#include "platform-server/ServerConstants.h"
#include "services/AgeGating/AgeGatePolicy.h"
#include "services/AgeGating/AgeGateResult.h"
#include "services/AgeGating/AgeGateService.h"
#include "services/AgeGating/AgeSignalSnapshot.h"
#include "services/AgeGating/ScriptedAgeSignalProvider.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Gatewise;
using Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;

// Ends when told to, with the result it is told.
class ManualStep : public Nodes::BaseNode {
public:
    // EndActionWithMessage is made callable from a test here, so the test picks the moment the
    // step ends. The text "told" is what the first test looks for in the step's end line,
    // "[ManualStep - Success]: told".
    void End(bool success) { EndActionWithMessage(success, "told"); }
};

// Loads after a number of frames, then succeeds, fails or is cancelled as scripted.
class ScriptedLoader : public IDLCAssetLoader {
public:
    enum class Outcome { Load, Fail, Cancel };
    Outcome outcome = Outcome::Load;
    int calls = 0;
    eng::Task<> LoadAllAssetsAsync(eng::CancelToken token) override {
        // Counted before the wait and before any throw, so a load that fails or is cancelled still
        // counts as one call.
        ++calls;
        // The task gives up control for a frame here, so its outcome arrives after the step's
        // start has returned. The step has to stay running until then instead of reading a result
        // at once.
        co_await eng::nextFrame(token);
        if (outcome == Outcome::Fail) throw std::runtime_error("bundle missing");
        // Thrown without the token having been cancelled, so the step meets a cancelled load while
        // it is itself still running. It must end as failed and not wait on.
        if (outcome == Outcome::Cancel) throw eng::OperationCanceledException();
    }
};

// Each load waits until the test ends it.
class HeldLoader : public IDLCAssetLoader {
public:
    // One source per call, in call order: loads[0] belongs to the first run of the step and
    // loads[1] to the second.
    std::vector<eng::TaskSource<void>> loads;
    // The token is ignored on purpose of the test: stopping the step leaves its load pending, so
    // the load can still complete after the step has been started again.
    eng::Task<> LoadAllAssetsAsync(eng::CancelToken) override {
        loads.emplace_back();
        return loads.back().task();
    }
};

class LoginStepsTest : public test::EngineTest {
protected:
    // The host and the graph owner are components on scene objects, so the raw pointers kept here
    // do not own them. The owner sits on a child object and is handed to the host before
    // Initialise and before any graph is started.
    LoginStepsTest() {
        Stagehold::Constants::InjectServerConstantsOfGame(&constants);
        // With printing on, analytics events show up as "Logging event: ..." lines in the log,
        // which is how the tests observe them.
        analytics.SetPrintAnalytics(true);
        eng::SceneObject& object = engine.createObject("LoginCoreView");
        host = &object.addComponent<LoginCoreView>();
        owner = &object.createChild("Graph").addComponent<FlowGraph::BehaviourTreeOwner>();
        host->_behaviourTreeOwner = eng::Ref<FlowGraph::BehaviourTreeOwner>(owner);
        // Only the analytics manager is supplied here. The age-gate tests call Initialise again
        // with a service in the ninth place.
        host->Initialise(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         &analytics);
        host->OnLongRunningNode +=
            eng::Delegate<Nodes::BaseNode&>([this](Nodes::BaseNode&) { ++longRunning; });
        host->OnLongRunningNodeComplete +=
            eng::Delegate<Nodes::BaseNode&>([this](Nodes::BaseNode&) { ++longRunningComplete; });
    }
    // The injected pointer refers to a member of this fixture, so it is taken back before the
    // members are destroyed.
    ~LoginStepsTest() override { Stagehold::Constants::InjectServerConstantsOfGame(nullptr); }

    template <class T>
    T& Run(std::unique_ptr<T> step) {
        // Taken before the move, because the graph owns the step afterwards. The reference stays
        // usable only while that graph is kept by the owner.
        T& ref = *step;
        owner->SetGraph(std::make_unique<FlowGraph::BehaviourTree>(
            std::make_unique<FlowGraph::ActionNode>(std::move(step))));
        // The order matters from here: the listener belongs to the new graph and must be in place
        // before the start, and the host publishes its variables before the step runs and looks
        // for them. Earlier results are not cleared here, so tests that loop clear the list
        // themselves.
        owner->Graph()->OnFinish +=
            eng::Delegate<bool>([this](bool success) { finished.push_back(success); });
        host->LoadBlackboardVariables();
        owner->StartBehaviour();
        return ref;
    }

    int count(const std::string& fragment) {
        int n = 0;
        // Counts log entries and not occurrences: an entry that holds the fragment twice adds one.
        for (const auto& entry : log.entries())
            if (entry.text.find(fragment) != std::string::npos) ++n;
        return n;
    }

    Stagehold::ServerConstants constants;
    AnalyticsManager analytics;
    LoginCoreView* host = nullptr;
    FlowGraph::BehaviourTreeOwner* owner = nullptr;
    std::vector<bool> finished;
    int longRunning = 0;
    int longRunningComplete = 0;
};

TEST_F(LoginStepsTest, AStepThatRunsPastTheThresholdIsReportedOnceAndItsStopReportsTheCompletion) {
    ManualStep& step = Run(std::make_unique<ManualStep>());
    EXPECT_EQ(count("Logging event: LoginCore_ManualStepStarted."), 1);
    // The clock is walked across the limit: at 5.0 seconds nothing is reported, at 7.0 the report
    // comes, and at 9.0 it must not come a second time.
    engine.tickSeconds(5.0);
    EXPECT_EQ(longRunning, 0);  // exactly at the threshold is not long
    engine.tickSeconds(2.0);
    EXPECT_EQ(longRunning, 1);
    engine.tickSeconds(2.0);
    EXPECT_EQ(longRunning, 1);
    step.End(true);
    // Checked before the next tick, so the completion has to be raised by the end call itself. The
    // graph's own finish is looked for after a frame.
    EXPECT_EQ(longRunningComplete, 1);
    engine.tickFrames(1);
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(count("[ManualStep - Success]: told"), 1);
}

TEST_F(LoginStepsTest, AStepInterruptedWhileLongRunningStillReportsItsCompletion) {
    Run(std::make_unique<ManualStep>());
    // Six seconds is past the five-second limit, so the step counts as long running when the host
    // shuts down. No tick follows the shutdown, so the completion and the failed finish must both
    // have been reported by the time it returns.
    engine.tickSeconds(6.0);
    host->Shutdown();
    EXPECT_EQ(longRunning, 1);
    EXPECT_EQ(longRunningComplete, 1);
    EXPECT_EQ(finished, std::vector<bool>{false});
}

TEST_F(LoginStepsTest, TheDeveloperSwitchForcesTheResultButTheEndEventTellsTheTruth) {
    struct Case {
        bool debugLogin, fakeSuccess, fakeFailure, work, expected;
    };
    // The first row shows that both fakes are ignored while DEBUG_LOGIN is off. In the second both
    // are on and success wins over failure. The third turns real success into failure, and the
    // fourth, with no fake set, lets the real result through.
    const Case cases[] = {
        {false, true, true, false, false},
        {true, true, true, false, true},
        {true, false, true, true, false},
        {true, false, false, true, true},
    };
    for (const Case& c : cases) {
        // The injected constants are changed in place, so the step of this case reads the new
        // value without another injection.
        constants.DEBUG_LOGIN = c.debugLogin;
        finished.clear();
        // Emptied so that the end event counted below can come from this case alone.
        log.clear();
        auto step = std::make_unique<ManualStep>();
        step->SendEndAnalytic = true;
        step->FakeSuccess = c.fakeSuccess;
        step->FakeFailure = c.fakeFailure;
        ManualStep& ref = Run(std::move(step));
        ref.End(c.work);
        engine.tickFrames(1);
        EXPECT_EQ(finished, std::vector<bool>{c.expected});
        // The event follows the work and not the forced result: the second row finishes the graph
        // with true, yet must log LoginCore_ManualStepFailed.
        EXPECT_EQ(
            count(std::string("Logging event: LoginCore_ManualStep") + (c.work ? "Success." : "Failed.")), 1);
    }
}

TEST_F(LoginStepsTest, LoadAssetsEndsWithTheLoadsOutcomeAndWithoutALoaderAtOnce) {
    struct Case {
        bool hasLoader;
        ScriptedLoader::Outcome outcome;
        bool expected;
    };
    // A missing loader counts as nothing to load, so the first row succeeds with zero calls. A
    // cancelled load ends the step as failed, the same as a load that throws.
    const Case cases[] = {{false, ScriptedLoader::Outcome::Load, true},
                          {true, ScriptedLoader::Outcome::Load, true},
                          {true, ScriptedLoader::Outcome::Fail, false},
                          {true, ScriptedLoader::Outcome::Cancel, false}};
    for (const Case& c : cases) {
        ScriptedLoader loader;
        loader.outcome = c.outcome;
        host->SetDLCAssetLoader(c.hasLoader ? &loader : nullptr);
        finished.clear();
        Run(std::make_unique<Nodes::LoadAssets>());
        // The scripted loader waits one frame, so five leave room for the step's end to reach the
        // graph.
        engine.tickFrames(5);
        // On failure both values are printed side by side: a failing load with a loader shows as
        // "11".
        EXPECT_EQ(finished, std::vector<bool>{c.expected}) << int(c.outcome) << c.hasLoader;
        EXPECT_EQ(loader.calls, c.hasLoader ? 1 : 0);
        // The loader is local to this pass of the loop, so the graph and its step are dropped
        // while it still exists.
        owner->SetGraph(nullptr);
    }
}

TEST_F(LoginStepsTest, ALoadStartedBeforeAResetDoesNotEndTheNextRun) {
    HeldLoader loader;
    host->SetDLCAssetLoader(&loader);
    Run(std::make_unique<Nodes::LoadAssets>());
    engine.tickFrames(2);
    // Stopping reports the graph as finished with false, which is the single entry expected below.
    // The first load remains pending.
    owner->StopBehaviour(false);
    // The same graph and step are started again, so the loader is called a second time and now
    // holds two pending loads.
    owner->StartBehaviour();
    engine.tickFrames(2);
    ASSERT_EQ(loader.loads.size(), 2u);
    EXPECT_EQ(finished, std::vector<bool>{false});

    // Completes the load of the run that was stopped. The five frames after it give a stale
    // continuation the chance to run, and it must not end the second run.
    loader.loads[0].trySetResult();
    engine.tickFrames(5);
    EXPECT_EQ(finished, std::vector<bool>{false}) << "the first run's load ended the second run";
    EXPECT_TRUE(owner->IsRunning());
    loader.loads[1].trySetResult();
    engine.tickFrames(5);
    // The extra parentheses keep the comma inside the braces from being read as a separator
    // between macro arguments.
    EXPECT_EQ(finished, (std::vector<bool>{false, true}));
}

TEST_F(LoginStepsTest, GetLocalTimeEnds) {
    Run(std::make_unique<Nodes::GetLocalTime>());
    engine.tickFrames(1);
    EXPECT_EQ(finished, std::vector<bool>{true});
}

class RecordingReporter : public ITechnicalErrorReporter {
public:
    std::vector<std::string> messages;
    // Keeps the message and drops the other two strings, so the tests can check the number of
    // reports and their text.
    void LogCustomMessage(const std::string& message, const std::string&, const std::string&) override {
        messages.push_back(message);
    }
};

TEST_F(LoginStepsTest, AnAgeSignalErrorContinuesRestrictedAndTheServiceKeepsThatResult) {
    using namespace Quorrel::AgeGating;
    auto error = std::make_shared<AgeSignalSnapshot>();
    error->Platform = AgeGatePlatform::Mock;
    error->AccessStatus = AgeSignalAccessStatus::Error;
    error->IsRetryableError = false;
    error->PlatformErrorCode = "API_NOT_AVAILABLE";
    ScriptedAgeSignalProvider provider;
    provider.EnqueueResult(error);
    AgeGatePolicy policy;
    AgeGateService service(&provider, &policy);
    RecordingReporter reporter;
    // A second Initialise puts the age-gate service in place. It comes before Run, which publishes
    // the host's variables for the step.
    host->Initialise(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &service,
                     &analytics);
    host->SetErrorLoggingManager(&reporter);

    Run(std::make_unique<Nodes::EvaluateAgeGate>());
    // The evaluation is asynchronous, so the engine is run until the graph reports a finish and
    // not for a fixed number of frames.
    engine.runUntil([&] { return !finished.empty(); });
    // The signal failed and cannot be retried, yet the step succeeds. The failure shows in the
    // restricted decision and in the report, not in the flow's result.
    EXPECT_EQ(finished, std::vector<bool>{true});
    ASSERT_TRUE(service.LastResult().has_value());
    EXPECT_EQ(service.LastResult()->Decision(), AgeGateDecision::AllowUnknownRestricted);
    EXPECT_TRUE(Managers::PrivacyStartupState::HasCompletedAgeGate());
    // Completion and permission are separate answers: the gate has been passed, but personalised
    // systems stay off.
    EXPECT_FALSE(Managers::PrivacyStartupState::AgeAllowsPersonalizedSystems());
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_NE(reporter.messages[0].find("ErrorCode=API_NOT_AVAILABLE"), std::string::npos);
    EXPECT_EQ(count("Age gate allowed: AllowUnknownRestricted"), 1);
}

TEST_F(LoginStepsTest, AnAdultSignalAllowsPersonalisedSystems) {
    using namespace Quorrel::AgeGating;
    auto adult = std::make_shared<AgeSignalSnapshot>();
    adult->Platform = AgeGatePlatform::Mock;
    adult->AccessStatus = AgeSignalAccessStatus::Shared;
    // The age comes as a lower bound with its own presence flag. With the flag set and a bound of
    // 21 the result allows personalised systems, in contrast to the error case above.
    adult->HasLowerBound = true;
    adult->LowerBound = 21;
    ScriptedAgeSignalProvider provider;
    provider.EnqueueResult(adult);
    AgeGatePolicy policy;
    AgeGateService service(&provider, &policy);
    host->Initialise(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &service,
                     &analytics);
    Run(std::make_unique<Nodes::EvaluateAgeGate>());
    engine.runUntil([&] { return !finished.empty(); });
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_TRUE(Managers::PrivacyStartupState::AgeAllowsPersonalizedSystems());
}

}  // namespace
