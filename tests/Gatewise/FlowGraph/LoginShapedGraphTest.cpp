// A graph of the login flow's shape, built by code as the login core builds its own: the steps read
// their services from shared variables written before the start under their types' simple names, a step
// writes a variable of the graph's own that a later condition reads, a consent branch is guarded by a
// condition, and the login retries until it succeeds. The graph succeeds exactly when every step did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gatewise/FlowGraph/ActionNode.h"
#include "Gatewise/FlowGraph/BehaviourTreeOwner.h"
#include "Gatewise/FlowGraph/BinarySelector.h"
#include "Gatewise/FlowGraph/ConditionNode.h"
#include "Gatewise/FlowGraph/RepeatUntilSuccess.h"
#include "Gatewise/FlowGraph/Selector.h"
#include "Gatewise/FlowGraph/Sequence.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/CancelToken.h"
#include "tests/support/EngineTest.h"

namespace Gatewise::FlowGraph {
namespace {

// What the steps share: a stand-in for the services the host publishes.
struct Services {
    std::vector<std::string> calls;
    bool online = true;
    bool consentGiven = false;
    int loginFailuresLeft = 0;
};

// A step that asks the shared services for its answer, one frame later.
class ServiceStep : public ActionTask {
public:
    using Work = bool (*)(Services&, Blackboard&);
    ServiceStep(std::string name, Work work) : _name(std::move(name)), _work(work) {}

protected:
    void OnUpdate() override {
        Services* services = *blackboard()->GetVariable<Services*>("Services");
        // A canceled host lifetime ends the step with failure, as a step would on its token.
        if (blackboard()->GetVariableValue<eng::CancelToken>("CancellationToken").isCancellationRequested()) {
            EndAction(false);
            return;
        }
        services->calls.push_back(_name);
        EndAction(_work(*services, *blackboard()));
    }

private:
    std::string _name;
    Work _work;
};

class NeedsConsent : public ConditionTask {
protected:
    bool OnCheck() override { return !(*blackboard()->GetVariable<Services*>("Services"))->consentGiven; }
};

class IsGuest : public ConditionTask {
protected:
    bool OnCheck() override { return blackboard()->GetVariableValue<std::string>("_accountType") == "Guest"; }
};

std::unique_ptr<Node> action(const std::string& name, ServiceStep::Work work) {
    return std::make_unique<ActionNode>(std::make_unique<ServiceStep>(name, work));
}

std::unique_ptr<BehaviourTree> loginGraph() {
    auto root = std::make_unique<Sequence>();
    root->Add(action("CheckIfOnline", [](Services& s, Blackboard&) { return s.online; }));
    root->Add(action("SetAccountType", [](Services&, Blackboard& b) {
        b.SetVariableValue<std::string>("_accountType", "Guest");
        return true;
    }));
    root->Add(std::make_unique<BinarySelector>(std::make_unique<NeedsConsent>(),
                                               action("GetGDPRConsent",
                                                      [](Services& s, Blackboard&) {
                                                          s.consentGiven = true;
                                                          return true;
                                                      }),
                                               nullptr));
    auto login = std::make_unique<Selector>();
    login->Add(std::make_unique<BinarySelector>(
        std::make_unique<IsGuest>(),
        action("NewGame", [](Services& s, Blackboard&) { return s.loginFailuresLeft-- <= 0; }), nullptr));
    root->Add(std::make_unique<RepeatUntilSuccess>(std::move(login)));
    root->Add(action("GetUser", [](Services&, Blackboard&) { return true; }));
    return std::make_unique<BehaviourTree>(std::move(root));
}

class LoginShapedGraphTest : public test::EngineTest {
protected:
    Services services;
    eng::CancelSource hostLifetime;
    BehaviourTreeOwner& owner = engine.createObject("LoginCoreView").addComponent<BehaviourTreeOwner>();
    std::vector<bool> finishes;

    void start() {
        owner.SetGraph(loginGraph());
        owner.Graph()->OnFinish += [this](bool success) { finishes.push_back(success); };
        Blackboard& variables = owner.GetBlackboard();
        variables.SetVariableValue("Services", &services);
        variables.SetVariableValue("CancellationToken", hostLifetime.token());
        variables.SetVariableValue("BehaviourTreeOwner", eng::Ref<BehaviourTreeOwner>(owner));
        owner.StartBehaviour();
    }
};

TEST_F(LoginShapedGraphTest, RunsToSuccessWithRetriesAndTheConsentBranch) {
    services.loginFailuresLeft = 2;
    start();
    engine.tickFrames(30);
    EXPECT_EQ(finishes, (std::vector<bool>{true}));
    EXPECT_EQ(services.calls, (std::vector<std::string>{"CheckIfOnline", "SetAccountType", "GetGDPRConsent",
                                                        "NewGame", "NewGame", "NewGame", "GetUser"}));
}

TEST_F(LoginShapedGraphTest, AFailedStepFailsTheGraphAndAFreshGraphStartsOver) {
    services.online = false;
    services.consentGiven = true;
    start();
    engine.tickFrames(10);
    EXPECT_EQ(finishes, (std::vector<bool>{false}));
    EXPECT_EQ(services.calls, (std::vector<std::string>{"CheckIfOnline"}));

    services.online = true;
    start();
    engine.tickFrames(10);
    EXPECT_EQ(finishes, (std::vector<bool>{false, true}));
    EXPECT_EQ(services.calls, (std::vector<std::string>{"CheckIfOnline", "CheckIfOnline", "SetAccountType",
                                                        "NewGame", "GetUser"}));
}

TEST_F(LoginShapedGraphTest, TheHostsLifetimeReachesTheSteps) {
    start();
    hostLifetime.cancel();
    engine.tickFrames(5);
    EXPECT_EQ(finishes, (std::vector<bool>{false}));
    EXPECT_TRUE(services.calls.empty());
}

}  // namespace
}  // namespace Gatewise::FlowGraph
