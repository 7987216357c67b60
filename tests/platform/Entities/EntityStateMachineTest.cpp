// The entity state machine: the shared evaluation every self-driven creature runs (the first valid exit
// fires, a self transition runs exit then enter, the enter action sees the state being left, nothing
// runs while the game is loading, switched off it only recomputes, checks that read only the conditions
// are not asked again while nothing changed), and its records.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/EntityStateMachine.h"
#include "platform/Entities/GameEntity.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Entities::EntityStateMachine;
using VerrinGamePlatform::Entities::GameEntity;

// A machine whose actions write "<state>.<action>" (and, for enters, the current state at the time)
// into one journal, with three states: Idle -> Fly, Idle -> Rest, Fly -> Fly, and Rest without exits.
class EntityStateMachineTest : public test::EngineTest {
protected:
    EntityStateMachine machine;
    std::vector<std::string> journal;

    void SetUp() override {
        VerrinConstants::gameLoadSequence() = 1;
        machine.AddTransition("IdleToFly", "Idle", "Fly", [this] { return machine.GetCondition("fly"); });
        machine.AddTransition("IdleToRest", "Idle", "Rest", [this] { return machine.GetCondition("rest"); });
        machine.AddTransition("FlyToFly", "Fly", "Fly", [this] { return machine.GetCondition("again"); });
        for (const auto& [state, exits] : std::vector<std::pair<std::string, std::vector<std::string>>>{
                 {"Idle", {"IdleToFly", "IdleToRest"}}, {"Fly", {"FlyToFly"}}, {"Rest", {}}})
            machine.AddState(
                state, exits,
                [this, state] { journal.push_back(state + ".enter from " + machine.GetCurrentState()); },
                [this, state] { journal.push_back(state + ".update"); },
                [this, state] { journal.push_back(state + ".exit"); });
        machine.SetCurrentState("Idle");
    }

    // One frame with the conditions given.
    void Frame(std::vector<std::string> trueConditions = {}) {
        machine.Update(0.1f, [&] {
            for (const char* name : {"fly", "rest", "again"}) machine.SetCondition(name, false);
            for (const auto& name : trueConditions) machine.SetCondition(name, true);
        });
    }
};

TEST_F(EntityStateMachineTest, EachFrameRunsOneTransitionOrOneUpdate) {
    struct Case {
        const char* name;
        std::vector<std::string> conditions;
        std::vector<std::string> journal;
        std::string stateAfter;
    };
    const std::vector<Case> cases = {
        {"no exit valid: the update", {}, {"Idle.update"}, "Idle"},
        {"one exit valid", {"rest"}, {"Idle.exit", "Rest.enter from Idle"}, "Rest"},
        {"two exits valid: the earlier fires", {"rest", "fly"}, {"Idle.exit", "Fly.enter from Idle"}, "Fly"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        machine.SetCurrentState("Idle");
        journal.clear();
        Frame(c.conditions);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(machine.GetCurrentState(), c.stateAfter);
    }
}

TEST_F(EntityStateMachineTest, ASelfTransitionRunsExitThenEnterAndNoUpdate) {
    machine.SetCurrentState("Fly");
    Frame({"again"});
    Frame({"again"});
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Fly.exit", "Fly.enter from Fly", "Fly.exit", "Fly.enter from Fly",
                                                 "Fly.update"}));
    EXPECT_EQ(machine.GetCurrentState(), "Fly");
}

TEST_F(EntityStateMachineTest, AStateWithoutExitsUpdatesEveryFrameAndIsNeverLeft) {
    machine.SetCurrentState("Rest");
    for (int frame = 0; frame < 3; ++frame) Frame({"fly", "rest", "again"});
    EXPECT_EQ(journal, (std::vector<std::string>{"Rest.update", "Rest.update", "Rest.update"}));
}

