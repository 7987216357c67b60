/*
 * Checks the behaviour tree from single steps up to the component that hosts it. Scripted steps
 * write their hook calls to a shared journal and finish handlers collect the results, so a test
 * can compare the exact order of calls with the tree's outcome. Start runs the tree at once and
 * goes on through steps that end inside OnExecute; steps that need time are carried on by Tick,
 * called by hand in the FlowGraphTest cases and by the engine's frames in the OwnerTest cases.
 * Steps share data through the blackboard handed to Start or held by the owner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Gatewise/FlowGraph/ActionNode.h"
#include "Gatewise/FlowGraph/BehaviourTree.h"
#include "Gatewise/FlowGraph/BehaviourTreeOwner.h"
#include "Gatewise/FlowGraph/BinarySelector.h"
#include "Gatewise/FlowGraph/Blackboard.h"
#include "Gatewise/FlowGraph/ConditionNode.h"
#include "Gatewise/FlowGraph/GraphParameter.h"
#include "Gatewise/FlowGraph/RepeatUntilSuccess.h"
#include "Gatewise/FlowGraph/Selector.h"
#include "Gatewise/FlowGraph/Sequence.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Tasks/Awaiters.h"
#include "tests/support/EngineTest.h"

namespace Gatewise::FlowGraph {
namespace {

// Every hook call of every step, in order, as "name:hook".
using Journal = std::vector<std::string>;

// Ends after `ticks` ticks of its own (0: within OnExecute), with the scripted results in turn (the
// last one repeats), or never when ticks is negative.
class ScriptedStep : public ActionTask {
public:
    ScriptedStep(Journal& journal, std::string name, std::vector<bool> results, int ticks = 0)
        : _journal(journal), _name(std::move(name)), _results(std::move(results)), _ticks(ticks) {}

    void End(bool success) { EndAction(success); }

protected:
    void OnExecute() override {
        _journal.push_back(_name + ":execute");
        // Only the tick count restarts with a run; _run keeps its value, so a retried step goes on
        // to its next scripted result.
        _ticked = 0;
        if (_ticks == 0) EndNext();
    }
    void OnUpdate() override {
        _journal.push_back(_name + ":update");
        // With ticks 2 the first update counts 1 and the second ends the step; a negative count
        // fails the first test and never ends.
        if (_ticks > 0 && ++_ticked >= _ticks) EndNext();
    }
    void OnStop(bool interrupted) override {
        _journal.push_back(_name + (interrupted ? ":interrupted" : ":stop"));
    }

private:
    void EndNext() {
        // With {false, false, true} the runs give false, false, true and then true for good. The
        // list must not be empty: size() - 1 would wrap round and the index would be out of range.
        const bool result = _results[std::min(_run, _results.size() - 1)];
        ++_run;
        EndAction(result);
        EndAction(!result);  // a second end is ignored
    }

    Journal& _journal;
    std::string _name;
    std::vector<bool> _results;
    int _ticks;
    int _ticked = 0;
    std::size_t _run = 0;
};

// Reads a shared flag; counts its checks.
class FlagIsSet : public ConditionTask {
public:
    explicit FlagIsSet(std::string variable, int* checks = nullptr)
        : _variable(std::move(variable)), _checks(checks) {}

protected:
    bool OnCheck() override {
        if (_checks) ++*_checks;
        return blackboard()->GetVariableValue<bool>(_variable);
    }

private:
    std::string _variable;
    int* _checks;
};

// Writes a shared variable and succeeds.
class WriteVariable : public ActionTask {
public:
    WriteVariable(std::string name, bool value) : _name(std::move(name)), _value(value) {}

protected:
    void OnExecute() override {
        blackboard()->SetVariableValue(_name, _value);
        // Ending here, without waiting for a tick, lets the next step of a sequence read the value
        // within the same Start.
        EndAction(true);
    }

private:
    std::string _name;
    bool _value;
};

// Waits on the frame loop, then ends; the wait is tied to the step.
class WaitThenSucceed : public ActionTask {
public:
    explicit WaitThenSucceed(double seconds) : _seconds(seconds) {}

protected:
    void OnExecute() override { startTask(Wait()); }

private:
    eng::Task<> Wait() {
        // EndAction runs only when the frame loop resumes the wait, after OnExecute has returned.
        co_await eng::delay(_seconds);
        EndAction(true);
    }
    double _seconds;
};

// Keeps the lifetime token of each of its runs; ends when told to.
class TokenKeeper : public ActionTask {
public:
    std::vector<eng::CancelToken> tokens;
    void End(bool success) { EndAction(success); }

protected:
    // The step doesn't end here, so a run lasts until End is called or the graph is stopped.
    void OnExecute() override { tokens.push_back(lifetimeToken()); }
};

std::unique_ptr<Node> step(Journal& journal, const std::string& name, std::vector<bool> results,
                           int ticks = 0) {
    return std::make_unique<ActionNode>(
        std::make_unique<ScriptedStep>(journal, name, std::move(results), ticks));
}

template <class C>
std::unique_ptr<Node> composite(std::vector<std::unique_ptr<Node>> children) {
    auto node = std::make_unique<C>();
    // Each child's ownership moves into the node, in list order, which is the order Sequence and
    // Selector run them in.
    for (auto& child : children) node->Add(std::move(child));
    return node;
}

template <class... N>
std::vector<std::unique_ptr<Node>> nodes(N... children) {
    // Filled by push_back since an initializer list can only be copied from and unique_ptr can
    // only be moved. The fold runs left to right, so the arguments keep their order.
    std::vector<std::unique_ptr<Node>> list;
    (list.push_back(std::move(children)), ...);
    return list;
}

class FlowGraphTest : public test::EngineTest {
protected:
    Journal journal;
    Blackboard blackboard;
    std::vector<bool> finishes;

    std::unique_ptr<BehaviourTree> graph(std::unique_ptr<Node> root) {
        auto tree = std::make_unique<BehaviourTree>(std::move(root));
        // Appends rather than overwrites, so a finish reported twice shows up as an extra entry.
        tree->OnFinish += [this](bool success) { finishes.push_back(success); };
        return tree;
    }
    void tickUntilDone(BehaviourTree& tree, int maxTicks = 20) {
        // The limit keeps a tree that never ends from hanging the test.
        for (int i = 0; i < maxTicks && tree.IsRunning(); ++i) tree.Tick();
    }
};

TEST_F(FlowGraphTest, SequenceRunsStepsInOrderAcrossTicksAndStopsAtTheFirstFailure) {
    auto tree = graph(composite<Sequence>(nodes(step(journal, "a", {true}), step(journal, "b", {true}, 2),
                                                step(journal, "c", {false}), step(journal, "d", {true}))));
    // "a" ends inside OnExecute, so "b" starts in the same call; "b" then needs two ticks. The
    // second tick also runs "c", whose failure ends the sequence before "d".
    tree->Start(blackboard);
    EXPECT_EQ(journal, (Journal{"a:execute", "a:stop", "b:execute"}));
    tree->Tick();
    EXPECT_TRUE(tree->IsRunning());
    tree->Tick();
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_EQ(journal, (Journal{"a:execute", "a:stop", "b:execute", "b:update", "b:update", "b:stop",
                                "c:execute", "c:stop"}));
    EXPECT_EQ(finishes, (std::vector<bool>{false}));
}

TEST_F(FlowGraphTest, SelectorFallsBackUntilAStepSucceeds) {
    auto tree = graph(composite<Selector>(
        nodes(step(journal, "a", {false}), step(journal, "b", {true}), step(journal, "c", {true}))));
    tree->Start(blackboard);
    EXPECT_EQ(journal, (Journal{"a:execute", "a:stop", "b:execute", "b:stop"}));
    EXPECT_EQ(finishes, (std::vector<bool>{true}));

    journal.clear();
    auto allFail =
        graph(composite<Selector>(nodes(step(journal, "x", {false}), step(journal, "y", {false}))));
    allFail->Start(blackboard);
    EXPECT_EQ(finishes, (std::vector<bool>{true, false}));
    // Empty composites answer at once: a sequence succeeds, a selector fails.
    graph(std::make_unique<Sequence>())->Start(blackboard);
    // These trees are temporaries that die at the end of the statement, so the finish has to be
    // reported inside Start.
    graph(std::make_unique<Selector>())->Start(blackboard);
    EXPECT_EQ(finishes, (std::vector<bool>{true, false, true, false}));
}

TEST_F(FlowGraphTest, BinarySelectorBranchesOnASharedVariableWrittenByAnEarlierStep) {
    // Both passes use the same blackboard, so the second one overwrites the flag left by the
    // first.
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        journal.clear();
        int checks = 0;
        auto tree = graph(composite<Sequence>(
            nodes(std::make_unique<ActionNode>(std::make_unique<WriteVariable>("_accountType", flag)),
                  std::make_unique<BinarySelector>(std::make_unique<FlagIsSet>("_accountType", &checks),
                                                   step(journal, "yes", {true}, 1),
                                                   step(journal, "no", {true}, 1)))));
        tree->Start(blackboard);
        tickUntilDone(*tree);
        EXPECT_EQ(checks, 1);  // tested once per pass, not every tick
        const std::string taken = flag ? "yes" : "no";
        EXPECT_EQ(journal, (Journal{taken + ":execute", taken + ":update", taken + ":stop"}));
    }
    // A missing branch succeeds at once.
    blackboard.SetVariableValue("_accountType", false);
    // The flag is false, so the missing second branch is taken; "t" would have failed, which tells
    // the two apart.
    graph(std::make_unique<BinarySelector>(std::make_unique<FlagIsSet>("_accountType"),
                                           step(journal, "t", {false}), nullptr))
        ->Start(blackboard);
    EXPECT_EQ(finishes.back(), true);
}

TEST_F(FlowGraphTest, RepeatUntilSuccessRetriesOncePerTick) {
    auto repeat = std::make_unique<RepeatUntilSuccess>(composite<Sequence>(
        nodes(step(journal, "online", {true}), step(journal, "login", {false, false, true}))));
    // Taken before the node moves into the tree; it stays valid as long as the tree lives.
    RepeatUntilSuccess* repeater = repeat.get();
    auto tree = graph(std::move(repeat));
    tree->Start(blackboard);
    // "login" fails in Start, fails again in the first tick and succeeds in the second. A failure
    // waits for the next tick rather than looping at once, or this count would already be past 1.
    EXPECT_EQ(repeater->Failures(), 1);
    tree->Tick();
    EXPECT_EQ(repeater->Failures(), 2);
    EXPECT_TRUE(tree->IsRunning());
    tree->Tick();
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_EQ(finishes, (std::vector<bool>{true}));
    // Each retry runs the whole branch again from its first step.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "online:execute"), 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "login:stop"), 3);
}

TEST_F(FlowGraphTest, StoppingAGraphInterruptsTheRunningStepOnce) {
    auto tree =
        graph(composite<Sequence>(nodes(step(journal, "a", {true}), step(journal, "wait", {true}, -1))));
    tree->Start(blackboard);
    tree->Tick();
    // Stop interrupts the step that is still running and reports its argument as the result; "a"
    // has already stopped and gets no second call.
    tree->Stop(false);
    EXPECT_EQ(journal, (Journal{"a:execute", "a:stop", "wait:execute", "wait:update", "wait:interrupted"}));
    EXPECT_EQ(finishes, (std::vector<bool>{false}));
    // A stopped graph: nothing happens.
    tree->Stop(true);
    tree->Tick();
    EXPECT_EQ(finishes.size(), 1u);
    // A fresh run starts from the first step again.
    journal.clear();
    tree->Start(blackboard);
    EXPECT_EQ(journal.front(), "a:execute");
    // Abort interrupts without reporting a finish.
    tree->Abort();
    EXPECT_EQ(journal.back(), "wait:interrupted");
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(FlowGraphTest, AStepThatEndsLaterIsSeenAtTheNextTick) {
    auto action = std::make_unique<ScriptedStep>(journal, "later", std::vector<bool>{true}, -1);
    ScriptedStep* later = action.get();
    auto tree = graph(std::make_unique<ActionNode>(std::move(action)));
    tree->Start(blackboard);
    // OnStop runs inside End, but the tree reads the result only when ticked, so it still counts
    // as running here.
    later->End(true);
    EXPECT_EQ(journal, (Journal{"later:execute", "later:stop"}));
    EXPECT_TRUE(tree->IsRunning());
    tree->Tick();
    EXPECT_EQ(finishes, (std::vector<bool>{true}));
    // Ending outside a run changes nothing.
    later->End(false);
    // The step's run was over before this second End, so no further stop entry is written.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(FlowGraphTest, AStepThatStopsItsOwnGraphEndsTheTickCleanly) {
    BehaviourTree* self = nullptr;
    // Stops its graph from within its own OnExecute, while the sequence is still in the middle of
    // running it.
    class StopGraph : public ActionTask {
    public:
        // Takes the pointer by reference, because the tree can only be built once this step
        // exists. The address is filled in afterwards and has to be there before Start, since
        // OnExecute goes through it.
        explicit StopGraph(BehaviourTree*& graph) : _graph(graph) {}

    protected:
        void OnExecute() override { _graph->Stop(false); }

    private:
        BehaviourTree*& _graph;
    };
    auto tree = graph(composite<Sequence>(nodes(
        std::make_unique<ActionNode>(std::make_unique<StopGraph>(self)), step(journal, "never", {true}))));
    self = tree.get();
    tree->Start(blackboard);
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_EQ(finishes, (std::vector<bool>{false}));
    // The sequence must not go on to its next step after the stop.
    EXPECT_TRUE(journal.empty());
}

TEST_F(FlowGraphTest, BlackboardAndParameters) {
    blackboard.SetVariableValue("count", 3);
    EXPECT_EQ(blackboard.GetVariableValue<int>("count"), 3);
    // Asking for a type other than the stored one gives null, not a conversion.
    EXPECT_EQ(blackboard.GetVariable<std::string>("count"), nullptr);
    EXPECT_EQ(blackboard.GetVariableValue<int>("missing", 7), 7);
    // A write replaces value and type together under the same name, so Names still lists one
    // entry.
    blackboard.SetVariableValue("count", std::string("three"));
    EXPECT_EQ(blackboard.GetVariableValue<std::string>("count"), "three");
    EXPECT_EQ(blackboard.Names(), (std::vector<std::string>{"count"}));

    GraphParameter<bool> fixed(true);
    auto bound = GraphParameter<bool>::Bound("flag", true);
    EXPECT_TRUE(fixed.Value(&blackboard));
    EXPECT_TRUE(bound.Value(&blackboard));  // unbound variable: the fixed value
    blackboard.SetVariableValue("flag", false);
    EXPECT_FALSE(bound.Value(&blackboard));
    // Without a blackboard there is nothing to look up, and the fixed value is used again.
    EXPECT_TRUE(bound.Value(nullptr));
}

// A component that hears the graph's finish through a handle-bound method, as a host would.
class FinishListener : public eng::Component {
public:
    std::vector<bool> results;
    void HandleOnGraphFinished(bool success) { results.push_back(success); }
};

class OwnerTest : public FlowGraphTest {
protected:
    // Members are initialized in declaration order: object must come before the two components
    // added to it.
    eng::SceneObject& object = engine.createObject("LoginFlow");
    BehaviourTreeOwner& owner = object.addComponent<BehaviourTreeOwner>();
    FinishListener& listener = object.addComponent<FinishListener>();

    void setGraph(std::unique_ptr<Node> root) {
        owner.SetGraph(std::make_unique<BehaviourTree>(std::move(root)));
        // A new graph has no such handler, so this removes nothing; the add then leaves exactly
        // one, and each finish gives one result.
        owner.Graph()->OnFinish.remove(eng::bind(&listener, &FinishListener::HandleOnGraphFinished));
        owner.Graph()->OnFinish.add(eng::bind(&listener, &FinishListener::HandleOnGraphFinished));
    }
};

TEST_F(OwnerTest, TicksOnceAFrameWhileRunningAndReportsTheFinish) {
    setGraph(composite<Sequence>(nodes(step(journal, "a", {true}, 3))));
    EXPECT_EQ(owner.ticks(), eng::TickNone);
    owner.StartBehaviour();
    EXPECT_EQ(owner.ticks(), eng::TickUpdate);
    // The step needs three updates: two frames leave it running and the third ends it.
    engine.tickFrames(2);
    EXPECT_TRUE(owner.IsRunning());
    engine.tickFrames(1);
    EXPECT_FALSE(owner.IsRunning());
    EXPECT_EQ(listener.results, (std::vector<bool>{true}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:update"), 3);
    // Idle: it no longer asks for the frame.
    EXPECT_EQ(owner.ticks(), eng::TickNone);
}

TEST_F(OwnerTest, StartsByItselfWhenActivatedWithStartOnEnable) {
    // Inactive while it is set up, so that the graph and its variables are in place before
    // activation starts the run.
    object.setActive(false);
    owner.StartOnEnable = true;
    setGraph(step(journal, "a", {true}, 1));
    owner.GetBlackboard().SetVariableValue("EventBus", 1);
    object.setActive(true);
    EXPECT_TRUE(owner.IsRunning());
    owner.StartBehaviour();  // already running: not started twice
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:execute"), 1);
    engine.tickFrames(1);
    EXPECT_EQ(listener.results, (std::vector<bool>{true}));
}

TEST_F(OwnerTest, DestroyingTheOwnerInterruptsTheRunningStepAndItsWork) {
    setGraph(composite<Sequence>(nodes(step(journal, "a", {true}, -1))));
    owner.Graph()->OnFinish += [this](bool success) { finishes.push_back(success); };
    owner.StartBehaviour();
    object.destroy();
    engine.tickFrames(1);
    EXPECT_EQ(journal.back(), "a:interrupted");
    // Destruction interrupts the step but reports no finish, unlike StopBehaviour.
    EXPECT_TRUE(finishes.empty());

    // A step's pending work goes with its graph: it never resumes into the freed step.
    auto& other = engine.createObject("Other").addComponent<BehaviourTreeOwner>();
    other.SetGraph(std::make_unique<BehaviourTree>(
        std::make_unique<ActionNode>(std::make_unique<WaitThenSucceed>(1.0))));
    other.StartBehaviour();
    other.sceneObject().destroy();
    // Runs past the 1 s wait, the moment at which a surviving task would resume.
    engine.tickSeconds(2.0);
}

TEST_F(OwnerTest, StopBehaviourThenGraphStopFinishesOnceWithFailure) {
    setGraph(step(journal, "wait", {true}, -1));
    owner.StartBehaviour();
    owner.StopBehaviour(false);
    // The graph has already stopped, so this true is ignored and one false remains.
    owner.Graph()->Stop(true);
    EXPECT_EQ(listener.results, (std::vector<bool>{false}));
    EXPECT_EQ(journal.back(), "wait:interrupted");
    engine.tickFrames(1);
    EXPECT_EQ(owner.ticks(), eng::TickNone);
}

TEST_F(OwnerTest, AWaitingStepEndsThroughTheFrameLoop) {
    owner.SetGraph(std::make_unique<BehaviourTree>(
        std::make_unique<ActionNode>(std::make_unique<WaitThenSucceed>(0.5))));
    owner.Graph()->OnFinish.add(eng::bind(&listener, &FinishListener::HandleOnGraphFinished));
    owner.StartBehaviour();
    engine.tickSeconds(0.4);
    EXPECT_TRUE(owner.IsRunning());
    engine.tickSeconds(0.2);
    EXPECT_EQ(listener.results, (std::vector<bool>{true}));
}

TEST_F(OwnerTest, AResetEndsTheWorkOfTheRunSoItCannotEndTheNextRun) {
    owner.SetGraph(std::make_unique<BehaviourTree>(
        std::make_unique<ActionNode>(std::make_unique<WaitThenSucceed>(0.5))));
    owner.Graph()->OnFinish.add(eng::bind(&listener, &FinishListener::HandleOnGraphFinished));
    owner.StartBehaviour();
    engine.tickSeconds(0.4);
    owner.StopBehaviour(false);
    owner.StartBehaviour();
    // The first run's wait was due at 0.5 s; the second run's is due at 0.9 s.
    engine.tickSeconds(0.3);
    // At 0.7 s the first wait would be over and the second not: the single false comes from
    // StopBehaviour, and the new run goes on.
    EXPECT_EQ(listener.results, (std::vector<bool>{false}));
    EXPECT_TRUE(owner.IsRunning());
    engine.tickSeconds(0.3);
    EXPECT_EQ(listener.results, (std::vector<bool>{false, true}));
}

TEST_F(FlowGraphTest, EachRunOfAStepHasItsOwnLifetimeTokenCanceledByTheReset) {
    // A run stopped from outside, and one that ended itself before its graph reset it.
    for (const bool endsItself : {false, true}) {
        SCOPED_TRACE(endsItself);
        auto action = std::make_unique<TokenKeeper>();
        TokenKeeper* keeper = action.get();
        auto tree = graph(std::make_unique<ActionNode>(std::move(action)));
        // The second run shows that a new token starts uncanceled although the first was canceled.
        for (int run = 0; run < 2; ++run) {
            tree->Start(blackboard);
            ASSERT_EQ(keeper->tokens.size(), static_cast<std::size_t>(run + 1));
            EXPECT_FALSE(keeper->tokens.back().isCancellationRequested());
            if (endsItself) {
                keeper->End(true);
                // End only settles the step's result; the tree finishes and resets the step in
                // this tick, before the token is checked.
                tree->Tick();
            } else {
                tree->Stop(false);
            }
            EXPECT_FALSE(tree->IsRunning());
            EXPECT_TRUE(keeper->tokens.back().isCancellationRequested());
        }
    }
}

}  // namespace
}  // namespace Gatewise::FlowGraph
