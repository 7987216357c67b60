#pragma once
// Runs its child again after each failure, from the next tick on, until it succeeds.
#include <memory>

#include "Gatewise/FlowGraph/Node.h"

namespace Gatewise::FlowGraph {

class RepeatUntilSuccess : public Node {
public:
    explicit RepeatUntilSuccess(std::unique_ptr<Node> child);

    void Bind(Blackboard* blackboard) override { _child->Bind(blackboard); }
    // Failed runs of the child in the pass under way.
    int Failures() const { return _failures; }

protected:
    NodeStatus OnTick() override;
    void OnReset() override;

private:
    std::unique_ptr<Node> _child;
    int _failures = 0;
};

}  // namespace Gatewise::FlowGraph
