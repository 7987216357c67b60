/*
 * Adapts an action step to the node interface, passing binding, ticks and resets straight to the
 * task it owns.
 */
#pragma once
// The leaf that runs an action step.
#include <memory>

#include "Gatewise/FlowGraph/ActionTask.h"
#include "Gatewise/FlowGraph/Node.h"

namespace Gatewise::FlowGraph {

class ActionNode : public Node {
public:
    explicit ActionNode(std::unique_ptr<ActionTask> action);

    ActionTask& Action() const { return *_action; }
    void Bind(Blackboard* blackboard) override { _action->Bind(blackboard); }

protected:
    // Execute tells the first tick from later ones by the task's own state.
    NodeStatus OnTick() override { return _action->Execute(); }
    void OnReset() override { _action->Reset(); }

private:
    std::unique_ptr<ActionTask> _action;
};

}  // namespace Gatewise::FlowGraph
