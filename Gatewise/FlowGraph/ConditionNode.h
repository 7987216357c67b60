#pragma once
// The leaf that tests a condition: Success when it holds, Failure otherwise, in the same tick.
#include <memory>

#include "Gatewise/FlowGraph/ConditionTask.h"
#include "Gatewise/FlowGraph/Node.h"

namespace Gatewise::FlowGraph {

class ConditionNode : public Node {
public:
    explicit ConditionNode(std::unique_ptr<ConditionTask> condition);

    ConditionTask& Condition() const { return *_condition; }
    void Bind(Blackboard* blackboard) override { _condition->Bind(blackboard); }

protected:
    NodeStatus OnTick() override { return _condition->Check() ? NodeStatus::Success : NodeStatus::Failure; }
    void OnReset() override {}

private:
    std::unique_ptr<ConditionTask> _condition;
};

}  // namespace Gatewise::FlowGraph
