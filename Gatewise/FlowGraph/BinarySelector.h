#pragma once
// Tests its condition when a pass starts and runs the true or the false branch to its end, answering
// with that branch. A missing branch answers Success at once, as an empty branch would.
#include <memory>

#include "Gatewise/FlowGraph/ConditionTask.h"
#include "Gatewise/FlowGraph/Node.h"

namespace Gatewise::FlowGraph {

class BinarySelector : public Node {
public:
    BinarySelector(std::unique_ptr<ConditionTask> condition, std::unique_ptr<Node> whenTrue,
                   std::unique_ptr<Node> whenFalse);

    void Bind(Blackboard* blackboard) override;

protected:
    NodeStatus OnTick() override;
    void OnReset() override;

private:
    std::unique_ptr<ConditionTask> _condition;
    std::unique_ptr<Node> _whenTrue;
    std::unique_ptr<Node> _whenFalse;
    Node* _branch = nullptr;  // the branch of the pass under way
    bool _decided = false;
};

}  // namespace Gatewise::FlowGraph
