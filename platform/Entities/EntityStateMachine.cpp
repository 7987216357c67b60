#include "platform/Entities/EntityStateMachine.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "Groundwell/Core/CLog.h"
#include "platform/Constants/VerrinConstants.h"

namespace VerrinGamePlatform::Entities {

using Quorrel::Groundwell::Log::CLog;

EntityStateMachine::Store& EntityStateMachine::store() {
    if (!_store) _store = std::allocate_shared<Store>(eng::PoolAllocator<Store>());
    return *_store;
}

template <class T>
T* EntityStateMachine::Find(const Index<T>& index, std::string_view id) {
    auto at = std::lower_bound(index.begin(), index.end(), id,
                               [](const auto& entry, std::string_view name) { return entry.first < name; });
    return at != index.end() && at->first == id ? at->second : nullptr;
}

template <class T>
void EntityStateMachine::Put(Index<T>& index, std::string_view id, T* record) {
    auto at = std::lower_bound(index.begin(), index.end(), id,
                               [](const auto& entry, std::string_view name) { return entry.first < name; });
    if (at != index.end() && at->first == id)
        *at = {id, record};  // the key views the new record's own id
    else
        index.insert(at, {id, record});
}

EntityFSMTransition& EntityStateMachine::AddTransition(std::string transitionID, std::string fromState,
                                                       std::string toState, ValidityCheck validityCheck) {
    EntityFSMTransition& transition = store().transitions.emplace_back(
        std::move(transitionID), std::move(fromState), std::move(toState), std::move(validityCheck));
    Put(_transitions, transition.GetTransitionID(), &transition);
    _quietState = nullptr;  // it may replace an exit of the quiet state
    return transition;
}

EntityFSMState& EntityStateMachine::AddState(std::string stateID,
                                             const std::vector<std::string>& exitTransitionIDs,
                                             Action onEnterAction, Action onUpdateAction,
                                             Action onExitAction) {
    EntityFSMState::ExitTransitions exits;
    exits.reserve(exitTransitionIDs.size());
    for (const auto& id : exitTransitionIDs) {
        EntityFSMTransition* found = Find(_transitions, id);
        if (found == nullptr)
            throw std::out_of_range("The state '" + stateID + "' names the transition '" + id +
                                    "', which was not added");
        // The store owns the record: the list only points at it.
        exits.emplace_back(std::shared_ptr<void>(), found);
    }
    Store& records = store();
    auto& list = records.exits.emplace_back(std::move(exits));
    EntityFSMState& state = records.states.emplace_back(
        std::move(stateID), std::shared_ptr<EntityFSMState::ExitTransitions>(std::shared_ptr<void>(), &list),
        std::move(onEnterAction), std::move(onUpdateAction), std::move(onExitAction));
    Put(_states, state.GetStateID(), &state);
    _current = nullptr;  // it may have been the state replaced
    _quietState = nullptr;
    return state;
}

EntityFSMState* EntityStateMachine::GetState(const std::string& stateID) const {
    return Find(_states, stateID);
}

EntityFSMTransition* EntityStateMachine::GetTransition(const std::string& transitionID) const {
    return Find(_transitions, transitionID);
}

EntityStateMachine::ConditionBlock& EntityStateMachine::Block(std::size_t block) {
    return block == 0 ? store().firstConditions : *_laterConditionBlocks[block - 1];
}

bool EntityStateMachine::GetCondition(const std::string& name) const {
    const auto at = std::find(_conditionNames.begin(), _conditionNames.end(), name);
    if (at == _conditionNames.end()) return false;
    const auto index = static_cast<std::size_t>(at - _conditionNames.begin());
    const std::size_t block = index / kConditionBlock;
    const ConditionBlock& flags = block == 0 ? _store->firstConditions : *_laterConditionBlocks[block - 1];
    return flags[index % kConditionBlock];
}

bool& EntityStateMachine::Condition(const std::string& name) {
    const auto at = std::find(_conditionNames.begin(), _conditionNames.end(), name);
    const auto index = static_cast<std::size_t>(at - _conditionNames.begin());
    if (at == _conditionNames.end()) {
        if (index > 0 && index % kConditionBlock == 0)
            _laterConditionBlocks.push_back(std::make_unique<ConditionBlock>());
        _conditionNames.push_back(name);
        _conditionCount = _conditionNames.size();
    }
    return Block(index / kConditionBlock)[index % kConditionBlock];
}

void EntityStateMachine::Update(float deltaTime, const std::function<void()>& recomputeConditions) {
    if (Constants::VerrinConstants::gameLoadSequence() <= 0) return;
    if (stateTimer > 0.0f) stateTimer -= deltaTime;
    if (recomputeConditions) recomputeConditions();
    if (!evaluationEnabled) return;
    Evaluate();
}

bool EntityStateMachine::Evaluate() {
    // The current state's entry is looked up only when the state changed (most frames it did not).
    if (_current == nullptr) {
        _current = Find(_states, _currentState);
        if (_current == nullptr) {
            CLog::LogError("[EntityStateMachine] The current state '" + _currentState + "' was not added");
            return false;
        }
    }
    // Held, not borrowed: an action may add or replace states, or build the owner's machine anew, while
    // it runs; the records it runs stay in the store it holds.
    const std::shared_ptr<Store> held = _store;
    EntityFSMState* const current = _current;
    if (checksReadOnlyConditions && _quietState == current && ConditionsAsWhenQuiet()) {
        current->OnUpdate();
        return false;
    }
    _quietState = nullptr;
    // By index: a check may change the owner's lists while the exits are walked, but this state's list
    // is its own and never changes.
    const auto& exits = current->GetExitTransitions();
    for (std::size_t i = 0; i < exits.size(); ++i) {
        EntityFSMTransition* const transition = exits[i].get();
        if (!transition || !transition->CheckValid()) continue;
        EntityFSMState* const target = Find(_states, transition->GetToStateID());
        if (target == nullptr) {
            CLog::LogError("[EntityStateMachine] The transition '" + transition->GetTransitionID() +
                           "' leads to the state '" + transition->GetToStateID() + "', which was not added");
            return false;
        }
        current->OnExit();
        // The enter action still sees the state being left as the current one.
        target->OnEnter();
        // An action that added a state or made another current leaves the entry to be found by name.
        _current = _current == current ? target : nullptr;
        _currentState = target->GetStateID();
        return true;
    }
    if (checksReadOnlyConditions) {
        // Taken before the update, which may change what the next frame's conditions are made from.
        _quietState = current;
        _quietCount = _conditionCount;
        if (_store) _store->firstQuietConditions = _store->firstConditions;
        _laterQuietConditions.resize(_laterConditionBlocks.size());
        for (std::size_t i = 0; i < _laterConditionBlocks.size(); ++i)
            _laterQuietConditions[i] = *_laterConditionBlocks[i];
    }
    current->OnUpdate();
    return false;
}

bool EntityStateMachine::ConditionsAsWhenQuiet() const {
    if (_quietCount != _conditionCount) return false;
    if (_store && _store->firstConditions != _store->firstQuietConditions) return false;
    for (std::size_t i = 0; i < _laterConditionBlocks.size(); ++i)
        if (*_laterConditionBlocks[i] != _laterQuietConditions[i]) return false;
    return true;
}

}  // namespace VerrinGamePlatform::Entities