// A state replaced while it is the current one runs its new actions from the next frame; a condition's
// own flag is the one the checks read.
TEST_F(EntityStateMachineTest, AReplacedCurrentStateRunsItsNewActionsAndAConditionFlagIsTheCondition) {
    Frame();
    machine.AddState("Idle", {"IdleToFly"}, {}, [this] { journal.push_back("Idle.new update"); }, {});
    Frame();
    bool& fly = machine.Condition("fly");
    fly = true;
    EXPECT_TRUE(machine.GetCondition("fly"));
    machine.Update(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Idle.update", "Idle.new update", "Fly.enter from Idle"}));
}

// The machine keeps the current state's entry across frames; a state made current or replaced by an
// action, or by the owner between frames, is still the one the next frame runs.
TEST_F(EntityStateMachineTest, AStateMadeCurrentOrReplacedByAnActionIsTheOneTheNextFrameRuns) {
    const auto log = [this](std::string line) { return [this, line] { journal.push_back(line); }; };
    struct Case {
        const char* name;
        std::function<void()> build;
        std::vector<std::string> firstConditions;
        std::function<void()> between;
        std::vector<std::string> journal;
        std::string stateAfter;
    };
    const std::vector<Case> cases = {
        {"an update makes Rest current",
         [&] {
             machine.AddState("Idle", {"IdleToFly", "IdleToRest"}, {}, [&] {
                 journal.push_back("Idle.update, to Rest");
                 machine.SetCurrentState("Rest");
             }, {});
         },
         {}, [] {}, {"Idle.update, to Rest", "Rest.update"}, "Rest"},
        {"an enter makes Rest current, then the fire makes its target current",
         [&] {
             machine.AddState("Fly", {"FlyToFly"}, [&] {
                 journal.push_back("Fly.enter, to Rest");
                 machine.SetCurrentState("Rest");
             }, log("Fly.update"), {});
         },
         {"fly"}, [] {}, {"Idle.exit", "Fly.enter, to Rest", "Fly.update"}, "Fly"},
        {"an enter replaces its own state",
         [&] {
             machine.AddState("Fly", {"FlyToFly"}, [&] {
                 journal.push_back("Fly.enter, replacing Fly");
                 machine.AddState("Fly", {}, {}, log("new Fly.update"), {});
             }, log("Fly.update"), {});
         },
         {"fly"}, [] {}, {"Idle.exit", "Fly.enter, replacing Fly", "new Fly.update"}, "Fly"},
        {"the owner makes Rest current between frames", [] {}, {}, [&] { machine.SetCurrentState("Rest"); },
         {"Idle.update", "Rest.update"}, "Rest"},
        {"the owner makes Rest, then Idle current between frames", [] {}, {},
         [&] {
             machine.SetCurrentState("Rest");
             machine.SetCurrentState("Idle");
         },
         {"Idle.update", "Idle.update"}, "Idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        machine = EntityStateMachine();
        journal.clear();
        SetUp();
        c.build();
        Frame(c.firstConditions);
        c.between();
        Frame();
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(machine.GetCurrentState(), c.stateAfter);
    }
}

// A replaced transition still serves the states built over it. An owner may build its machine anew from
// an action the machine is running (the butterfly sets its machine up again): that evaluation finishes on
// the records it began with, and the new machine takes the state it reached.
TEST_F(EntityStateMachineTest, ReplacedRecordsServeWhatWasBuiltOverThemUntilItIsThrough) {
    machine.AddTransition("IdleToFly", "Idle", "Rest", [] { return true; });
    Frame({"fly"});
    EXPECT_EQ(machine.GetCurrentState(), "Fly");

    machine.AddState("Fly", {"FlyToFly"}, {}, {}, [this] {
        journal.push_back("Fly.exit, rebuilt");
        machine = EntityStateMachine();
        machine.AddTransition("FlyToIdle", "Fly", "Idle", [] { return false; });
        machine.AddState("Fly", {"FlyToIdle"}, {}, [this] { journal.push_back("new Fly.update"); }, {});
    });
    journal.clear();
    Frame({"again"});
    Frame();
    // The target is the Fly added last, which has no enter action.
    EXPECT_EQ(journal, (std::vector<std::string>{"Fly.exit, rebuilt", "new Fly.update"}));
    EXPECT_EQ(machine.GetTransition("IdleToFly"), nullptr);
}

TEST_F(EntityStateMachineTest, NothingRunsWhileTheGameLoads) {
    for (int sequence : {0, -1}) {
        SCOPED_TRACE(sequence);
        VerrinConstants::gameLoadSequence() = sequence;
        machine.stateTimer = 2.0f;
        bool recomputed = false;
        machine.Update(0.5f, [&] { recomputed = true; });
        EXPECT_FALSE(recomputed);
        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(machine.stateTimer, 2.0f);
    }
    VerrinConstants::gameLoadSequence() = 1;
    Frame({"fly"});
    EXPECT_EQ(machine.GetCurrentState(), "Fly");
}

TEST_F(EntityStateMachineTest, SwitchedOffItCountsAndRecomputesButRunsNoAction) {
    machine.evaluationEnabled = false;
    machine.stateTimer = 1.0f;
    Frame({"fly"});
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(machine.GetCondition("fly"));
    EXPECT_FLOAT_EQ(machine.stateTimer, 0.9f);
    EXPECT_EQ(machine.GetCurrentState(), "Idle");

    // The timer stops once it is no longer above 0.
    machine.stateTimer = 0.05f;
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(machine.stateTimer, -0.05f);
}

TEST_F(EntityStateMachineTest, ChecksThatReadOnlyTheConditionsAreAskedAgainOnlyOnceSomethingChanged) {
    // The fixture's machine, with exits that count how often they are asked.
    EntityStateMachine counted;
    counted.checksReadOnlyConditions = true;
    int asked = 0;
    counted.AddTransition("IdleToFly", "Idle", "Fly", [&] {
        ++asked;
        return counted.GetCondition("fly");
    });
    counted.AddTransition("FlyToIdle", "Fly", "Idle", [&] {
        ++asked;
        return counted.GetCondition("land");
    });
    counted.AddState("Idle", {"IdleToFly"}, {}, [this] { journal.push_back("Idle.update"); }, {});
    counted.AddState("Fly", {"FlyToIdle"}, {}, [this] { journal.push_back("Fly.update"); }, {});
    counted.SetCurrentState("Idle");
    const auto frame = [&](bool fly, bool land) {
        counted.Update(0.1f, [&] {
            counted.SetCondition("fly", fly);
            counted.SetCondition("land", land);
        });
    };
    frame(false, false);
    frame(false, false);
    frame(false, false);
    EXPECT_EQ(asked, 1) << "the conditions stayed as they were";
    EXPECT_EQ(journal, std::vector<std::string>(3, "Idle.update")) << "the state still updates every frame";

    frame(true, false);
    EXPECT_EQ(counted.GetCurrentState(), "Fly");
    frame(true, false);
    frame(true, false);
    EXPECT_EQ(asked, 3) << "a changed condition, then the new state, are asked once each";

    counted.SetCurrentState("Idle");  // forced, as an owner may
    frame(true, false);
    EXPECT_EQ(counted.GetCurrentState(), "Fly") << "another current state is asked at once";
    counted.AddState("Fly", {"FlyToIdle"}, {}, {}, {});
    frame(true, true);
    EXPECT_EQ(counted.GetCurrentState(), "Idle");
    EXPECT_EQ(asked, 5);
}

// The flags lie in blocks: the first few in a row, the later ones in blocks of their own. A flag keeps
// its place when the machine is moved, and a change in any block makes the checks asked again.
TEST_F(EntityStateMachineTest, EveryConditionBlockKeepsItsFlagsAcrossAMoveAndEndsAQuietSpell) {
    EntityStateMachine counted;
    counted.checksReadOnlyConditions = true;
    constexpr std::size_t kCount = 2 * EntityStateMachine::kConditionBlock + 3;
    std::vector<bool*> flags;
    for (std::size_t i = 0; i < kCount; ++i) flags.push_back(&counted.Condition("c" + std::to_string(i)));
    for (std::size_t i = 1; i < EntityStateMachine::kConditionBlock; ++i)
        EXPECT_EQ(flags[i], flags[0] + i) << "the first block's flags lie in a row";
    int asked = 0;
    std::size_t watched = 0;
    const EntityStateMachine* reading = &counted;  // the check reads the machine where it lives
    counted.AddTransition("IdleToFly", "Idle", "Fly", [&] {
        ++asked;
        return reading->GetCondition("c" + std::to_string(watched));
    });
    counted.AddState("Idle", {"IdleToFly"}, {}, {}, {});
    counted.AddState("Fly", {}, {}, {}, {});
    counted.SetCurrentState("Idle");
    EntityStateMachine moved = std::move(counted);
    reading = &moved;
    for (std::size_t i = 0; i < kCount; ++i) EXPECT_EQ(&moved.Condition("c" + std::to_string(i)), flags[i]);

    for (const std::size_t index : {std::size_t{0}, EntityStateMachine::kConditionBlock + 1, kCount - 1}) {
        SCOPED_TRACE(index);
        watched = index;
        moved.SetCurrentState("Idle");
        moved.Evaluate();
        const int before = asked;
        moved.Evaluate();
        EXPECT_EQ(asked, before) << "nothing changed: not asked";
        *flags[index] = true;
        EXPECT_TRUE(moved.GetCondition("c" + std::to_string(index)));
        EXPECT_TRUE(moved.Evaluate()) << "the changed flag is read";
        EXPECT_EQ(moved.GetCurrentState(), "Fly");
        *flags[index] = false;
    }
}

TEST_F(EntityStateMachineTest, AStateBuiltOverAnUnknownTransitionIsRefused) {
    EXPECT_THROW(machine.AddState("Lost", {"NoSuchTransition"}, {}, {}, {}), std::out_of_range);
    EXPECT_EQ(machine.GetState("Lost"), nullptr);
}

TEST_F(EntityStateMachineTest, AnUnknownTargetOrCurrentStateRunsNothingAndIsLogged) {
    machine.AddTransition("IdleToNowhere", "Idle", "Nowhere", [] { return true; });
    machine.AddState(
        "Stuck", {"IdleToNowhere"}, [this] { journal.push_back("Stuck.enter"); },
        [this] { journal.push_back("Stuck.update"); }, [this] { journal.push_back("Stuck.exit"); });
    machine.SetCurrentState("Stuck");
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.GetCurrentState(), "Stuck");
    EXPECT_TRUE(log.contains("Nowhere"));

    machine.SetCurrentState("Unset");
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.contains("Unset"));
}

