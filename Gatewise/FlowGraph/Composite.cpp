/*
 * Ticks children in order from _current, which survives between ticks so that finished children
 * are not run twice. Both ways of ending a pass go through OnReset, so the next one starts at the
 * first child.
 */
#include "Gatewise/FlowGraph/Composite.h"

#include "engine/Text/ArgumentException.h"

namespace Gatewise::FlowGraph {

Composite& Composite::Add(std::unique_ptr<Node> child) {
    if (!child) throw eng::ArgumentException("A composite cannot take an empty child");
    _children.push_back(std::move(child));
    return *this;
}

void Composite::Bind(Blackboard* blackboard) {
    for (auto& child : _children) child->Bind(blackboard);
}

NodeStatus Composite::RunChildren(NodeStatus stopOn) {
    // With no children the loop is skipped and this is the answer: Failure when stopOn is Success,
    // else Success.
    const NodeStatus passEnd = stopOn == NodeStatus::Success ? NodeStatus::Failure : NodeStatus::Success;
    while (_current < _children.size()) {
        const NodeStatus status = _children[_current]->Tick();
        if (status == NodeStatus::Running) return NodeStatus::Running;
        if (status == stopOn) {
            OnReset();
            return stopOn;
        }
        ++_current;
    }
    OnReset();
    return passEnd;
}

void Composite::OnReset() {
    // Finished children keep Success or Failure until this point.
    for (auto& child : _children)
        if (child->Status() != NodeStatus::Resting) child->Reset();
    _current = 0;
}

}  // namespace Gatewise::FlowGraph
