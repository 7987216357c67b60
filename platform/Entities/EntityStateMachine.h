#pragma once
// The state machine every self-driven creature runs (the butterfly, the bees, the bee-fly, the mission
// bird): its owner builds the transitions and states once, sets the starting state and calls `Update`
// from its own frame update, so the evaluation rule lives here and in no owner.
//
// Held by value by its owner, whose actions and checks it owns; they may capture the owner, since they
// go with it. Main thread only.
#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Entities/EntityFSMState.h"
#include "engine/Objects/PoolAllocator.h"
#include "platform/Entities/EntityFSMTransition.h"

namespace VerrinGamePlatform::Entities {

class EntityStateMachine {
public:
    using Action = EntityFSMState::Action;
    using ValidityCheck = EntityFSMTransition::ValidityCheck;

    // Moved, never copied: the condition flags handed out stay where they are.
    EntityStateMachine() = default;
    EntityStateMachine(EntityStateMachine&&) = default;
    EntityStateMachine& operator=(EntityStateMachine&&) = default;
    EntityStateMachine(const EntityStateMachine&) = delete;
    EntityStateMachine& operator=(const EntityStateMachine&) = delete;

    // ---- Building, once ----

    // Adds (or replaces) the transition under its id.
    EntityFSMTransition& AddTransition(std::string transitionID, std::string fromState, std::string toState,
                                       ValidityCheck validityCheck);
    // Adds (or replaces) the state under its id; its exits are the named transitions in the order given.
    // A name no transition was added under is the owner's error: std::out_of_range naming it.
    EntityFSMState& AddState(std::string stateID, const std::vector<std::string>& exitTransitionIDs,
                             Action onEnterAction, Action onUpdateAction, Action onExitAction);
    // The starting state; also how an owner forces a state without running its actions.
    void SetCurrentState(std::string stateID) {
        if (_current != nullptr && _current->GetStateID() != stateID) _current = nullptr;
        _currentState = std::move(stateID);
    }

    const std::string& GetCurrentState() const { return _currentState; }
    // Null when none was added under the id.
    EntityFSMState* GetState(const std::string& stateID) const;
    EntityFSMTransition* GetTransition(const std::string& transitionID) const;

    // ---- What the checks read ----

    // The named conditions the owner recomputes each frame; a name never set reads false.
    void SetCondition(const std::string& name, bool value) { Condition(name) = value; }
    bool GetCondition(const std::string& name) const;
    // The condition's own flag (made false when new), for an owner that recomputes its conditions every
    // frame: it looks the name up once and reads and writes through the reference. Valid while this
    // machine lives, since conditions are never removed. The first kConditionBlock conditions made lie
    // one after the other in the order they were made, so an owner that makes its few in a row may keep
    // the first one's address alone.
    bool& Condition(const std::string& name);
    static constexpr std::size_t kConditionBlock = 16;
    // Makes an owner's conditions, in the order named, as a new machine's first ones, and gives the
    // first's flag: the others follow it, so the owner keeps that address alone.
    template <class Name, std::size_t N>
    bool* ConditionRow(const Name (&names)[N]) {
        static_assert(N <= kConditionBlock, "the flags lie one after the other only within the first block");
        return ConditionRow(names, N);
    }
    template <class Name, std::size_t N>
    bool* ConditionRow(const std::array<Name, N>& names) {
        static_assert(N <= kConditionBlock, "the flags lie one after the other only within the first block");
        return ConditionRow(names.data(), N);
    }

    // Switched off, the machine still counts its timer and recomputes its conditions but neither
    // changes state nor runs an update.
    bool evaluationEnabled = true;
    // Set by an owner whose checks read nothing but this machine's conditions: while the conditions and
    // the current state stay as they were at an evaluation that fired nothing, the checks would answer
    // as they did, so an evaluation runs only the current state's update (a perched butterfly's exits
    // are not asked again every frame while nothing they read changes).
    bool checksReadOnlyConditions = false;
    // Counted down by the frame's time while above 0, for owners whose states wait.
    float stateTimer = 0.0f;
    // (What a frame reads sits from here to the current state's name, in a cache line or two; the
    // records' indexes and the conditions' names follow.)

    // ---- Each frame ----

    // Nothing while the game's load sequence is 0 or less. Otherwise: the timer counts down, the owner
    // recomputes its conditions (when given), and with evaluation on, `Evaluate` runs. An owner with a
    // gate of its own (the mission bird waits until it is unlocked) checks it before calling.
    void Update(float deltaTime, const std::function<void()>& recomputeConditions = {});
    // The exits of the current state in list order: the first valid one fires (the current state's exit
    // action, the target's enter action, and only then does the current state become the target), and
    // nothing else runs. With none valid, the current state's update runs. True when one fired. An
    // unknown current or target state is logged and nothing runs.
    bool Evaluate();

private:
    template <class Name>
    bool* ConditionRow(const Name* names, std::size_t count) {
        bool* first = &Condition(names[0]);
        for (std::size_t i = 1; i < count; ++i) Condition(names[i]);
        return first;
    }

    using ConditionBlock = std::array<bool, kConditionBlock>;
    // Every record the machine was given, kept together for the machine's life: a replaced record stays
    // for the states built over it. A state's exit list and its transitions point into the store and own
    // nothing, so a creature's machine costs a few blocks rather than several allocations per record.
    // The first block of conditions and its copy at the last quiet evaluation lie at its head, beside the
    // count the frame's hold on the store raises: a frame's evaluation reads one line for all three.
    struct Store {
        ConditionBlock firstConditions{};
        ConditionBlock firstQuietConditions{};
        // In the shared pool (SlabPool), as the store itself, so a frame's reads of the records stay
        // among the creatures' own pages.
        template <class T>
        using List = std::deque<T, eng::PoolAllocator<T>>;
        List<EntityFSMTransition> transitions;
        List<EntityFSMState::ExitTransitions> exits;
        List<EntityFSMState> states;
    };
    template <class T>
    using Index = std::vector<std::pair<std::string_view, T*>>;  // sorted by name; names view the records

    Store& store();
    template <class T>
    static T* Find(const Index<T>& index, std::string_view id);
    template <class T>
    static void Put(Index<T>& index, std::string_view id, T* record);
    // The block of conditions at `block`: the store's first, or one of the later ones.
    ConditionBlock& Block(std::size_t block);
    // Whether the conditions are as at the last evaluation that fired nothing in the current state.
    bool ConditionsAsWhenQuiet() const;

    // The entry of the current state, kept while the current state stays (so a frame does not compare
    // names); dropped whenever a state is added or another state is made current.
    EntityFSMState* _current = nullptr;
    // With checksReadOnlyConditions: the state of the last evaluation that fired nothing (null when a
    // transition fired since, or a record was added) and how many conditions it was asked with.
    EntityFSMState* _quietState = nullptr;
    std::size_t _quietCount = 0;
    std::size_t _conditionCount = 0;
    std::shared_ptr<Store> _store;
    std::string _currentState;

    Index<EntityFSMTransition> _transitions;
    Index<EntityFSMState> _states;
    // Few, and looked up by name only where an owner does not keep its flag. The flags lie in blocks
    // that never move, in the order the names were made, false until set: the store's first block, then
    // these (an owner's few share the first block and compare at once).
    std::vector<std::string> _conditionNames;
    std::vector<std::unique_ptr<ConditionBlock>> _laterConditionBlocks;
    // The later blocks' values at the last quiet evaluation.
    std::vector<ConditionBlock> _laterQuietConditions;
};

}  // namespace VerrinGamePlatform::Entities
