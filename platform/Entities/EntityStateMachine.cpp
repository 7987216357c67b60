#include "platform/Entities/EntityStateMachine.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "Groundwell/Core/CLog.h"
#include "platform/Constants/VerrinConstants.h"

namespace VerrinGamePlatform::Entities {

using Quorrel::Groundwell::Log::CLog;

EntityFSMTransition& EntityStateMachine::AddTransition(std::string transitionID, std::string fromState,
                                                       std::string toState, ValidityCheck validityCheck) {
    auto transition = std::make_shared<EntityFSMTransition>(transitionID, std::move(fromState),
                                                            std::move(toState), std::move(validityCheck));
    auto& slot = _transitions[std::move(transitionID)];
    slot = std::move(transition);
    return *slot;
}

EntityFSMState& EntityStateMachine::AddState(std::string stateID,
                                             const std::vector<std::string>& exitTransitionIDs,
                                             Action onEnterAction, Action onUpdateAction,
                                             Action onExitAction) {
    auto exits = std::make_shared<EntityFSMState::ExitTransitions>();
    exits->reserve(exitTransitionIDs.size());
    for (const auto& id : exitTransitionIDs) {
        auto found = _transitions.find(id);
        if (found == _transitions.end())
            throw std::out_of_range("The state '" + stateID + "' names the transition '" + id +
                                    "', which was not added");
        exits->push_back(found->second);
    }
    auto state = std::make_shared<EntityFSMState>(stateID, std::move(exits), std::move(onEnterAction),
                                                  std::move(onUpdateAction), std::move(onExitAction));
    auto& slot = _states[std::move(stateID)];
    slot = std::move(state);
    _current.reset();  // it may have been the state replaced
    return *slot;
}

EntityFSMState* EntityStateMachine::GetState(const std::string& stateID) const {
    auto found = _states.find(stateID);
    return found == _states.end() ? nullptr : found->second.get();
}

EntityFSMTransition* EntityStateMachine::GetTransition(const std::string& transitionID) const {
    auto found = _transitions.find(transitionID);
    return found == _transitions.end() ? nullptr : found->second.get();
}

bool EntityStateMachine::GetCondition(const std::string& name) const {
    auto found = _conditions.find(name);
    return found != _conditions.end() && found->second;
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
    if (!_current || _current->GetStateID() != _currentState) {
        auto currentFound = _states.find(_currentState);
        if (currentFound == _states.end()) {
            _current.reset();
            CLog::LogError("[EntityStateMachine] The current state '" + _currentState + "' was not added");
            return false;
        }
        _current = currentFound->second;
    }
    // Held, not borrowed: an action may add or replace states while it runs.
    const std::shared_ptr<EntityFSMState> current = _current;
    // By index: a check may change the owner's lists while the exits are walked, but this state's list
    // is its own and never changes, and the held state keeps it and its transitions.
    const auto& exits = current->GetExitTransitions();
    for (std::size_t i = 0; i < exits.size(); ++i) {
        EntityFSMTransition* const transition = exits[i].get();
        if (!transition || !transition->CheckValid()) continue;
        auto targetFound = _states.find(transition->GetToStateID());
        if (targetFound == _states.end()) {
            CLog::LogError("[EntityStateMachine] The transition '" + transition->GetTransitionID() +
                           "' leads to the state '" + transition->GetToStateID() + "', which was not added");
            return false;
        }
        const std::shared_ptr<EntityFSMState> target = targetFound->second;
        current->OnExit();
        // The enter action still sees the state being left as the current one.
        target->OnEnter();
        _currentState = target->GetStateID();
        return true;
    }
    current->OnUpdate();
    return false;
}

}  // namespace VerrinGamePlatform::Entities
