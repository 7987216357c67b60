/*
 * Keeps what the constructor is handed and gives absent parts a plain meaning: no list reads as an
 * empty one, no action as no call.
 */
#include "platform/Entities/EntityFSMState.h"

#include <utility>

namespace VerrinGamePlatform::Entities {

namespace {

// Calling an empty std::function throws, hence the test.
void Run(const EntityFSMState::Action& action) {
    if (action) action();
}

}  // namespace

EntityFSMState::EntityFSMState(std::string stateID, std::shared_ptr<ExitTransitions> exitTransitions,
                               Action onEnterAction, Action onUpdateAction, Action onExitAction)
    : _stateID(std::move(stateID)),
      _exitTransitions(std::move(exitTransitions)),
      _onEnterAction(std::move(onEnterAction)),
      _onUpdateAction(std::move(onUpdateAction)),
      _onExitAction(std::move(onExitAction)) {}

// The empty list is static because the returned reference must outlive the call.
const EntityFSMState::ExitTransitions& EntityFSMState::GetExitTransitions() const {
    static const ExitTransitions none;
    return _exitTransitions ? *_exitTransitions : none;
}

void EntityFSMState::OnEnter() const { Run(_onEnterAction); }
void EntityFSMState::OnUpdate() const { Run(_onUpdateAction); }
void EntityFSMState::OnExit() const { Run(_onExitAction); }

}  // namespace VerrinGamePlatform::Entities
