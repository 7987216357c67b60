#include "Gatewise/FlowGraph/RepeatUntilSuccess.h"

#include "engine/Text/ArgumentException.h"

namespace Gatewise::FlowGraph {

RepeatUntilSuccess::RepeatUntilSuccess(std::unique_ptr<Node> child) : _child(std::move(child)) {
    if (!_child) throw eng::ArgumentException("A repeater needs a child");
}

NodeStatus RepeatUntilSuccess::OnTick() {
    const NodeStatus status = _child->Tick();
    if (status == NodeStatus::Success) {
        OnReset();
        return NodeStatus::Success;
    }
    if (status == NodeStatus::Failure) {
        // Once per tick at most, so a child that fails at once cannot spin the frame.
        ++_failures;
        _child->Reset();
    }
    return NodeStatus::Running;
}

void RepeatUntilSuccess::OnReset() {
    if (_child->Status() != NodeStatus::Resting) _child->Reset();
    _failures = 0;
}

}  // namespace Gatewise::FlowGraph