TEST(EntityFSMRecordsTest, TheRecordsKeepWhatTheyWereGivenUnderTheEntitysNames) {
    bool valid = false;
    int entered = 0, updated = 0, left = 0;
    auto transition =
        std::make_shared<GameEntity::EntityFSMTransition>("AToB", "A", "B", [&] { return valid; });
    EXPECT_EQ(transition->GetTransitionID(), "AToB");
    EXPECT_EQ(transition->GetFromStateID(), "A");
    EXPECT_EQ(transition->GetToStateID(), "B");
    EXPECT_FALSE(transition->CheckValid());
    valid = true;
    EXPECT_TRUE(transition->CheckValid());
    EXPECT_FALSE(GameEntity::EntityFSMTransition("x", "A", "B", nullptr).CheckValid());

    // The exit list is the owner's own: a transition it appends later is seen by the state.
    auto exits = std::make_shared<GameEntity::EntityFSMState::ExitTransitions>();
    GameEntity::EntityFSMState state(
        "A", exits, [&] { ++entered; }, [&] { ++updated; }, [&] { ++left; });
    exits->push_back(transition);
    ASSERT_EQ(state.GetExitTransitions().size(), 1u);
    EXPECT_EQ(state.GetExitTransitions()[0], transition);
    state.OnEnter();
    state.OnUpdate();
    state.OnUpdate();
    state.OnExit();
    EXPECT_EQ(state.GetStateID(), "A");
    EXPECT_EQ(std::vector<int>({entered, updated, left}), std::vector<int>({1, 2, 1}));
    EXPECT_TRUE(GameEntity::EntityFSMState("B", nullptr, {}, {}, {}).GetExitTransitions().empty());
}

}  // namespace
