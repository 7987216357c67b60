#pragma once
// One state of an entity's state machine: a name, its exits in the order they are checked, and the
// actions run on entering, on each frame it stays, and on leaving. The exit list is shared with the
// owner that built it (a change the owner makes to it is seen here); the transitions are shared with
// the owner's own table. It holds no rule of its own: `EntityStateMachine` evaluates it. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Entities/EntityFSMTransition.h"

namespace VerrinGamePlatform::Entities {

class EntityFSMState {
public:
    using Action = std::function<void()>;
    using ExitTransitions = std::vector<std::shared_ptr<EntityFSMTransition>>;

    // A null list reads as no exits.
    EntityFSMState(std::string stateID, std::shared_ptr<ExitTransitions> exitTransitions, Action onEnterAction,
                   Action onUpdateAction, Action onExitAction);

    const std::string& GetStateID() const { return _stateID; }
    const ExitTransitions& GetExitTransitions() const;
    // Each runs its action; an action not given does nothing.
    void OnEnter() const;
    void OnUpdate() const;
    void OnExit() const;

private:
    std::string _stateID;
    std::shared_ptr<ExitTransitions> _exitTransitions;
    Action _onEnterAction;
    Action _onUpdateAction;
    Action _onExitAction;
};

}  // namespace VerrinGamePlatform::Entities
