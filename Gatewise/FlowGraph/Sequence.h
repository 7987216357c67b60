#pragma once
// Runs its children in order while they succeed: the first failure fails it; all succeeding (or none
// there) succeeds.
#include "Gatewise/FlowGraph/Composite.h"

namespace Gatewise::FlowGraph {

class Sequence : public Composite {
protected:
    NodeStatus OnTick() override { return RunChildren(NodeStatus::Failure); }
};

}  // namespace Gatewise::FlowGraph
