#include "Gatewise/FlowGraph/ActionTask.h"

namespace Gatewise::FlowGraph {

ActionTask::~ActionTask() {
    _lifetime.cancel();
}

NodeStatus ActionTask::Execute() {
    if (_state == State::Idle) {
        _state = State::Running;
        OnExecute();
    } else if (_state == State::Running) {
        OnUpdate();
    }
    if (_state == State::Ended) return _success ? NodeStatus::Success : NodeStatus::Failure;
    // Still running, or stopped from outside during its own hook (its graph then stops ticking it).
    return NodeStatus::Running;
}

void ActionTask::EndAction(bool success) {
    if (_state != State::Running) return;
    _state = State::Ended;
    _success = success;
    OnStop(false);
}

void ActionTask::Reset() {
    const bool running = _state == State::Running;
    _state = State::Idle;
    if (running) OnStop(true);
    // What the last run started must not end the next one: its tasks end where they wait, and the
    // callbacks holding its token see it canceled.
    _lifetime.cancel();
    _lifetime = eng::CancelSource();
}

}  // namespace Gatewise::FlowGraph
